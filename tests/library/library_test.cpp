// The library's interface: the edge cases, its roots against the
// program's --accurate on generated equations, the array functions
// against a call for each equation, the same bits in every floating-point
// environment the caller may have set with that environment left as it
// was, many threads at once, and the C++ face.

#include "quadratic.hpp"
#include "support/child_process.h"
#include "support/equation_kinds.h"
#include "support/formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using equation_kinds::Coefficients;
using equation_kinds::Generator;
using equation_kinds::kinds;

// The bytes a value is stored in (an x87 long double's ten, not its
// padding), as one or two integers.
template <class Float> auto bits_of(Float value) {
  // Integers tell +0 from -0 and let a NaN equal itself, neither of which == on the floating-point
  // values would do.
  if constexpr (sizeof(Float) <= 8) {
    std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t> bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  } else {
    // Both words start at zero because the copy below fills only ten of the sixteen bytes for the
    // x87 format. The six left over then compare equal whatever the padding held.
    std::uint64_t words[2] = {0, 0};
    std::memcpy(words, &value, LDBL_MANT_DIG == 64 ? 10 : 16);
    return std::make_pair(words[0], words[1]);
  }
}

// A value for a message: binary128's shown as a long double.
template <class Float> auto shown(Float x) {
  if constexpr (sizeof(Float) <= 8)
    return x;
  else
    return static_cast<long double>(x);
}

// One call of the C interface and what it gave.
template <class Float> struct Solution {
  int found;
  Float x1, x2;
};

template <class Float>
Solution<Float> solve(const Coefficients<Float> &k, bool complex) {
  Solution<Float> s;
  using c = quadratic::c_functions<Float>;
  // c_functions picks the C function for the format, so one template serves all the formats tested
  // here.
  s.found = complex ? c::complex_roots(k.a, k.b, k.c, &s.x1, &s.x2)
                    : c::roots(k.a, k.b, k.c, &s.x1, &s.x2);
  return s;
}

// One call of an array function for every equation of `all`; with
// `over_coefficients`, the roots written over the arrays of a and c.
template <class Float>
std::vector<Solution<Float>>
solve_array(const std::vector<Coefficients<Float>> &all, bool complex,
            bool over_coefficients = false) {
  const std::size_t n = all.size();
  // One element more: no pointer may be NULL, not even for no equations.
  std::vector<Float> a(n + 1), b(n + 1), c(n + 1), x1(n + 1), x2(n + 1);
  // The coefficients arrive as one struct for each equation, while the array functions take a
  // separate array for each coefficient.
  for (std::size_t i = 0; i < n; ++i) {
    a[i] = all[i].a;
    b[i] = all[i].b;
    c[i] = all[i].c;
  }
  std::vector<int> count(n + 1);
  // With over_coefficients the outputs alias the inputs: x1 lands on a and x2 on c. That gives
  // right roots only if the library has read an element's coefficients before it writes that
  // element's roots. The array of b is never an output.
  Float *first = over_coefficients ? a.data() : x1.data();
  Float *second = over_coefficients ? c.data() : x2.data();
  using functions = quadratic::c_functions<Float>;
  if (complex)
    functions::complex_roots(n, a.data(), b.data(), c.data(), count.data(),
                             first, second);
  else
    functions::roots(n, a.data(), b.data(), c.data(), count.data(), first,
                     second);
  // The results are read through first and second, so the same loop serves both layouts. They must
  // be copied out here, as the arrays go away with this call.
  std::vector<Solution<Float>> solutions;
  for (std::size_t i = 0; i < n; ++i)
    solutions.push_back({count[i], first[i], second[i]});
  return solutions;
}

// The comparison is by bits, stricter than ==: a root of -0 where +0 is expected fails, and a NaN
// passes only with the same sign and payload as the expected one. While the two agree it does no
// floating-point arithmetic, which matters where it runs inside a changed environment.
template <class Float>
testing::AssertionResult same(const Solution<Float> &got,
                              const Solution<Float> &expected) {
  if (got.found == expected.found && bits_of(got.x1) == bits_of(expected.x1) &&
      bits_of(got.x2) == bits_of(expected.x2))
    return testing::AssertionSuccess();
  // Hexadecimal digits show a difference in the last bit that the default decimal output would
  // round away.
  return testing::AssertionFailure()
         << std::hexfloat << "got " << got.found << ", " << shown(got.x1)
         << ", " << shown(got.x2) << "; expected " << expected.found << ", "
         << shown(expected.x1) << ", " << shown(expected.x2);
}

// As an expected root this is one exact bit pattern, because same() does not accept just any NaN.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// This is 2^-1074. As a with b = -1 and c = 0 it puts a root at 2^1074, beyond the largest double,
// which is just under 2^1024; the expected root is therefore infinity.
constexpr double least = std::numeric_limits<double>::denorm_min();
// Squaring this overflows, yet with a = b = most and c = -most the equation is x^2 + x - 1 = 0
// after division by most. Its roots, about -1.618 and 0.618, are ordinary numbers that a plain b^2
// - 4ac could not reach.
constexpr double most = std::numeric_limits<double>::max();

// A row of the tables below: the coefficients, which form to call, and the return and roots it
// must give bit for bit. `what` is the name shown when the row fails.
template <class Float> struct EdgeCase {
  const char *what;
  Float a, b, c;
  bool complex;
  Solution<Float> expected;
};

// Every expected root is exact, or (the last rows) the shortest digits
// of the correctly rounded value, which read back to it.
const EdgeCase<double> double_edge_cases[] = {
    {"a = 0", 0, 1, 1, false, {QUADRATIC_NOT_QUADRATIC, nan, nan}},
    {"a = -0", -0.0, 1, 1, true, {QUADRATIC_NOT_QUADRATIC, nan, nan}},
    {"a NaN", nan, 1, 1, false, {QUADRATIC_NOT_FINITE, nan, nan}},
    {"b infinite", 1, inf, 1, false, {QUADRATIC_NOT_FINITE, nan, nan}},
    {"c -infinite", 1, 1, -inf, true, {QUADRATIC_NOT_FINITE, nan, nan}},
    {"a = 0 and b NaN", 0, nan, 1, false, {QUADRATIC_NOT_FINITE, nan, nan}},
    {"two roots", 1, -3, 2, false, {2, 1, 2}},
    {"a < 0: still x1 <= x2", -1, 3, -2, false, {2, 1, 2}},
    {"a double root", 1, -2, 1, false, {1, 1, 1}},
    {"no real root", 1, 0, 1, false, {0, nan, nan}},
    {"b = 0", 1, 0, -4, false, {2, -2, 2}},
    {"c = 0: the zero root is +0", 2, 5, 0, false, {2, -2.5, 0}},
    {"c = -0", -1, 1, -0.0, false, {2, 0, 1}},
    {"b = c = -0", 1, -0.0, -0.0, false, {1, 0, 0}},
    {"a subnormal b", 1, -0x1p-1073, 0, false, {2, 0, 0x1p-1073}},
    {"a subnormal double root",
     1,
     -0x1p-536,
     0x1p-1074,
     false,
     {1, 0x1p-537, 0x1p-537}},
    {"subnormal a and c", least, 0, -least, false, {2, -1, 1}},
    {"a root beyond the format", least, -1, 0, false, {2, 0, inf}},
    {"a root beyond it, negative", -least, -1, 0, false, {2, -inf, 0}},
    {"the largest coefficients",
     most,
     most,
     -most,
     false,
     {2, -1.618033988749895, 0.6180339887498949}},
    {"complex", 1, 2, 5, true, {QUADRATIC_COMPLEX, -1, 2}},
    {"complex, a < 0: the magnitude positive",
     -1,
     2,
     -5,
     true,
     {QUADRATIC_COMPLEX, 1, 2}},
    {"complex, a zero real part is +0",
     -1,
     0,
     -1,
     true,
     {QUADRATIC_COMPLEX, 0, 1}},
    {"complex form, real roots", 1, -3, 2, true, {2, 1, 2}},
    {"complex form, a double root", 1, -2, 1, true, {1, 1, 1}},
};

constexpr float nanf = std::numeric_limits<float>::quiet_NaN();
// The float table needs its own value, 2^-149, since double's 2^-1074 would become 0 as a float
// and make a row with it no quadratic equation. With b = -1 and c = 0 the root 2^149 is beyond
// float's range.
constexpr float leastf = std::numeric_limits<float>::denorm_min();

// In the last row b^2 is 4 + 2^-20 + 2^-44 and 4ac is 4 + 2^-20, so the discriminant is 2^-44.
// Float arithmetic would round that last term of b^2 away, find 0 and report a double root instead
// of 1 and 1 + 2^-22.
const EdgeCase<float> float_edge_cases[] = {
    {"a = -0", -0.0f, 1, 1, false, {QUADRATIC_NOT_QUADRATIC, nanf, nanf}},
    {"c NaN", 1, 1, nanf, true, {QUADRATIC_NOT_FINITE, nanf, nanf}},
    {"two roots", 1, -3, 2, false, {2, 1, 2}},
    {"no real root", 1, 0, 1, false, {0, nanf, nanf}},
    {"a root beyond the format",
     leastf,
     -1,
     0,
     false,
     {2, 0, std::numeric_limits<float>::infinity()}},
    {"subnormal a and c", leastf, 0, -leastf, false, {2, -1, 1}},
    {"complex, a < 0", -1, 2, -5, true, {QUADRATIC_COMPLEX, 1, 2}},
    {"roots two units apart",
     1,
     -(2 + 0x1p-22f),
     1 + 0x1p-22f,
     false,
     {2, 1, 1 + 0x1p-22f}},
};

// Only float has a table of its own; any other format gets the double rows, so a further format in
// the suite would need a branch here.
template <class Float> const auto &edge_cases() {
  if constexpr (std::is_same_v<Float, float>)
    return float_edge_cases;
  else
    return double_edge_cases;
}

template <class Float> class LibraryIn : public testing::Test {};
TYPED_TEST_SUITE(LibraryIn, formats::Both, formats::Name);

TYPED_TEST(LibraryIn, EdgeCases) {
  for (const EdgeCase<TypeParam> &e : edge_cases<TypeParam>()) {
    // All rows share one expectation below, so the trace is what tells which row failed.
    SCOPED_TRACE(e.what);
    EXPECT_TRUE(same(solve(Coefficients<TypeParam>{e.a, e.b, e.c}, e.complex),
                     e.expected));
  }
}

// Besides values, this test holds the wrapper to its result types. The static_asserts stop the
// build, not the run, if an overload deduces another format.
TEST(Library, CppFace) {
  const auto two = quadratic::solve(1.0, -3.0, 2.0);
  EXPECT_EQ(two.found, quadratic::kind::two_roots);
  EXPECT_EQ(two.x1, 1.0);
  EXPECT_EQ(two.x2, 2.0);
  const auto pair = quadratic::solve_complex(1.0f, 2.0f, 5.0f);
  // Float arguments must give float roots: a promotion to double would round the roots to another
  // precision.
  static_assert(std::is_same_v<decltype(pair.x1), float>);
  EXPECT_EQ(pair.found, quadratic::kind::complex_pair);
  EXPECT_EQ(pair.x1, -1.0f);
  EXPECT_EQ(pair.x2, 2.0f);
  EXPECT_EQ(quadratic::solve(1.0f, 0.0f, 1.0f).found,
            quadratic::kind::no_real_root);
  EXPECT_EQ(quadratic::solve(0.0, 1.0, 1.0).found,
            quadratic::kind::not_quadratic);
  EXPECT_EQ(quadratic::solve_complex(1.0, 2.0, 1.0).found,
            quadratic::kind::double_root);
  // Integers as doubles, mixed types in their common type.
  const auto whole = quadratic::solve(1, -3, 2);
  static_assert(std::is_same_v<decltype(whole.x1), double>);
  EXPECT_EQ(whole.found, quadratic::kind::two_roots);
  EXPECT_EQ(whole.x1, 1.0);
  EXPECT_EQ(whole.x2, 2.0);
  // An integer argument counts as a double, so one float among integers gives double roots. Only
  // three floats, as in the next assertion, stay in float.
  static_assert(
      std::is_same_v<decltype(quadratic::solve(1.0f, 2, 1).x1), double>);
  static_assert(
      std::is_same_v<decltype(quadratic::solve(1.0f, 2.0f, 1.0f).x1), float>);
#if QUADRATIC_HAS_LONG_DOUBLE
  // Three different types meet here, long double, int and double, and the widest decides the
  // format of the roots.
  const auto wide = quadratic::solve_complex(1.0L, 2, 5.0);
  static_assert(std::is_same_v<decltype(wide.x1), long double>);
  EXPECT_EQ(wide.found, quadratic::kind::complex_pair);
  EXPECT_EQ(wide.x1, -1.0L);
  EXPECT_EQ(wide.x2, 2.0L);
#endif
#if QUADRATIC_HAS_FLOAT128 && QUADRATIC_TEST_BINARY128
  // The equation is 2x^2 - 8 = 0, with roots -2 and 2. The roots are compared before gtest
  // receives them, so it gets a bool and never has to print a binary128 value.
  const auto quad = quadratic::solve(quadratic_float128{2}, 0, -8);
  static_assert(std::is_same_v<decltype(quad.x1), quadratic_float128>);
  EXPECT_EQ(quad.found, quadratic::kind::two_roots);
  EXPECT_TRUE(quad.x1 == -2 && quad.x2 == 2);
#endif
  // The built library and the header are each held to the same macro, so a version changed in one
  // place only fails.
  EXPECT_STREQ(quadratic::version(), QUADRATIC_VERSION);
  EXPECT_STREQ(quadratic::header_version, QUADRATIC_VERSION);
}

// Generated equations of every kind, `count` of each.
template <class Float> std::vector<Coefficients<Float>> equations(int count) {
  // One generator serves all the kinds in turn, and the equations come out grouped by kind,
  // `count` in a row. Callers that want the kinds side by side have to shuffle them, as mixed()
  // does.
  Generator<Float> generator;
  std::vector<Coefficients<Float>> all;
  for (const auto &kind : kinds<Float>())
    for (int i = 0; i < count; ++i)
      all.push_back(kind.second(generator));
  return all;
}

// The roots as the program's --accurate --hex line writes them, ordered
// as the library orders them.
template <class Float> Solution<Float> from_program_line(const std::string &l) {
  const Float nan_value = std::numeric_limits<Float>::quiet_NaN();
  const auto number = [](const std::string &text, std::size_t from) {
    // strtod reads hexadecimal floats, skips leading blanks and stops at the first character that
    // cannot belong to the number. The rest of the line therefore needs no cutting off.
    return static_cast<Float>(std::strtod(text.c_str() + from, nullptr));
  };
  // The program's messages are matched whole, so a change in their wording sends the line on to
  // the branches that expect numbers.
  if (l == "a jest rowne 0. to nie jest rownanie kwadratowe.")
    return {QUADRATIC_NOT_QUADRATIC, nan_value, nan_value};
  if (l == "brak rozwiazan")
    return {0, nan_value, nan_value};
  // rfind with position 0 looks at the start of the line only. A line that begins with "x1 = "
  // does not match, and the one number of a match becomes both roots, as the library gives a
  // double root.
  if (l.rfind("x = ", 0) == 0)
    return {1, number(l, 4), number(l, 4)};
  // The text searched for is 8 characters long, hence the second + 8 below; the 5 used for the
  // first root is the length of "x1 = ".
  const std::size_t second = l.find(" v x2 = ");
  if (l.back() == 'i') { // x1 = R -+ Ii v x2 = R +- Ii
    // The blank after R is found first. In "x1 = 1 -+ 2i v x2 = 1 +- 2i" it is at 6, so reading
    // starts at 9, the blank before the 2; strtod skips it and stops at the i.
    const std::size_t sign = l.find(' ', 5);
    return {QUADRATIC_COMPLEX, number(l, 5), number(l, sign + 3)};
  }
  Float x1 = number(l, 5), x2 = number(l, second + 8);
  // The library promises x1 <= x2, while the program's line may name its roots in the other order.
  if (x2 < x1)
    std::swap(x1, x2);
  return {2, x1, x2};
}

// Sends all the equations through one run of the program and compares its lines, in order, with a
// library call for each. The text passes through double both ways, so this works for float and
// double but would lose digits of a wider format.
template <class Float> void expect_the_programs_roots(bool complex) {
  // Fewer under emulation, every kind still.
  const int count = std::getenv("QUADRATIC_TEST_EMULATED") ? 300 : 3000;
  const std::vector<Coefficients<Float>> all = equations<Float>(count);
  std::string batch;
  char line[128];
  for (const auto &k : all) {
    // %a writes the stored value exactly, and a float widens to double without loss, so the
    // program reads the very coefficients the library is given. A number takes at most some 24
    // characters, so three fit in the buffer with room to spare.
    std::snprintf(line, sizeof line, "%a %a %a\n", static_cast<double>(k.a),
                  static_cast<double>(k.b), static_cast<double>(k.c));
    batch += line;
  }
  std::vector<std::string> arguments = {"--accurate", "--hex", "--batch"};
  // The program has to be told to work in double, while the float run passes no format option.
  if (std::is_same_v<Float, double>)
    arguments.push_back("--double");
  if (complex)
    arguments.push_back("--complex");
  const Outcome run = run_quadratic(batch, {}, Stdout::captured, arguments);
  // An assertion that ends the function, since without a successful run there are no lines to
  // compare.
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string out = from_native_line_ends(run.out);
  // `from` is where the next unread line starts. The output has no equation numbers, so the n-th
  // line is matched with the n-th equation by order alone.
  std::size_t from = 0;
  for (const auto &k : all) {
    const std::size_t end = out.find('\n', from);
    // Going on without a line end would set `from` to npos + 1, which wraps to 0, and the loop
    // would read the output again from its start.
    ASSERT_NE(end, std::string::npos);
    const std::string program_line = out.substr(from, end - from);
    from = end + 1;
    Solution<Float> got = solve(k, complex);
    // The program writes a zero real part as 0, of either sign; the
    // library keeps the sign of a real part that rounds to zero.
    if (got.found == QUADRATIC_COMPLEX && got.x1 == 0)
      got.x1 = 0;
    EXPECT_TRUE(same(got, from_program_line<Float>(program_line)))
        << std::hexfloat << k.a << " " << k.b << " " << k.c << ": "
        << program_line;
  }
  // Catches output beyond the last equation's line, which the loop would never look at.
  EXPECT_EQ(from, out.size());
}

TEST(Library, RootsAreTheProgramsAccurateRoots) {
  expect_the_programs_roots<float>(false);
  expect_the_programs_roots<float>(true);
  expect_the_programs_roots<double>(false);
  expect_the_programs_roots<double>(true);
}

// Generated equations of every kind and the edge cases, shuffled so that
// every block of the vector lanes mixes them.
template <class Float> std::vector<Coefficients<Float>> mixed(int count) {
  std::vector<Coefficients<Float>> all = equations<Float>(count);
  // In float some of these rows turn into other equations: least, for one, becomes 0. That does no
  // harm to the comparison, because callers take the expected roots from single calls and not from
  // the table.
  for (const EdgeCase<double> &e : double_edge_cases)
    all.push_back({static_cast<Float>(e.a), static_cast<Float>(e.b),
                   static_cast<Float>(e.c)});
  // The fixed seed repeats the same order from run to run with the same standard library, so a
  // failure at some position can be found again.
  std::shuffle(all.begin(), all.end(), std::mt19937_64{20261218});
  return all;
}

template <class Float>
void expect_arrays_as_each_call(int count, bool complex) {
  const std::vector<Coefficients<Float>> all = mixed<Float>(count);
  // The roots from single calls, in the order of `all`. Every array result below is compared with
  // these by index, so the two must stay in step.
  std::vector<Solution<Float>> expected;
  for (const auto &k : all)
    expected.push_back(solve(k, complex));
  // Whole blocks and a part of one, from every position of a block.
  for (std::size_t n :
       {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16},
        std::size_t{17}, std::size_t{40}, all.size()})
    for (std::size_t from : {0, 3}) {
      // Skips the whole vector taken from position 3, which would run past its end.
      if (from + n > all.size())
        continue;
      // Starting at 3 moves every equation to another place in its block: all[3] becomes element
      // 0. The lengths 15, 16 and 17 lie on either side of one block of 16, and 40 leaves half a
      // block over.
      const std::vector<Coefficients<Float>> part(all.begin() + from,
                                                  all.begin() + from + n);
      const std::vector<Solution<Float>> got = solve_array(part, complex);
      // Also covers n = 0, where the call must simply return and the loop below checks nothing.
      ASSERT_EQ(got.size(), n);
      for (std::size_t i = 0; i < n; ++i)
        ASSERT_TRUE(same(got[i], expected[from + i]))
            << std::hexfloat << shown(part[i].a) << " " << shown(part[i].b)
            << " " << shown(part[i].c) << " of " << n << " from " << from;
    }
  // The roots written over the coefficients' own arrays.
  const std::vector<Solution<Float>> over = solve_array(all, complex, true);
  for (std::size_t i = 0; i < all.size(); ++i)
    ASSERT_TRUE(same(over[i], expected[i]))
        << std::hexfloat << shown(all[i].a) << " " << shown(all[i].b) << " "
        << shown(all[i].c);
}

// The arrays' vector lanes and the single calls' exact path meet where a
// proposal cannot settle a root, among the generated equations, and at
// every edge case.
TEST(Library, ArraysGiveEachEquationTheRootsOfItsOwnCall) {
  const int count = std::getenv("QUADRATIC_TEST_EMULATED") ? 300 : 3000;
  for (bool complex : {false, true}) {
    expect_arrays_as_each_call<float>(count, complex);
    expect_arrays_as_each_call<double>(count, complex);
  }
}

// The wider formats' arrays: each equation alone, but through the same
// environment and the same outputs.
TEST(Library, WideArraysGiveEachEquationTheRootsOfItsOwnCall) {
  // A tenth of the equations of the narrower formats' test.
  const int count = std::getenv("QUADRATIC_TEST_EMULATED") ? 30 : 300;
  for (bool complex : {false, true}) {
#if QUADRATIC_HAS_LONG_DOUBLE
    expect_arrays_as_each_call<long double>(count, complex);
#endif
#if QUADRATIC_HAS_FLOAT128 && QUADRATIC_TEST_BINARY128
    expect_arrays_as_each_call<quadratic_float128>(count, complex);
#endif
  }
}

// The floating-point environment as a caller sees it: the rounding
// mode, the exception flags and, where the test knows them, the raw
// control registers.
struct Environment {
  // The rounding mode and flags come from the standard functions. The control words stay zero on
  // processors current_environment() has no code for, so there they compare equal and only the
  // portable part is checked.
  int rounding, flags;
  std::uint32_t controls[2] = {0, 0};
  bool operator==(const Environment &other) const {
    return rounding == other.rounding && flags == other.flags &&
           controls[0] == other.controls[0] && controls[1] == other.controls[1];
  }
};

Environment current_environment() {
  Environment e{std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT)};
#if defined(__x86_64__) || defined(__i386__)
  // The x87 control word also holds the precision and the exception masks, which fegetround and
  // fetestexcept do not report. A call that left the precision changed would go unnoticed without
  // it.
  std::uint16_t x87;
  asm volatile("fnstcw %0" : "=m"(x87));
  e.controls[0] = x87;
#ifdef __SSE_MATH__
  // MXCSR is the SSE unit's counterpart and includes the flush-to-zero and denormals-are-zero
  // bits. It is read only where the compiler does its arithmetic in SSE.
  asm volatile("stmxcsr %0" : "=m"(e.controls[1]));
#endif
#elif defined(__aarch64__)
  std::uint64_t fpcr, fpsr;
  // FPCR holds the modes, such as rounding and flush to zero, and FPSR the accumulated exception
  // flags. The low 32 bits of each are kept.
  asm volatile("mrs %0, fpcr" : "=r"(fpcr));
  asm volatile("mrs %0, fpsr" : "=r"(fpsr));
  e.controls[0] = static_cast<std::uint32_t>(fpcr);
  e.controls[1] = static_cast<std::uint32_t>(fpsr);
#endif
  return e;
}

// A setting a caller may have made, made on the default environment.
struct Setting {
  const char *what;
  // Changes the calling thread's environment and does not undo it; whoever runs it must restore
  // the environment afterwards.
  std::function<void()> make;
};

std::vector<Setting> settings() {
  std::vector<Setting> all = {
      {"rounding upward", [] { std::fesetround(FE_UPWARD); }},
      {"rounding downward", [] { std::fesetround(FE_DOWNWARD); }},
      {"rounding toward zero", [] { std::fesetround(FE_TOWARDZERO); }},
      {"every exception flag raised",
       [] { std::feraiseexcept(FE_ALL_EXCEPT); }},
  };
#if defined(__x86_64__) || defined(__i386__)
  // Returns a function that clears the bits of `clear` and then sets those of `set`, leaving the
  // rest of the word alone. From the x87 power-on word 0x037f, clearing 0x0300 and setting 0x0200
  // gives 0x027f, which is 53 bits with the exception masks as they were.
  const auto x87_control = [](std::uint16_t set, std::uint16_t clear) {
    return [=] {
      std::uint16_t control;
      asm volatile("fnstcw %0" : "=m"(control));
      control = static_cast<std::uint16_t>((control & ~clear) | set);
      asm volatile("fldcw %0" : : "m"(control));
    };
  };
  all.push_back({"x87 at 24 bits", x87_control(0x0000, 0x0300)});
  all.push_back({"x87 at 53 bits", x87_control(0x0200, 0x0300)});
  // std::fesetround would change both units. This changes the x87 unit only, so where SSE does the
  // arithmetic the two disagree on the rounding mode.
  all.push_back({"x87 rounding upward alone", x87_control(0x0800, 0x0c00)});
  // The capture has to be by copy: x87_control is a local of settings() and is gone by the time
  // the setting is made. The first call builds the function and the second pair of parentheses
  // runs it.
  all.push_back({"x87 at 53 bits, flags raised", [=] {
                   x87_control(0x0200, 0x0300)();
                   std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
                 }});
#ifdef __SSE_MATH__
  // Bits are only added here, never cleared, which is enough for switches that are off by default.
  const auto sse_control = [](std::uint32_t set) {
    return [=] {
      std::uint32_t control;
      asm volatile("stmxcsr %0" : "=m"(control));
      control |= set;
      asm volatile("ldmxcsr %0" : : "m"(control));
    };
  };
  all.push_back({"flush to zero", sse_control(0x8000)});
  all.push_back({"denormals are zero", sse_control(0x0040)});
  all.push_back({"both, rounding upward", [=] {
                   sse_control(0x8040)();
                   std::fesetround(FE_UPWARD);
                 }});
#endif
#ifdef __GLIBC__
  // A trap on any exception would end the test with SIGFPE.
  all.push_back(
      {"every exception trapped", [] { feenableexcept(FE_ALL_EXCEPT); }});
#endif
#elif defined(__aarch64__)
  all.push_back({"flush to zero", [] {
                   std::uint64_t fpcr;
                   asm volatile("mrs %0, fpcr" : "=r"(fpcr));
                   // Bit 24 of FPCR is the flush-to-zero switch; the other bits are written back
                   // as read.
                   fpcr |= 1u << 24;
                   asm volatile("msr fpcr, %0" : : "r"(fpcr));
                 }});
#endif
  return all;
}

// Two things must hold in each setting: the roots are those of the default environment, and the
// environment after every call is the one before it.
template <class Float>
void expect_every_environment_the_same(int count, bool complex) {
  const std::vector<Coefficients<Float>> all = equations<Float>(count);
  // Computed before any setting is made, so these are the roots of the environment the test
  // started in.
  std::vector<Solution<Float>> expected;
  for (const auto &k : all)
    expected.push_back(solve(k, complex));
  std::fenv_t untouched;
  // Saved once and put back after each setting, so that settings do not build on one another.
  std::fegetenv(&untouched);
  for (const Setting &setting : settings()) {
    SCOPED_TRACE(setting.what);
    // A flag already raised would hide a call that raises it, since flags stay set until cleared.
    // The setting is made after this, so the flags it raises itself remain.
    std::feclearexcept(FE_ALL_EXCEPT);
    setting.make();
    // Taken after the setting, so what the calls must preserve is the changed environment, not the
    // default one.
    const Environment before = current_environment();
    // first == all.size() stands for no difference found; any smaller value is the index of the
    // equation to show.
    std::size_t differing = 0, changed = 0, first = all.size();
    Solution<Float> first_got{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Solution<Float> got = solve(all[i], complex);
      // The count goes up only on a mismatch, as && stops before it otherwise, and the body runs
      // for the first mismatch alone.
      if (!same(got, expected[i]) && differing++ == 0) {
        first = i;
        first_got = got;
      }
      // The comparison adds 0 or 1. Nothing is reset between calls, so a flag left raised by one
      // call is counted again after those that follow; `changed` can exceed the number of calls at
      // fault.
      changed += !(current_environment() == before);
    }
    // And all of them in one call of the array function.
    const std::vector<Solution<Float>> in_one_call = solve_array(all, complex);
    changed += !(current_environment() == before);
    for (std::size_t i = 0; i < all.size(); ++i)
      if (!same(in_one_call[i], expected[i]) && differing++ == 0) {
        // The counter is shared with the loop of single calls, so an array result is kept for
        // display only if all of those agreed.
        first = i;
        first_got = in_one_call[i];
      }
    // Back to the default before anything is formatted.
    std::fesetenv(&untouched);
    EXPECT_EQ(changed, 0u) << "calls that changed the environment";
    EXPECT_EQ(differing, 0u) << "equations with other roots";
    // Compares the first mismatch once more, now in the restored environment, to get its message
    // with the coefficients. One example is shown for a setting; the counts above give the extent.
    if (first < all.size()) {
      EXPECT_TRUE(same(first_got, expected[first]))
          << std::hexfloat << shown(all[first].a) << " " << shown(all[first].b)
          << " " << shown(all[first].c);
    }
  }
}

TEST(Library, EveryEnvironmentGivesTheSameRoots) {
  const int count = std::getenv("QUADRATIC_TEST_EMULATED") ? 200 : 2000;
  expect_every_environment_the_same<float>(count, false);
  expect_every_environment_the_same<float>(count, true);
  expect_every_environment_the_same<double>(count, false);
  expect_every_environment_the_same<double>(count, true);
}

TEST(Library, EveryEnvironmentGivesTheSameWideRoots) {
  const int count = std::getenv("QUADRATIC_TEST_EMULATED") ? 20 : 200;
#if QUADRATIC_HAS_LONG_DOUBLE
  expect_every_environment_the_same<long double>(count, false);
  expect_every_environment_the_same<long double>(count, true);
#endif
#if QUADRATIC_HAS_FLOAT128 && QUADRATIC_TEST_BINARY128
  expect_every_environment_the_same<quadratic_float128>(count, false);
  expect_every_environment_the_same<quadratic_float128>(count, true);
#endif
}

TEST(Library, ThreadsAtOnceGetTheSameRoots) {
  // The equations and their roots are finished before any thread starts, and the threads only read
  // them, so they need no lock.
  const std::vector<Coefficients<float>> floats = equations<float>(1000);
  const std::vector<Coefficients<double>> doubles = equations<double>(1000);
  std::vector<Solution<float>> float_roots;
  std::vector<Solution<double>> double_roots;
  for (const auto &k : floats)
    float_roots.push_back(solve(k, true));
  for (const auto &k : doubles)
    double_roots.push_back(solve(k, true));
  std::vector<std::thread> threads;
  // One counter for each thread, so no two threads write the same element. The lambda takes t by
  // copy because the loop goes on changing it, and the vectors by reference because they outlive
  // the threads.
  std::vector<std::size_t> differing(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      // Half of them in a changed environment of their own.
      if (t % 2)
        std::fesetround(FE_UPWARD);
      // Each thread goes through both formats three times, float and double in turn, so calls of
      // different formats can overlap between threads.
      for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < floats.size(); ++i)
          differing[t] += !same(solve(floats[i], true), float_roots[i]);
        for (std::size_t i = 0; i < doubles.size(); ++i)
          differing[t] += !same(solve(doubles[i], true), double_roots[i]);
      }
    });
  // All threads must be joined before the counters are read, and before the vector goes away:
  // destroying a thread that is still joinable ends the program.
  for (auto &thread : threads)
    thread.join();
  for (int t = 0; t < 8; ++t)
    EXPECT_EQ(differing[t], 0u) << "thread " << t;
}

} // namespace
