#!/usr/bin/env bash
# Prints what a batch of N equations costs quadratic (--batch, with
# --accurate, with --complex, and with the roots written --shortest, --hex
# and --digits 9): the time per equation and the peak memory,
# beside yardsticks on the same file: wc -l (the floor for reading it), a
# program of the textbook roots in float with scanf and printf, and an awk
# one-liner that does the same. Then what reading and writing one number
# costs in process, beside strtof and snprintf. It needs `time`
# (/usr/bin/time).
# Usage: bench/batch.sh [N]   (default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."

count=${1:-1000000}
build=build-bench-static
cmake -S . -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target quadratic batch_scanf_printf number_costs >/dev/null

# Coefficients as people type them: small integers, short decimals,
# exponents, some negative.
equations=$(mktemp)
trap 'rm -f "$equations"' EXIT
awk -v n="$count" 'BEGIN {
  srand(20261216)
  for (i = 0; i < n; ++i) {
    line = ""
    for (k = 0; k < 3; ++k) {
      kind = int(rand() * 4)
      sign = rand() < 0.3 ? "-" : ""
      if (kind == 0) text = int(rand() * 10)
      else if (kind == 1) text = int(rand() * 1000)
      else if (kind == 2) text = int(rand() * 100) "." int(rand() * 1000)
      else text = (1 + int(rand() * 9)) "." int(rand() * 100) "e" (int(rand() * 21) - 10)
      line = line (k ? " " : "") sign text
    }
    print line
  }
}' >"$equations"

textbook_awk='{ if ($1 == 0) { print "a jest rowne 0. to nie jest rownanie kwadratowe."; next }
  d = $2 * $2 - 4 * $1 * $3
  if (d > 0) printf "x1 = %g v x2 = %g\n", (-$2 - sqrt(d)) / (2 * $1), (-$2 + sqrt(d)) / (2 * $1)
  else if (d == 0) printf "x = %g\n", -$2 / (2 * $1)
  else print "brak rozwiazan" }'

# "seconds peak_kib": the least time of five runs, to the millisecond,
# after one that warms the caches, and the least peak memory of three.
measure() { # command...
  local seconds peak
  "$@" <"$equations" >/dev/null 2>&1 || true
  seconds=$(for _ in 1 2 3 4 5; do
    { TIMEFORMAT=%3R; time "$@" <"$equations" >/dev/null 2>&1; } 2>&1
  done | sort -n | head -1)
  peak=$(for _ in 1 2 3; do
    /usr/bin/time -f '%M' "$@" <"$equations" 2>&1 >/dev/null | tail -1
  done | sort -n | head -1)
  echo "$seconds $peak"
}

echo "$count equations, $(wc -c <"$equations") bytes"
printf '%-28s %10s %10s %14s %18s\n' program seconds "ns each" "peak RSS (KiB)" "time / --batch"
batch_seconds=
row() { # name, command...; the first row is the one the others are held to
  local name=$1 seconds peak
  shift
  read -r seconds peak <<<"$(measure "$@")"
  batch_seconds=${batch_seconds:-$seconds}
  awk -v n="$name" -v s="$seconds" -v p="$peak" -v c="$count" -v b="$batch_seconds" \
    'BEGIN { printf "%-28s %10.3f %10.0f %14d %18.2f\n", n, s, s * 1e9 / c, p, s / b }'
}
row "quadratic --batch" "$build/quadratic" --batch
row "quadratic --batch --accurate" "$build/quadratic" --batch --accurate
row "quadratic --batch --complex" "$build/quadratic" --batch --complex
row "quadratic --batch --shortest" "$build/quadratic" --batch --shortest
row "quadratic --batch --hex" "$build/quadratic" --batch --hex
row "quadratic --batch --digits 9" "$build/quadratic" --batch --digits 9
row "wc -l" wc -l
row "scanf and printf" "$build/batch_scanf_printf"
row "awk" awk "$textbook_awk"
echo
"$build/number_costs"
