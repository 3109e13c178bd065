// What a number costs the program's reader and writer in process, beside
// the C library's strtof and snprintf on the same numbers: short decimals
// as people type them for reading, and roots (floats of six or more
// significant digits, of every size) for writing, in each form: %g, the
// shortest (beside the C++ library's to_chars), hexadecimal (%a) and nine
// digits (%.9g). The least of five passes over a million numbers.
#include "least_time.h"
#include "number_text/number_reader.h"
#include "number_text/number_writer.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

volatile float sink_float;
volatile std::size_t sink_size;

} // namespace

int main() {
  std::mt19937_64 random(20261216);
  const auto below = [&](unsigned n) {
    return static_cast<unsigned>(random() % n);
  };
  constexpr std::size_t count = 1'000'000;
  std::vector<std::string> texts;
  std::vector<float> roots;
  for (std::size_t i = 0; i < count; ++i) {
    char text[32];
    const char *sign = below(10) < 3 ? "-" : "";
    switch (below(4)) {
    case 0:
      std::snprintf(text, sizeof text, "%s%u", sign, below(10));
      break;
    case 1:
      std::snprintf(text, sizeof text, "%s%u", sign, below(1000));
      break;
    case 2:
      std::snprintf(text, sizeof text, "%s%u.%u", sign, below(100),
                    below(1000));
      break;
    default:
      std::snprintf(text, sizeof text, "%s%u.%ue%d", sign, 1 + below(9),
                    below(100), static_cast<int>(below(21)) - 10);
    }
    texts.push_back(text);
    const double magnitude = std::ldexp(1.0 + below(1u << 30) * 0x1p-30,
                                        static_cast<int>(below(80)) - 40);
    roots.push_back(static_cast<float>(below(2) ? -magnitude : magnitude));
  }

  const double own_reading = least_ns_each(count, [&] {
    for (const std::string &text : texts) {
      float value;
      number_from_text(text.c_str(), value);
      sink_float = value;
    }
  });
  const double strtof_reading = least_ns_each(count, [&] {
    for (const std::string &text : texts)
      sink_float = std::strtof(text.c_str(), nullptr);
  });
  const auto own_writing = [&](number_form form) {
    return least_ns_each(count, [&] {
      for (float root : roots) {
        char text[most_number_bytes<float>];
        sink_size =
            static_cast<std::size_t>(write_number(text, root, form) - text);
      }
    });
  };
  const auto snprintf_writing = [&](const char *format) {
    return least_ns_each(count, [&] {
      char text[64];
      for (float root : roots)
        sink_size = static_cast<std::size_t>(std::snprintf(
            text, sizeof text, format, static_cast<double>(root)));
    });
  };
  const double to_chars_writing = least_ns_each(count, [&] {
    char text[64];
    for (float root : roots)
      sink_size = static_cast<std::size_t>(
          std::to_chars(text, text + sizeof text, root).ptr - text);
  });

  std::printf("%-28s %12s %18s\n", "in process, per number", "ns each",
              "C library's ns");
  std::printf("%-28s %12.1f %18.1f  (strtof)\n", "reading a coefficient",
              own_reading, strtof_reading);
  std::printf("%-28s %12.1f %18.1f  (snprintf %%g)\n", "writing a root",
              own_writing({}), snprintf_writing("%g"));
  std::printf("%-28s %12.1f %18.1f  (to_chars)\n", "  --shortest",
              own_writing({number_form::style::shortest, 6}), to_chars_writing);
  std::printf("%-28s %12.1f %18.1f  (snprintf %%a)\n", "  --hex",
              own_writing({number_form::style::hexadecimal, 6}),
              snprintf_writing("%a"));
  std::printf("%-28s %12.1f %18.1f  (snprintf %%.9g)\n", "  --digits 9",
              own_writing({number_form::style::digits, 9}),
              snprintf_writing("%.9g"));
}
