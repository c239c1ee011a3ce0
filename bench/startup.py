#!/usr/bin/python3
"""Start-up to first paint and peak memory: the program against two floors.

Runs, in one session and alternating round by round, three executables built
in the tree, each of which exits right after its first window's first paint:
  bare     a bare Qt window
  widgets  a plain Qt program building the same kinds and numbers of widgets
  program  the program's own start-up (configuration, the welcome window)
and any more given as NAME=EXECUTABLE (an earlier build of bench_program, say,
to compare before and after in the same session), on the offscreen platform
and under Xvfb (one server, started with -noreset, reused by every run).

For each it reports the medians of wall time from spawn to exit, of CPU time
(user and system, which other work on the machine disturbs less than wall
time; under Xvfb it leaves out the server's share) and of peak resident
memory (wait4); then, against each floor, the median and the interquartile
range of the per-round ratios, and the median per-round difference of peak
memory in MB. Where valgrind is installed it also counts the instructions of
one run of each (callgrind), which no other work on the machine changes.

  bench/startup.py BUILD_DIR [ROUNDS] [NAME=EXECUTABLE ...]
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FLOORS = ("bare", "widgets")


def run_once(path, env):
    start = time.perf_counter()
    pid = os.posix_spawn(path, [path], env,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} failed with status {status}")
    cpu = usage.ru_utime + usage.ru_stime
    return elapsed * 1000.0, cpu * 1000.0, usage.ru_maxrss / 1024.0  # ms, ms, MB


def widget_count(path, env):
    out = subprocess.run([path], env=dict(env, USP_BENCH_COUNT_WIDGETS="1"),
                         capture_output=True, text=True, check=True).stdout
    return int(out.split()[-1])


def quartiles(values):
    q1, q2, q3 = statistics.quantiles(values, n=4)
    return q1, q2, q3


def measure(executables, rounds, env, label):
    for path in executables.values():  # warm the page cache
        run_once(path, env)
    samples = {name: [] for name in executables}  # (wall, cpu, rss) per round
    for _ in range(rounds):
        for name, path in executables.items():
            samples[name].append(run_once(path, env))
    counts = {name: widget_count(path, env) for name, path in executables.items()}

    def column(name, i):
        return [s[i] for s in samples[name]]

    print(f"## {label}: {rounds} rounds, alternating")
    print("| executable | widgets | wall time to first paint, median (min–max) | CPU time, median "
          "| peak RSS, median |")
    print("|---|---|---|---|---|")
    for name in executables:
        wall, cpu, rss = column(name, 0), column(name, 1), column(name, 2)
        print(f"| {name} | {counts[name]} | {statistics.median(wall):.1f} ms "
              f"({min(wall):.1f}–{max(wall):.1f}) | {statistics.median(cpu):.1f} ms "
              f"| {statistics.median(rss):.1f} MB |")
    print()
    print("Per-round ratios, median [interquartile range]; peak RSS as a difference:")
    print()
    for name in executables:
        if name in FLOORS:
            continue
        for floor in FLOORS:
            parts = []
            for i, what in ((0, "wall"), (1, "CPU")):
                q1, q2, q3 = quartiles([a[i] / b[i] for a, b in zip(samples[name], samples[floor])])
                parts.append(f"{what} {q2:.3f}× [{q1:.3f}–{q3:.3f}]")
            rss = statistics.median(a[2] - b[2] for a, b in zip(samples[name], samples[floor]))
            parts.append(f"RSS {rss:+.2f} MB")
            print(f"- {name} / {floor}: " + ", ".join(parts))
    print()


def instructions(executables, env, label):
    """Instructions executed by one run of each, counted by callgrind."""
    if not shutil.which("valgrind"):
        print("valgrind not found: no instruction counts (apt-get install valgrind)")
        return
    counts = {}
    for name, path in executables.items():
        run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", path],
                             env=env, capture_output=True, text=True, check=True)
        counts[name] = int(re.search(r"Collected : (\d+)", run.stderr).group(1))
    print(f"Instructions of one run ({label}, callgrind): " + ", ".join(
        f"{name} {n / 1e6:.1f} M" + "".join(
            f", {n / counts[floor]:.3f}× {floor}" for floor in FLOORS if name not in FLOORS)
        for name, n in counts.items()))
    print()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 and "=" not in sys.argv[2] else 30
    executables = {name: os.path.join(build, "bench", f"bench_{name}")
                   for name in ("bare", "widgets", "program")}
    for extra in (a for a in sys.argv[2:] if "=" in a):
        name, path = extra.split("=", 1)
        executables[name] = os.path.abspath(path)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.setdefault("LANG", "ru_RU.UTF-8")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="usp-bench-"))

    offscreen = dict(env, QT_QPA_PLATFORM="offscreen")
    measure(executables, rounds, offscreen, "offscreen")
    instructions(executables, offscreen, "offscreen")

    if not shutil.which("Xvfb"):
        print("Xvfb not found: the X11 figures are skipped (apt-get install xvfb)")
        return
    display = ":97"
    server = subprocess.Popen(["Xvfb", display, "-noreset", "-screen", "0", "1280x1024x24"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        socket = f"/tmp/.X11-unix/X{display[1:]}"
        for _ in range(100):
            if os.path.exists(socket):
                break
            time.sleep(0.05)
        time.sleep(0.2)
        xvfb = dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=display)
        measure(executables, rounds, xvfb, "Xvfb")
        instructions(executables, xvfb, "Xvfb")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
