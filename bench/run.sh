#!/usr/bin/env bash
# Times mz7 against other C compilers on generated programs.
#
#   bench/run.sh [--runs N] [--quick]
#
# Builds mz7 in Release mode, plain and profile-guided (scripts/build-profiled:
# the one timed), writes two corpora of about 25,000 lines with
# bench/gen.py (the plain one, and one whose many globals have similar
# names), checks that mz7 compiles them without an error and that
# gcc -std=gnu89 and tcc accept them, then measures in one run:
#   - the median wall time of mz7 (batch command line), mz7 with all of
#     -c -a -r -p, tcc -c, gcc -std=gnu89 -O0 -S (plain corpus only) and
#     cat on each corpus, and mz7's ratios to the others;
#   - the peak resident set size of each (/usr/bin/time);
#   - the instructions mz7 (both ways) and tcc execute on each corpus, and
#     mz7's per line (valgrind's callgrind);
#   - mz7 on files of about 6,000, 12,000 and 24,000 lines (cost per line,
#     in time and in instructions executed, counted by valgrind);
#   - the interactive run driven from a pipe, against the batch run;
#   - the simulator on the Fibonacci and sieve benchmarks (bench/sim.sh).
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
# The compiler timed is the profile-guided build (scripts/build-profiled);
# the plain Release build beside it is counted too, and both must write the
# same bytes.
mkdir -p "$work"
cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DMZ7_TESTS=OFF >/dev/null
cmake --build "$work/build" --target mz7 -j2 >/dev/null
JOBS=2 "$root/scripts/build-profiled" "$work/profiled" >/dev/null
mz7="$work/profiled/mz7"
plain="$work/build/mz7"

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
python3 "$here/gen.py" --lines 25000 --seed 1 --names similar >similar.c
for n in 6000 12000 24000; do python3 "$here/gen.py" --lines $n --seed 2 >lines$n.c; done

check() {  # FILE: every compiler must take it without an error
  local f=$1
  if ! "$mz7" -w "$f" -o "${f%.c}.asm" 2>mz7.err || [ -s mz7.err ]; then
    echo "mz7 reported a problem on $f:" >&2; head -20 mz7.err >&2; exit 1
  fi
  # Internal labels are counted in 16 bits: stay well inside.
  local top
  top=$(grep -o 'C\$[0-9]*' "${f%.c}.asm" | tr -d 'C$' | sort -n | tail -1)
  [ "${top:-0}" -lt 32000 ] || { echo "$f: label C\$$top is too high" >&2; exit 1; }
  gcc -std=gnu89 -fsyntax-only -w "$f" || { echo "gcc rejects $f" >&2; exit 1; }
  # Into a file of its own: tcc removes its output name before writing it,
  # which as root would replace /dev/null with a plain file.
  tcc -c "$f" -o "${f%.c}.o" || { echo "tcc rejects $f" >&2; exit 1; }
}
for f in corpus.c similar.c lines6000.c lines12000.c lines24000.c; do check $f; done
for f in corpus similar; do
  for opts in "" "-c -a -r -p"; do
    # shellcheck disable=SC2086
    "$mz7" -w $opts $f.c -o $f-1.asm && "$plain" -w $opts $f.c -o $f-2.asm
    cmp -s $f-1.asm $f-2.asm || { echo "the two builds write different files for $f.c $opts" >&2; exit 1; }
  done
done
lines=$(wc -l <corpus.c)
slines=$(wc -l <similar.c)
echo "corpus: $lines lines, $(wc -c <corpus.c) bytes; mz7 writes $(wc -l <corpus.asm) lines"
echo "similar names: $slines lines, $(wc -c <similar.c) bytes; mz7 writes $(wc -l <similar.asm) lines"
echo "accepted by mz7 (no error), gcc -std=gnu89 -fsyntax-only and tcc"
echo

# ---- wall time -----------------------------------------------------------
# Besides the compilers: mz7 writing to /dev/null (the compilation without
# the output file) and cp replacing a copy of mz7's output (writing that
# file once, as each run of mz7 replaces the file of the one before).
hf() {  # JSON-FILE COMMAND...: median wall times, the commands taken in turn
  local json=$1; shift
  python3 "$here/timeit.py" --runs "$runs" --warmup 3 --json "$json" "$@"
}
all="-c -a -r -p"
hf wall.json "$mz7 -w corpus.c -o corpus.asm" "tcc -c corpus.c -o corpus.o" \
  "gcc -std=gnu89 -O0 -S -w corpus.c -o corpus.s" "cat corpus.c" \
  "$mz7 -w $all corpus.c -o corpus-all.asm" \
  "$mz7 -w similar.c -o similar.asm" "tcc -c similar.c -o similar.o" "cat similar.c" \
  "$mz7 -w $all similar.c -o similar-all.asm" \
  "$mz7 -w corpus.c -o /dev/null" "$mz7 -w $all corpus.c -o /dev/null" \
  "cp corpus.asm corpus-copy.asm" "cp corpus-all.asm corpus-all-copy.asm"

# ---- peak memory ---------------------------------------------------------
rss() {  # COMMAND...: median of five peaks, in kB
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
  done | sort -n | sed -n 3p
}
{
  echo "mz7 $(rss "$mz7" -w corpus.c -o corpus.asm)"
  echo "tcc $(rss tcc -c corpus.c -o corpus.o)"
  echo "gcc $(rss gcc -std=gnu89 -O0 -S -w corpus.c -o corpus.s)"
  echo "cat $(rss cat corpus.c)"
  # shellcheck disable=SC2086
  echo "mz7-all $(rss "$mz7" -w $all corpus.c -o corpus-all.asm)"
  echo "similar-mz7 $(rss "$mz7" -w similar.c -o similar.asm)"
  echo "similar-tcc $(rss tcc -c similar.c -o similar.o)"
  echo "similar-cat $(rss cat similar.c)"
  # shellcheck disable=SC2086
  echo "similar-mz7-all $(rss "$mz7" -w $all similar.c -o similar-all.asm)"
} >rss.txt

# ---- cost per line -------------------------------------------------------
: >empty.c
hf lines.json "$mz7 -w lines6000.c -o lines6000.asm" "$mz7 -w lines12000.c -o lines12000.asm" \
  "$mz7 -w lines24000.c -o lines24000.asm" "$mz7 -w empty.c -o empty.asm"
for n in 6000 12000 24000; do echo "$n $(wc -l <lines$n.c)"; done >lines.txt

# Instructions executed do not depend on the load of the machine: counted
# once for each size, and for mz7 and tcc on the corpus.
irefs() {  # COMMAND...: instructions executed
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*refs: *//p' | tr -d ,
}
for n in 6000 12000 24000; do echo "$n $(irefs "$mz7" -w lines$n.c -o lines$n.asm)"; done >irefs.txt
# shellcheck disable=SC2086
{
  echo "mz7 $(irefs "$mz7" -w corpus.c -o corpus.asm)"
  echo "tcc $(irefs tcc -c corpus.c -o corpus.o)"
  echo "mz7-all $(irefs "$mz7" -w $all corpus.c -o corpus-all.asm)"
  echo "similar-mz7 $(irefs "$mz7" -w similar.c -o similar.asm)"
  echo "similar-tcc $(irefs tcc -c similar.c -o similar.o)"
  echo "similar-mz7-all $(irefs "$mz7" -w $all similar.c -o similar-all.asm)"
  echo "plain-mz7 $(irefs "$plain" -w corpus.c -o corpus.asm)"
  echo "plain-mz7-all $(irefs "$plain" -w $all corpus.c -o corpus-all.asm)"
  echo "plain-similar-mz7 $(irefs "$plain" -w similar.c -o similar.asm)"
  echo "plain-similar-mz7-all $(irefs "$plain" -w $all similar.c -o similar-all.asm)"
} >irefs-corpus.txt

# ---- interactive run -----------------------------------------------------
# The dialogue from a pipe: five option answers, the input and output names.
printf 'n\nn\nn\nn\nn\ncorpus.c\ncorpus-i.asm\n' >answers.txt
hf dialogue.json "$mz7 <answers.txt" "$mz7 -w corpus.c -o corpus.asm"
cmp -s corpus.asm corpus-i.asm || { echo "interactive and batch outputs differ" >&2; exit 1; }

# ---- report --------------------------------------------------------------
python3 "$here/report.py" "$lines" "$(nproc)" "$slines"

# ---- simulator -----------------------------------------------------------
echo
"$here/sim.sh" --runs "$runs"
