// The exact arithmetic on three coefficients taken from the fuzzer's
// bytes as text, read as the arguments are read: whatever they hold, a
// coefficient is refused or read exactly, and the roots of those read are
// the reference's forms (radical_reference.h), with its approximations.
#include "number_text/exact_reader.h"
#include "number_text/radical_writer.h"
#include "solving/radical_roots.h"
#include "support/radical_reference.h"

#include <cstdlib>
#include <string>

namespace {

using namespace radical_reference;

mpz_class to_mpz(const exact::integer &x) {
  static char text[exact::most_decimal_digits + 2];
  *exact::decimal_text(x, text) = '\0';
  const mpz_class value(text);
  return x.negative ? mpz_class(-value) : value;
}

mpq_class to_mpq(const exact::rational &x) {
  mpq_class value(to_mpz(x.numerator), to_mpz(x.denominator));
  value.canonicalize();
  return value;
}

void check(bool holds) {
  if (!holds)
    std::abort();
}

void check_form(const exact::root &got, const Form &expected) {
  check(to_mpz(got.p) == expected.p && to_mpz(got.q) == expected.q &&
        to_mpz(got.s) == expected.s &&
        (expected.q == 0 || to_mpz(got.r) == expected.r));
}

void check_approximation(const Form &x, int count) {
  exact::decimal digits;
  bool negative;
  const auto exact_integer = [](const mpz_class &value) {
    exact::integer n = exact::integer::zero();
    for (char digit : mpz_class(abs(value)).get_str())
      exact::multiply_add(n, 10, static_cast<unsigned>(digit - '0'));
    n.negative = value < 0 && !n.is_zero();
    return n;
  };
  exact::approximation(exact_integer(x.p), exact_integer(x.q),
                       exact_integer(x.r), exact_integer(x.s), count, negative,
                       digits);
  const auto [text, point] = rounded(x, count);
  check((negative ? "-" : "") + std::string(digits.text, digits.count) ==
            text &&
        digits.point == point);
}

} // namespace

// Three texts split at the first two zero bytes, each at most 60 bytes;
// the last byte of the input sets the digits of the approximations.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  std::string texts[3];
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? bytes.find('\0', at) : bytes.size();
    if (end == std::string::npos)
      return 0;
    texts[i] = bytes.substr(at, end - at);
    if (texts[i].size() > 60)
      return 0;
    at = end + 1;
  }
  exact::rational k[3];
  for (int i = 0; i < 3; ++i) {
    memory_text in{texts[i].data(), texts[i].data() + texts[i].size()};
    const reading outcome =
        exact::scan_number<grammar::decimal_or_hexadecimal>(in, k[i]);
    if (outcome != reading::number || in.peek() != no_byte)
      return 0;
    check(!k[i].denominator.is_zero() && !k[i].denominator.negative);
    // Numbers near the limits take the reference long; their sizes are
    // the reader's test's, and the dialogue's.
    if (k[i].numerator.bit_length() > 300 ||
        k[i].denominator.bit_length() > 300)
      return 0;
  }
  if (k[0].is_zero())
    return 0;
  exact::integer delta;
  exact::root x1, x2;
  const roots found = exact::solve(k[0], k[1], k[2], delta, x1, x2, true);
  const mpq_class a = to_mpq(k[0]), b = to_mpq(k[1]), c = to_mpq(k[2]);
  const Expected expected = reference(a, b, c);
  check(found == expected.found);
  check_form(x1, expected.x1);
  const bool complex = found == roots::complex_pair;
  check(solves(a, b, c, expected.x1, complex));
  if (found != roots::one) {
    check_form(x2, expected.x2);
    check(solves(a, b, c, expected.x2, complex));
  }
  const int count = size > 0 ? 1 + data[size - 1] % 40 : 6;
  const Form &x = expected.x1;
  if (!complex) {
    check_approximation(x, count);
  } else {
    check_approximation({x.p, 0, x.r, x.s}, count);
    check_approximation(x.r == 1 ? Form{abs(x.q), 0, 1, x.s}
                                 : Form{0, abs(x.q), x.r, x.s},
                        count);
  }
  return 0;
}
