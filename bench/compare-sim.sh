#!/usr/bin/env bash
# Checks that two builds of the simulator run programs exactly alike.
#
#   bench/compare-sim.sh REF NEW [--quick]
#
# REF and NEW are mz7-sim executables (for example build-ref/tools/sim/mz7-sim,
# built from an earlier commit, and build/tools/sim/mz7-sim). Both run, with
# --trace and --stats:
#   - every tests/programs/*.c, tools/run/bench/*.c and tests/golden/*/prog.c
#     that compiles and links (with the run-time library), with NAME.in as
#     standard input where there is one;
#   - the same programs on the TI-99/4A machine (--machine ti99, with
#     --screen), linked at >A000 with the machine's run-time library from
#     runtime/ and runtime/ti99/, when both simulators have the machine;
#   - images of random instructions (bench/simrandom.py), 200 seeds, each
#     up to 50,000 steps (20 seeds with --quick).
# The whole trace (every instruction's address, opcode, WP and status), the
# program's output, the instruction and cycle counts, the stop message and
# the exit status must be identical. The compiler, the assembler and
# mz7run (which writes out the run-time library) are taken from NEW's build
# folder, or from $MZ7, $MZ7_AS and $MZ7RUN.
# Prints each difference and exits 1 on any; 0 and a count otherwise.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
[ $# -ge 2 ] || { echo "usage: compare-sim.sh REF NEW [--quick]" >&2; exit 2; }
ref=$(realpath "$1")
new=$(realpath "$2")
quick=${3:-}
build=$(dirname "$(dirname "$(dirname "$new")")")
mz7=${MZ7:-$build/mz7}
as=${MZ7_AS:-$build/tools/asm/mz7-as}
mz7run=${MZ7RUN:-$build/tools/run/mz7run}
for x in "$ref" "$new" "$mz7" "$as" "$mz7run"; do
  [ -x "$x" ] || { echo "compare-sim.sh: no executable $x" >&2; exit 2; }
done
tmp=$(mktemp -d "${BENCH_TMP:-/dev/shm}/mz7simcmp.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
checked=0
failed=0

# The run-time library in link order: the start-up module first, the stack
# limit last.
mkdir "$tmp/runtime"
"$mz7run" --write-runtime "$tmp/runtime" || exit 2
runtime=("$tmp/runtime/crt.asm")
for m in "$tmp"/runtime/*.asm; do
  case "$m" in */crt.asm|*/limit.asm) ;; *) runtime+=("$m") ;; esac
done
runtime+=("$tmp/runtime/limit.asm")

# The TI-99/4A machine's library: its start-up module first, the shared
# modules but the bare processor's standard streams, its own, the limit.
ti99_runtime=("$root/runtime/ti99/crt.asm")
for m in "$root"/runtime/*.asm; do
  case "$m" in */crt.asm|*/stdio.asm|*/limit.asm) ;; *) ti99_runtime+=("$m") ;; esac
done
for m in "$root"/runtime/ti99/*.asm; do
  case "$m" in */crt.asm) ;; *) ti99_runtime+=("$m") ;; esac
done
ti99_runtime+=("$root/runtime/limit.asm")
ti99=""
if "$ref" --help | grep -q -- '--machine' && "$new" --help | grep -q -- '--machine'; then ti99=yes; fi

# Runs both simulators on image $1 with input $2 and step limit $3; more
# arguments go to both.
compare_run() {
  local img=$1 input=$2 steps=$3 what=$4 tag
  shift 4
  for tag in ref new; do
    local sim=$ref
    [ $tag = new ] && sim=$new
    "$sim" --trace --stats --steps "$steps" "$@" "$img" <"$input" >"$tmp/$tag.out" 2>"$tmp/$tag.err"
    echo $? >"$tmp/$tag.status"
  done
  checked=$((checked + 1))
  local f
  for f in out err status; do
    if ! cmp -s "$tmp/ref.$f" "$tmp/new.$f"; then
      echo "DIFFERENT ($f): $what"
      cmp "$tmp/ref.$f" "$tmp/new.$f" | head -1
      failed=$((failed + 1))
      return
    fi
  done
}

# Compiles and links C source $1 (in its own folder, for its includes) into
# $tmp/prog.img; returns 1 when it does not build.
build_c() {
  local src=$1
  (cd "$(dirname "$src")" && "$mz7" "$(basename "$src")" -o "$tmp/prog.asm") >/dev/null 2>&1 || return 1
  "$as" -o "$tmp/prog.img" "${runtime[0]}" "$tmp/prog.asm" "${runtime[@]:1}" >/dev/null 2>&1
}
# The same program (compiled by build_c) for the TI-99/4A, in $tmp/prog99.img.
build_ti99() {
  "$as" --origin '>A000' -o "$tmp/prog99.img" "${ti99_runtime[0]}" "$tmp/prog.asm" "${ti99_runtime[@]:1}" \
    >/dev/null 2>&1
}

sources=("$root"/tests/programs/*.c "$root"/tools/run/bench/*.c)
[ -n "$quick" ] || sources+=("$root"/tests/golden/*/prog.c)
for src in "${sources[@]}"; do
  build_c "$src" || continue
  input=/dev/null
  [ -e "${src%.c}.in" ] && input=${src%.c}.in
  compare_run "$tmp/prog.img" "$input" 20000000 "${src#"$root"/}"
  if [ -n "$ti99" ] && build_ti99; then
    compare_run "$tmp/prog99.img" "$input" 20000000 "${src#"$root"/} on the TI-99/4A" --machine ti99 --screen
  fi
done

seeds=200
[ -n "$quick" ] && seeds=20
for seed in $(seq 1 $seeds); do
  python3 "$here/simrandom.py" --seed "$seed" -o "$tmp/random.img"
  compare_run "$tmp/random.img" /dev/null 50000 "random instructions, seed $seed"
done

echo "$checked runs compared, $failed different"
[ $failed -eq 0 ]
