#!/usr/bin/env python3
"""The TextMate grammar, checked with the tokenising engine VS Code uses:
its packages (vscode-textmate, vscode-oniguruma) are installed from the npm
registry into the build folder the first time, then textmate_scopes.js
compares the scopes of chosen tokens.

Usage: textmate_check.py SOURCE_DIR BUILD_DIR
"""
import os
import shutil
import subprocess
import sys

PACKAGES = ["vscode-textmate@9.4.0", "vscode-oniguruma@2.0.1"]


def main(root, build):
    if shutil.which("node") is None or shutil.which("npm") is None:
        print("FAIL: node and npm are needed (scripts/install-deps installs them)")
        return 1
    prefix = os.path.join(build, "textmate-engine")
    modules = os.path.join(prefix, "node_modules")
    if not all(os.path.isdir(os.path.join(modules, p.split("@")[0])) for p in PACKAGES):
        subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--no-save",
                        "--prefix", prefix] + PACKAGES, check=True, timeout=600)
    return subprocess.run(
        ["node", os.path.join(root, "tests/docs/textmate_scopes.js"),
         os.path.join(root, "editors/vscode/syntaxes/quillo.tmLanguage.json")],
        env=dict(os.environ, NODE_PATH=modules), timeout=120).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
