#!/usr/bin/env bash
# Builds the fuzz targets with Clang into build-fuzz/ and runs each for the
# given number of seconds, from its corpus in fuzz/corpus/ (new inputs go
# to a scratch directory; the corpus in the repository is left as it is).
# A finding fails the run, and its input is printed byte by byte, ready to
# become a test case.
# Usage: fuzz/run.sh [seconds per target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
CXX=clang++ cmake -S . -B build-fuzz -DQUADRATIC_FUZZ=ON -DQUADRATIC_STATIC=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for target in build-fuzz/fuzz/fuzz_*; do
  name=${target##*/fuzz_}
  mkdir -p "$scratch/$name"
  echo "== fuzz $name, $seconds s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$scratch/$name-" "$scratch/$name" "fuzz/corpus/$name" \
    >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log"
    for finding in "$scratch/$name"-*; do
      echo "== the input that $name found, byte by byte:"
      od -A d -t x1 -v "$finding"
    done
    failed=1
  else
    grep -E "^stat::(number_of_executed_units|new_units_added)" "$scratch/$name.log" || true
  fi
done
exit $failed
