#!/usr/bin/env python3
"""The language guide says what is true: every built-in function has an
entry in it, and every sample that shows what its prints give does print
exactly that.

Usage: guide_check.py QUILLO_BINARY GUIDE.md BUILTINS.h [BUILTINS.h ...]

A sample is a fenced block with no language named in which some line
that calls something (not a `let` or `def` line) ends in a comment set off
by two blanks: the comment is what that line prints, " / " between lines,
without a remark set off by two blanks and in parentheses at its end. The
block runs as one script and its standard output must be exactly those
lines, in order, so a sample shows everything it prints.
"""

import os
import re
import subprocess
import sys
import tempfile

PRINT = re.compile(r"^\s*(?!let\b|def\b|#)[^#]*\(.*?\s{2,}#\s?(.*)$")
REMARK = re.compile(r"\s{2,}\(.*\)$")


def samples(guide):
    lines = guide.split("\n")
    block, start, inside, plain = [], 0, False, False
    for number, line in enumerate(lines, 1):
        if line.startswith("```"):
            if inside:
                if plain and any(PRINT.match(x) for x in block):
                    yield start, block
                inside = False
            else:
                # A block that names a language (sh) is not a sample.
                inside, plain, block, start = True, line.strip() == "```", [], number
            continue
        if inside:
            block.append(line)


def expected_output(block):
    out = []
    for line in block:
        m = PRINT.match(line)
        if m:
            out.extend(REMARK.sub("", m.group(1)).split(" / "))
    return out


def main(binary, guide_path, *builtins_paths):
    guide = open(guide_path, encoding="utf-8").read()
    failures = []
    # The rows of the built-in tables, X("name", function, minimum), under
    # each table's #define; the extended library's tables have EXTENDED in
    # their names, and their entries belong in its own section.
    names, extended = [], []
    for path in builtins_paths:
        for table in re.split(r"^#define ", open(path).read(), flags=re.M)[1:]:
            rows = re.findall(r'X\("([a-z_]+)"', table)
            (extended if table.split("(")[0].find("EXTENDED") >= 0 else names).extend(rows)
    assert len(names) == 39 and len(extended) > 10, (names, extended)
    if "\n## The extended library\n" not in guide:
        failures.append("the guide has no section \"The extended library\"")
    section = guide.split("\n## The extended library\n")[-1].split("\n## ")[0]
    for name in names + extended:
        where = section if name in extended else guide
        if not re.search(r"^\|.*`" + name + r"\(", where, re.M):
            failures.append(f"built-in {name} has no entry in the guide's tables" +
                            (" of the extended library" if name in extended else ""))
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "sample.ql")
        for start, block in samples(guide):
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(block) + "\n")
            run = subprocess.run([binary, path], capture_output=True, timeout=30)
            got = run.stdout.decode("utf-8", "replace").split("\n")[:-1]
            want = expected_output(block)
            if got != want:
                failures.append(f"sample at line {start}: prints {got}, the guide says {want}")
    for f in failures:
        print("FAIL:", f)
    if failures:
        return 1
    print("guide: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
