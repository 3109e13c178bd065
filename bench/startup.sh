#!/usr/bin/env bash
# Prints the cost of one dialogue of quadratic beside the floor, a program
# that writes one line with write(2), and beside a C++ program that writes
# it through the C++ streams, all built with the same compiler and flags:
# instructions counted by callgrind (repeatable) and peak memory. The
# program is measured on the hardware's extended format, with the correctly
# rounded roots (--accurate), in double precision (--double), in the exact
# arithmetic (--exact), and on its own software type
# (QUADRATIC_SOFT_EXTENDED), as other platforms run it.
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
build "$hardware" OFF quadratic startup_floor startup_streams
build "$software" ON quadratic

input=$'1\n-3\n2\n'

instructions() { # program, arguments...
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <<<"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# The least of five runs: the kernel's figure varies by a few pages.
peak_kib() { # program, arguments...
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v "$@" <<<"$input" 2>&1 >/dev/null |
      sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p'
  done | sort -n | head -1
}

floor_instructions=$(instructions "$hardware/startup_floor")
floor_peak=$(peak_kib "$hardware/startup_floor")

echo "$linking build, dialogue 1 -3 2"
printf '%-30s %14s %16s %8s %8s\n' program instructions "peak RSS (KiB)" ratio "RSS ratio"
row() { # name, program, arguments...
  local name=$1 own_instructions own_peak
  shift
  own_instructions=$(instructions "$@")
  own_peak=$(peak_kib "$@")
  awk -v n="$name" -v i="$own_instructions" -v bi="$floor_instructions" -v p="$own_peak" -v bp="$floor_peak" \
    'BEGIN { printf "%-30s %14d %16d %8.3f %8.3f\n", n, i, p, i / bi, p / bp }'
}
row "floor (write(2))" "$hardware/startup_floor"
row "C++ streams, one line" "$hardware/startup_streams"
row quadratic "$hardware/quadratic"
row "quadratic --accurate" "$hardware/quadratic" --accurate
row "quadratic --double" "$hardware/quadratic" --double
row "quadratic --double --accurate" "$hardware/quadratic" --double --accurate
row "quadratic --exact" "$hardware/quadratic" --exact
row "quadratic (software type)" "$software/quadratic"
