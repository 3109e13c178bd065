// whole_file: a file written whole or not at all. The bytes go to a new
// file beside it, which is flushed to the disk and then renamed over it;
// on any failure the new file is removed, and an earlier file of that
// name stays as it was. The new file is created exclusively, so that
// nothing already there under its name is followed or written.
#pragma once

#include "console/output.h"
#include "console/picture_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h> // MoveFileExA, which renames over a file
#undef near          // names the rest of the program may use
#undef far
#else
#include <unistd.h>
#endif

inline bool write_whole_file(const char *path, const char *bytes,
                             std::size_t count) {
#ifdef _WIN32
  const int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
  const int process = _getpid();
#else
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  const int process = getpid();
#endif
  // A long path is cut in a text, so it takes room of its own.
  static char beside[4096 + 64];
  if (std::strlen(path) > 4096)
    return false;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    const picture::text suffix =
        ".tmp-" + picture::decimal(process) + "-" + picture::decimal(attempt);
    std::strcpy(beside, path);
    std::strcat(beside, suffix.c_str());
    fd = open(beside, flags, 0666);
    if (fd < 0 && errno != EEXIST)
      return false;
  }
  if (fd < 0)
    return false;
  bool written = output::write_all(fd, bytes, count);
#ifdef _WIN32
  written = written && _commit(fd) == 0;
#else
  written = written && fsync(fd) == 0;
#endif
  written = close(fd) == 0 && written;
#ifdef _WIN32
  written =
      written && MoveFileExA(beside, path, MOVEFILE_REPLACE_EXISTING) != 0;
#else
  written = written && std::rename(beside, path) == 0;
#endif
  if (!written)
    std::remove(beside);
  return written;
}
