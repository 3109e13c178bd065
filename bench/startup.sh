#!/usr/bin/env bash
# Prints the cost of one dialogue of quadratic beside that of the floor, a
# C++ program that writes one line, built with the same compiler and flags:
# instructions counted by callgrind (repeatable) and peak memory.
# Usage: bench/startup.sh [static|dynamic]
set -euo pipefail
cd "$(dirname "$0")/.."

linking=${1:-static}
case $linking in
static) static=ON ;;
dynamic) static=OFF ;;
*) echo "usage: $0 [static|dynamic]" >&2; exit 2 ;;
esac
build=build-bench-$linking
cmake -S . -B "$build" -DBUILD_TESTING=OFF -DQUADRATIC_STATIC=$static >/dev/null
cmake --build "$build" --target quadratic startup_baseline >/dev/null

input=$'1\n-3\n2\n'

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <<<"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

peak_kib() {
  /usr/bin/time -v "$1" <<<"$input" 2>&1 >/dev/null |
    sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p'
}

base_instructions=$(instructions "$build/startup_baseline")
base_peak=$(peak_kib "$build/startup_baseline")
own_instructions=$(instructions "$build/quadratic")
own_peak=$(peak_kib "$build/quadratic")

echo "$linking build"
printf '%-18s %14s %16s\n' program instructions "peak RSS (KiB)"
printf '%-18s %14s %16s\n' startup_baseline "$base_instructions" "$base_peak"
printf '%-18s %14s %16s\n' quadratic "$own_instructions" "$own_peak"
awk -v i="$own_instructions" -v bi="$base_instructions" -v p="$own_peak" -v bp="$base_peak" \
  'BEGIN { printf "%-18s %14.3f %16.3f\n", "ratio", i / bi, p / bp }'
