// inequality_notation: an inequality's relation as a Polish school writes
// it, the relation turned, and the signs of the polynomial it wants; its
// solution set's notation is solving/set_notation.h.
#pragma once

#include "number_text/typed_equation.h"
#include "solving/set_notation.h"
#include "solving/solution_set.h"

namespace steps {

// " < ", " <= ", ...: the relation between two sides.
constexpr const char *relation_text(typed::relation r) {
  switch (r) {
  case typed::relation::less:
    return " < ";
  case typed::relation::less_or_equal:
    return " <= ";
  case typed::relation::greater:
    return " > ";
  case typed::relation::greater_or_equal:
    return " >= ";
  case typed::relation::equal:
    break;
  }
  return " = ";
}

// The relation with its sides exchanged, as multiplying both sides by a
// negative number turns it.
constexpr typed::relation flipped(typed::relation r) {
  switch (r) {
  case typed::relation::less:
    return typed::relation::greater;
  case typed::relation::less_or_equal:
    return typed::relation::greater_or_equal;
  case typed::relation::greater:
    return typed::relation::less;
  case typed::relation::greater_or_equal:
    return typed::relation::less_or_equal;
  case typed::relation::equal:
    break;
  }
  return r;
}

// The signs of P that make "P r 0" true.
constexpr exact::wanted_signs wanted_signs_of(typed::relation r) {
  return {r == typed::relation::less || r == typed::relation::less_or_equal,
          r != typed::relation::less && r != typed::relation::greater,
          r == typed::relation::greater ||
              r == typed::relation::greater_or_equal};
}

} // namespace steps
