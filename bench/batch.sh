#!/usr/bin/env bash
# Prints what a batch of N equations costs quadratic (--batch, with
# --accurate, with --complex, with the roots written --shortest, --hex
# and --digits 9, with --exact, the worked solutions of --steps, and the
# pictures of --plot, in float and with --exact): the
# time per equation and the peak memory,
# beside yardsticks on the same file: wc -l (the floor for reading it), a
# program of the textbook roots in float with scanf and printf, and an awk
# one-liner that does the same. Then the same in double precision, on
# equations whose coefficients have up to 17 digits: --double --batch,
# with --accurate and with --shortest, beside the textbook program in
# double and awk (which computes in double). Then what reading and writing
# one number costs in process, beside strtof and snprintf. It needs `time`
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
long_equations=$(mktemp)
trap 'rm -f "$equations" "$long_equations"' EXIT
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

# Coefficients of up to 17 significant digits, with and without a point
# and an exponent, some negative.
awk -v n="$count" 'BEGIN {
  srand(20261217)
  for (i = 0; i < n; ++i) {
    line = ""
    for (k = 0; k < 3; ++k) {
      digits = ""
      for (d = 1 + int(rand() * 17); d > 0; --d) digits = digits int(rand() * 10)
      point = int(rand() * (length(digits) + 1))
      text = point == 0 ? digits : substr(digits, 1, point) "." substr(digits, point + 1)
      if (rand() < 0.3) text = text "e" (int(rand() * 41) - 20)
      line = line (k ? " " : "") (rand() < 0.3 ? "-" : "") text
    }
    print line
  }
}' >"$long_equations"

textbook_awk='{ if ($1 == 0) { print "a jest rowne 0. to nie jest rownanie kwadratowe."; next }
  d = $2 * $2 - 4 * $1 * $3
  if (d > 0) printf "x1 = %g v x2 = %g\n", (-$2 - sqrt(d)) / (2 * $1), (-$2 + sqrt(d)) / (2 * $1)
  else if (d == 0) printf "x = %g\n", -$2 / (2 * $1)
  else print "brak rozwiazan" }'

# "seconds peak_kib": the least time of five runs, to the millisecond,
# after one that warms the caches, and the least peak memory of three.
measure() { # command...
  local seconds peak
  "$@" <"$input" >/dev/null 2>&1 || true
  seconds=$(for _ in 1 2 3 4 5; do
    { TIMEFORMAT=%3R; time "$@" <"$input" >/dev/null 2>&1; } 2>&1
  done | sort -n | head -1)
  peak=$(for _ in 1 2 3; do
    /usr/bin/time -f '%M' "$@" <"$input" 2>&1 >/dev/null | tail -1
  done | sort -n | head -1)
  echo "$seconds $peak"
}

table() { # input file; the first row after it is the one the others are held to
  input=$1
  batch_seconds=
  echo "$count equations, $(wc -c <"$input") bytes"
  printf '%-36s %10s %10s %14s %12s\n' program seconds "ns each" "peak RSS (KiB)" "time / first"
}
row() { # name, command...
  local name=$1 seconds peak
  shift
  read -r seconds peak <<<"$(measure "$@")"
  batch_seconds=${batch_seconds:-$seconds}
  awk -v n="$name" -v s="$seconds" -v p="$peak" -v c="$count" -v b="$batch_seconds" \
    'BEGIN { printf "%-36s %10.3f %10.0f %14d %12.2f\n", n, s, s * 1e9 / c, p, s / b }'
}
table "$equations"
row "quadratic --batch" "$build/quadratic" --batch
row "quadratic --batch --accurate" "$build/quadratic" --batch --accurate
row "quadratic --batch --complex" "$build/quadratic" --batch --complex
row "quadratic --batch --shortest" "$build/quadratic" --batch --shortest
row "quadratic --batch --hex" "$build/quadratic" --batch --hex
row "quadratic --batch --digits 9" "$build/quadratic" --batch --digits 9
row "quadratic --batch --exact" "$build/quadratic" --batch --exact
row "quadratic --batch --steps" "$build/quadratic" --batch --steps
row "quadratic --batch --plot" "$build/quadratic" --batch --plot
row "quadratic --batch --exact --plot" "$build/quadratic" --batch --exact --plot
row "wc -l" wc -l
row "scanf and printf" "$build/batch_scanf_printf"
row "awk" awk "$textbook_awk"
echo
table "$long_equations"
row "quadratic --double --batch" "$build/quadratic" --double --batch
row "quadratic --double --batch --accurate" "$build/quadratic" --double --batch --accurate
row "quadratic --double --batch --shortest" "$build/quadratic" --double --batch --shortest
row "scanf and printf, double" "$build/batch_scanf_printf" --double
row "awk" awk "$textbook_awk"
echo
"$build/number_costs"
