// What the npm package's correctly rounded roots cost, beside the
// textbook formula in plain JavaScript ((-b -+ Math.sqrt(b*b - 4*a*c)) /
// (2*a), neither correctly rounded nor safe from cancellation): for a
// million equations of coefficients in [-100, 100], the single calls
// and the array functions, in doubles and float32, real and complex,
// each the least of five runs, per equation.
// Usage: node bench/npm_roots.mjs PACKAGE_DIR (build-web/npm)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const packageDir = process.argv[2] ?? "build-web/npm";
const packageJson = JSON.parse(
  readFileSync(join(packageDir, "package.json"), "utf8"),
);
const quadratic = await import(
  pathToFileURL(join(packageDir, packageJson.exports["."].default)).href
);

const n = 1_000_000;
// A fixed linear congruential sequence, so that each run solves the
// same equations.
let state = 1217;
function uniform() {
  state = (state * 1103515245 + 12345) % 2 ** 31;
  return (state / 2 ** 31) * 200 - 100;
}
const coefficients = (View) =>
  [0, 1, 2].map(() => View.from({ length: n }, uniform));
const doubles = coefficients(Float64Array);
const floats = coefficients(Float32Array);

function leastTime(run) {
  let best = Infinity;
  for (let pass = 0; pass < 5; ++pass) {
    const start = process.hrtime.bigint();
    run();
    best = Math.min(best, Number(process.hrtime.bigint() - start));
  }
  return best / n;
}

// Each result summed, so that no call can be left out.
let sink = 0;
function singleCalls(solve, [a, b, c]) {
  return () => {
    for (let i = 0; i < n; ++i) sink += solve(a[i], b[i], c[i]).count;
  };
}
function arrays(solve, [a, b, c]) {
  return () => {
    sink += solve(a, b, c).count[n - 1];
  };
}
function textbook([a, b, c], View) {
  return () => {
    const x1 = new View(n);
    const x2 = new View(n);
    for (let i = 0; i < n; ++i) {
      const root = Math.sqrt(b[i] * b[i] - 4 * a[i] * c[i]);
      x1[i] = (-b[i] - root) / (2 * a[i]);
      x2[i] = (-b[i] + root) / (2 * a[i]);
    }
    sink += x1[n - 1];
  };
}

const rows = [
  ["textbook formula, doubles", textbook(doubles, Float64Array)],
  ["roots", singleCalls(quadratic.roots, doubles)],
  ["rootsArray", arrays(quadratic.rootsArray, doubles)],
  ["complexRoots", singleCalls(quadratic.complexRoots, doubles)],
  ["complexRootsArray", arrays(quadratic.complexRootsArray, doubles)],
  ["textbook formula, float32", textbook(floats, Float32Array)],
  ["rootsf", singleCalls(quadratic.rootsf, floats)],
  ["rootsfArray", arrays(quadratic.rootsfArray, floats)],
  ["complexRootsf", singleCalls(quadratic.complexRootsf, floats)],
  ["complexRootsfArray", arrays(quadratic.complexRootsfArray, floats)],
];
console.log(`node ${process.version}, ${n} equations, ns an equation:`);
for (const [name, run] of rows)
  console.log(`${name.padEnd(28)} ${leastTime(run).toFixed(1).padStart(7)}`);
