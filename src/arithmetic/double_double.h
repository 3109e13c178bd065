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
#include <cstdint>
#include <limits>

// a * b - product, exactly, for product = a * b rounded: by the fused
// multiply-add, one instruction where the hardware has it.
struct fused_multiply_add {
  static double product_error(double a, double b, double product) {
    return __builtin_fma(a, b, -product);
  }
};

// The same by Dekker's product of halves, each factor split by Veltkamp
// (|a|, |b| below 2^996 for a double): some seventeen operations, on any
// hardware, in any binary format (the split by 2^ceil(p/2) + 1 for p bits).
struct dekker_halves {
  template <class Base>
  static Base product_error(Base a, Base b, Base product) {
    constexpr int half_bits = (std::numeric_limits<Base>::digits + 1) / 2;
    constexpr Base splitter =
        static_cast<Base>(std::uint64_t{1} << half_bits) + 1;
    const auto split = [](Base x, Base &high, Base &low) {
      const Base scaled = splitter * x;
      high = scaled - (scaled - x);
      low = x - high;
    };
    Base a_high, a_low, b_high, b_low;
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

// The pair of `Base` values: doubles, or x87 long doubles (double-extended,
// 128 bits), where every bound below holds with u = 2^-128.
template <class Products, class Base = double> struct double_double_by {
  using base = Base;
  Base hi = 0, lo = 0;

  double_double_by() = default;
  explicit double_double_by(Base value) : hi(value) {}
  double_double_by(Base high, Base low) : hi(high), lo(low) {}

  // The nearest value of the base format: hi, as hi + lo rounds to it.
  explicit operator Base() const { return hi; }
};

using double_double = double_double_by<native_products>;

template <class T> constexpr bool is_double_double = false;
template <class P, class B>
constexpr bool is_double_double<double_double_by<P, B>> = true;

// a + b exactly, as the rounded sum and its error.
template <class Products = native_products, class B>
double_double_by<Products, B> two_sum(B a, B b) {
  const B sum = a + b;
  const B b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The same where |a| >= |b| (or a is zero).
template <class Products = native_products, class B>
double_double_by<Products, B> fast_two_sum(B a, B b) {
  const B sum = a + b;
  return {sum, b - (sum - a)};
}

// a * b exactly, as the rounded product and its error.
template <class Products = native_products, class B>
double_double_by<Products, B> two_product(B a, B b) {
  const B product = a * b;
  return {product, Products::product_error(a, b, product)};
}

template <class P, class B>
double_double_by<P, B> operator-(double_double_by<P, B> x) {
  return {-x.hi, -x.lo};
}

// Within 3u, whatever the signs: Joldes, Muller and Popescu's bound for
// this sum of the highs' and the lows' exact sums.
template <class P, class B>
double_double_by<P, B> operator+(double_double_by<P, B> x,
                                 double_double_by<P, B> y) {
  const auto high = two_sum<P>(x.hi, y.hi);
  const auto low = two_sum<P>(x.lo, y.lo);
  const auto first = fast_two_sum<P>(high.hi, high.lo + low.hi);
  return fast_two_sum<P>(first.hi, first.lo + low.lo);
}

template <class P, class B>
double_double_by<P, B> operator-(double_double_by<P, B> x,
                                 double_double_by<P, B> y) {
  return x + -y;
}

// Within 2u, whatever the signs: the same authors' bound for a double
// added to the high part, the low part added to that sum's error.
template <class P, class B>
double_double_by<P, B> operator+(double_double_by<P, B> x, B y) {
  const auto high = two_sum<P>(x.hi, y);
  return fast_two_sum<P>(high.hi, high.lo + x.lo);
}

// Within 7u: the highs' exact product, with the cross terms added in
// double (x.lo * y.lo, below u^2 of it, is dropped).
template <class P, class B>
double_double_by<P, B> operator*(double_double_by<P, B> x,
                                 double_double_by<P, B> y) {
  const auto product = two_product<P>(x.hi, y.hi);
  return fast_two_sum<P>(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// Within 20u, with one division: the highs' quotient through y's
// reciprocal (within 2^-52 of x / y), then the remainder x - y * that
// through the same reciprocal. The remainder's first difference is exact
// (its terms lie within 2^-51 of each other), and each of its three
// roundings is within 2^-53 of a remainder below 2^-51 of x.
template <class P, class B>
double_double_by<P, B> operator/(double_double_by<P, B> x,
                                 double_double_by<P, B> y) {
  const B reciprocal = 1 / y.hi;
  const B first = x.hi * reciprocal;
  const auto product = two_product<P>(first, y.hi);
  const B remainder =
      (((x.hi - product.hi) - product.lo) + x.lo) - first * y.lo;
  return fast_two_sum<P>(first, remainder * reciprocal);
}

// The same quotient where y is a double, its low part zero: the terms of
// y.lo fall away, and with them two roundings.
template <class P, class B>
double_double_by<P, B> operator/(double_double_by<P, B> x, B y) {
  const B reciprocal = 1 / y;
  const B first = x.hi * reciprocal;
  const auto product = two_product<P>(first, y);
  const B remainder = ((x.hi - product.hi) - product.lo) + x.lo;
  return fast_two_sum<P>(first, remainder * reciprocal);
}

// And where x is a double.
template <class P, class B>
double_double_by<P, B> operator/(B x, double_double_by<P, B> y) {
  const B reciprocal = 1 / y.hi;
  const B first = x * reciprocal;
  const auto product = two_product<P>(first, y.hi);
  const B remainder = ((x - product.hi) - product.lo) - first * y.lo;
  return fast_two_sum<P>(first, remainder * reciprocal);
}

// Half of x, exactly.
template <class P, class B>
double_double_by<P, B> half(double_double_by<P, B> x) {
  return {x.hi / 2, x.lo / 2};
}

// Within 6u for x > 0: one Newton step from the rounded root s, whose
// error s - sqrt(x) of at most 2^-53 leaves 2^-107 after the step; the
// residual x - s^2 is formed within 4u of x, from s^2 exactly. Without a
// branch, so that it can be computed in vector lanes.
template <class P, class B>
double_double_by<P, B> sqrt(double_double_by<P, B> x) {
  const B root = std::sqrt(x.hi);
  const auto square = two_product<P>(root, root);
  const B residual = ((x.hi - square.hi) - square.lo) + x.lo;
  return fast_two_sum<P>(root, residual / (2 * root));
}

template <class P, class B>
bool operator==(double_double_by<P, B> x, double_double_by<P, B> y) {
  return x.hi == y.hi && x.lo == y.lo;
}
template <class P, class B>
bool operator<(double_double_by<P, B> x, double_double_by<P, B> y) {
  return x.hi < y.hi || (x.hi == y.hi && x.lo < y.lo);
}
