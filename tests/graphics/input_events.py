#!/usr/bin/env python3
"""The keyboard and the mouse as a script sees them, driven for real: xdotool
presses keys and moves and clicks the pointer on a (virtual) X server, and
the script prints what key_down, key_pressed, mouse_x, mouse_y, mouse_down
and mouse_pressed say after each present() whenever it changes.

Usage: xvfb-run -a python3 input_events.py QUILLO_BINARY
"""

import os
import pty
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time

SCRIPT = """\
window(200, 150)
let last = ""
let a_presses = 0
let clicks = 0
let right_clicks = 0
while is_open() {
  present()
  if key_pressed("a") { a_presses += 1 }
  if mouse_pressed() { clicks += 1 }
  if mouse_pressed("right") { right_clicks += 1 }
  let state = concat("L=", key_down("left"), " A=", key_down("a"), " a=", a_presses,
    " S=", key_down("shift"), " X=", mouse_x(), " Y=", mouse_y(), " B=", mouse_down(),
    " R=", mouse_down("right"), " c=", clicks, " r=", right_clicks)
  if state != last {
    print(state)
    last = state
  }
}
"""

WAIT = 5.0
HIDDEN = ("WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, stdout=subprocess.PIPE,
                   stderr=subprocess.PIPE, timeout=WAIT)


class Program:
    """The script running with its standard output on a terminal, so that
    each line it prints arrives at once; the lines gather in a queue."""

    def __init__(self, binary, path):
        master, slave = pty.openpty()
        env = {k: v for k, v in os.environ.items() if k not in HIDDEN}
        self.proc = subprocess.Popen([binary, path], stdin=subprocess.DEVNULL, stdout=slave,
                                     stderr=subprocess.PIPE, env=env)
        os.close(slave)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, args=(master,), daemon=True).start()

    def _read(self, fd):
        pending = b""
        while True:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *whole, pending = pending.split(b"\n")
            for line in whole:
                self.lines.put(line.decode().rstrip("\r"))

    def expect(self, pattern):
        """Waits for a printed state that matches; returns it."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=0.1)
            except queue.Empty:
                continue
            self.seen.append(line)
            if re.search(pattern, line):
                return line
        raise AssertionError(f"no state matched {pattern!r}; the states were {self.seen[-8:]}")


def run(binary, directory):
    path = os.path.join(directory, "input.ql")
    with open(path, "w") as f:
        f.write(SCRIPT)
    program = Program(binary, path)
    try:
        program.expect(r"^L=false A=false a=0 S=false X=-?\d+ Y=-?\d+ B=false R=false c=0 r=0$")
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Quillo$"],
                                capture_output=True, timeout=WAIT).stdout.split()[-1].decode()
        xdotool("windowfocus", "--sync", window)
        checks = [
            # The pointer, in window pixels.
            (("mousemove", "--window", window, "37", "21"), r"X=37 Y=21"),
            (("mousemove", "--window", window, "150", "99"), r"X=150 Y=99"),
            # A key is down while held, and not after.
            (("keydown", "Left"), r"^L=true"),
            (("keyup", "Left"), r"^L=false"),
            # Held for a second (long enough for the keyboard to repeat): one press.
            (("keydown", "a"), r"A=true a=1 "),
            (("sleep", "1"), None),
            (("keyup", "a"), r"A=false a=1 "),
            # Letters by key, whatever the case: Shift with a is "a" again.
            (("keydown", "shift"), r"S=true"),
            (("key", "a"), r"a=2 S=true"),
            (("keyup", "shift"), r"a=2 S=false"),
            # Buttons: down while held, one press per click; right apart.
            (("mousedown", "1"), r"B=true R=false c=1 r=0"),
            (("mouseup", "1"), r"B=false R=false c=1 r=0"),
            (("click", "1"), r"c=2 r=0"),
            (("mousedown", "3"), r"B=false R=true c=2 r=1"),
            (("mouseup", "3"), r"R=false c=2 r=1"),
        ]
        for command, pattern in checks:
            if command[0] == "sleep":
                time.sleep(float(command[1]))
                continue
            xdotool(*command)
            if pattern:
                program.expect(pattern)
        xdotool("key", "Escape")
        status = program.proc.wait(timeout=WAIT)
        err = program.proc.stderr.read()
        assert status == 0 and err == b"", f"status {status}, errors {err!r}"
    finally:
        if program.proc.poll() is None:
            program.proc.kill()
        subprocess.run(["xdotool", "keyup", "a", "Left", "shift", "Escape"], capture_output=True)
        subprocess.run(["xdotool", "mouseup", "1"], capture_output=True)
        subprocess.run(["xdotool", "mouseup", "3"], capture_output=True)


def main(argv):
    if not os.environ.get("DISPLAY"):
        print("DISPLAY is not set: run this under xvfb-run")
        return 1
    with tempfile.TemporaryDirectory() as directory:
        try:
            run(os.path.abspath(argv[1]), directory)
        except (AssertionError, subprocess.SubprocessError) as e:
            print(f"FAIL input events: {e}")
            print("0 passed, 1 failed")
            return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
