#!/usr/bin/env bash
# Builds the program and its tests with Clang's source-based coverage into
# build-coverage/, runs the native suite, and prints the line and branch
# coverage of each of the program's source files, then every line of them
# that no test reached. It needs clang and llvm (llvm-profdata, llvm-cov).
# Usage: tests/coverage.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-coverage
CXX=clang++ cmake -S . -B "$build" -DQUADRATIC_COVERAGE=ON >/dev/null
cmake --build "$build" >/dev/null
rm -rf "$build/profiles"
# Each process of the suite, the program's runs among them, writes its own.
LLVM_PROFILE_FILE="$PWD/$build/profiles/%p.profraw" \
  ctest --test-dir "$build" -j"$(nproc)" >/dev/null
llvm-profdata merge -sparse "$build"/profiles/*.profraw -o "$build/suite.profdata"

objects=("$build/quadratic")
for test in "$build"/tests/*_tests; do
  objects+=(-object "$test")
done
# The program's own files: those in src/.
only_program=(-ignore-filename-regex='(/tests/|/usr/|googletest)')
llvm-cov report -instr-profile="$build/suite.profdata" -show-branch-summary \
  "${only_program[@]}" "${objects[@]}"
echo
echo "Lines no test reached (file:line: text):"
llvm-cov show -instr-profile="$build/suite.profdata" -show-line-counts \
  -show-expansions=false -show-instantiations=false "${only_program[@]}" \
  "${objects[@]}" |
  awk -F'|' '
    /^\/.*:$/ { file = substr($0, 1, length($0) - 1); sub(".*/", "", file); next }
    NF >= 3 && $2 ~ /^ *0 *$/ {
      line = $1; gsub(/ /, "", line)
      text = $0; sub(/^[^|]*\|[^|]*\|/, "", text)
      print file ":" line ":" text
    }'
