#!/usr/bin/env python3
"""Libraries loaded on first use: without one, the interpreter still starts.

SDL is loaded when a script first opens a window, and ICU when a program
first needs a character's Unicode properties or case mapping, so a missing
or broken library must not stop the interpreter from starting: scripts
that never need it run as ever. Without SDL, `window` reports the failure
like any other and the script goes on; without ICU (part of every
installation) the run ends with a message when it first needs it. Each
library is hidden by mounting an empty file over it in a private mount
namespace, which needs root; elsewhere the test is skipped (status 77)."""
import os
import subprocess
import sys

SKIP = 77
SCRIPT = f"/tmp/quillo_missing_library_{os.getpid()}.ql"

# library, script, standard output, start of standard error, status
CASES = [
    ("libSDL2-2.0.so.0", 'print("before")\nwindow(100, 100)\nprint(is_open())\nprint(len("abc"))\n',
     "before\nfalse\n3\n", "Failed to initialize SDL2: ", 0),
    ("libicuuc\\.so\\.[0-9]+", 'let x = 1\nprint(x + len("abc"))\n', "4\n", "", 0),
    ("libicuuc\\.so\\.[0-9]+", 'print("before")\nprint(upper("é"))\n', "before\n",
     "Error: the Unicode library libicuuc.so.", 1),
]


def run(quillo, library_name, script):
    library = subprocess.run(["sh", "-c", f"readlink -f $(ldconfig -p | "
                              f"awk '/{library_name} /{{print $NF; exit}}')"],
                             capture_output=True, text=True).stdout.strip()
    shell = f'mount --bind /dev/null "$1" || exit {SKIP}; exec "$2" "$3"'
    with open(SCRIPT, "w") as f:
        f.write(script)
    done = subprocess.run(["unshare", "-m", "sh", "-c", shell, "sh", library, quillo,
                           SCRIPT], capture_output=True, text=True)
    if not library or done.returncode == SKIP or "unshare" in done.stderr:
        return None
    return done


def main():
    quillo = sys.argv[1]
    failed = 0
    for library, script, want_out, want_err, want_status in CASES:
        done = run(quillo, library, script)
        if done is None:
            print(f"skipped: cannot hide {library}")
            return SKIP
        ok = (done.returncode == want_status and done.stdout == want_out and
              done.stderr.startswith(want_err) and done.stderr.count("\n") == (1 if want_err else 0))
        print(("ok" if ok else "FAIL") + f": {library}: status {done.returncode}, "
              f"stdout {done.stdout!r}, stderr {done.stderr!r}")
        failed += not ok
    os.remove(SCRIPT)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
