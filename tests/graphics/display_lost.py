#!/usr/bin/env python3
"""The window's display goes away (an X server stopped while a script or an
interactive session has its window open): the window counts as closed, a
line of our own says so, and the program goes on — a script finishes and
prints its results, the prompt keeps its session — instead of the X
library ending the process.

Usage: display_lost.py QUILLO_BINARY   (starts X servers of its own)
"""

import os
import pty
import select
import subprocess
import sys
import tempfile
import time

SCRIPT = """\
window(200, 100)
print("open")
let frames = 0
while is_open() and frames < 100000 {
  clear()
  fill(rect(10, 10, 50, 50), color(255, 0, 0))
  draw_text("hi", 5, 5, color(255, 255, 255))
  present()
  frames += 1
}
fill(rect(0, 0, 5, 5), color(1, 2, 3))
present()
print(concat("open: ", is_open(), ", width: ", window_width()))
"""
MESSAGE = b"The window's display was lost: the window counts as closed.\n"
HIDDEN = ("WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER")


def start_server():
    """A virtual X server on a free display; returns (process, DISPLAY)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "640x480x24",
                               "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read], [], [], 10)
        if not ready:
            raise AssertionError("the X server did not start")
        number += os.read(read, 16)
    os.close(read)
    env = {k: v for k, v in os.environ.items() if k not in HIDDEN}
    env["DISPLAY"] = ":" + number.decode().strip()
    # What SDL holds on a lost display is left to the end of the process on
    # purpose (taking it down would wait for ever): under the leak checker
    # of a sanitized build that is no leak to report.
    env["LSAN_OPTIONS"] = env.get("LSAN_OPTIONS", "") + ":detect_leaks=0"
    return server, env


def script_goes_on(binary, directory):
    path = os.path.join(directory, "lost.ql")
    with open(path, "w") as f:
        f.write(SCRIPT)
    server, env = start_server()
    try:
        run = subprocess.Popen([binary, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               env=env)
        time.sleep(1.0)
        server.kill()
        server.wait()
        out, err = run.communicate(timeout=20)
    finally:
        server.kill()
    assert (out, err, run.returncode) == (b"open\nopen: false, width: 200\n", MESSAGE, 0), \
        (out, err, run.returncode)


def session_goes_on(binary):
    server, env = start_server()
    env["TERM"] = "dumb"
    pid, fd = pty.fork()
    if pid == 0:
        os.execve(binary, [binary], env)
    seen = b""

    def until(marker):
        nonlocal seen
        deadline = time.monotonic() + 20
        while marker not in seen:
            ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                raise AssertionError(f"waited for {marker!r}; the terminal shows {seen!r}")
            try:
                seen += os.read(fd, 4096)
            except OSError:
                raise AssertionError(f"the session ended before {marker!r}: {seen!r}")
        seen = seen[seen.index(marker) + len(marker):]

    try:
        until(b">>> ")
        os.write(fd, b"let kept = 41\nwindow(200, 100)\n")
        until(b">>> ")
        until(b">>> ")
        server.kill()
        server.wait()
        os.write(fd, b"present()\n")
        until(MESSAGE.replace(b"\n", b""))
        until(b">>> ")
        os.write(fd, b"print(kept + 1, is_open())\n")
        until(b"42\r\nfalse")
        os.write(fd, b"exit\n")
        until(b"Goodbye!")
        _, status = os.waitpid(pid, 0)
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, status
    finally:
        server.kill()


def main(argv):
    binary = os.path.abspath(argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as directory:
        for name, case in (("a script", lambda: script_goes_on(binary, directory)),
                           ("a session", lambda: session_goes_on(binary))):
            try:
                case()
            except (AssertionError, subprocess.SubprocessError) as e:
                failed += 1
                print(f"FAIL {name} after the display is lost: {e}")
    print(f"{2 - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
