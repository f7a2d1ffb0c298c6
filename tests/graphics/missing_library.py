#!/usr/bin/env python3
"""Without SDL's library, `window` reports it and the script goes on.

SDL is loaded when a script first opens a window, so a missing or broken
library must not stop the interpreter from starting: scripts that never
draw run as ever, and `window` reports the failure like any other. The
library is hidden by mounting an empty file over it in a private mount
namespace, which needs root; elsewhere the test is skipped (status 77)."""
import os
import subprocess
import sys

SKIP = 77
SCRIPT = f"/tmp/quillo_missing_library_{os.getpid()}.ql"


def main():
    quillo = sys.argv[1]
    library = subprocess.run(["sh", "-c", "readlink -f $(ldconfig -p | "
                              "awk '/libSDL2-2.0.so.0 /{print $NF; exit}')"],
                             capture_output=True, text=True).stdout.strip()
    script = 'print("before")\nwindow(100, 100)\nprint(is_open())\nprint(len("abc"))\n'
    shell = f'mount --bind /dev/null "$1" || exit {SKIP}; exec "$2" "$3"'
    with open(SCRIPT, "w") as f:
        f.write(script)
    done = subprocess.run(["unshare", "-m", "sh", "-c", shell, "sh", library, quillo,
                           SCRIPT], capture_output=True, text=True)
    if not library or done.returncode == SKIP or "unshare" in done.stderr:
        print(f"skipped: cannot hide the library ({done.stderr.strip()})")
        return SKIP
    want_out = "before\nfalse\n3\n"
    ok = (done.returncode == 0 and done.stdout == want_out and
          done.stderr.startswith("Failed to initialize SDL2: ") and done.stderr.count("\n") == 1)
    if not ok:
        print(f"FAIL: status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}")
        return 1
    print("ok:", done.stderr.strip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
