# What the simulator's benchmarks (sim.sh, ti99.sh) share: their options,
# the Release build whose tools they run and a work folder that goes at the
# end. Sourced, after `bench_name` (for messages) and `bench_targets` (the
# targets to build) are set; leaves here, root, runs, build, mz7, as, sim,
# mz7run and tmp set, and the current folder the work folder.
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
runs=30
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --quick) runs=5; shift ;;
    --build) build=$(realpath "$2"); shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "$bench_name: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
command -v valgrind >/dev/null || { echo "$bench_name: valgrind is needed (bench/run.sh installs it)" >&2; exit 2; }

if [ -z "$build" ]; then
  build="$root/build-bench/build"
  mkdir -p "$build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMZ7_TESTS=OFF >/dev/null
  cmake --build "$build" --target "${bench_targets[@]}" -j2 >/dev/null
fi
mz7="$build/mz7"
as="$build/tools/asm/mz7-as"
sim="$build/tools/sim/mz7-sim"
mz7run="$build/tools/run/mz7run"

base=${BENCH_TMP:-/dev/shm}
[ -d "$base" ] && [ -w "$base" ] || base=$build
tmp=$(mktemp -d "$base/mz7-${bench_name%.sh}bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
