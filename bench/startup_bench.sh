#!/usr/bin/env bash
# Start → first frame of velmora against a bare Qt Quick window, under Xvfb,
# with throw-away data folders (the introduction already done, so velmora
# opens on home over an empty store).
#   bench/startup_bench.sh [BUILD_DIR]      (BENCH_ROUNDS, default 9)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${VELMORA_BUILD_DIR:-$root/build}}
rounds=${BENCH_ROUNDS:-9}
for tool in startup_bench velmora bare_quick_window; do
    [ -x "$build/bin/$tool" ] || { echo "missing $build/bin/$tool (build with -DVELMORA_BUILD_BENCH=ON)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup-deps)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_DATA_HOME/velmora" "$XDG_CONFIG_HOME/velmora" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nonboarding_complete=true\n' > "$XDG_CONFIG_HOME/velmora/velmora.ini"
unset QT_QPA_PLATFORM QT_QUICK_BACKEND
xvfb-run -a -s "-screen 0 1920x1200x24" "$build/bin/startup_bench" "$rounds"
