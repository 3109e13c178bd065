#!/usr/bin/env bash
# Prints the cost of one dialogue of quadratic beside that of the floor, a
# C++ program that writes one line, built with the same compiler and flags:
# instructions counted by callgrind (repeatable) and peak memory. The
# program is measured twice: on the hardware's extended format and on its
# own software type (QUADRATIC_SOFT_EXTENDED), as other platforms run it.
# Usage: bench/startup.sh [static|dynamic]
set -euo pipefail
cd "$(dirname "$0")/.."

linking=${1:-static}
case $linking in
static) static=ON ;;
dynamic) static=OFF ;;
*) echo "usage: $0 [static|dynamic]" >&2; exit 2 ;;
esac

build() { # directory, soft_extended, targets...
  cmake -S . -B "$1" -DBUILD_TESTING=OFF -DQUADRATIC_STATIC=$static \
    -DQUADRATIC_SOFT_EXTENDED="$2" >/dev/null
  cmake --build "$1" --target "${@:3}" >/dev/null
}
hardware=build-bench-$linking
software=build-bench-$linking-soft
build "$hardware" OFF quadratic startup_baseline
build "$software" ON quadratic

input=$'1\n-3\n2\n'

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <<<"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

peak_kib() {
  /usr/bin/time -v "$1" <<<"$input" 2>&1 >/dev/null |
    sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p'
}

base_instructions=$(instructions "$hardware/startup_baseline")
base_peak=$(peak_kib "$hardware/startup_baseline")

echo "$linking build"
printf '%-22s %14s %16s %8s %8s\n' program instructions "peak RSS (KiB)" ratio "RSS ratio"
printf '%-22s %14s %16s\n' startup_baseline "$base_instructions" "$base_peak"
for variant in "quadratic:$hardware" "quadratic (software):$software"; do
  name=${variant%%:*}
  program=${variant#*:}/quadratic
  own_instructions=$(instructions "$program")
  own_peak=$(peak_kib "$program")
  awk -v n="$name" -v i="$own_instructions" -v bi="$base_instructions" -v p="$own_peak" -v bp="$base_peak" \
    'BEGIN { printf "%-22s %14d %16d %8.3f %8.3f\n", n, i, p, i / bi, p / bp }'
done
