# Shared by scripts/run and scripts/test: install what is missing, build.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs the Debian packages named that are not installed yet.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are needed: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# "1 min 05 s" for a number of seconds.
duration() {
    printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

# stage NAME COMMAND…: runs the command under a heading and says how long it
# took and whether it failed; returns its status. The builds and test runs
# scroll by for many minutes and look alike without it.
stage() {
    local name="$1" start=$SECONDS status=0
    shift
    printf '\n=== %s\n' "$name"
    "$@" || status=$?
    if [ $status -eq 0 ]; then
        printf '=== %s: done in %s\n' "$name" "$(duration $((SECONDS - start)))"
    else
        printf '=== %s: FAILED after %s\n' "$name" "$(duration $((SECONDS - start)))"
    fi
    return $status
}

# build DIR [cmake options…] [-- targets…]
build() {
    local dir="$1"; shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ "${1:-}" = "--" ] && shift && targets=("$@")
    cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" --parallel "$(nproc)"
    fi
}

# What the program loads by name at run time, beside the libraries it links:
# the platform plugins, the font that stands in for the windows' design font,
# Qt's own translations. The package depends on them too.
runtime_packages=(qt6-qpa-plugins fonts-liberation qt6-translations-l10n)
# Qt Charts' CMake files need the OpenGL module's, which qt6-base-dev lacks;
# rsvg-convert draws the icon at the sizes the program and the package carry;
# liborcus (whose headers need Boost's) and libfreexl read workbooks.
build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
                librsvg2-bin liborcus-dev libboost-dev libfreexl-dev fonts-dejavu-core
                "${runtime_packages[@]}")
# Building the Debian package: dependencies found by dpkg-shlibdeps (which
# CPack runs after asking `file` what is a program).
package_packages=(dpkg-dev file)
# The tests also read saved PDFs back as text with pdftotext, validate the
# desktop entry, the metainfo and the machine-readable copyright file, run
# lintian on the package, have LibreOffice Calc open a saved entries file, and
# make Qt's accessibility active through its platform interface, as a screen
# reader does, to hear what it is told; a benchmark deflates workbooks with
# zlib.
test_packages=(libgtest-dev libbenchmark-dev zlib1g-dev poppler-utils desktop-file-utils
               appstream python3-debian lintian libreoffice-calc-nogui qt6-base-private-dev)

# Tracked C++ files that clang-format would change; prints them, fails if any.
# Fails as loudly when git cannot list the tracked files (not a clone, or
# one git refuses, such as a clone owned by another user): a check of no
# files would pass whatever the files are.
check_format() {
    local listing errors files=() unformatted=() file
    errors="$(mktemp)"
    if ! listing="$(git -C "$root" ls-files -- '*.cpp' '*.h' 2>"$errors")" || [ -z "$listing" ]; then
        echo "Cannot check the formatting: git lists no tracked C++ files in $root." >&2
        sed 's/^/    /' "$errors" >&2  # git says why, and what to do
        rm -f "$errors"
        return 1
    fi
    rm -f "$errors"
    mapfile -t files <<<"$listing"
    for file in "${files[@]}"; do
        clang-format --dry-run --Werror "$root/$file" >/dev/null 2>&1 || unformatted+=("$file")
    done
    [ ${#unformatted[@]} -eq 0 ] && return 0
    echo "Not formatted by clang-format (run clang-format -i on them):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    return 1
}

# run_tests DIR [VAR=value…]: the CTest suite of a build, headless. Qt wants
# a runtime folder of the user's own (XDG_RUNTIME_DIR, mode 0700), which a
# login session provides and a headless run lacks: each run gets its own.
run_tests() {
    local dir="$1" runtime status=0
    shift
    runtime="$(mktemp -d)"  # mode 0700
    (cd "$dir" && env "$@" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
        ctest --output-on-failure --parallel "$(nproc)") || status=$?
    rm -rf "$runtime"
    return $status
}

# run_fuzz DIR TARGET SECONDS: one fuzz target for a bounded time, starting
# from the seed corpus and what earlier runs found; a crash leaves its input
# in DIR/artifacts.
run_fuzz() {
    local dir="$1" target="$2" seconds="$3"
    mkdir -p "$dir/corpus/$target" "$dir/artifacts"
    local log="$dir/fuzz_$target.log"
    if ! LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp" \
        "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/artifacts/$target-" \
        "$dir/corpus/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "fuzz_$target failed; its log is $log" >&2
        return 1
    fi
    echo "fuzz_$target: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s, no failure"
}
