// utf8_arguments: on Windows, the arguments as typed, in UTF-8. The C
// library hands main() the command line in the ANSI code page, where an
// equation's x² or · is a byte of that page, and ≤ and ≥ become "=":
// msvcrt's wide arguments, taken to UTF-8, keep them. The file of --svg
// keeps its name in the code page that the C library opens files in.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <cstring>

namespace utf8_arguments {

// msvcrt's own, which its start-up calls for a wide main().
struct startup_info {
  int new_mode;
};
extern "C" int __wgetmainargs(int *argc, wchar_t ***argv, wchar_t ***env,
                              int expand_wildcards, startup_info *info);

// Of the wide argument: its ANSI form may be ASCII where it is not, as
// "=" for ≤.
inline bool is_ascii(const wchar_t *text) {
  for (; *text != L'\0'; ++text)
    if (*text >= 0x80)
      return false;
  return true;
}

// A command line holds at most 32767 wide characters, each at most three
// bytes of UTF-8.
inline char room[3 * 32768];
inline char *arguments[32768];

// argv with each argument beyond ASCII in UTF-8, but --svg's file; argv
// itself where the wide arguments are not to be had.
inline char **of(int argc, char **argv) {
  int wide_count = 0;
  wchar_t **wide = nullptr, **environment = nullptr;
  startup_info info{0};
  if (__wgetmainargs(&wide_count, &wide, &environment, 0, &info) != 0 ||
      wide_count != argc || argc >= 32768)
    return argv;
  std::size_t used = 0;
  for (int i = 0; i < argc; ++i) {
    const bool file = (i > 0 && std::strcmp(argv[i - 1], "--svg") == 0) ||
                      std::strncmp(argv[i], "--svg=", 6) == 0;
    arguments[i] = argv[i];
    if (file || is_ascii(wide[i]))
      continue;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, room + used,
                                          static_cast<int>(sizeof room - used),
                                          nullptr, nullptr);
    if (bytes <= 0)
      return argv;
    arguments[i] = room + used;
    used += static_cast<std::size_t>(bytes);
  }
  arguments[argc] = nullptr;
  return arguments;
}

} // namespace utf8_arguments
#endif
