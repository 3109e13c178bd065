// typed_refusal: the refusal of an equation typed as text, on standard
// error: what is wrong, then the text and a ^ under the place. The ^ is
// moved by characters, not bytes, so that it stands right after x², ≤ or
// · in a terminal of UTF-8; a tab of the text stays a tab above it.
#pragma once

#include "console/io/output.h"
#include "number_text/number_writer.h"
#include "number_text/typed_equation.h"

#include <cstddef>

namespace typed_refusal {

// What is wrong, as the line after "blad: " says it: the words, and for a
// degree its digits (in `digits`) between two pieces of words.
struct wording {
  const char *before, *what, *after;
};

inline const char *words_of(const typed::refusal &why) {
  using typed::fault;
  switch (why.what) {
  case fault::no_relation:
    return "brak znaku =, <, >, <= albo >=";
  case fault::second_relation:
    return "drugi znak =, <, >, <= albo >=";
  case fault::other_letter:
    return "niewiadoma moze byc tylko x";
  case fault::missing_term:
    return "brak wyrazu";
  case fault::unclosed_bracket:
    return "nawias bez zamkniecia";
  case fault::unopened_bracket:
    return "zamkniecie nawiasu bez otwarcia";
  case fault::power_above_two:
    return "potega wyzsza niz 2";
  case fault::division_by_zero:
    return "dzielenie przez zero";
  case fault::division_by_x:
    return "dzielenie przez wyrazenie z x";
  case fault::out_of_range:
    return "liczba poza zakresem";
  case fault::too_deep:
    return "nawiasy zagniezdzone glebiej niz 8";
  case fault::bad_number:
    return "to nie jest liczba";
  case fault::bad_exponent:
    return "po ^ brak wykladnika 0, 1 albo 2";
  default:
    break;
  }
  return "nieoczekiwany znak";
}

inline wording wording_of(const typed::refusal &why, char (&digits)[24]) {
  if (why.what == typed::fault::degree_above_two)
    return {"po wymnozeniu stopien ",
            integer_text(static_cast<unsigned long long>(why.degree), digits),
            ", a najwyzej 2"};
  return {"", words_of(why), ""};
}

// The text, and under it spaces (a tab for a tab) to the character that
// `why.at` points at, and the ^; each line indented by two spaces.
inline void write_place(const char *text, std::size_t length,
                        const typed::refusal &why) {
  output::flush();
  output::write_all(output::err_fd, "  ", 2);
  output::write_all(output::err_fd, text, length);
  output::write_all(output::err_fd, "\n  ", 3);
  char gap[64];
  std::size_t used = 0;
  for (std::size_t i = 0; i < why.at && i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80)
      continue; // a continuation byte of UTF-8 is no character of its own
    gap[used++] = byte == '\t' ? '\t' : ' ';
    if (used == sizeof gap) {
      output::write_all(output::err_fd, gap, used);
      used = 0;
    }
  }
  output::write_all(output::err_fd, gap, used);
  output::write_all(output::err_fd, "^\n", 2);
}

} // namespace typed_refusal
