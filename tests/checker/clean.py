#!/usr/bin/env python3
"""Runs `quillo --check` on good programs: each must report nothing, status 0.

Usage: clean.py QUILLO_BINARY PROGRAM.ql [PROGRAM.ql ...]"""
import subprocess
import sys


def main(argv):
    binary, programs = argv[1], argv[2:]
    failed = 0
    for program in programs:
        proc = subprocess.run([binary, "--check", program], capture_output=True, timeout=60)
        if proc.returncode != 0 or proc.stdout or proc.stderr:
            failed += 1
            print(f"FAIL {program}: status {proc.returncode}")
            sys.stdout.write(proc.stderr.decode("utf-8", "replace"))
    print(f"{len(programs) - failed} clean, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
