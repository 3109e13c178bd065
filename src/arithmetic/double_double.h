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
//
// A product's error is found in one of two ways, both exact, so that they
// give the same bits; the type names the way its operations use.
#pragma once

#include <cmath>

// a * b - product, exactly, for product = a * b rounded: by the fused
// multiply-add, one instruction where the hardware has it.
struct fused_multiply_add {
  static double product_error(double a, double b, double product) {
    return __builtin_fma(a, b, -product);
  }
};

// The same by Dekker's product of halves, each factor split by Veltkamp
// (|a|, |b| below 2^996): some seventeen operations, on any hardware.
struct dekker_halves {
  static double product_error(double a, double b, double product) {
    const auto split = [](double x, double &high, double &low) {
      const double scaled = 134217729.0 * x; // 2^27 + 1
      high = scaled - (scaled - x);
      low = x - high;
    };
    double a_high, a_low, b_high, b_low;
    split(a, a_high, a_low);
    split(b, b_high, b_low);
    return ((a_high * b_high - product) + a_high * b_low + a_low * b_high) +
           a_low * b_low;
  }
};

// The way the compiler's target has in hardware.
#ifdef __FP_FAST_FMA
using native_products = fused_multiply_add;
#else
using native_products = dekker_halves;
#endif

template <class Products> struct double_double_by {
  double hi = 0, lo = 0;

  double_double_by() = default;
  explicit double_double_by(double value) : hi(value) {}
  double_double_by(double high, double low) : hi(high), lo(low) {}

  // The nearest double: hi, as hi + lo rounds to it.
  explicit operator double() const { return hi; }
};

using double_double = double_double_by<native_products>;

template <class T> constexpr bool is_double_double = false;
template <class P> constexpr bool is_double_double<double_double_by<P>> = true;

// a + b exactly, as the rounded sum and its error.
template <class Products = native_products>
double_double_by<Products> two_sum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The same where |a| >= |b| (or a is zero).
template <class Products = native_products>
double_double_by<Products> fast_two_sum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a * b exactly, as the rounded product and its error.
template <class Products = native_products>
double_double_by<Products> two_product(double a, double b) {
  const double product = a * b;
  return {product, Products::product_error(a, b, product)};
}

template <class P> double_double_by<P> operator-(double_double_by<P> x) {
  return {-x.hi, -x.lo};
}

// Within 3u, whatever the signs: Joldes, Muller and Popescu's bound for
// this sum of the highs' and the lows' exact sums.
template <class P>
double_double_by<P> operator+(double_double_by<P> x, double_double_by<P> y) {
  const auto high = two_sum<P>(x.hi, y.hi);
  const auto low = two_sum<P>(x.lo, y.lo);
  const auto first = fast_two_sum<P>(high.hi, high.lo + low.hi);
  return fast_two_sum<P>(first.hi, first.lo + low.lo);
}

template <class P>
double_double_by<P> operator-(double_double_by<P> x, double_double_by<P> y) {
  return x + -y;
}

// Within 2u, whatever the signs: the same authors' bound for a double
// added to the high part, the low part added to that sum's error.
template <class P>
double_double_by<P> operator+(double_double_by<P> x, double y) {
  const auto high = two_sum<P>(x.hi, y);
  return fast_two_sum<P>(high.hi, high.lo + x.lo);
}

// Within 7u: the highs' exact product, with the cross terms added in
// double (x.lo * y.lo, below u^2 of it, is dropped).
template <class P>
double_double_by<P> operator*(double_double_by<P> x, double_double_by<P> y) {
  const auto product = two_product<P>(x.hi, y.hi);
  return fast_two_sum<P>(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// Within 20u, with one division: the highs' quotient through y's
// reciprocal (within 2^-52 of x / y), then the remainder x - y * that
// through the same reciprocal. The remainder's first difference is exact
// (its terms lie within 2^-51 of each other), and each of its three
// roundings is within 2^-53 of a remainder below 2^-51 of x.
template <class P>
double_double_by<P> operator/(double_double_by<P> x, double_double_by<P> y) {
  const double reciprocal = 1 / y.hi;
  const double first = x.hi * reciprocal;
  const auto product = two_product<P>(first, y.hi);
  const double remainder =
      (((x.hi - product.hi) - product.lo) + x.lo) - first * y.lo;
  return fast_two_sum<P>(first, remainder * reciprocal);
}

// The same quotient where y is a double, its low part zero: the terms of
// y.lo fall away, and with them two roundings.
template <class P>
double_double_by<P> operator/(double_double_by<P> x, double y) {
  const double reciprocal = 1 / y;
  const double first = x.hi * reciprocal;
  const auto product = two_product<P>(first, y);
  const double remainder = ((x.hi - product.hi) - product.lo) + x.lo;
  return fast_two_sum<P>(first, remainder * reciprocal);
}

// And where x is a double.
template <class P>
double_double_by<P> operator/(double x, double_double_by<P> y) {
  const double reciprocal = 1 / y.hi;
  const double first = x * reciprocal;
  const auto product = two_product<P>(first, y.hi);
  const double remainder = ((x - product.hi) - product.lo) - first * y.lo;
  return fast_two_sum<P>(first, remainder * reciprocal);
}

// Half of x, exactly.
template <class P> double_double_by<P> half(double_double_by<P> x) {
  return {x.hi / 2, x.lo / 2};
}

// Within 6u for x > 0: one Newton step from the rounded root s, whose
// error s - sqrt(x) of at most 2^-53 leaves 2^-107 after the step; the
// residual x - s^2 is formed within 4u of x, from s^2 exactly. Without a
// branch, so that it can be computed in vector lanes.
template <class P> double_double_by<P> sqrt(double_double_by<P> x) {
  const double root = std::sqrt(x.hi);
  const auto square = two_product<P>(root, root);
  const double residual = ((x.hi - square.hi) - square.lo) + x.lo;
  return fast_two_sum<P>(root, residual / (2 * root));
}

template <class P>
bool operator==(double_double_by<P> x, double_double_by<P> y) {
  return x.hi == y.hi && x.lo == y.lo;
}
template <class P>
bool operator<(double_double_by<P> x, double_double_by<P> y) {
  return x.hi < y.hi || (x.hi == y.hi && x.lo < y.lo);
}
