#!/usr/bin/env bash
# Start-up time (launch until the welcome window is mapped) and peak memory
# of the program under a virtual X display. Needs xvfb and xdotool.
#   bench/startup.sh [path/to/uspevaemost] [runs]
set -euo pipefail
program="${1:-build/app/uspevaemost}"
runs="${2:-10}"

measure() {
    local times=() rss=()
    for _ in $(seq "$runs"); do
        local start end pid
        start=$(date +%s%N)
        "$program" 2>/dev/null & pid=$!
        until xdotool search --onlyvisible --name "Программе для создания отчетов" >/dev/null; do
            sleep 0.02
        done
        end=$(date +%s%N)
        sleep 0.3
        rss+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
        kill "$pid"; wait "$pid" 2>/dev/null || true
        times+=($(( (end - start) / 1000000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "start-up to window mapped: median %d ms (min %d, max %d) over %d runs\n", a[int((NR+1)/2)], a[1], a[NR], NR}'
    printf '%s\n' "${rss[@]}" | sort -n | awk '{a[NR]=$1} END {printf "peak resident memory: median %.1f MB\n", a[int((NR+1)/2)]/1024}'
}

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$runs"
fi
measure
