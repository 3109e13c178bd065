// whole_file: a file written whole or not at all. The bytes go to a new
// file beside it, which is flushed to the disk and then renamed over it;
// on any failure the new file is removed, and an earlier file of that
// name stays as it was. The new file is created exclusively, so that
// nothing already there under its name is followed or written.
#pragma once

#include <cstddef>

bool write_whole_file(const char *path, const char *bytes, std::size_t count);
