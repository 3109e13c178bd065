// quadratic-roots: the library's correctly rounded roots of
// a*x^2 + b*x + c = 0 for JavaScript, over its C interface compiled to
// WebAssembly; ready once imported.
import wasmBase64 from "./quadratic_wasm.js";

const bytes = Uint8Array.from(atob(wasmBase64), (char) => char.charCodeAt(0));
const { instance } = await WebAssembly.instantiate(bytes);
const library = instance.exports;
library._initialize();

// The memory never grows, so views made once stay valid.
const memory = library.memory.buffer;
const block = library.quadratic_block_size();
const room = library.quadratic_block();
const place = (index) => room + index * block * Float64Array.BYTES_PER_ELEMENT;
const [aAt, bAt, cAt, x1At, x2At, countAt] = [0, 1, 2, 3, 4, 5].map(place);
const blockViews = (View) => ({
  a: new View(memory, aAt, block),
  b: new View(memory, bAt, block),
  c: new View(memory, cAt, block),
  x1: new View(memory, x1At, block),
  x2: new View(memory, x2At, block),
});
const doubles = blockViews(Float64Array);
const floats = blockViews(Float32Array);
const counts = new Int32Array(memory, countAt, block);

/** The library's version, as the C interface gives it. */
const versionBytes = new Uint8Array(memory, library.quadratic_version());
export const version = new TextDecoder().decode(
  versionBytes.subarray(0, versionBytes.indexOf(0)),
);

/** What the functions give besides a count of real roots (0, 1 or 2). */
export const COMPLEX = 3;
export const NOT_QUADRATIC = -1;
export const NOT_FINITE = -2;

// One equation through the block's first places; the float functions
// take their coefficients as WebAssembly's f32 does, rounded once to
// nearest as Math.fround rounds.
function solveOne(solve, views, a, b, c) {
  const count = solve(a, b, c, x1At, x2At);
  return { count, x1: views.x1[0], x2: views.x2[0] };
}

/** The real roots of doubles: { count, x1, x2 }. */
export function roots(a, b, c) {
  return solveOne(library.quadratic_roots, doubles, a, b, c);
}

/** The real roots of a, b and c each rounded to float32 first. */
export function rootsf(a, b, c) {
  return solveOne(
    library.quadratic_rootsf,
    floats,
    Math.fround(a),
    Math.fround(b),
    Math.fround(c),
  );
}

// The complex roots from the C interface's parts, as the numpy module
// forms them: a pair re - i*im and re + i*im, real roots with a zero
// imaginary part, NaN where there is no root.
function complexForm({ count, x1, x2 }) {
  if (count === COMPLEX)
    return { count, x1: { re: x1, im: -x2 }, x2: { re: x1, im: x2 } };
  if (count > 0) return { count, x1: { re: x1, im: 0 }, x2: { re: x2, im: 0 } };
  return { count, x1: { re: NaN, im: NaN }, x2: { re: NaN, im: NaN } };
}

/** The roots of doubles, complex ones too: { count, x1: {re, im}, x2: {re, im} }. */
export function complexRoots(a, b, c) {
  return complexForm(
    solveOne(library.quadratic_complex_roots, doubles, a, b, c),
  );
}

/** As complexRoots, of a, b and c each rounded to float32 first. */
export function complexRootsf(a, b, c) {
  return complexForm(
    solveOne(
      library.quadratic_complex_rootsf,
      floats,
      Math.fround(a),
      Math.fround(b),
      Math.fround(c),
    ),
  );
}

// The array function `solve` over whole arrays of coefficients, a block
// at a time through the room in the module's memory.
function solveArrays(solve, views, View, a, b, c) {
  for (const array of [a, b, c])
    if (!(array instanceof View))
      throw new TypeError(`the coefficients must be ${View.name}s`);
  if (b.length !== a.length || c.length !== a.length)
    throw new RangeError("the coefficients' arrays must be of one length");
  const n = a.length;
  const count = new Int32Array(n);
  const x1 = new View(n);
  const x2 = new View(n);
  for (let done = 0; done < n; done += block) {
    const end = Math.min(n, done + block);
    const here = end - done;
    views.a.set(a.subarray(done, end));
    views.b.set(b.subarray(done, end));
    views.c.set(c.subarray(done, end));
    solve(here, aAt, bAt, cAt, countAt, x1At, x2At);
    count.set(counts.subarray(0, here), done);
    x1.set(views.x1.subarray(0, here), done);
    x2.set(views.x2.subarray(0, here), done);
  }
  return { count, x1, x2 };
}

// The complex form of whole arrays' parts.
function complexArrays({ count, x1, x2 }) {
  const View = x1.constructor;
  const n = count.length;
  const z1 = { re: new View(n), im: new View(n) };
  const z2 = { re: new View(n), im: new View(n) };
  for (let i = 0; i < n; ++i) {
    const { x1: first, x2: second } = complexForm({
      count: count[i],
      x1: x1[i],
      x2: x2[i],
    });
    z1.re[i] = first.re;
    z1.im[i] = first.im;
    z2.re[i] = second.re;
    z2.im[i] = second.im;
  }
  return { count, x1: z1, x2: z2 };
}

/** The real roots of Float64Arrays of coefficients. */
export function rootsArray(a, b, c) {
  return solveArrays(
    library.quadratic_roots_array,
    doubles,
    Float64Array,
    a,
    b,
    c,
  );
}

/** The real roots of Float32Arrays of coefficients. */
export function rootsfArray(a, b, c) {
  return solveArrays(
    library.quadratic_rootsf_array,
    floats,
    Float32Array,
    a,
    b,
    c,
  );
}

/** The roots of Float64Arrays of coefficients, complex ones too. */
export function complexRootsArray(a, b, c) {
  return complexArrays(
    solveArrays(
      library.quadratic_complex_roots_array,
      doubles,
      Float64Array,
      a,
      b,
      c,
    ),
  );
}

/** The roots of Float32Arrays of coefficients, complex ones too. */
export function complexRootsfArray(a, b, c) {
  return complexArrays(
    solveArrays(
      library.quadratic_complex_rootsf_array,
      floats,
      Float32Array,
      a,
      b,
      c,
    ),
  );
}
