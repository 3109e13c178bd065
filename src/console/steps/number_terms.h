// number_terms: the exact numbers of a worked solution as terms of its
// document, written as a school writes them, the same in the quadratic
// solution and the linear one: an integer; a decimal in place, or its
// digits times a power of ten, "9.59*10^(-6)", where in place it would take
// many zeros (a coefficient as typed in place where that is short); p/q
// for a whole line where one of its values has no short decimal.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "console/steps/solution_document.h"
#include "number_text/radical_writer.h"

#include <cstring>
#include <initializer_list>

namespace steps {

// The radical writer's text, as the bytes of the document's next term.
struct document_sink {
  document &into;
  void text(const char *bytes, std::size_t count) const {
    into.add_bytes(bytes, count);
  }
  void text(const char *line) const { text(line, std::strlen(line)); }
  char *room(std::size_t) const { return into.room(); }
  void end_at(const char *end) const { into.written_to(end); }
};

// How a non-integer rational is written: as a decimal in place, as a
// decimal's digits times a power of ten where in place it would take
// many zeros, or as p/q.
enum class written { integer, in_place, power_of_ten, fraction };

// Whether p/s (s > 0, in lowest terms) is a fraction that no short
// decimal writes.
bool without_decimal(const exact::integer &p, const exact::integer &s);

// The document being written, and whether the line being written has its
// non-integers as fractions, as one of them has no short decimal
// (fractions_for()).
struct term_writer {
  document &into;
  bool &fractions;

  void words(const char *text) const { into.add(term_kind::words, text); }
  void operation(const char *text) const {
    into.add(term_kind::operation, text);
  }
  void name(const char *text) const { into.add(term_kind::name, text); }
  void mark(term_kind k) const { into.add(k); }
  void end_line() const { into.end_line(); }
  void number(const char *digits) const { into.add(term_kind::number, digits); }
  void number(const exact::integer &x) const;
  // "^2"
  void squared() const;
  // The lines to come have their non-integers as fractions where one of
  // `values` has no short decimal; decimals otherwise.
  void
  fractions_for(std::initializer_list<const exact::rational *> values) const;
  // How p/s (s > 0, in lowest terms) is written, its digits in `digits`
  // where it is a decimal; `typed` for a coefficient as the pupil typed
  // it, in place where that is short.
  written form_of(const exact::integer &p, const exact::integer &s, bool typed,
                  exact::decimal &digits) const;
  // Digits as a decimal in place, or laid out as %g lays out `precision`
  // of them, but with its power of ten written as a school writes it:
  // "9.59*10^(-6)", "1.5*10^(12)", "10^(-6)" without a factor of 1.
  void decimal(bool negative, const exact::decimal &digits, int precision,
               bool in_place) const;
  // An integer, a decimal or p/q, without its value after it: a
  // solution's numbers are exact.
  void value(const exact::integer &p, const exact::integer &s,
             bool typed = false) const;
  void value(const exact::rational &x, bool typed = false) const {
    value(x.numerator, x.denominator, typed);
  }
};

// The brackets that x takes before a bracket or an unknown: "(1/3)x^2"
// keeps p/q apart in a line of text, "(1*10^(-5))x" a power of ten
// everywhere; none otherwise.
enum class brackets { none, group, real };
brackets brackets_of(const term_writer &w, const exact::rational &x,
                     bool typed = false);
void open_brackets(const term_writer &w, brackets b);
void close_brackets(const term_writer &w, brackets b);

// A value as a factor of a product or under a power: a negative one, or
// one with a power of ten, in brackets; p/q in brackets that only a line of
// text needs, or real ones where `raised`, as the power applies to all of
// it.
void write_factor_value(const term_writer &w, const exact::rational &x,
                        bool raised = false, bool typed = false);

enum class unknown { square, x, none };

// The term x * unknown of an equation, after the terms before it where it
// is not the first: its sign as " + " or " - ", a coefficient of 1 left
// out; a coefficient as typed unless `computed`.
void write_term(const term_writer &w, const exact::rational &x, unknown u,
                bool first, bool computed = false);

} // namespace steps
