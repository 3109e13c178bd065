#!/usr/bin/env bash
# The program's options in its three descriptions of them: every option
# that `quadratic --help` names (in its usage lines and in the lines of
# its option list, which begin with two spaces and --) is one that the
# bash completion offers on an empty command line and an item of the man
# page's OPTIONS; and every option that the completion offers or the man
# page names (in its SYNOPSIS or in its OPTIONS) is one that --help
# names. Each option missing from one of them is named.
# Usage: options_test.sh PROGRAM COMPLETION MAN_PAGE
# As the other tests of the program: QUADRATIC_TEST_PROGRAM names another
# program to test, QUADRATIC_TEST_LAUNCHER a command that runs it.
set -uo pipefail
export LC_ALL=C
program=${QUADRATIC_TEST_PROGRAM:-$1}
completion=$2
man_page=$3
failed=0

# One option a line, sorted, each once: the --word at the start of each
# match of the extended regular expression $1, blanks before it aside
# (with roff's \- read as -).
options_in() {
  sed 's/\\-/-/g' | grep -oE -- "$1" | sed 's/^ *//' |
    grep -oE -- '^--[a-z][a-z-]*' | sort -u
}

# shellcheck disable=SC2086
help=$(${QUADRATIC_TEST_LAUNCHER:-} "$program" --help | tr -d '\r') || {
  echo "quadratic --help failed"
  exit 1
}
# The usage lines are the first and those that begin with blanks and the
# program's name; the option list's lines begin with two spaces and --.
help_options=$( (
  awk 'NR == 1 || /^ +quadratic( |$)/' <<<"$help" | options_in '--[a-z][a-z-]*'
  options_in '^  --[a-z][a-z-]*' <<<"$help"
) | sort -u)

# What the completion offers after "quadratic -".
completion_options=$(
  # shellcheck disable=SC1090
  source "$completion" || exit 1
  COMP_WORDS=(quadratic -)
  COMP_CWORD=1
  _quadratic
  printf '%s\n' "${COMPREPLY[@]}" | options_in '^--[a-z][a-z-]*$'
)

# The man page's items of OPTIONS (the tag line after each .TP there),
# and those with what its SYNOPSIS names.
man_items=$(awk '
  /^\.SH / { section = $0; next }
  section == ".SH OPTIONS" && tag { sub(/^\.[A-Z]+ +/, ""); print; tag = 0 }
  section == ".SH OPTIONS" && /^\.TP/ { tag = 1 }' "$man_page" |
  options_in '^--[a-z][a-z-]*')
man_options=$( (
  awk '/^\.SH / { section = $0; next } section == ".SH SYNOPSIS"' "$man_page" |
    options_in '--[a-z][a-z-]*'
  printf '%s\n' "$man_items"
) | sort -u)

# Where a description is not read as it should be, the comparisons
# below would say little: each must have --help among its options.
found() { # options, where they were read
  if ! grep -qx -- --help <<<"$1"; then
    echo "no --help among the options read from $2: '$1'"
    failed=1
  fi
}
found "$help_options" "quadratic --help"
found "$completion_options" "the bash completion ($completion)"
found "$man_items" "the items of OPTIONS in the man page ($man_page)"

# Each option of list $1 missing from list $2.
missing() {
  comm -23 <(printf '%s\n' "$1") <(printf '%s\n' "$2")
}
while read -r option; do
  echo "$option: named by quadratic --help, not offered by the bash completion ($completion)"
  failed=1
done < <(missing "$help_options" "$completion_options" | grep .)
while read -r option; do
  echo "$option: named by quadratic --help, not an item of OPTIONS in the man page ($man_page)"
  failed=1
done < <(missing "$help_options" "$man_items" | grep .)
while read -r option; do
  echo "$option: offered by the bash completion ($completion), not named by quadratic --help"
  failed=1
done < <(missing "$completion_options" "$help_options" | grep .)
while read -r option; do
  echo "$option: in the man page ($man_page), not named by quadratic --help"
  failed=1
done < <(missing "$man_options" "$help_options" | grep .)

if [ $failed = 0 ]; then
  echo "the same $(wc -l <<<"$help_options") options in --help, the completion and the man page:" \
    "$(paste -sd ' ' <<<"$help_options")"
fi
exit $failed
