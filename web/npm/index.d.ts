// The types of quadratic-roots: the correctly rounded roots of
// a*x^2 + b*x + c = 0.

/** The library's version. */
export const version: string;

/** Two complex roots (the complex functions' count). */
export const COMPLEX: 3;
/** a is zero, of either sign. */
export const NOT_QUADRATIC: -1;
/** A coefficient is NaN or infinite. */
export const NOT_FINITE: -2;

/**
 * 2 real roots with x1 <= x2, 1 for a double root (in both), 0 where the
 * discriminant is negative, COMPLEX (complex functions), NOT_QUADRATIC or
 * NOT_FINITE; the roots are NaN where there are none.
 */
export type Count = 0 | 1 | 2 | 3 | -1 | -2;

export interface Roots {
  count: Count;
  x1: number;
  x2: number;
}

export interface Complex {
  re: number;
  im: number;
}

/** A complex pair is x1 = re - i*im, x2 = re + i*im with im > 0. */
export interface ComplexRoots {
  count: Count;
  x1: Complex;
  x2: Complex;
}

export interface RootsArrays<View extends Float64Array | Float32Array> {
  count: Int32Array;
  x1: View;
  x2: View;
}

export interface ComplexArray<View extends Float64Array | Float32Array> {
  re: View;
  im: View;
}

export interface ComplexRootsArrays<View extends Float64Array | Float32Array> {
  count: Int32Array;
  x1: ComplexArray<View>;
  x2: ComplexArray<View>;
}

/** The real roots of a*x^2 + b*x + c = 0 in doubles, each correctly rounded. */
export function roots(a: number, b: number, c: number): Roots;
/** As roots, in float32: each coefficient rounded to float32 first (Math.fround). */
export function rootsf(a: number, b: number, c: number): Roots;
/** As roots, with complex pairs where the discriminant is negative. */
export function complexRoots(a: number, b: number, c: number): ComplexRoots;
/** As complexRoots, in float32. */
export function complexRootsf(a: number, b: number, c: number): ComplexRoots;

/** roots for each a[i], b[i], c[i]; the arrays of one length. */
export function rootsArray(
  a: Float64Array,
  b: Float64Array,
  c: Float64Array,
): RootsArrays<Float64Array>;
export function rootsfArray(
  a: Float32Array,
  b: Float32Array,
  c: Float32Array,
): RootsArrays<Float32Array>;
export function complexRootsArray(
  a: Float64Array,
  b: Float64Array,
  c: Float64Array,
): ComplexRootsArrays<Float64Array>;
export function complexRootsfArray(
  a: Float32Array,
  b: Float32Array,
  c: Float32Array,
): ComplexRootsArrays<Float32Array>;
