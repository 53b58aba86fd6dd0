#!/usr/bin/env python3
"""png_to_pdf.py IN.png OUT.pdf: a one-page PDF holding the picture at 96 pixels per inch.

For 8-bit RGB pictures without interlacing (what the screenshots are): PDF reads the PNG's
compressed rows as they are, with the PNG predictors, so nothing is decoded or scaled."""
import os
import struct
import sys
import zlib


def png_rows(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{sys.argv[1]}: not a PNG file")
    pos, header, idat = 8, None, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 2, 0):
        sys.exit(f"{sys.argv[1]}: only 8-bit RGB PNG files without interlacing are taken")
    zlib.decompress(idat)  # a damaged stream is refused here rather than in the viewer
    return width, height, idat


def pdf(width, height, idat):
    points_w, points_h = width * 72 / 96, height * 72 / 96
    content = f"q {points_w:.2f} 0 0 {points_h:.2f} 0 0 cm /Im0 Do Q".encode()
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {points_w:.2f} {points_h:.2f}] "
        f"/Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>".encode(),
        f"<< /Type /XObject /Subtype /Image /Width {width} /Height {height} /ColorSpace /DeviceRGB "
        f"/BitsPerComponent 8 /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 3 "
        f"/BitsPerComponent 8 /Columns {width} >> /Length {len(idat)} >>\nstream\n".encode() + idat + b"\nendstream",
        f"<< /Length {len(content)} >>\nstream\n".encode() + content + b"\nendstream",
    ]
    out, offsets = bytearray(b"%PDF-1.4\n"), []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += f"{number} 0 obj\n".encode() + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    out += b"".join(f"{offset:010d} 00000 n \n".encode() for offset in offsets)
    out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: png_to_pdf.py IN.png OUT.pdf")
    with open(sys.argv[1], "rb") as f:
        width, height, idat = png_rows(f.read())
    with open(sys.argv[2] + ".tmp", "wb") as f:
        f.write(pdf(width, height, idat))
    os.replace(sys.argv[2] + ".tmp", sys.argv[2])


if __name__ == "__main__":
    main()
