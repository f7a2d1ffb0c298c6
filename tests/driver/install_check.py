#!/usr/bin/env python3
"""make install puts everything in place: the installed interpreter runs,
and the manual page (which man formats without a warning), the guide, the
examples and the editor files are where the manual page and --help say;
make uninstall takes all of it away again.

Usage: install_check.py BUILD_DIR
"""

import os
import re
import subprocess
import sys
import tempfile


path_of_page = "share/man/man1/quillo.1"


def main(build):
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       capture_output=True)
        out = subprocess.run([os.path.join(prefix, "bin", "quillo"), "--version"],
                             capture_output=True, check=True)
        assert out.stdout.startswith(b"quillo "), out
        for path in ["share/man/man1/quillo.1", "share/doc/quillo/language.md",
                     "share/doc/quillo/examples/hello.ql",
                     "share/quillo/editors/vim/syntax/quillo.vim"]:
            assert os.path.isfile(os.path.join(prefix, path)), f"{path} is not installed"
        # Every link of the installed README and guide leads to a file.
        docs = os.path.join(prefix, "share/doc/quillo")
        for name in ["README.md", "language.md"]:
            text = open(os.path.join(docs, name)).read()
            for link in re.findall(r"\]\(([^)#\s]+)[^)]*\)", text):
                if "://" in link:
                    continue
                assert os.path.isfile(os.path.join(docs, link)), f"{name} links to {link}, not installed"
        page = subprocess.run(["man", "--warnings", "-l", os.path.join(prefix, path_of_page)],
                              capture_output=True, env=dict(os.environ, MANPAGER="cat",
                                                            MANWIDTH="80"))
        assert page.returncode == 0 and page.stderr == b"", page.stderr
        assert b"quillo" in page.stdout and b"--fps" in page.stdout, page.stdout[:200]
        script = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "uninstall")
        subprocess.run([script, build], check=True, capture_output=True)
        left = [os.path.join(d, f) for d, _, files in os.walk(prefix) for f in files]
        assert left == [], f"left after uninstall: {left}"
    print("install: all checks passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except AssertionError as e:
        print(f"FAIL: {e}")
        sys.exit(1)
