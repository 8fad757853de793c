#!/usr/bin/env bash
# The TI-99/4A machine model's speed against the bare simulator's, on the
# recursive Fibonacci and sieve benchmarks (tools/run/bench/fib.c and
# sieve.c), each built for its machine.
#
#   bench/ti99.sh [--runs N] [--quick] [--build DIR]
#
# Compiles each and an empty program (main returning 0) with the mz7, mz7-as
# and mz7-sim of a Release build (build-bench/build, made when missing, or
# DIR): for the bare machine with the bare run-time library at >0100, for
# the TI-99/4A with its run-time library at >A000. Then measures, for each
# machine, net of its own empty program (starting the process, loading, the
# library's start and end on the machine):
#   - simulated instructions per second: the instructions a run executes
#     (mz7-sim --stats) over its median wall time, all nine images timed in
#     turn, round after round (bench/timeit.py);
#   - host instructions per simulated instruction (valgrind's callgrind), a
#     figure that does not depend on the machine's load.
# The bare image runs a third way too, under a stack limit it never reaches
# (the watch that mz7run always sets). The targets: the TI-99/4A runs at no
# less than two thirds of the bare machine's simulated instructions per
# second on both programs, and does at most 1.3 times its host instructions
# per simulated instruction; under the stack limit, at most 1.05 times.
set -euo pipefail

bench_name=ti99.sh
bench_targets=(mz7 mz7-as mz7-sim)
. "$(dirname "$0")/sim-common.sh"

rt="$root/runtime"
bare_lib=("$rt/crt.asm" "$rt/calls.asm" "$rt/arith.asm" "$rt/compare.asm" "$rt/switch.asm" "$rt/stdio.asm")
ti99_lib=("$rt/ti99/crt.asm" "$rt/calls.asm" "$rt/arith.asm" "$rt/compare.asm" "$rt/switch.asm"
          "$rt/ti99/screen.asm" "$rt/ti99/keys.asm" "$rt/ti99/chars.asm" "$rt/ti99/machine.asm")
[ -f "$rt/calls.asm" ] || bare_lib=("$rt/crt.asm" "$rt/arith.asm" "$rt/compare.asm" "$rt/switch.asm" "$rt/stdio.asm")

printf 'main()\n{\n    return 0;\n}\n' >empty.c
cp "$root/tools/run/bench/fib.c" "$root/tools/run/bench/sieve.c" .
names=()
for p in empty fib sieve; do
  "$mz7" $p.c -o $p.asm
  "$as" -o $p.bare.img "${bare_lib[@]}" $p.asm "$rt/limit.asm"
  "$as" --origin '>A000' -o $p.ti99.img "${ti99_lib[@]}" $p.asm "$rt/limit.asm"
  "$sim" $p.bare.img || { echo "ti99.sh: $p does not exit with status 0 on the bare machine" >&2; exit 1; }
  printf 'x' | "$sim" --machine ti99 $p.ti99.img >/dev/null ||
    { echo "ti99.sh: $p does not exit with status 0 on the TI-99/4A" >&2; exit 1; }
  cp $p.bare.img $p.guard.img  # the bare image under a stack limit that it never reaches
  names+=($p.bare $p.guard $p.ti99)
done

# The machine's library waits for a key after the program ends: one key.
printf 'x' >key.txt
run_cmd() {  # NAME: the command that runs it
  case "$1" in
    *.ti99) echo "$sim --machine ti99 $1.img" ;;
    *.guard) echo "$sim --stack-limit 4096 $1.img" ;;
    *) echo "$sim $1.img" ;;
  esac
}
steps() {  # NAME: instructions the run executes
  $(run_cmd "$1") --stats <key.txt 2>&1 >/dev/null | sed -n 's/^[^:]*: \([0-9]*\) instructions.*/\1/p'
}
irefs() {  # NAME: host instructions mz7-sim executes on it
  valgrind --tool=callgrind --callgrind-out-file=/dev/null $(run_cmd "$1") <key.txt 2>&1 >/dev/null |
    sed -n 's/.*refs: *//p' | tr -d ,
}
for n in "${names[@]}"; do echo "$n $(steps $n) $(irefs $n)"; done >counts.txt

commands=()
for n in "${names[@]}"; do commands+=("$(run_cmd $n) <key.txt"); done
python3 "$here/timeit.py" --runs "$runs" --warmup 3 --json times.json "${commands[@]}" </dev/null >/dev/null

python3 - <<'PY'
import json
import statistics

counts = {}
for line in open("counts.txt"):
    name, steps, irefs = line.split()
    counts[name] = (int(steps), int(irefs))
times = {[w for w in r["command"].split() if w.endswith(".img")][0][:-4]: r
         for r in json.load(open("times.json"))["results"]}

def figures(name, machine):
    steps, irefs = counts[name + "." + machine]
    empty_steps, empty_irefs = counts["empty." + machine]
    n = steps - empty_steps
    t = times[name + "." + machine]["times"]
    e = times["empty." + machine]["times"]
    rate = n / statistics.median([a - b for a, b in zip(t, e)])
    return n, rate, (irefs - empty_irefs) / n

print("Simulator (mz7-sim), bare machine and TI-99/4A, each net of its own empty program:")
print()
print("| program | machine | simulated instructions | simulated instructions per second "
      "| host instructions per simulated instruction |")
print("|---|---|---:|---:|---:|")
worst = None
host = {"ti99": 0, "guard": 0}  # the worst host instructions per simulated one over bare's
for name in ("fib", "sieve"):
    bare = figures(name, "bare")
    guard = figures(name, "guard")
    ti99 = figures(name, "ti99")
    for machine, f in (("bare", bare), ("bare, stack limit", guard), ("ti99", ti99)):
        print("| %s | %s | %d | %.1f M | %.1f |" % (name, machine, f[0], f[1] / 1e6, f[2]))
    ratio = ti99[1] / bare[1]
    worst = ratio if worst is None else min(worst, ratio)
    host["ti99"] = max(host["ti99"], ti99[2] / bare[2])
    host["guard"] = max(host["guard"], guard[2] / bare[2])
print()
print("Targets:")
print("  %-62s %-8s %s" % ("TI-99/4A at least 2/3 of the bare instructions per second",
                           "%.2f" % worst, "met" if worst >= 2 / 3 else "MISSED"))
print("  %-62s %-8s %s" % ("TI-99/4A at most 1.3 x bare's host instructions per instruction",
                           "%.2f" % host["ti99"], "met" if host["ti99"] <= 1.3 else "MISSED"))
print("  %-62s %-8s %s" % ("under a stack limit at most 1.05 x bare's host instructions",
                           "%.2f" % host["guard"], "met" if host["guard"] <= 1.05 else "MISSED"))
PY
