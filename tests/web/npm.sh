#!/bin/bash
# npm: the npm package of a WebAssembly build as a user gets it: packed
# with npm pack, installed from its tarball into a project of its own
# without the registry, imported by its name there, and tested against
# the native library's roots under node (npm_test.mjs, npm_reference.cpp)
# and in headless Chromium (npm_browser.py, skipped without it but where
# CI=true).
# Usage: tests/web/npm.sh BUILD_WEB_DIR NATIVE_BUILD_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_WEB_DIR NATIVE_BUILD_DIR" >&2
  exit 2
fi
tests=$(cd "$(dirname "$0")" && pwd)
package=$(cd "$1/npm" && pwd)
reference_program=$(cd "$2" && pwd)/tests/npm_reference
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A cache of its own, so that nothing but the tarball can be installed.
export npm_config_cache=$work/cache

tarball=$(cd "$package" && npm pack --silent --pack-destination "$work")
mkdir "$work/project"
cd "$work/project"
echo '{ "name": "project", "private": true, "type": "module" }' >package.json
npm install --offline --no-audit --no-fund --silent "$work/$tarball"

# The name resolves through the package's exports to a ready module.
node --input-type=module -e '
import { roots } from "quadratic-roots";
const { count, x1, x2 } = roots(1, -3, 2);
if (count !== 2 || x1 !== 1 || x2 !== 2) throw new Error("roots(1, -3, 2)");'

"$reference_program" >"$work/reference.txt"
installed=$work/project/node_modules/quadratic-roots
node "$tests/npm_test.mjs" "$installed" "$work/reference.txt"
status=0
/usr/bin/python3 "$tests/npm_browser.py" "$installed" "$work/reference.txt" ||
  status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
