#!/usr/bin/env node
// The console program compiled to WebAssembly, run under node, against the
// native program: generated batches in every arithmetic, and pictures of
// single equations, give both the same bytes on standard output and
// standard error, and the same exit status.
//
// Usage: node wasm_against_native.mjs build-web/quadratic.js NATIVE_QUADRATIC

import { spawnSync } from "node:child_process";

const [wasmProgram, nativeProgram] = process.argv.slice(2);
if (!wasmProgram || !nativeProgram) {
  console.error("usage: wasm_against_native.mjs QUADRATIC_JS NATIVE_QUADRATIC");
  process.exit(2);
}

// A fixed seed, so that a failure repeats.
let seed = 20261231;
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}
const pick = (items) => items[Math.floor(random() * items.length)];
const integer = (limit) => Math.floor(random() * (2 * limit + 1)) - limit;

// Coefficients of the kinds that take the arithmetics apart: small and
// large integers, decimals, powers of ten far out, hexadecimal constants,
// fractions (numbers to the exact arithmetic alone), zeros, and texts
// that are no number.
const coefficientKinds = [
  () => String(integer(12)),
  () => String(integer(1000000000)),
  () => (integer(99999) / 100).toString(),
  () => `${integer(9)}.${Math.floor(random() * 1000)}e${integer(40)}`,
  () => `${integer(9)}e${pick(["-300", "300", "-40", "38", "-4000"])}`,
  () => `0x${Math.floor(random() * 4096).toString(16)}p${integer(20)}`,
  () => `${integer(50)}/${1 + Math.floor(random() * 40)}`,
  () => "0",
  () => pick(["x", "1,5", "--", "1e", "0x", "2/0"]),
];

// An equation: mostly ordinary coefficients; some with roots that are
// integers, a double root or none.
function equation() {
  const shape = random();
  if (shape < 0.15) {
    const p = integer(20), q = integer(20), k = 1 + Math.floor(random() * 5);
    return [k, -k * (p + q), k * p * q].map(String);
  }
  if (shape < 0.2) {
    const p = integer(30);
    return ["1", String(-2 * p), String(p * p)];
  }
  if (shape < 0.3)
    return [String(1 + Math.floor(random() * 9)), String(integer(4)),
            String(10 + Math.floor(random() * 90))];
  return [0, 1, 2].map(() =>
    random() < 0.85 ? pick(coefficientKinds.slice(0, 8))()
                    : pick(coefficientKinds)());
}

function run(program, args, input) {
  const command = program.endsWith(".js") ? process.execPath : program;
  const all = program.endsWith(".js") ? [program, ...args] : args;
  const done = spawnSync(command, all, { input, maxBuffer: 1 << 28 });
  if (done.error)
    throw done.error;
  return done;
}

let failures = 0;
function compare(what, args, input) {
  const wasm = run(wasmProgram, args, input);
  const native = run(nativeProgram, args, input);
  for (const part of ["stdout", "stderr"]) {
    if (!wasm[part].equals(native[part])) {
      failures++;
      const w = wasm[part].toString().split("\n");
      const n = native[part].toString().split("\n");
      let line = 0;
      while (line < w.length && w[line] === n[line])
        line++;
      console.error(`${what}: ${part} differs at line ${line + 1}:\n` +
                    `  wasm:   ${JSON.stringify(w[line])}\n` +
                    `  native: ${JSON.stringify(n[line])}`);
    }
  }
  if (wasm.status !== native.status) {
    failures++;
    console.error(`${what}: exit status ${wasm.status}, native ${native.status}`);
  }
}

// Each arithmetic's batch, with its forms of numbers; --steps and --plot
// in the exact one and a format's.
const batches = [
  [], ["--accurate"], ["--complex"], ["--digits", "9"], ["--shortest"],
  ["--double"], ["--double", "--accurate", "--complex"],
  ["--double", "--accurate", "--shortest"], ["--double", "--hex"],
  ["--exact"], ["--exact", "--complex"], ["--exact", "--digits", "30"],
  ["--exact", "--steps"], ["--exact", "--steps", "--complex"],
  ["--plot"], ["--exact", "--plot"],
];
const linesPerBatch = 250;
for (const options of batches) {
  const lines = [];
  for (let i = 0; i < linesPerBatch; i++)
    lines.push(equation().join(" "));
  compare(`--batch ${options.join(" ")}`, ["--batch", ...options],
          lines.join("\n") + "\n");
}

// The SVG document is drawn for one equation at a time.
const pictures = [["--exact", "--svg", "-"], ["--svg", "-"],
                  ["--double", "--svg", "-"],
                  ["--exact", "--complex", "--svg", "-"]];
for (let i = 0; i < 24; i++) {
  const options = pictures[i % pictures.length];
  const coefficients = equation();
  compare(`${options.join(" ")} ${coefficients.join(" ")}`,
          [...options, "--", ...coefficients]);
}

const total = batches.length * linesPerBatch;
if (failures > 0) {
  console.error(`${failures} differences between the WebAssembly program and the native one`);
  process.exit(1);
}
console.log(`the same bytes: ${batches.length} batches of ${linesPerBatch} ` +
            `lines (${total} equations) and 24 pictures`);
