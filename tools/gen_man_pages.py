#!/usr/bin/env python3
"""gen_man_pages.py TORRELUX TORRELUX_WINDOW VERSION OUTDIR

Writes the manual pages torrelux.1.gz, torrelux-COMMAND.1.gz for every command that
`torrelux --help` lists, and torrelux-window.1.gz, made from the programs' own --help texts so
that the pages say what the programs say. Each page's NAME comes from the command list, its
SYNOPSIS from the Usage lines and its DESCRIPTION and OPTIONS from the rest of the text."""
import gzip
import os
import re
import subprocess
import sys

DATE = "2026"
SECTION = "1"

# What the programs' --help leaves to the manual: the environment, files and exit statuses.
ENVIRONMENT = [
    ("TORRELUX_MODULE", "the extension module to load, when --module is not given"),
    ("TORRELUX_DATA_DIR", "the data folder: the files a published page needs and the icon-font library"),
    ("TORRELUX_WINDOW", "the editor window's program, for torrelux editor"),
    ("XDG_CONFIG_HOME", "the folder of the per-user settings (default ~/.config)"),
]
FILES = [
    ("$XDG_CONFIG_HOME/torrelux/torrelux.conf",
     "what the editing dialogs and the editor window remember between runs"),
    ("share/torrelux/", "the data folder, beside the program in the build tree or in the installed prefix"),
]
EXIT_STATUS = [
    ("0", "success"),
    ("1", "a command that failed: a missing or damaged file, an unwritable site"),
    ("2", "a command line that was refused, or a module that cannot be used; the project is unchanged"),
]


def help_text(*command):
    # A sanitizer build's leak report at exit is no part of the help text.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    run = subprocess.run(command, capture_output=True, text=True, env=env, check=False)
    if run.returncode != 0:
        sys.exit(f"gen_man_pages: {' '.join(command)} failed ({run.returncode}): {run.stderr}")
    return run.stdout


def escape(text):
    """Text for a troff line: backslashes and hyphens kept, a leading . or ' made harmless."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def split_usage(text):
    """The Usage lines (with their continuations and alternatives) and the lines after them."""
    lines = text.rstrip("\n").split("\n")
    usage = [lines[0][len("Usage: "):]]
    rest = lines[1:]
    while rest and rest[0].startswith(" ") and not rest[0].startswith("  -"):
        usage.append(rest.pop(0).strip())
    return usage, rest


OPTION = re.compile(r"^  (-\S.*?)(?: {2,}(\S.*))?$")


def body(lines):
    """troff for the lines after the Usage: prose becomes filled paragraphs, an option line
    with its text a tagged paragraph, and any other indented line stays a line of its own."""
    out, option_indent = [], None
    for line in lines:
        match = OPTION.match(line)
        indent = len(line) - len(line.lstrip(" "))
        if match and not (match.group(2) or "").startswith("-"):
            out += [".TP", f"\\fB{escape(match.group(1))}\\fR"]
            if match.group(2):
                out.append(escape(match.group(2)))
            option_indent = line.index(match.group(2)) if match.group(2) else 4
        elif option_indent is not None and indent >= option_indent - 1 and line.strip():
            out.append(escape(line.strip()))
        elif not line.strip():
            out.append(".PP")
            option_indent = None
        elif indent > 0:
            out += [".br", ".RS 4" if indent >= 2 else "", escape(line.strip()), ".RE"]
            out = [entry for entry in out if entry]
            option_indent = None
        else:
            if option_indent is not None:
                out.append(".PP")
            out.append(escape(line))
            option_indent = None
    return out


def listing(title, entries):
    out = [f".SH {title}"]
    for tag, text in entries:
        out += [".TP", f"\\fB{escape(tag)}\\fR", escape(text)]
    return out


def page(name, summary, help, see_also, version, extra=()):
    usage, rest = split_usage(help)
    out = [
        f'.TH {name.upper()} {SECTION} "{DATE}" "Torrelux {version}" "User Commands"',
        ".SH NAME",
        f"{escape(name)} \\- {escape(summary)}",
        ".SH SYNOPSIS",
        ".nf",
        *[escape(line) for line in usage],
        ".fi",
        ".SH DESCRIPTION",
        *body(rest),
        *extra,
        ".SH SEE ALSO",
        ",\n".join(f"\\fB{escape(other)}\\fR(1)" for other in see_also),
    ]
    return "\n".join(out) + "\n"


def commands(main_help):
    """(name, summary) of each command in the Commands: list of `torrelux --help`."""
    found, inside = [], False
    for line in main_help.split("\n"):
        if line == "Commands:":
            inside = True
        elif inside and not line.strip():
            break
        elif inside:
            synopsis, summary = re.split(r" {2,}", line.strip(), maxsplit=1)
            found.append((synopsis.split()[0], summary))
    return found


def write(folder, name, text):
    final = os.path.join(folder, f"{name}.{SECTION}.gz")
    with open(final + ".tmp", "wb") as raw:
        # No name or time in the header, so that the same text gives the same bytes.
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as out:
            out.write(text.encode())
    os.replace(final + ".tmp", final)


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: gen_man_pages.py TORRELUX TORRELUX_WINDOW VERSION OUTDIR")
    program, window, version, folder = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    main_help = help_text(program, "--help")
    listed = commands(main_help)
    names = [f"torrelux-{name}" for name, _ in listed]

    # The main page: the program's help, then what its help leaves to the manual.
    usage, rest = split_usage(main_help)
    command_lines = [(f"torrelux-{name}", summary) for name, summary in listed]
    extra = listing("COMMANDS", command_lines) + listing("ENVIRONMENT", ENVIRONMENT) + \
        listing("FILES", FILES) + listing("EXIT STATUS", EXIT_STATUS)
    main_rest = []
    skipping = False
    for line in rest:
        # The command list becomes the COMMANDS section, with each command's page named.
        if line == "Commands:":
            skipping = True
        elif skipping and not line.strip():
            skipping = False
        elif not skipping:
            main_rest.append(line)
    write(folder, "torrelux", page("torrelux", "create, preview and publish Torrelux 3D menus",
                                   "Usage: " + "\n".join(usage) + "\n" + "\n".join(main_rest),
                                   names + ["torrelux-window"], version, extra))
    for (name, summary), page_name in zip(listed, names):
        write(folder, page_name, page(page_name, summary, help_text(program, name, "--help"), ["torrelux"], version,
                                      listing("EXIT STATUS", EXIT_STATUS)))
    write(folder, "torrelux-window", page("torrelux-window", "the Torrelux editor window",
                                          help_text(window, "--help"), ["torrelux", "torrelux-editor"], version))


if __name__ == "__main__":
    main()
