#!/usr/bin/env python3
"""Runs the programs in bench/programs with quillo, python3 and (when there is
one) lua5.4, and reports how quillo's times and memory compare.

Each program NAME is bench/programs/NAME.ql with twins NAME.py and NAME.lua
that do the same work with the same algorithm and print the same output. The
runs are interleaved: each round runs every program once with every runtime,
so that a machine whose speed drifts slows all three alike. Per program and
runtime the report gives the median time over the rounds and the largest
peak memory (resident set) of a run; a ratio is the median of the ratios of
the rounds (each pair of runs ran one after the other). Then:

- both geometric means of the ratios (quillo / python3, quillo / lua5.4);
- growth: each program in bench/growth (a pattern learners write, such as
  `xs = push(xs, v)` or `slice(text, i, i + 1)` over a text) run with its
  `n` and with four times that, and the ratio of the two medians (linear
  work gives about 4; the goal is at most 6);
- start-up: an empty script, quillo against lua5.4.

The outputs must agree: if any run fails, or two outputs differ, the tables
are still printed but the exit status is 1 (2 for a bad command line or a
missing interpreter).

Usage: bench/compare.py [--quillo PATH] [--python PATH] [--lua PATH | --no-lua]
                        [--runs K] [--only NAME] [--clock cpu|wall]
"""

import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BENCH_DIR = Path(__file__).resolve().parent
PROGRAMS_DIR = BENCH_DIR / "programs"
GROWTH_DIR = BENCH_DIR / "growth"
GROWTH_FACTOR = 4


class Runtime:
    def __init__(self, name, command, extension):
        self.name = name
        self.command = command
        self.extension = extension


class Run:
    """One finished process: its times, peak memory and output."""

    def __init__(self, wall, cpu, peak_mib, output):
        self.wall = wall
        self.cpu = cpu
        self.peak_mib = peak_mib
        self.output = output


# GNU time reports a child's peak memory as the kernel counts it for that
# process alone. Read through wait4 from here, the peak would also count this
# Python process, which the child is forked from (Linux keeps the peak of the
# memory a process had before exec), so every figure would read at least
# python3's own size.
GNU_TIME = "/usr/bin/time"


def run_once(argv, timeout, peak=True):
    """Runs argv once and returns a Run, or raises RuntimeError. The times are
    the kernel's accounting of the child and what it waited for (wait4); the
    peak (unless peak is false) comes from GNU time when it is installed."""
    use_time = peak and os.access(GNU_TIME, os.X_OK)
    with tempfile.TemporaryDirectory() as folder:
        report = Path(folder) / "time"
        command = ([GNU_TIME, "-f", "%M", "-o", str(report)] if use_time else []) + argv
        with open(Path(folder) / "out", "w+b") as out, open(Path(folder) / "err", "w+b") as err:
            start = time.perf_counter()
            process = subprocess.Popen(command, stdout=out, stderr=err, stdin=subprocess.DEVNULL)
            while True:
                pid, status, usage = os.wait4(process.pid, os.WNOHANG)
                if pid != 0:
                    break
                if time.perf_counter() - start > timeout:
                    process.kill()
                    os.wait4(process.pid, 0)
                    raise RuntimeError(f"{' '.join(argv)}: no result after {timeout} s")
                time.sleep(0.001)
            wall = time.perf_counter() - start
            process.returncode = os.waitstatus_to_exitcode(status)
            out.seek(0)
            err.seek(0)
            output = out.read().decode(errors="replace")
            if process.returncode != 0:
                detail = err.read().decode(errors="replace").strip().splitlines()
                tail = f": {detail[-1]}" if detail else ""
                raise RuntimeError(f"{' '.join(argv)} exited with status {process.returncode}{tail}")
        peak_mib = int(report.read_text().split()[-1]) / 1024 if use_time else float("nan")
    return Run(wall, usage.ru_utime + usage.ru_stime, peak_mib, output)


def short(text):
    """The output as one short line, for error messages."""
    one_line = " | ".join(text.strip().splitlines())
    return one_line if len(one_line) <= 60 else one_line[:57] + "..."


def format_table(header, rows):
    widths = [max(len(str(row[i])) for row in [header] + rows) for i in range(len(header))]
    lines = []
    for n, row in enumerate([header] + rows):
        cells = [str(cell).ljust(widths[i]) if i == 0 else str(cell).rjust(widths[i])
                 for i, cell in enumerate(row)]
        lines.append("  ".join(cells).rstrip())
        if n == 0:
            lines.append("  ".join("-" * w for w in widths))
    return "\n".join(lines)


def resolve(command):
    """An absolute path for COMMAND (a path, or a name looked up on PATH), or None."""
    if os.sep in command:
        path = Path(command).absolute()
        return str(path) if path.is_file() and os.access(path, os.X_OK) else None
    return shutil.which(command)


def geometric_mean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else None


def seconds_of(run, clock):
    return run.cpu if clock == "cpu" else run.wall


def measure_programs(names, runtimes, args, failures):
    """Runs every program with every runtime, interleaved, args.runs rounds.
    Returns {(name, runtime): [Run, ...]}."""
    runs = {}
    for round_number in range(args.runs):
        for name in names:
            for runtime in runtimes:
                program = PROGRAMS_DIR / (name + runtime.extension)
                key = (name, runtime.name)
                if key in runs and runs[key] is None:
                    continue  # failed in an earlier round
                if not program.is_file():
                    if runtime.name != "lua5.4" and round_number == 0:
                        failures.append(f"{name}: {program.name} is missing")
                    continue
                try:
                    run = run_once([runtime.command, str(program)], args.timeout)
                except RuntimeError as error:
                    failures.append(f"{name}: {error}")
                    runs[key] = None
                    continue
                earlier = runs.setdefault(key, [])
                if earlier and run.output != earlier[0].output:
                    failures.append(f"{runtime.name} {name}: output changed between runs")
                earlier.append(run)
        print(f"round {round_number + 1} of {args.runs} done", file=sys.stderr, flush=True)
    return runs


def paired_ratio(mine, theirs, clock):
    """The median of the ratios of the runs of one round, which ran one after
    the other: a machine whose speed drifts between rounds moves both alike,
    so the pairs disturb the ratio less than a ratio of two medians would."""
    pairs = [seconds_of(a, clock) / seconds_of(b, clock)
             for a, b in zip(mine, theirs) if seconds_of(b, clock) > 0]
    if len(pairs) != len(mine) or len(mine) != len(theirs):
        return (statistics.median(seconds_of(r, clock) for r in mine) /
                statistics.median(seconds_of(r, clock) for r in theirs))
    return statistics.median(pairs)


def program_table(names, runtimes, runs, clock, failures):
    """The table of times, ratios and peaks, and the ratios for the means."""
    has_lua = any(r.name == "lua5.4" for r in runtimes)
    ratios = {"python3": [], "lua5.4": []}
    rows = []
    for name in names:
        medians = {}
        peaks = {}
        outputs = {}
        for runtime in runtimes:
            got = runs.get((name, runtime.name))
            if got:
                medians[runtime.name] = statistics.median(seconds_of(r, clock) for r in got)
                peaks[runtime.name] = max(r.peak_mib for r in got)
                outputs[runtime.name] = got[0].output
        reference = outputs.get("quillo")
        if reference is not None:
            for other, out in outputs.items():
                if out != reference:
                    failures.append(f"{name}: {other} printed {short(out)!r}, "
                                    f"quillo printed {short(reference)!r}")
            if not reference.strip():
                failures.append(f"{name}: quillo printed nothing")

        def cell(runtime_name):
            return f"{medians[runtime_name]:.3f}" if runtime_name in medians else "-"

        def ratio(runtime_name):
            if "quillo" in medians and medians.get(runtime_name):
                value = paired_ratio(runs[(name, "quillo")], runs[(name, runtime_name)], clock)
                ratios[runtime_name].append(value)
                return f"{value:.2f}"
            return "-"

        def peak(runtime_name):
            return f"{peaks[runtime_name]:.1f}" if runtime_name in peaks else "-"

        row = [name, cell("quillo"), cell("python3")]
        row += [cell("lua5.4")] if has_lua else []
        row += [ratio("python3")]
        row += [ratio("lua5.4")] if has_lua else []
        row += [peak("quillo"), peak("python3")]
        row += [peak("lua5.4")] if has_lua else []
        rows.append(row)
    header = ["program", "quillo s", "python3 s"] + (["lua5.4 s"] if has_lua else [])
    header += ["/python3"] + (["/lua5.4"] if has_lua else [])
    header += ["quillo MiB", "python3 MiB"] + (["lua5.4 MiB"] if has_lua else [])
    return format_table(header, rows), ratios


def growth(program, quillo, args, failures):
    """Medians of a growth program at its n and at GROWTH_FACTOR n, and their
    ratio."""
    text = program.read_text()
    match = re.search(r"let n = (\d+)", text)
    if match is None:
        failures.append(f"{program.name}: no `let n = NUMBER` line")
        return None
    n = int(match.group(1))
    with tempfile.TemporaryDirectory() as folder:
        scripts = []
        for size in (n, GROWTH_FACTOR * n):
            script = Path(folder) / f"{program.stem}_{size}.ql"
            script.write_text(text.replace(match.group(0), f"let n = {size}", 1))
            scripts.append(script)
        times = [[], []]
        for _ in range(args.runs):
            for i, script in enumerate(scripts):
                try:
                    times[i].append(seconds_of(run_once([quillo, str(script)], args.timeout),
                                               args.clock))
                except RuntimeError as error:
                    failures.append(f"{program.stem} growth: {error}")
                    return None
        medians = [statistics.median(t) for t in times]
    return n, medians[0], medians[1], medians[1] / max(medians[0], 1e-4)


def start_up(quillo, lua, args, failures):
    """Median time of an empty script, for quillo and (if present) lua5.4."""
    with tempfile.TemporaryDirectory() as folder:
        empty_ql = Path(folder) / "empty.ql"
        empty_lua = Path(folder) / "empty.lua"
        empty_ql.write_text("")
        empty_lua.write_text("")
        times = {"quillo": [], "lua5.4": []}
        try:
            for _ in range(max(20, args.runs)):
                times["quillo"].append(run_once([quillo, str(empty_ql)], args.timeout, peak=False).cpu)
                if lua:
                    times["lua5.4"].append(run_once([lua, str(empty_lua)], args.timeout, peak=False).cpu)
        except RuntimeError as error:
            failures.append(f"start-up: {error}")
            return None
    return {k: statistics.median(v) for k, v in times.items() if v}


def main():
    parser = argparse.ArgumentParser(
        description="Compare quillo's run times and memory with python3's (and lua5.4's).")
    parser.add_argument("--quillo", default="build/quillo",
                        help="the interpreter to measure (default: build/quillo)")
    parser.add_argument("--python", default=sys.executable,
                        help="python interpreter (default: the one running this script)")
    parser.add_argument("--lua", default="lua5.4",
                        help="Lua interpreter; its columns appear when it exists (default: lua5.4)")
    parser.add_argument("--no-lua", action="store_true", help="leave Lua out")
    parser.add_argument("--runs", type=int, default=5,
                        help="rounds; each figure is the median over them (default: 5)")
    parser.add_argument("--only", metavar="NAME", action="append",
                        help="run only program NAME (may be repeated)")
    parser.add_argument("--clock", choices=["cpu", "wall"], default="cpu",
                        help="cpu: user + system time of the process (default); wall: elapsed")
    parser.add_argument("--timeout", type=float, default=300,
                        help="seconds before a single run is given up (default: 300)")
    parser.add_argument("--no-extras", action="store_true",
                        help="skip the growth and start-up measurements")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be at least 1")

    quillo = resolve(args.quillo)
    if quillo is None:
        print(f"compare.py: {args.quillo} not found or not executable; build it first "
              "(make build)", file=sys.stderr)
        return 2
    python = resolve(args.python)
    if python is None:
        print(f"compare.py: {args.python} not found", file=sys.stderr)
        return 2
    runtimes = [Runtime("quillo", quillo, ".ql"), Runtime("python3", python, ".py")]
    lua = None if args.no_lua else resolve(args.lua)
    if lua is not None:
        runtimes.append(Runtime("lua5.4", lua, ".lua"))

    names = sorted(p.stem for p in PROGRAMS_DIR.glob("*.ql"))
    if args.only:
        unknown = [n for n in args.only if n not in names]
        if unknown:
            print(f"compare.py: no program {', '.join(unknown)} (have: {', '.join(names)})",
                  file=sys.stderr)
            return 2
        names = [n for n in names if n in args.only]

    python_version = subprocess.run([python, "-c", "import platform; print(platform.python_version())"],
                                    stdout=subprocess.PIPE, text=True).stdout.strip()
    print(f"quillo:  {quillo}")
    print(f"python3: {python} ({python_version})")
    print(f"lua5.4:  {lua if lua else 'not found, no Lua columns'}")
    print(f"clock: {args.clock}; median of {args.runs} interleaved round(s); "
          "peak: the largest resident set of a run")
    cpus = os.cpu_count() or 1
    load = os.getloadavg()[0] if hasattr(os, "getloadavg") else 0.0
    if args.clock == "wall" and load > cpus:
        print(f"warning: load average {load:.1f} on {cpus} CPU(s): wall times are inflated; "
              "--clock cpu is steadier")
    print(flush=True)

    failures = []
    runs = measure_programs(names, runtimes, args, failures)
    table, ratios = program_table(names, runtimes, runs, args.clock, failures)
    print(table)
    print()
    for other in ("python3", "lua5.4"):
        mean = geometric_mean(ratios[other])
        if mean is not None:
            print(f"geometric mean quillo/{other}: {mean:.2f} over {len(ratios[other])} programs")

    if not args.no_extras:
        for program in sorted(GROWTH_DIR.glob("*.ql")):
            result = growth(program, quillo, args, failures)
            if result is not None:
                n, small, large, ratio = result
                print(f"growth {program.stem}: n = {n} {small:.3f} s, n = {GROWTH_FACTOR * n} "
                      f"{large:.3f} s, ratio {ratio:.2f} (linear: {GROWTH_FACTOR}, "
                      f"goal: at most 6){'' if ratio <= 6 else '  OVER'}")
        startup = start_up(quillo, lua, args, failures)
        if startup is not None:
            line = f"start-up (empty script, cpu): quillo {startup['quillo'] * 1000:.1f} ms"
            if "lua5.4" in startup:
                line += (f", lua5.4 {startup['lua5.4'] * 1000:.1f} ms, ratio "
                         f"{startup['quillo'] / max(startup['lua5.4'], 1e-4):.2f}")
            print(line)

    if failures:
        sys.stdout.flush()
        print(file=sys.stderr)
        for failure in failures:
            print(f"compare.py: {failure}", file=sys.stderr)
        return 1
    print("\nall outputs agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
