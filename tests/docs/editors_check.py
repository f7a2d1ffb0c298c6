#!/usr/bin/env python3
"""Every editor's highlighting names every keyword and every built-in.

The keywords are read from the lexer (keyword_texts in lexer.cpp) and the
built-ins from their tables (builtins.h, graphics_builtins.h), so a word added to the language
and forgotten in an editor file fails here. Then, where Debian's Vim is
installed, Vim itself opens a .ql file with the project's folder on its
runtime path: the file type must be quillo (Vim's own rules claim *.ql
first) and `let` must be coloured as a keyword."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


def words_of_vim(text):
    return set(w for line in text.splitlines() if line.startswith("syn keyword")
               for w in line.split()[3:])


def words_of_textmate(text):
    words = set()

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("match"), str):
                # Word boundaries (\b) first, so that they do not join a word.
                words.update(re.findall(r"[a-z_]+", node["match"].replace("\\b", " ")))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(json.loads(text)["repository"])
    return words


def vim_check(root):
    if shutil.which("vim") is None:
        print("skip: no vim")
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        script, out = os.path.join(tmp, "t.ql"), os.path.join(tmp, "out")
        with open(script, "w") as f:
            f.write("let x = 1\nprint(x)\n")
        subprocess.run(["vim", "-Es", "-u", "NONE", "-i", "NONE", "-N",
                        "--cmd", f"set rtp^={root}/editors/vim", "-c", "filetype on",
                        "-c", "syntax on", "-c", f"edit {script}",
                        "-c", f"call writefile([&filetype, synIDattr(synID(1, 1, 1), 'name'), "
                              f"synIDattr(synID(2, 1, 1), 'name')], '{out}')", "-c", "qa!"],
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        got = open(out).read().split() if os.path.exists(out) else []
    if got != ["quillo", "quilloKeyword", "quilloBuiltin"]:
        print(f"FAIL vim: file type and groups at `let` and `print` are {got}")
        return 1
    return 0


def main(root):
    lexer = open(f"{root}/src/lexer/lexer.cpp").read()
    keywords = re.findall(r'"([a-z]+)"', lexer.split("kKeywords[] = {")[1].split("};")[0])
    builtins = [name for table in ("builtins/builtins.h", "graphics/graphics_builtins.h")
                for name in re.findall(r'X\("([a-z_]+)"', open(f"{root}/src/{table}").read())]
    assert len(keywords) == 19 and len(builtins) > 30, (keywords, builtins)
    wanted = set(keywords) | set(builtins) | {"null"}
    failures = 0
    for path, words_of in (("editors/vim/syntax/quillo.vim", words_of_vim),
                           ("editors/vscode/syntaxes/quillo.tmLanguage.json", words_of_textmate)):
        missing = sorted(wanted - words_of(open(f"{root}/{path}").read()))
        if missing:
            print(f"FAIL {path} does not highlight: {', '.join(missing)}")
            failures += 1
    failures += vim_check(root)
    print("ok" if failures == 0 else f"{failures} editor check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
