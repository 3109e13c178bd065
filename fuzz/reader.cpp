// The number reader on standard input that arrives in pieces: the
// fuzzer's bytes are the input, and it also chooses where each read ends,
// so that signs, digits and exponents are cut at every place. The
// outcomes of the dialogue's reads, up to the first that is not a number,
// are held to a reference written here from the grammar and the C
// library's correctly rounded strtof. The same bytes, up to a NUL, as one
// argument, which may also be hexadecimal, are held to it too, read as a
// float and as a double (against strtod).
#include "console/io/standard_input.h"
#include "number_text/number_reader.h"
#include "support/hexadecimal_reference.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

struct outcome {
  reading result;
  std::uint64_t bits;
};

bool digit(char byte) { return byte >= '0' && byte <= '9'; }

// The reads of the dialogue on `text`, by the grammar: white space, then
// the longest text that can begin a number.
std::vector<outcome> reference(const std::string &text) {
  std::vector<outcome> outcomes;
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() &&
           std::strchr(" \t\n\v\f\r", text[at]) != nullptr && text[at] != '\0')
      ++at;
    if (at == text.size()) {
      outcomes.push_back({reading::end_of_input, 0});
      return outcomes;
    }
    const std::size_t start = at;
    if (text[at] == '+' || text[at] == '-')
      ++at;
    bool digits = false, point = false;
    while (at < text.size() &&
           (digit(text[at]) || (text[at] == '.' && !point))) {
      digits = digits || text[at] != '.';
      point = point || text[at] == '.';
      ++at;
    }
    bool complete = digits;
    if (digits && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      ++at;
      if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
      complete = at < text.size() && digit(text[at]);
      while (at < text.size() && digit(text[at]))
        ++at;
    }
    if (!complete) {
      outcomes.push_back({reading::not_a_number, 0});
      return outcomes;
    }
    const float value =
        std::strtof(text.substr(start, at - start).c_str(), nullptr);
    if (std::isinf(value)) {
      outcomes.push_back({reading::out_of_range, 0});
      return outcomes;
    }
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    outcomes.push_back({reading::number, bits});
  }
}

bool hex_digit(char byte) {
  return digit(byte) || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'f');
}

template <class Float> std::uint64_t bits_of(Float value) {
  typename binary_format<Float>::bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A whole argument: one decimal or hexadecimal constant, nothing around it.
template <class Float> outcome whole_reference(const std::string &text) {
  std::size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
  const bool hexadecimal = text.size() > at + 1 && text[at] == '0' &&
                           (text[at + 1] == 'x' || text[at + 1] == 'X');
  if (hexadecimal)
    at += 2;
  const auto is_digit_here = hexadecimal ? hex_digit : digit;
  bool digits = false, point = false;
  while (at < text.size() &&
         (is_digit_here(text[at]) || (text[at] == '.' && !point))) {
    digits = digits || text[at] != '.';
    point = point || text[at] == '.';
    ++at;
  }
  bool complete = digits;
  const char exponent = hexadecimal ? 'p' : 'e';
  if (digits && at < text.size() && (text[at] | 0x20) == exponent) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      ++at;
    complete = at < text.size() && digit(text[at]);
    while (at < text.size() && digit(text[at]))
      ++at;
  }
  if (!complete || at != text.size())
    return {reading::not_a_number, 0};
  const Float value = hexadecimal ? hexadecimal_reference<Float>(text)
                      : sizeof(Float) == sizeof(float)
                          ? std::strtof(text.c_str(), nullptr)
                          : std::strtod(text.c_str(), nullptr);
  if (std::isinf(value))
    return {reading::out_of_range, 0};
  return {reading::number, bits_of(value)};
}

// The argument read as a Float, against the reference.
template <class Float> void check_argument(const std::string &argument) {
  const outcome expected = whole_reference<Float>(argument);
  Float value = 0;
  const reading result = number_from_text(argument.c_str(), value);
  if (result != expected.result ||
      (result == reading::number && bits_of(value) != expected.bits))
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  FuzzedDataProvider provider(data, size);
  // Each message of a sequenced-packet socket is one read.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0)
    std::abort();
  // The socket holds a few hundred messages: after the first 128 pieces,
  // the rest comes in reads of 4096 bytes.
  std::string text;
  for (int pieces = 0; provider.remaining_bytes() > 0; ++pieces) {
    const std::string piece = pieces < 128
                                  ? provider.ConsumeRandomLengthString(64)
                                  : provider.ConsumeBytesAsString(4096);
    if (piece.empty())
      continue;
    if (write(ends[1], piece.data(), piece.size()) !=
        static_cast<ssize_t>(piece.size()))
      std::abort();
    text += piece;
  }
  close(ends[1]);
  const int saved_input = dup(0);
  dup2(ends[0], 0);
  close(ends[0]);
  standard_input::next = standard_input::end = 0;
  standard_input::at_end = standard_input::read_failed = false;

  for (const outcome &expected : reference(text)) {
    float value = 0;
    const reading result = read_number(value);
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (result != expected.result ||
        (result == reading::number && bits != expected.bits))
      std::abort();
  }
  dup2(saved_input, 0);
  close(saved_input);
  output::used = 0; // the reader flushes nothing here, but keeps it empty

  const std::string argument = text.substr(0, text.find('\0'));
  check_argument<float>(argument);
  check_argument<double>(argument);
  return 0;
}
