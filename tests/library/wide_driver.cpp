// wide_driver: the library's binary128 roots of the equations on standard
// input, for a test that checks another processor's roots against an
// exact reference computed natively. Its argument names the functions: q
// the binary128 ones (quadratic_rootsf128 and its kin), l the long double
// ones where long double is binary128; it exits with 77 where the
// functions named are not binary128's. Each line is r or c (the real or
// the complex form) and the three coefficients' stored bits as 32
// hexadecimal digits, the sign's first; it writes each equation's return
// and roots' bits from a call for it, then from the array functions over
// all of them.
#include "quadratic.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

template <class Quad> Quad from_bits(std::uint64_t high, std::uint64_t low) {
  static_assert(sizeof(Quad) == 16, "binary128 in 16 bytes");
  const bool big_endian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
  const std::uint64_t words[2] = {big_endian ? high : low,
                                  big_endian ? low : high};
  Quad value;
  std::memcpy(&value, words, sizeof words);
  return value;
}

template <class Quad> void print_bits(Quad value) {
  std::uint64_t words[2];
  const bool big_endian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
  std::memcpy(words, &value, sizeof words);
  std::printf(" %016llx%016llx",
              static_cast<unsigned long long>(words[big_endian ? 0 : 1]),
              static_cast<unsigned long long>(words[big_endian ? 1 : 0]));
}

template <class Quad> struct functions {
  int (*roots)(Quad, Quad, Quad, Quad *, Quad *);
  int (*complex_roots)(Quad, Quad, Quad, Quad *, Quad *);
  void (*roots_array)(std::size_t, const Quad *, const Quad *, const Quad *,
                      int *, Quad *, Quad *);
  void (*complex_roots_array)(std::size_t, const Quad *, const Quad *,
                              const Quad *, int *, Quad *, Quad *);
};

template <class Quad> int drive(const functions<Quad> &f) {
  std::vector<char> form;
  std::vector<Quad> a, b, c;
  char line[256];
  while (std::fgets(line, sizeof line, stdin)) {
    char kind;
    unsigned long long w[6];
    if (std::sscanf(line, "%c %16llx%16llx %16llx%16llx %16llx%16llx", &kind,
                    &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]) != 7)
      return 2;
    form.push_back(kind);
    a.push_back(from_bits<Quad>(w[0], w[1]));
    b.push_back(from_bits<Quad>(w[2], w[3]));
    c.push_back(from_bits<Quad>(w[4], w[5]));
  }
  const std::size_t n = form.size();
  for (std::size_t i = 0; i < n; ++i) {
    Quad x1, x2;
    std::printf("%d", (form[i] == 'c' ? f.complex_roots
                                      : f.roots)(a[i], b[i], c[i], &x1, &x2));
    print_bits(x1);
    print_bits(x2);
    std::printf("\n");
  }
  // Every equation in both forms' arrays, each shown in its own form.
  std::vector<int> real_count(n + 1), complex_count(n + 1);
  std::vector<Quad> real_x1(n + 1), real_x2(n + 1), complex_x1(n + 1),
      complex_x2(n + 1);
  f.roots_array(n, a.data(), b.data(), c.data(), real_count.data(),
                real_x1.data(), real_x2.data());
  f.complex_roots_array(n, a.data(), b.data(), c.data(), complex_count.data(),
                        complex_x1.data(), complex_x2.data());
  for (std::size_t i = 0; i < n; ++i) {
    const bool complex = form[i] == 'c';
    std::printf("%d", complex ? complex_count[i] : real_count[i]);
    print_bits(complex ? complex_x1[i] : real_x1[i]);
    print_bits(complex ? complex_x2[i] : real_x2[i]);
    std::printf("\n");
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2)
    return 2;
#if QUADRATIC_HAS_FLOAT128
  if (std::strcmp(argv[1], "q") == 0)
    return drive(functions<quadratic_float128>{
        quadratic_rootsf128, quadratic_complex_rootsf128,
        quadratic_rootsf128_array, quadratic_complex_rootsf128_array});
#endif
#if LDBL_MANT_DIG == 113
  if (std::strcmp(argv[1], "l") == 0)
    return drive(functions<long double>{
        quadratic_rootsl, quadratic_complex_rootsl, quadratic_rootsl_array,
        quadratic_complex_rootsl_array});
#endif
  return 77;
}
