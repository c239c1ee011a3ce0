#!/usr/bin/python3
"""Start-up to first paint and peak memory: the program against two floors.

Runs, in one session and alternating round by round, three executables built
in the tree, each of which exits right after its first window's first paint:
  bare     a bare Qt window
  widgets  a plain Qt program building the same kinds and numbers of widgets
  program  the program's own start-up (configuration, all five windows)
on the offscreen platform and under Xvfb (one server, started with -noreset,
reused by every run). Reports medians and the median of the per-round ratios,
for wall time from spawn to exit and for peak resident memory (wait4).

  bench/startup.py BUILD_DIR [ROUNDS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ("bare", "widgets", "program")


def run_once(path, env):
    start = time.perf_counter()
    pid = os.posix_spawn(path, [path], env,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MB


def widget_count(path, env):
    out = subprocess.run([path], env=dict(env, USP_BENCH_COUNT_WIDGETS="1"),
                         capture_output=True, text=True, check=True).stdout
    return int(out.split()[-1])


def measure(build, rounds, env, label):
    paths = {name: os.path.join(build, "bench", f"bench_{name}") for name in PROGRAMS}
    for path in paths.values():  # warm the page cache
        run_once(path, env)
    times = {name: [] for name in PROGRAMS}
    rss = {name: [] for name in PROGRAMS}
    for _ in range(rounds):
        for name in PROGRAMS:
            t, m = run_once(paths[name], env)
            times[name].append(t)
            rss[name].append(m)
    counts = {name: widget_count(paths[name], env) for name in PROGRAMS}

    def ratio(values, a, b):
        return statistics.median(x / y for x, y in zip(values[a], values[b]))

    print(f"## {label}: {rounds} rounds, alternating")
    print("| executable | widgets | start-up to first paint, median (min–max) | peak RSS, median |")
    print("|---|---|---|---|")
    for name in PROGRAMS:
        print(f"| {name} | {counts[name]} | {statistics.median(times[name]):.1f} ms "
              f"({min(times[name]):.1f}–{max(times[name]):.1f}) | {statistics.median(rss[name]):.1f} MB |")
    print()
    print(f"- program / bare: time {ratio(times, 'program', 'bare'):.2f}×, "
          f"RSS {ratio(rss, 'program', 'bare'):.2f}×")
    print(f"- program / widgets: time {ratio(times, 'program', 'widgets'):.2f}×, "
          f"RSS {ratio(rss, 'program', 'widgets'):.2f}×")
    print()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.setdefault("LANG", "ru_RU.UTF-8")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="usp-bench-"))

    measure(build, rounds, dict(env, QT_QPA_PLATFORM="offscreen"), "offscreen")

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
        measure(build, rounds, dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=display), "Xvfb")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
