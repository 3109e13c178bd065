// lane_roots: the correctly rounded roots of a block of equations at a
// time. Each equation's roots are proposed as accurate_roots.h proposes
// them (a float's in double, a double's in double-double), but every
// choice between the cases is a selection, not a branch, so that the
// compiler computes the block in vector lanes. Where the proposals settle
// the roots they are the answer, the same as accurate::solve's; an
// equation they do not settle (a zero coefficient a, one that is not
// finite or lies beyond the proposer's range, a root too near a rounding
// midpoint) is marked, for accurate::solve to solve.
#pragma once

#include "arithmetic/double_double.h"
#include "solving/accurate_roots.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace lanes {

// Equations at a time: as many as two vectors of the widest lanes hold.
constexpr std::size_t block = 16;

template <class Float> struct equations {
  Float a[block], b[block], c[block];
  // What the library returns for each, and its roots in its order. The
  // marks are ints, as wide as the counts: with a narrower type in the
  // loop the compiler vectorizes none of it.
  int count[block];
  Float x1[block], x2[block];
  int unsettled[block];
};

// How each proposer's values are told apart and settled, without a
// branch.
struct in_double {
  using proposer = accurate::proposed_in_double;
  // Finite: then every value the proposals form is a normal double.
  static bool in_range(float x) { return std::fabs(x) <= FLT_MAX; }
  static double twice(float x) { return 2 * double{x}; }
  static double leading(double x) { return x; }
  static double absolute(double x) { return x < 0 ? -x : x; }
  // A proposal's ends, each within its error and rounded once to float:
  // where they agree, so does every value between them, and the proposal
  // settles the root as accurate::settled does.
  static float low_end(double proposal) {
    return static_cast<float>(proposal - proposal * proposer::error);
  }
  static float high_end(double proposal) {
    return static_cast<float>(proposal + proposal * proposer::error);
  }
};

template <class Products> struct in_double_double {
  using proposer = accurate::proposed_in_double_double_by<Products>;
  using wide = double_double_by<Products>;
  // proposer::holds, a coefficient at a time.
  static bool in_range(double x) {
    const double magnitude = std::fabs(x);
    return (magnitude == 0) |
           ((magnitude >= 0x1p-300) & (magnitude <= 0x1p300));
  }
  static wide twice(double x) { return wide{2 * x}; } // exact in range
  static double leading(wide x) { return x.hi; }
  static wide absolute(wide x) { return x.hi < 0 ? -x : x; }
  // The ends as accurate::settled forms them, hi + (lo -+ margin).
  static double low_end(wide proposal) {
    return proposal.hi +
           (proposal.lo - std::fabs(proposal.hi) * proposer::error);
  }
  static double high_end(wide proposal) {
    return proposal.hi +
           (proposal.lo + std::fabs(proposal.hi) * proposer::error);
  }
};

// The block's counts and roots where the proposals settle them; returns
// whether any equation is marked unsettled. With `complex`, a negative
// discriminant gives the real part and the imaginary part's magnitude.
// No operator here may skip its right side, which would be a branch.
template <class Lanes, bool complex, class Float>
bool solve_block(equations<Float> &e) {
  using proposer = typename Lanes::proposer;
  using wide = typename proposer::wide;
  static_assert(FLT_EVAL_METHOD == 0 || std::is_same_v<Float, float>,
                "double-double needs double arithmetic rounded once");
  using accurate::half;
  using std::sqrt;
  int any_unsettled = 0;
  for (std::size_t i = 0; i < block; ++i) {
    const Float a = e.a[i], b = e.b[i], c = e.c[i];
    const wide discriminant = proposer::discriminant(a, b, c);
    // Its sign is exact, and the leading part has it.
    const bool two = Lanes::leading(discriminant) > 0;
    const bool one = Lanes::leading(discriminant) == 0;
    // A double root's is not taken: zero has no Newton step.
    const wide root_of_d =
        sqrt(one ? wide{1.0} : Lanes::absolute(discriminant));
    const wide q = half(-((b < 0 ? -root_of_d : root_of_d) + wide{b}));
    // Two roots: the one with -sqrt(D) first, each as q / a or c / q,
    // without cancellation. One root, or a complex pair: -b / 2a, and
    // then the imaginary part's magnitude sqrt(-D) / 2|a|.
    const wide first = (two ? (b < 0 ? wide{c} : q) : wide{-b}) /
                       (two ? (b < 0 ? q : wide{a}) : Lanes::twice(a));
    const wide second =
        (two ? (b < 0 ? q : wide{c}) : root_of_d) /
        (two ? (b < 0 ? wide{a} : q) : Lanes::twice(std::fabs(a)));
    const Float x_low = Lanes::low_end(first), y_low = Lanes::low_end(second);
    const bool x_settles = x_low == Lanes::high_end(first);
    const bool y_settles = y_low == Lanes::high_end(second);
    // A root of exactly zero is +0.
    const Float x = Lanes::leading(first) == 0 ? Float{0} : x_low;
    const Float y = Lanes::leading(second) == 0 ? Float{0} : y_low;
    // Where a < 0 the root with -sqrt(D) is the larger.
    const bool swap = two & (a < 0);
    constexpr Float none = std::numeric_limits<Float>::quiet_NaN();
    const bool pair = complex & !two & !one;
    const bool solved = two | one | pair;
    e.count[i] = two ? 2 : one ? 1 : pair ? 3 : 0;
    e.x1[i] = !solved ? none : swap ? y : x;
    e.x2[i] = !solved ? none : (one | swap) ? x : y;
    const bool settled = (!solved) | (x_settles & (one | y_settles));
    const bool a_in = Lanes::in_range(a), b_in = Lanes::in_range(b),
               c_in = Lanes::in_range(c);
    const bool ordinary = (a != 0) & a_in & b_in & c_in;
    e.unsettled[i] = !(ordinary & settled);
    any_unsettled |= e.unsettled[i];
  }
  return any_unsettled != 0;
}

} // namespace lanes
