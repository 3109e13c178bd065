#!/usr/bin/env bash
# Loads the bash completion given as $1 and checks what it offers: the
# options beginning with what is typed, each only until it is given, the
# forms of a root only until one is, --svg and --batch not together, a
# file after --svg, none that --exact refuses beside an equation's text,
# and nothing for a coefficient or for the digit count of --digits.
set -u
source "$1"
failed=0
offers() { # expected, words typed (the last one being completed)...
  local expected=$1
  shift
  COMP_WORDS=(quadratic "$@")
  COMP_CWORD=$#
  _quadratic
  if [ "${COMPREPLY[*]}" != "$expected" ]; then
    echo "quadratic $*<TAB>: got '${COMPREPLY[*]}', expected '$expected'"
    failed=1
  fi
}
offers "--accurate" --a
offers "--complex" --c
offers "--accurate --complex --double --exact --steps --plot --svg --batch --digits --shortest --hex --help --version" -
offers "--accurate --complex --double --exact --steps --plot --digits --shortest --hex --help --version" --batch --
offers "--complex" --accurate --c
offers "" --accurate --a
offers "" 1
offers "--double --digits" --d
offers "--digits" --double --d
offers "--double" --accurate --dou
offers "--exact" --e
offers "--complex --steps --plot --svg --batch --digits --help --version" --exact --
offers "--complex --plot --svg --batch --help --version" --double --hex --exact --
offers "--steps --svg --shortest" --s
offers "--complex --exact --plot --svg --batch --digits --help --version" --steps --
offers "--complex --double --plot --svg --batch --digits --shortest --hex --help --version" --accurate --
offers "" --digits ""
offers "" --digits -
offers "--accurate --complex --double --exact --steps --plot --svg --batch --help --version" --digits 9 --
offers "--accurate --complex --double --exact --steps --plot --svg --batch --help --version" --digits=9 --
offers "--accurate --double --plot --svg --batch --help --version" --hex --complex --
offers "--accurate --complex --double --plot --svg --batch --help --version" --shortest --
offers "--plot" --p
offers "--accurate --complex --double --exact --steps --plot --digits --shortest --hex --help --version" --svg a.svg --
offers "--accurate --complex --double --exact --steps --digits --shortest --hex --help --version" --plot --svg=a.svg --
offers "--complex --exact --steps --plot --svg --batch --digits --help --version" "x^2-5x+6=0" --
offers "--complex --exact --steps --plot --svg --batch --digits --help --version" "2x" = 8 --
offers "--accurate --complex --double --exact --steps --plot --digits --shortest --hex --help --version" --svg box.svg --
offers "--accurate --complex --double --exact --steps --plot --svg --batch --digits --shortest --hex --help --version" 0x1p+1 2 3 --
cd "$(mktemp -d)" && touch parabola.svg && offers "parabola.svg" --svg par
[ "$(complete -p quadratic)" = "complete -F _quadratic quadratic" ] ||
  { echo "not registered for quadratic"; failed=1; }
exit $failed
