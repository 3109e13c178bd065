// double_double: a value as the unevaluated sum hi + lo of two doubles,
// with hi the sum rounded to nearest (so |lo| <= ulp(hi)/2): about 106
// bits, computed in double arithmetic by error-free transformations
// (Dekker, Knuth). It serves the correctly rounded roots of doubles as the
// format their roots are proposed in. Each operation's error is stated
// relative to its exact result, in units of u = 2^-106, and holds where
// every hi and lo involved is a normal double or zero and nothing
// overflows: the caller keeps its operands in such a range. It needs
// double arithmetic rounded once to double, which 32-bit x86's x87 unit
// does not give (FLT_EVAL_METHOD tells).
#pragma once

#include <cmath>

struct double_double {
  double hi = 0, lo = 0;

  double_double() = default;
  explicit double_double(double value) : hi(value) {}
  double_double(double high, double low) : hi(high), lo(low) {}

  // The nearest double: hi, as hi + lo rounds to it.
  explicit operator double() const { return hi; }
};

// a + b exactly, as the rounded sum and its error.
inline double_double two_sum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The same where |a| >= |b| (or a is zero).
inline double_double fast_two_sum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a * b exactly, as the rounded product and its error: the fused
// multiply-add where the hardware has one, Dekker's product of halves
// split by Veltkamp elsewhere (|a|, |b| below 2^996). Both are exact, so
// they give the same bits.
inline double_double two_product(double a, double b) {
  const double product = a * b;
#ifdef __FP_FAST_FMA
  return {product, __builtin_fma(a, b, -product)};
#else
  const auto split = [](double x, double &high, double &low) {
    const double scaled = 134217729.0 * x; // 2^27 + 1
    high = scaled - (scaled - x);
    low = x - high;
  };
  double a_high, a_low, b_high, b_low;
  split(a, a_high, a_low);
  split(b, b_high, b_low);
  return {product,
          ((a_high * b_high - product) + a_high * b_low + a_low * b_high) +
              a_low * b_low};
#endif
}

inline double_double operator-(double_double x) { return {-x.hi, -x.lo}; }

// Within 3u, whatever the signs: Joldes, Muller and Popescu's bound for
// this sum of the highs' and the lows' exact sums.
inline double_double operator+(double_double x, double_double y) {
  const double_double high = two_sum(x.hi, y.hi);
  const double_double low = two_sum(x.lo, y.lo);
  const double_double first = fast_two_sum(high.hi, high.lo + low.hi);
  return fast_two_sum(first.hi, first.lo + low.lo);
}

inline double_double operator-(double_double x, double_double y) {
  return x + -y;
}

// Within 7u: the highs' exact product, with the cross terms added in
// double (x.lo * y.lo, below u^2 of it, is dropped).
inline double_double operator*(double_double x, double_double y) {
  const double_double product = two_product(x.hi, y.hi);
  return fast_two_sum(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// Within 20u, with one division: the highs' quotient through y's
// reciprocal (within 2^-52 of x / y), then the remainder x - y * that
// through the same reciprocal. The remainder's first difference is exact
// (its terms lie within 2^-51 of each other), and each of its three
// roundings is within 2^-53 of a remainder below 2^-51 of x.
inline double_double operator/(double_double x, double_double y) {
  const double reciprocal = 1 / y.hi;
  const double first = x.hi * reciprocal;
  const double_double product = two_product(first, y.hi);
  const double remainder =
      (((x.hi - product.hi) - product.lo) + x.lo) - first * y.lo;
  return fast_two_sum(first, remainder * reciprocal);
}

// Half of x, exactly.
inline double_double half(double_double x) { return {x.hi / 2, x.lo / 2}; }

// Within 6u for x > 0: one Newton step from the rounded root s, whose
// error s - sqrt(x) of at most 2^-53 leaves 2^-107 after the step; the
// residual x - s^2 is formed within 4u of x, from s^2 exactly.
inline double_double sqrt(double_double x) {
  if (x.hi <= 0)
    return double_double(0);
  const double root = std::sqrt(x.hi);
  const double_double square = two_product(root, root);
  const double residual = ((x.hi - square.hi) - square.lo) + x.lo;
  return fast_two_sum(root, residual / (2 * root));
}

inline bool operator==(double_double x, double_double y) {
  return x.hi == y.hi && x.lo == y.lo;
}
inline bool operator<(double_double x, double_double y) {
  return x.hi < y.hi || (x.hi == y.hi && x.lo < y.lo);
}
