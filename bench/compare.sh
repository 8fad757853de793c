#!/usr/bin/env bash
# Checks that two builds of mz7 write exactly the same bytes.
#
#   bench/compare.sh REF NEW [--quick]
#
# REF and NEW are mz7 executables (for example build-ref/mz7, built from an
# earlier commit, and build/mz7). Both are run on:
#   - generated programs (bench/gen.py) of five seeds and sizes from 1,000
#     to 31,000 lines, with no option, each of -c -a -r -p, and all four;
#   - every tests/golden/*/prog.c with the same option sets, run in a copy
#     of its folder so that its includes are found;
#   - the interactive run of every golden test that has answers, and of one
#     generated program, with its dialogue read from a pipe.
# The output files, standard output, standard error and exit status of the
# two must be identical. --quick uses two generated programs only.
# Prints the first difference and exits 1 on any; 0 and a count otherwise.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
[ $# -ge 2 ] || { echo "usage: compare.sh REF NEW [--quick]" >&2; exit 2; }
ref=$(realpath "$1")
new=$(realpath "$2")
quick=${3:-}
tmp=$(mktemp -d "${BENCH_TMP:-/dev/shm}/mz7cmp.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
checked=0
failed=0

optsets=("" "-c" "-a" "-r" "-p" "-c -a -r -p")

# A build that removes its output after errors in the source keeps it with
# --keep-output, so that the two outputs can be compared in every case.
keep_flag() { "$1" --help 2>/dev/null | grep -q -- --keep-output && echo --keep-output; }
ref_keep=$(keep_flag "$ref")
new_keep=$(keep_flag "$new")

# Runs one executable in folder $1 with the remaining arguments and leaves
# its streams and status beside the output it wrote.
run_in() {
  local dir=$1 exe=$2 tag=$3
  shift 3
  (cd "$dir" && "$exe" "$@" >"$tag.stdout" 2>"$tag.stderr"; echo $? >"$tag.status")
}

# Compares what the two runs left in $1 under the tags ref and new.
same() {
  local dir=$1 what=$2 f
  checked=$((checked + 1))
  for f in stdout stderr status asm; do
    [ -e "$dir/ref.$f" ] || [ -e "$dir/new.$f" ] || continue
    if ! cmp -s "$dir/ref.$f" "$dir/new.$f"; then
      echo "DIFFERENT ($f): $what"
      cmp "$dir/ref.$f" "$dir/new.$f" | head -1
      failed=$((failed + 1))
      return 1
    fi
  done
}

# One batch compilation of prog.c in folder $1 with options $2.
batch() {
  local dir=$1 opts=$2 what=$3
  # shellcheck disable=SC2086
  run_in "$dir" "$ref" ref $ref_keep $opts -o ref.asm prog.c
  # shellcheck disable=SC2086
  run_in "$dir" "$new" new $new_keep $opts -o new.asm prog.c
  same "$dir" "$what $opts"
  rm -f "$dir"/ref.* "$dir"/new.*
}

# ---- generated programs --------------------------------------------------
if [ "$quick" = --quick ]; then
  cases="1:1000 2:25000"
else
  cases="1:1000 2:7000 3:13000 4:25000 5:31000 1:25000 2:19000 3:31000"
fi
for c in $cases; do
  seed=${c%%:*} lines=${c##*:}
  d="$tmp/gen-$seed-$lines"
  mkdir -p "$d"
  python3 "$here/gen.py" --lines "$lines" --seed "$seed" >"$d/prog.c"
  for o in "${optsets[@]}"; do batch "$d" "$o" "gen seed $seed, $lines lines"; done
done

# ---- golden programs -----------------------------------------------------
for g in "$root"/tests/golden/*/; do
  [ -f "$g/prog.c" ] || continue
  name=$(basename "$g")
  d="$tmp/golden-$name"
  cp -r "$g" "$d"
  for o in "${optsets[@]}"; do batch "$d" "$o" "golden $name"; done
done

# ---- interactive runs ----------------------------------------------------
# Every file the dialogue writes is compared, whatever its name.
interactive() {
  local src=$1 answers=$2 what=$3 tag
  for tag in ref new; do
    rm -rf "$tmp/i-$tag"
    cp -r "$src" "$tmp/i-$tag"
    local exe=$ref
    [ $tag = new ] && exe=$new
    (cd "$tmp/i-$tag" && "$exe" <"$answers" >../i-$tag.stdout 2>../i-$tag.stderr
     echo $? >../i-$tag.status)
  done
  checked=$((checked + 1))
  local f
  for f in stdout stderr status; do
    if ! cmp -s "$tmp/i-ref.$f" "$tmp/i-new.$f"; then
      echo "DIFFERENT ($f): interactive $what"
      failed=$((failed + 1))
      return 1
    fi
  done
  if ! diff -r "$tmp/i-ref" "$tmp/i-new" >/dev/null; then
    echo "DIFFERENT (files): interactive $what"
    failed=$((failed + 1))
  fi
}
for g in "$root"/tests/golden/*/; do
  [ -f "$g/answers" ] || continue
  interactive "$g" "$g/answers" "golden $(basename "$g")"
done
d="$tmp/gen-inter"
mkdir -p "$d"
python3 "$here/gen.py" --lines 25000 --seed 1 >"$d/in.c"
printf 'n\nn\nn\nn\nn\nin.c\nout.asm\n' >"$tmp/answers-plain"
printf 'y\ny\ny\ny\nn\nin.c\nout.asm\n' >"$tmp/answers-all"
interactive "$d" "$tmp/answers-plain" "generated, no option"
interactive "$d" "$tmp/answers-all" "generated, all options"

echo "compared $checked runs: $failed different"
[ "$failed" -eq 0 ]
