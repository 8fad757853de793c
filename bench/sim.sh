#!/usr/bin/env bash
# How fast the simulator runs the recursive Fibonacci and sieve benchmarks
# (tools/run/bench/fib.c and sieve.c).
#
#   bench/sim.sh [--runs N] [--quick] [--build DIR]
#
# Compiles and links each (with the run-time library) and an empty program
# (main returning 0) with the mz7, mz7-as, mz7-sim and mz7run (for the
# run-time library's sources) of a Release build
# (build-bench/build, made when missing, or DIR), then measures:
#   - simulated instructions per second: the instructions a run executes
#     (mz7-sim --stats) over its median wall time, both net of the empty
#     program's (starting the process and loading the image), the three
#     images timed in turn, round after round (bench/timeit.py);
#   - host instructions per simulated instruction: instructions executed by
#     mz7-sim (valgrind's callgrind), net of the empty program's, over the
#     simulated instructions, a figure that does not depend on the machine's
#     load.
# It ends with the target met or missed. bench/run.sh runs it at its end.
set -euo pipefail

bench_name=sim.sh
bench_targets=(mz7 mz7-as mz7-sim mz7run)
. "$(dirname "$0")/sim-common.sh"

# The run-time library, the start-up module first and the stack limit last.
mkdir runtime
"$mz7run" --write-runtime runtime
runtime=(runtime/crt.asm)
for m in runtime/*.asm; do
  case "$m" in */crt.asm|*/limit.asm) ;; *) runtime+=("$m") ;; esac
done
runtime+=(runtime/limit.asm)
printf 'main()\n{\n    return 0;\n}\n' >empty.c
cp "$root/tools/run/bench/fib.c" "$root/tools/run/bench/sieve.c" .
programs=(fib sieve)
for p in empty "${programs[@]}"; do
  "$mz7" $p.c -o $p.asm
  "$as" -o $p.img "${runtime[0]}" $p.asm "${runtime[@]:1}"
  "$sim" $p.img || { echo "sim.sh: $p does not exit with status 0" >&2; exit 1; }
done

steps() {  # IMAGE: instructions the run executes
  "$sim" --stats "$1" 2>&1 >/dev/null | sed -n 's/^[^:]*: \([0-9]*\) instructions.*/\1/p'
}
irefs() {  # IMAGE: host instructions mz7-sim executes on it
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$sim" "$1" 2>&1 >/dev/null |
    sed -n 's/.*refs: *//p' | tr -d ,
}
{
  for p in empty "${programs[@]}"; do echo "$p $(steps $p.img) $(irefs $p.img)"; done
} >counts.txt

commands=()
for p in empty "${programs[@]}"; do commands+=("$sim $p.img"); done
python3 "$here/timeit.py" --runs "$runs" --warmup 3 --json times.json "${commands[@]}"

python3 - <<'PY'
import json
import statistics

counts = {}
for line in open("counts.txt"):
    name, steps, irefs = line.split()
    counts[name] = (int(steps), int(irefs))
times = {r["command"].split()[-1][:-4]: r for r in json.load(open("times.json"))["results"]}
empty_steps, empty_irefs = counts["empty"]
print("Simulator (mz7-sim), net of the empty program (%d instructions, %.2f M host "
      "instructions, %.2f ms):" % (empty_steps, empty_irefs / 1e6, times["empty"]["median"] * 1e3))
print()
print("| program | simulated instructions | median wall time | simulated instructions per second "
      "| host instructions per simulated instruction |")
print("|---|---:|---:|---:|---:|")
worst = 0
for name in ("fib", "sieve"):
    steps, irefs = counts[name]
    n = steps - empty_steps
    # Per round: the run's time less the empty program's in the same round.
    nets = [t - e for t, e in zip(times[name]["times"], times["empty"]["times"])]
    rate = n / statistics.median(nets)
    per = (irefs - empty_irefs) / n
    worst = max(worst, per)
    print("| %s | %d | %.2f ms | %.1f M | %.1f |" % (name, n, times[name]["median"] * 1e3,
                                                     rate / 1e6, per))
print()
print("Target:")
print("  %-40s %-14s %s" % ("simulator at most 37 host instructions", "%.1f" % worst,
                            "met" if worst <= 37 else "MISSED"))
PY
