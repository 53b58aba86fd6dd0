#!/usr/bin/env python3
"""Prints a menu of COUNT items as the JSON that `torrelux import` reads, shaped as
bench/big_menu.h makes it: each top-level item holds nine children, the links take every
stored form.  Usage: bench/big_menu.py COUNT"""
import json
import sys

ICONS = ["home", "user", "gears", "picture-o", "briefcase", "envelope"]


def link(i):
    return ["https://example.com/p%d" % i, "./page%d.html#top" % i, "mailto:a%d@example.org" % i,
            "file://C:\\docs\\file %d.pdf" % i, "smartlink://next", ""][i % 6]


def item(i):
    text = "Item %d caf\u00e9" % i
    return {"text": text, "link": link(i), "target": "", "icon": ICONS[i % 6], "textCopy": text,
            "blockColor": "#%06x" % ((i * 2654435761) & 0xFFFFFF), "children": []}


def main(count):
    items = []
    i = 0
    while i < count:
        top = item(i)
        i += 1
        for _ in range(9):
            if i >= count:
                break
            top["children"].append(item(i))
            i += 1
        items.append(top)
    json.dump({"items": items}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(int(sys.argv[1]))
