// radical_roots: the roots of a*x^2 + b*x + c = 0 for coefficients taken
// exactly as typed, in radical form: (p + q*sqrt(r))/s, or with complex
// roots (p + q*i*sqrt(r))/s, in lowest terms, s > 0 and r free of square
// factors as far as they are searched for. A rational root has q = 0.
//
// The equation is first made one of integers A, B, C without a common
// factor; its discriminant D = B^2 - 4AC is exact, and |D| = f^2 * r gives
// the roots (-B -+ f*sqrt(r))/(2A). Sizes: a coefficient within the
// reader's limits is a fraction of two numbers below 2^7320 each, so A, B
// and C are below 2^22000 and D below 2^44000, and a nonzero root lies
// between 2^-22000 and 2^22000; the writer's approximations to 1000
// digits scale q^2 r, at most D, by at most 10^(2 * 7624) < 2^50660: all
// below 2^96000, the integer's capacity.
#pragma once

#include "arithmetic/exact_integer.h"
#include "arithmetic/exact_numbers.h"
#include "solving/roots.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace exact {

// A divisor and, for an odd one, its inverse modulo 2^32, for divides().
struct trial_divisor {
  std::uint32_t value, inverse;
};

constexpr trial_divisor with_inverse(std::uint32_t value) {
  // (3 * value) xor 2 is right to 5 bits; each step doubles them.
  std::uint32_t inverse = 3 * value ^ 2;
  for (int step = 0; step < 3; ++step)
    inverse *= 2 - value * inverse;
  return {value, inverse};
}

// Whether the odd d divides m = limbs[0] + limbs[1] * 2^32 + ..., without
// a division: each limb less the carry, times d's inverse, gives a q whose
// q * d ends in that difference, and the carry becomes the high half of
// q * d, and 1 more where the difference borrowed. Then m = Q * d - carry *
// 2^(32 n) with Q below 2^(32 n) and the carry at most d, so d divides m
// exactly when it divides the last carry, and that carry cannot be d (Q * d
// would pass m): exactly when it is 0.
inline bool divides(trial_divisor d, const std::uint32_t *limbs, int count) {
  std::uint32_t carry = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t difference = limbs[i] - carry;
    const std::uint32_t borrow = limbs[i] < carry ? 1 : 0;
    const std::uint32_t q = difference * d.inverse;
    carry =
        static_cast<std::uint32_t>(std::uint64_t{q} * d.value >> 32) + borrow;
  }
  return carry == 0;
}

// The same for four divisors at once, their carries side by side over the
// limbs, so that a long number's chains of products overlap; bit k of the
// result for the k-th.
inline unsigned divides_each(const trial_divisor (&d)[4],
                             const std::uint32_t *limbs, int count) {
  std::uint32_t carry[4] = {};
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 4; ++k) {
      const std::uint32_t difference = limbs[i] - carry[k];
      const std::uint32_t borrow = limbs[i] < carry[k] ? 1 : 0;
      const std::uint32_t q = difference * d[k].inverse;
      carry[k] =
          static_cast<std::uint32_t>(std::uint64_t{q} * d[k].value >> 32) +
          borrow;
    }
  unsigned dividing = 0;
  for (int k = 0; k < 4; ++k)
    dividing |= carry[k] == 0 ? 1u << k : 0;
  return dividing;
}

inline bool divides(trial_divisor d, std::uint64_t m) {
  const std::uint32_t limbs[] = {static_cast<std::uint32_t>(m),
                                 static_cast<std::uint32_t>(m >> 32)};
  return divides(d, limbs, m >> 32 != 0 ? 2 : 1);
}

// The primes from 1000 to 10^6, found by a sieve of the odd numbers the
// first time they are needed: only a discriminant with a large factor
// left needs them. Each is kept as half its distance from the one before
// (below 128 there), so that the table stays in a fast cache.
struct prime_table {
  static constexpr int most = 78330;           // pi(10^6) - pi(1000)
  static constexpr std::uint32_t before = 997; // the prime before the first
  std::uint8_t half_gaps[most];
  std::uint32_t inverses[most];
  int count;
};

inline const prime_table &primes_from_1000() {
  static prime_table table;
  static std::uint8_t composite[1'000'000 / 16 + 1]; // bit n/2 for odd n
  if (table.count == 0) {
    constexpr std::uint32_t end = 1'000'000;
    const auto marked = [](std::uint32_t n) {
      return (composite[n / 16] >> (n / 2 % 8) & 1) != 0;
    };
    for (std::uint32_t n = 3; n * n < end; n += 2)
      if (!marked(n))
        for (std::uint32_t m = n * n; m < end; m += 2 * n)
          composite[m / 16] |= static_cast<std::uint8_t>(1 << (m / 2 % 8));
    std::uint32_t last = prime_table::before;
    for (std::uint32_t n = 1001; n < end; n += 2)
      if (!marked(n)) {
        QUADRATIC_WITHIN_CAPACITY(table.count < prime_table::most &&
                                  n - last < 256);
        table.inverses[table.count] = with_inverse(n).inverse;
        table.half_gaps[table.count++] =
            static_cast<std::uint8_t>((n - last) / 2);
        last = n;
      }
  }
  return table;
}

// The primes below 1000 with their inverses, made by the compiler; 2 has
// no inverse, and is divided out by its own test.
struct small_prime_table {
  static constexpr int count = 168; // pi(1000)
  trial_divisor primes[count];
  constexpr small_prime_table() : primes{} {
    int found = 0;
    for (std::uint32_t n = 2; n < 1000; ++n) {
      bool prime = true;
      for (std::uint32_t d = 2; d * d <= n; ++d)
        prime = prime && n % d != 0;
      if (prime)
        primes[found++] = n == 2 ? trial_divisor{2, 0} : with_inverse(n);
    }
  }
};
inline constexpr small_prime_table primes_below_1000{};

// Calls try_divisor with each prime below 1000 in order while it returns
// true; returns whether it always did.
template <class Try> bool each_small_prime(Try try_divisor) {
  for (const trial_divisor &prime : primes_below_1000.primes)
    if (!try_divisor(prime))
      return false;
  return true;
}

// floor(sqrt(m)): the double's root is near, and moved onto it.
inline std::uint64_t square_root(std::uint64_t m) {
  constexpr std::uint64_t largest = 0xffffffff; // the root of any m < 2^64
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(m)));
  if (root > largest)
    root = largest;
  while (root * root > m)
    --root;
  while (root < largest && (root + 1) * (root + 1) <= m)
    ++root;
  return root;
}

// m = f^2 * r for 0 < m < 2^64 whose prime factors below `from` are out:
// every square of a prime below 10^6, by trial division. Once the
// divisors pass the cube root of what is left, that has at most two prime
// factors, so it is either a square or free of them: below 10^18, r is
// always free of square factors.
inline void take_out_squares(std::uint64_t m, std::uint32_t from,
                             std::uint64_t &f, std::uint64_t &r) {
  f = 1;
  r = 1;
  // false once the divisor's cube passes what is left (10^18 < 2^64).
  const auto divide_out = [&](trial_divisor divisor) {
    const std::uint32_t d = divisor.value;
    if (d < from)
      return true;
    if (std::uint64_t{d} * d * d > m)
      return false;
    int count = 0;
    for (; d == 2 ? m % 2 == 0 : divides(divisor, m); m /= d)
      ++count;
    for (int i = 0; i < count / 2; ++i)
      f *= d;
    if (count % 2 != 0)
      r *= d;
    return true;
  };
  if (each_small_prime(divide_out)) {
    const prime_table &table = primes_from_1000();
    std::uint32_t prime = prime_table::before;
    for (int i = 0; i < table.count; ++i) {
      prime += 2 * std::uint32_t{table.half_gaps[i]};
      if (!divide_out({prime, table.inverses[i]}))
        break;
    }
  }
  const std::uint64_t root = square_root(m);
  if (root * root == m)
    f *= root;
  else
    r *= m;
}

// The same for any n > 0: in the exact integers while more than 64 bits
// are left (and the cube of a divisor below 10^6 cannot pass them), then
// in 64-bit arithmetic from the divisor reached.
inline void take_out_squares(const integer &n, integer &f, integer &r) {
  f = integer::of(1);
  r = integer::of(1);
  integer left = n;
  const auto wide = [&] { return left.size > 2; };
  const auto divide_out = [&](trial_divisor divisor) {
    const std::uint32_t d = divisor.value;
    int count = 0;
    for (; d == 2 ? left.is_even() : divides(divisor, left.limbs, left.size);
         divide_small(left, d))
      ++count;
    for (int i = 0; i < count / 2; ++i)
      multiply_add(f, d);
    if (count % 2 != 0)
      multiply_add(r, d);
  };
  const auto in_64_bits = [&](std::uint32_t from) {
    std::uint64_t square_part, rest;
    take_out_squares(left.low_64_bits(), from, square_part, rest);
    f = f * integer::of_magnitude(square_part);
    r = r * integer::of_magnitude(rest);
  };
  std::uint32_t reached = 0;
  const bool past_small = each_small_prime([&](trial_divisor divisor) {
    reached = divisor.value;
    if (!wide())
      return false;
    divide_out(divisor);
    return true;
  });
  if (!past_small)
    return in_64_bits(reached);
  // The primes four at a time, then the last few one by one.
  const prime_table &table = primes_from_1000();
  std::uint32_t prime = prime_table::before;
  const auto next = [&](int i) -> trial_divisor {
    prime += 2 * std::uint32_t{table.half_gaps[i]};
    return {prime, table.inverses[i]};
  };
  int i = 0;
  for (; i + 4 <= table.count; i += 4) {
    const trial_divisor four[] = {next(i), next(i + 1), next(i + 2),
                                  next(i + 3)};
    if (!wide())
      return in_64_bits(four[0].value);
    const unsigned dividing = divides_each(four, left.limbs, left.size);
    for (int k = 0; k < 4; ++k)
      if ((dividing >> k & 1) != 0)
        divide_out(four[k]);
  }
  for (; i < table.count; ++i) {
    const trial_divisor divisor = next(i);
    if (!wide())
      return in_64_bits(divisor.value);
    divide_out(divisor);
  }
  if (!wide())
    return in_64_bits(1'000'000);
  const integer root = square_root(left);
  if (root * root == left)
    f = f * root;
  else
    r = r * left;
}

// (p + q*sqrt(r)) / s in lowest terms with s > 0; a rational value where
// r is 1 and it is real.
inline root lowest_terms(integer p, integer q, const integer &r, integer s,
                         bool complex) {
  if (!complex && r.is_one()) {
    p = p + q;
    q = integer::zero();
  }
  if (s.negative) {
    p = -p;
    q = -q;
    s = -s;
  }
  const integer common = gcd(gcd(p, q), s);
  return {exact_quotient(p, common), exact_quotient(q, common), r,
          exact_quotient(s, common)};
}

// The same in 64 bits, for the parts that solve_in_64_bits() gives it,
// set in place.
inline void set_lowest_terms(root &x, std::int64_t p, std::int64_t q,
                             std::uint64_t r, std::int64_t s, bool complex) {
  if (!complex && r == 1) {
    p += q;
    q = 0;
  }
  if (s < 0) {
    p = -p;
    q = -q;
    s = -s;
  }
  const std::int64_t common = std::gcd(std::gcd(p, q), s);
  x.p.set(p / common);
  x.q.set(q / common);
  x.r.set_magnitude(r);
  x.s.set(s / common);
}

// The equations that people mostly type, solved as solve() below solves
// them, in 64-bit arithmetic: where every numerator and denominator is
// below 2^20, the integer equation's coefficients are below 2^60; where
// they are below 2^30 once their common factor is out, the discriminant
// is below 2^63 and the parts of the roots below 2^33. False, with
// nothing set, for any other equation.
inline bool solve_in_64_bits(const rational &a, const rational &b,
                             const rational &c, integer &discriminant, root &x1,
                             root &x2, bool complex, roots &found) {
  constexpr std::uint32_t part_limit = 1u << 20;
  constexpr std::int64_t coefficient_limit = std::int64_t{1} << 30;
  const auto small = [&](const integer &x, std::int64_t &value) {
    if (x.size > 1 || (x.size == 1 && x.limbs[0] >= part_limit))
      return false;
    value = x.size == 0  ? 0
            : x.negative ? -std::int64_t{x.limbs[0]}
                         : x.limbs[0];
    return true;
  };
  std::int64_t na, da, nb, db, nc, dc;
  if (!small(a.numerator, na) || !small(a.denominator, da) ||
      !small(b.numerator, nb) || !small(b.denominator, db) ||
      !small(c.numerator, nc) || !small(c.denominator, dc))
    return false;
  std::int64_t A = na * db * dc, B = nb * da * dc, C = nc * da * db;
  const std::int64_t common = std::gcd(std::gcd(A, B), C);
  A /= common;
  B /= common;
  C /= common;
  const auto within = [&](std::int64_t x) {
    return -coefficient_limit < x && x < coefficient_limit;
  };
  if (!within(A) || !within(B) || !within(C))
    return false;
  const std::int64_t D = B * B - 4 * A * C;
  discriminant.set(D);
  if (D == 0) {
    set_lowest_terms(x1, -B, 0, 1, 2 * A, false);
    found = roots::one;
    return true;
  }
  if (D < 0 && !complex) {
    found = roots::none;
    return true;
  }
  std::uint64_t f, r;
  take_out_squares(static_cast<std::uint64_t>(D < 0 ? -D : D), 2, f, r);
  const bool imaginary = D < 0;
  const auto q = static_cast<std::int64_t>(f);
  set_lowest_terms(x1, -B, -q, r, 2 * A, imaginary);
  set_lowest_terms(x2, -B, q, r, 2 * A, imaginary);
  found = imaginary ? roots::complex_pair : roots::two;
  return true;
}

// The roots, as the other arithmetics give them (roots.h): x1 with the
// root of the discriminant subtracted, x2 with it added; with `complex`
// and a negative discriminant, the complex ones.
inline roots solve(const rational &a, const rational &b, const rational &c,
                   integer &discriminant, root &x1, root &x2, bool complex) {
  roots found;
  if (solve_in_64_bits(a, b, c, discriminant, x1, x2, complex, found))
    return found;
  integer A = a.numerator * b.denominator * c.denominator;
  integer B = b.numerator * a.denominator * c.denominator;
  integer C = c.numerator * a.denominator * b.denominator;
  const integer common = gcd(gcd(A, B), C);
  A = exact_quotient(A, common);
  B = exact_quotient(B, common);
  C = exact_quotient(C, common);
  discriminant = B * B - integer::of(4) * A * C;
  const integer two_a = A + A;
  if (discriminant.is_zero()) {
    x1 = lowest_terms(-B, integer::zero(), integer::of(1), two_a, false);
    return roots::one;
  }
  if (discriminant.negative && !complex)
    return roots::none;
  integer f, r;
  take_out_squares(magnitude(discriminant), f, r);
  const bool imaginary = discriminant.negative;
  x1 = lowest_terms(-B, -f, r, two_a, imaginary);
  x2 = lowest_terms(-B, f, r, two_a, imaginary);
  return imaginary ? roots::complex_pair : roots::two;
}

} // namespace exact
