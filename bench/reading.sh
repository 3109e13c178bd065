#!/usr/bin/env bash
# Prints what quadratic needs to read a coefficient of 1 GiB, generated
# through a pipe: its peak memory on four such inputs, in single and in
# double precision, and its reading rate beside that of `wc -c` on the
# same pipe. It needs `time` (/usr/bin/time) and bc.
# Usage: bench/reading.sh [size]   (default 1G, as head -c takes it)
set -eu # the program exits 1 on these inputs: they are no coefficients
cd "$(dirname "$0")/.."

size=${1:-1G}
cmake -S . -B build-bench-static -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench-static --target quadratic >/dev/null
program=$PWD/build-bench-static/quadratic

repeated() { head -c "$size" /dev/zero | tr '\0' "$1"; }
number() { repeated 1; }
white_space() { repeated ' '; }
zeros_after_point() { printf 0.; repeated 0; }
long_exponent() { printf 1e; repeated 7; }

seconds() { # command...
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

printf '%-30s %16s %12s %12s %8s\n' input "peak RSS (KiB)" "quadratic s" "wc -c s" "rate"
for options in "" --double; do
  for input in number white_space zeros_after_point long_exponent; do
    peak=$("$input" | /usr/bin/time -f %M "$program" $options 2>&1 >/dev/null | tail -1)
    own=$(seconds bash -c "$(declare -f repeated "$input"); size=$size; $input | $program $options")
    wc=$(seconds bash -c "$(declare -f repeated "$input"); size=$size; $input | wc -c")
    awk -v n="$input${options:+ ($options)}" -v p="$peak" -v q="$own" -v w="$wc" \
      'BEGIN { printf "%-30s %16d %12.2f %12.2f %7.0f%%\n", n, p, q, w, 100 * w / q }'
  done
done
echo "rate: quadratic's reading rate as a share of wc -c's"
