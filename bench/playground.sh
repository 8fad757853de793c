#!/usr/bin/env bash
# The compiler in the browser playground against the native compiler, on
# the benchmark corpus (about 25,000 lines, seed 1):
#   bench/playground.sh [--rounds N]
# Builds mz7 in Release mode in build-bench/ and the playground with
# scripts/playground (which installs what it needs, Chromium included),
# then times both in turn, round after round, and prints the medians and
# the median ratio. A figure, not a test: nothing fails on a slow machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
rounds=15
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    *) echo "playground.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup-deps" --browser
cmake -S "$root" -B "$root/build-bench/build" -DCMAKE_BUILD_TYPE=Release -DMZ7_TESTS=OFF >/dev/null
cmake --build "$root/build-bench/build" --target mz7 -j2 >/dev/null
"$root/scripts/playground" --build "$root/build-wasm/playground/site" >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 "$here/gen.py" --lines 25000 --seed 1 >"$tmp/corpus.c"
node "$root/playground/bench.mjs" --site "$root/build-wasm/playground/site" \
  --mz7 "$root/build-bench/build/mz7" --source "$tmp/corpus.c" --rounds "$rounds"
