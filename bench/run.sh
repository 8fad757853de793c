#!/usr/bin/env bash
# Times mz7 against other C compilers on generated programs.
#
#   bench/run.sh [--runs N] [--quick]
#
# Builds mz7 in Release mode, writes a corpus of about 25,000 lines with
# bench/gen.py, checks that mz7 compiles it without an error and that
# gcc -std=gnu89 and tcc accept it, then measures in one run:
#   - the median wall time of mz7 (batch command line), tcc -c,
#     gcc -std=gnu89 -O0 -S and cat on that file, and their ratios;
#   - the peak resident set size of each (/usr/bin/time);
#   - mz7 on files of about 6,000, 12,000 and 24,000 lines (cost per line,
#     in time and in instructions executed, counted by valgrind);
#   - the interactive run driven from a pipe, against the batch run.
# Commands are timed in turn, round after round (bench/timeit.py), so that
# load from elsewhere on the machine falls on all of them alike.
# It ends with the targets met or missed. The build lives in build-bench/
# at the top of the work tree (git-ignored); the corpus and the outputs in a
# scratch folder under /dev/shm (or $BENCH_TMP), removed at the end.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
work="$root/build-bench"
runs=30
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --quick) runs=5; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "run.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

# ---- tools ---------------------------------------------------------------
need=()
command -v tcc >/dev/null || need+=(tcc)
command -v gcc >/dev/null || need+=(gcc)
[ -x /usr/bin/time ] || need+=(time)
command -v cmake >/dev/null || need+=(cmake)
command -v valgrind >/dev/null || need+=(valgrind)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "installing: ${need[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi

# ---- build ---------------------------------------------------------------
mkdir -p "$work"
cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DMZ7_TESTS=OFF >/dev/null
cmake --build "$work/build" --target mz7 -j2 >/dev/null
mz7="$work/build/mz7"

# ---- corpus --------------------------------------------------------------
# The files are made and timed in memory (tmpfs) where there is one: on a
# disk, replacing a large output file can cost the next run more than the
# compilation itself.
base=${BENCH_TMP:-/dev/shm}
[ -d "$base" ] && [ -w "$base" ] || base=$work
tmp=$(mktemp -d "$base/mz7-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
python3 "$here/gen.py" --lines 25000 --seed 1 >corpus.c
for n in 6000 12000 24000; do python3 "$here/gen.py" --lines $n --seed 2 >lines$n.c; done

check() {  # FILE: every compiler must take it without an error
  local f=$1
  if ! "$mz7" "$f" -o "${f%.c}.asm" 2>mz7.err || [ -s mz7.err ]; then
    echo "mz7 reported a problem on $f:" >&2; head -20 mz7.err >&2; exit 1
  fi
  # Internal labels are counted in 16 bits: stay well inside.
  local top
  top=$(grep -o 'C\$[0-9]*' "${f%.c}.asm" | tr -d 'C$' | sort -n | tail -1)
  [ "${top:-0}" -lt 32000 ] || { echo "$f: label C\$$top is too high" >&2; exit 1; }
  gcc -std=gnu89 -fsyntax-only -w "$f" || { echo "gcc rejects $f" >&2; exit 1; }
  tcc -c "$f" -o /dev/null || { echo "tcc rejects $f" >&2; exit 1; }
}
for f in corpus.c lines6000.c lines12000.c lines24000.c; do check $f; done
lines=$(wc -l <corpus.c)
echo "corpus: $lines lines, $(wc -c <corpus.c) bytes; mz7 writes $(wc -l <corpus.asm) lines"
echo "accepted by mz7 (no error), gcc -std=gnu89 -fsyntax-only and tcc"
echo

# ---- wall time -----------------------------------------------------------
hf() {  # JSON-FILE COMMAND...: median wall times, the commands taken in turn
  local json=$1; shift
  python3 "$here/timeit.py" --runs "$runs" --warmup 3 --json "$json" "$@"
}
hf wall.json "$mz7 corpus.c -o corpus.asm" "tcc -c corpus.c -o corpus.o" \
  "gcc -std=gnu89 -O0 -S -w corpus.c -o corpus.s" "cat corpus.c"

# ---- peak memory ---------------------------------------------------------
rss() {  # COMMAND...: median of five peaks, in kB
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
  done | sort -n | sed -n 3p
}
{
  echo "mz7 $(rss "$mz7" corpus.c -o corpus.asm)"
  echo "tcc $(rss tcc -c corpus.c -o corpus.o)"
  echo "gcc $(rss gcc -std=gnu89 -O0 -S -w corpus.c -o corpus.s)"
  echo "cat $(rss cat corpus.c)"
} >rss.txt

# ---- cost per line -------------------------------------------------------
: >empty.c
hf lines.json "$mz7 lines6000.c -o lines6000.asm" "$mz7 lines12000.c -o lines12000.asm" \
  "$mz7 lines24000.c -o lines24000.asm" "$mz7 empty.c -o empty.asm"
for n in 6000 12000 24000; do echo "$n $(wc -l <lines$n.c)"; done >lines.txt

# Instructions executed do not depend on the load of the machine: counted
# once for each size, and for mz7 and tcc on the corpus.
irefs() {  # COMMAND...: instructions executed
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*refs: *//p' | tr -d ,
}
for n in 6000 12000 24000; do echo "$n $(irefs "$mz7" lines$n.c -o lines$n.asm)"; done >irefs.txt
{
  echo "mz7 $(irefs "$mz7" corpus.c -o corpus.asm)"
  echo "tcc $(irefs tcc -c corpus.c -o corpus.o)"
} >irefs-corpus.txt

# ---- interactive run -----------------------------------------------------
# The dialogue from a pipe: five option answers, the input and output names.
printf 'n\nn\nn\nn\nn\ncorpus.c\ncorpus-i.asm\n' >answers.txt
hf dialogue.json "$mz7 <answers.txt" "$mz7 corpus.c -o corpus.asm"
cmp -s corpus.asm corpus-i.asm || { echo "interactive and batch outputs differ" >&2; exit 1; }

# ---- report --------------------------------------------------------------
python3 - "$lines" "$(nproc)" <<'EOF'
import json, sys

lines, cores = int(sys.argv[1]), sys.argv[2]
def medians(name, key="median"):
    return [r[key] for r in json.load(open(name))["results"]]

mz7, tcc, gcc, cat = medians("wall.json")
cpu = medians("wall.json", "cpu_median")
rss = dict(l.split() for l in open("rss.txt"))
rss = {k: int(v) for k, v in rss.items()}
print("Wall time (median) and peak memory on the %d-line corpus, %s cores:" % (lines, cores))
print()
print("| program | median wall time | mz7 / program | median CPU time | peak RSS | RSS / cat |")
print("|---|---:|---:|---:|---:|---:|")
for (name, t), c in zip((("mz7", mz7), ("tcc -c", tcc), ("gcc -std=gnu89 -O0 -S", gcc),
                         ("cat", cat)), cpu):
    key = name.split()[0]
    print("| %s | %.1f ms | %.3f | %.1f ms | %.2f MB | %.2f |" % (
        name, t * 1e3, mz7 / t, c * 1e3, rss[key] / 1024, rss[key] / rss["cat"]))
print()

sizes = [tuple(map(int, l.split())) for l in open("lines.txt")]
times = medians("lines.json")
startup = times.pop()
irefs = [int(l.split()[1]) for l in open("irefs.txt")]
ic = dict(l.split() for l in open("irefs-corpus.txt"))
print("Instructions executed on the corpus (callgrind): mz7 %.0f M, tcc %.0f M (ratio %.2f)" % (
    int(ic["mz7"]) / 1e6, int(ic["tcc"]) / 1e6, int(ic["mz7"]) / int(ic["tcc"])))
print()
# Starting a process costs the same for any size; what grows is the rest.
per = [(t - startup) / n for t, (_, n) in zip(times, sizes)]
mean = sum(per) / len(per)
print("Cost per line (mz7), net of the %.1f ms that an empty source takes:" % (startup * 1e3))
print()
ipl = [i / n for i, (_, n) in zip(irefs, sizes)]
imean = sum(ipl) / len(ipl)
print("| file | lines | median | per line, net | vs mean | per line, raw "
      "| instructions per line | vs mean |")
print("|---|---:|---:|---:|---:|---:|---:|---:|")
for (tag, n), t, p, i in zip(sizes, times, per, ipl):
    print("| lines%d.c | %d | %.1f ms | %.2f us | %+.1f%% | %.2f us | %.0f | %+.1f%% |" % (
        tag, n, t * 1e3, p * 1e6, (p / mean - 1) * 100, t / n * 1e6, i, (i / imean - 1) * 100))
print()
inter, batch = medians("dialogue.json")
print("Interactive run from a pipe: %.1f ms, batch run %.1f ms (ratio %.2f)" % (
    inter * 1e3, batch * 1e3, inter / batch))
print()

flat = max(abs(p / mean - 1) for p in per)
iflat = max(abs(i / imean - 1) for i in ipl)
targets = [
    ("mz7 at most half of tcc's time", mz7 / tcc, mz7 <= tcc / 2, "%.2f x tcc"),
    ("mz7 peak RSS at most twice cat's", rss["mz7"] / rss["cat"],
     rss["mz7"] <= 2 * rss["cat"], "%.2f x cat"),
    ("time per line flat within 10%", flat * 100, flat <= 0.10, "%.1f%% off"),
    ("instructions per line flat within 10%", iflat * 100, iflat <= 0.10, "%.1f%% off"),
]
print("Targets:")
for text, value, met, fmt in targets:
    print("  %-40s %-14s %s" % (text, fmt % value, "met" if met else "MISSED"))
EOF
