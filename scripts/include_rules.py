#!/usr/bin/env python3
"""Checks that every C++ source includes only from the folders its own folder may
use, so that no folder reaches up the build order. Prints each include outside
the rules and exits 1 when there is one.

    python3 scripts/include_rules.py

Includes are written from the repository root ("web/Charset.h"); a file may always
include from its own folder.
"""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]

SKIN_CORE_USES = {"base", "gdiplus", "resources/pictures"}
BASIC_USES = SKIN_CORE_USES | {"skin/core"}
LISTS_USES = BASIC_USES | {"skin/controls/basic"}
FRAME_USES = LISTS_USES | {"skin/controls/lists"}
WIDGETS_USES = FRAME_USES | {"skin/frame"}
ANY = None

# The folders each folder may include from, besides itself; ANY for no limit.
ALLOWED = {
    "base": set(),
    "web": {"base"},
    "gdiplus": {"base"},
    "forms": {"base", "web"},
    "resources/pictures": set(),
    "skin/core": SKIN_CORE_USES,
    "skin/controls/basic": BASIC_USES,
    "skin/controls/lists": LISTS_USES,
    "skin/frame": FRAME_USES,
    "skin/widgets": WIDGETS_USES,
    "service": {"base"},
    "app": ANY,
    "tests": ANY,
}

# Longest first, so that a folder inside another is not taken for the outer one.
FOLDERS = sorted(ALLOWED, key=len, reverse=True)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(path):
    for folder in FOLDERS:
        if path.startswith(folder + "/"):
            return folder
    return None


def sources():
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.cpp", "*.h"],
        cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()
    return [path for path in listed if (ROOT / path).is_file()]


def violations():
    for path in sources():
        folder = folder_of(path)
        if folder is None:
            yield "%s: in no folder of the include rules" % path
            continue
        allowed = ALLOWED[folder]
        text = (ROOT / path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = folder_of(included)
            if target is None:
                yield '%s:%d: "%s" is not written from the root of a known folder' % (
                    path, number, included)
            elif target != folder and allowed is not ANY and target not in allowed:
                yield '%s:%d: %s/ may not include "%s" (%s/)' % (path, number, folder,
                                                                  included, target)


def main():
    found = list(violations())
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
