// The npm package against the native library, bit for bit: its single
// calls on the reference's generated equations of every kind, in doubles
// and float32, real and complex; its array functions against its single
// calls, across blocks and beyond the module's memory; its package.json
// and exports. Usage: node npm_test.mjs PACKAGE_DIR REFERENCE_FILE
// (the reference as tests/web/npm_reference.cpp writes it).
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

const [packageDir, referenceFile] = process.argv.slice(2);
const packageJson = JSON.parse(
  readFileSync(join(packageDir, "package.json"), "utf8"),
);
const quadratic = await import(
  pathToFileURL(join(packageDir, packageJson.exports["."].default)).href
);

// The reference's values from their bits.
const scratch = new DataView(new ArrayBuffer(8));
function doubleOf(hex) {
  scratch.setBigUint64(0, BigInt(`0x${hex}`));
  return scratch.getFloat64(0);
}
function floatOf(hex) {
  scratch.setUint32(0, Number(`0x${hex}`));
  return scratch.getFloat32(0);
}
function bitsOf(value) {
  scratch.setFloat64(0, value);
  return scratch.getBigUint64(0).toString(16);
}

const [versionLine, ...lines] = readFileSync(referenceFile, "utf8")
  .trimEnd()
  .split("\n");
const nativeVersion = versionLine.split(" ")[1];
const equations = lines.map((line) => {
  const [kind, format, form, a, b, c, count, x1, x2] = line.split(" ");
  const root = format === "d" ? doubleOf : floatOf;
  return {
    kind,
    format,
    form,
    a: doubleOf(a),
    b: doubleOf(b),
    c: doubleOf(c),
    count: Number(count),
    x1: root(x1),
    x2: root(x2),
  };
});

// Equal bits, or both NaN: a NaN's bits do not survive JavaScript's
// numbers.
function same(got, expected) {
  return Number.isNaN(expected)
    ? Number.isNaN(got)
    : typeof got === "number" && bitsOf(got) === bitsOf(expected);
}

function sameRoots(got, expected) {
  if (got.count !== expected.count) return false;
  if (typeof expected.x1 === "number")
    return same(got.x1, expected.x1) && same(got.x2, expected.x2);
  return ["x1", "x2"].every(
    (root) =>
      same(got[root].re, expected[root].re) &&
      same(got[root].im, expected[root].im),
  );
}

// The documented complex form of the C interface's parts: re -+ i*im
// for a pair, real roots with +0 imaginary parts, NaN for none.
function complexForm({ count, x1, x2 }) {
  if (count === 3)
    return { count, x1: { re: x1, im: -x2 }, x2: { re: x1, im: x2 } };
  if (count > 0) return { count, x1: { re: x1, im: 0 }, x2: { re: x2, im: 0 } };
  return { count, x1: { re: NaN, im: NaN }, x2: { re: NaN, im: NaN } };
}

const functions = {
  "d r": { single: quadratic.roots, array: quadratic.rootsArray, View: Float64Array },
  "d c": { single: quadratic.complexRoots, array: quadratic.complexRootsArray, View: Float64Array },
  "f r": { single: quadratic.rootsf, array: quadratic.rootsfArray, View: Float32Array },
  "f c": { single: quadratic.complexRootsf, array: quadratic.complexRootsfArray, View: Float32Array },
};

function expectedOf(e) {
  return e.form === "c" ? complexForm(e) : { count: e.count, x1: e.x1, x2: e.x2 };
}

function describeMismatch(e, got) {
  return `${e.kind} ${bitsOf(e.a)} ${bitsOf(e.b)} ${bitsOf(e.c)}: got ${JSON.stringify(got)}, expected ${JSON.stringify(expectedOf(e))}`;
}

describe("the package", () => {
  test("package.json: the native library's version, the license, an ES module with types and its files", () => {
    assert.equal(packageJson.version, nativeVersion);
    assert.equal(quadratic.version, nativeVersion);
    assert.equal(packageJson.type, "module");
    const licenseText = readFileSync(join(packageDir, "LICENSE"), "utf8");
    assert.equal(licenseText.split(" ")[0], packageJson.license);
    assert.equal(packageJson.types, packageJson.exports["."].types);
    // Installed from the tarball, what is here is what `files` packed.
    for (const file of [...packageJson.files, packageJson.types])
      assert.ok(existsSync(join(packageDir, file)), file);
  });

  test("exports the library's functions and constants alone", () => {
    assert.deepEqual(Object.keys(quadratic).sort(), [
      "COMPLEX",
      "NOT_FINITE",
      "NOT_QUADRATIC",
      "complexRoots",
      "complexRootsArray",
      "complexRootsf",
      "complexRootsfArray",
      "roots",
      "rootsArray",
      "rootsf",
      "rootsfArray",
      "version",
    ]);
    assert.deepEqual(
      [quadratic.COMPLEX, quadratic.NOT_QUADRATIC, quadratic.NOT_FINITE],
      [3, -1, -2],
    );
  });
});

// Each format and form, each kind of equation its own case.
for (const [key, { single }] of Object.entries(functions)) {
  const ofKey = equations.filter((e) => `${e.format} ${e.form}` === key);
  const kinds = [...new Set(ofKey.map((e) => e.kind))];
  describe(`${single.name}: the native library's roots`, () => {
    for (const kind of kinds)
      test(kind, () => {
        const mismatches = [];
        for (const e of ofKey.filter((e) => e.kind === kind)) {
          const got = single(e.a, e.b, e.c);
          if (!sameRoots(got, expectedOf(e)))
            mismatches.push(describeMismatch(e, got));
        }
        assert.deepEqual(mismatches.slice(0, 5), []);
      });
  });
}

// The arrays' coefficients: for float32 those that are floats already.
function arraysOf(View, all) {
  return ["a", "b", "c"].map((k) => View.from(all, (e) => e[k]));
}

function rootsAt(result, i) {
  if (result.x1 instanceof Float64Array || result.x1 instanceof Float32Array)
    return { count: result.count[i], x1: result.x1[i], x2: result.x2[i] };
  return {
    count: result.count[i],
    x1: { re: result.x1.re[i], im: result.x1.im[i] },
    x2: { re: result.x2.re[i], im: result.x2.im[i] },
  };
}

function expectArraysAsSingleCalls(single, array, View, all, n, from) {
  const part = all.slice(from, from + n);
  const [a, b, c] = arraysOf(View, part);
  const result = array(a, b, c);
  assert.ok(result.count instanceof Int32Array);
  assert.equal(result.count.length, n);
  const mismatches = [];
  for (let i = 0; i < n; ++i) {
    const got = rootsAt(result, i);
    if (!sameRoots(got, single(a[i], b[i], c[i])))
      mismatches.push(describeMismatch(part[i], got));
  }
  assert.deepEqual(mismatches.slice(0, 5), []);
}

for (const [key, { single, array, View }] of Object.entries(functions)) {
  const all = equations.filter(
    (e) =>
      `${e.format} ${e.form}` === key &&
      ["a", "b", "c"].every((k) => Object.is(View.of(e[k])[0], e[k]) || Number.isNaN(e[k])),
  );
  describe(`${array.name}: each equation the roots of its own call`, () => {
    test("every equation, in many blocks, the last a part of one", () =>
      expectArraysAsSingleCalls(single, array, View, all, all.length, 0));
    test("none, one and a few, from within the arrays", () => {
      for (const n of [0, 1, 17])
        for (const from of [0, 3])
          expectArraysAsSingleCalls(single, array, View, all, n, from);
    });
    test("the roots are the native library's", () => {
      const [a, b, c] = arraysOf(View, all);
      const result = array(a, b, c);
      const mismatches = [];
      all.forEach((e, i) => {
        if (!sameRoots(rootsAt(result, i), expectedOf(e)))
          mismatches.push(describeMismatch(e, rootsAt(result, i)));
      });
      assert.deepEqual(mismatches.slice(0, 5), []);
    });
    test("more equations than the module's memory holds", () => {
      const times = Math.ceil(300000 / all.length);
      const many = Array.from({ length: times }, () => all).flat();
      const [a, b, c] = arraysOf(View, many);
      const result = array(a, b, c);
      const once = array(...arraysOf(View, all));
      const mismatches = [];
      for (let i = 0; i < many.length; ++i)
        if (!sameRoots(rootsAt(result, i), rootsAt(once, i % all.length)))
          mismatches.push(describeMismatch(many[i], rootsAt(result, i)));
      assert.deepEqual(mismatches.slice(0, 5), []);
    });
    test("refuses other arrays and arrays of different lengths", () => {
      const Other = View === Float64Array ? Float32Array : Float64Array;
      assert.throws(() => array(new Other(1), new View(1), new View(1)), TypeError);
      assert.throws(() => array([1], [2], [3]), TypeError);
      assert.throws(() => array(new View(2), new View(1), new View(2)), RangeError);
    });
  });
}
