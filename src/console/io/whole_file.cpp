// whole_file: the write beside the file and the rename over it, on POSIX
// and on Windows, whose headers stay in this unit.
#include "console/io/whole_file.h"

#include "console/io/output.h"
#include "number_text/number_writer.h"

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
#else
#include <unistd.h>
#endif

bool write_whole_file(const char *path, const char *bytes, std::size_t count) {
#ifdef _WIN32
  const int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
  const int process = _getpid();
#else
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  const int process = getpid();
#endif
  // path.tmp-PROCESS-ATTEMPT, of a path of at most 4096 bytes.
  char beside[4096 + 64];
  if (std::strlen(path) > 4096)
    return false;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    char digits[24];
    std::strcpy(beside, path);
    std::strcat(beside, ".tmp-");
    std::strcat(beside, integer_text(static_cast<unsigned>(process), digits));
    std::strcat(beside, "-");
    std::strcat(beside, integer_text(static_cast<unsigned>(attempt), digits));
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
