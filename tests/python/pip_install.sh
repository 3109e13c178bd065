#!/usr/bin/env bash
# pip install . as README says, from a copy of the source tree (as a
# clone has it, without build trees), into a fresh virtual environment
# over Debian's numpy, offline; then the package's tests (tests/python,
# its stubs' with mypy among them) against the installed package; and
# pip wheel . holding the package and nothing else. Exits 77, skipped,
# without python3-venv.
# Usage: pip_install.sh SOURCE_DIR PROGRAM VERSION
set -euo pipefail
source=$1 program=$2 version=$3
python=/usr/bin/python3
if ! "$python" -c 'import ensurepip, venv' 2>/dev/null; then
  echo "skipped: python3-venv is needed to pip install into a virtual environment"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
find "$source" -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist ! -name .git \
  -exec cp -r {} "$work/source/" \;
"$python" -m venv --system-site-packages "$work/venv"
pip=("$work/venv/bin/python" -m pip --disable-pip-version-check)
offline=(--no-index --no-cache-dir --no-build-isolation)
(cd "$work/source" && "${pip[@]}" install "${offline[@]}" .)
# From elsewhere, so that nothing but the installed package is found.
cd "$work"
"$work/venv/bin/python" -c '
import sys, quadratic
assert quadratic.__file__.startswith(sys.prefix + "/"), quadratic.__file__'
env -u PYTHONPATH QUADRATIC_BINARY="$program" QUADRATIC_VERSION="$version" \
  "$work/venv/bin/python" -m pytest -q -p no:cacheprovider "$source/tests/python"
(cd "$work/source" && "${pip[@]}" wheel "${offline[@]}" --no-deps -w "$work/wheels" .)
"$work/venv/bin/python" - "$work"/wheels/quadratic-"$version"-*.whl <<'PYTHON'
import fnmatch, sys, zipfile
names = sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist()
               if not n.startswith("quadratic-"))
expected = ["quadratic/__init__.py", "quadratic/__init__.pyi",
            "quadratic/_ufuncs.*.so", "quadratic/py.typed"]
assert len(names) == 4 and all(fnmatch.fnmatch(n, p)
                               for n, p in zip(names, expected)), names
print("the wheel holds", ", ".join(names))
PYTHON
