// block_room: the fixed room in the module's memory through which the
// JavaScript wrapper passes coefficients to the library and takes its
// roots back, a block of equations at a time, so that the memory stays
// as it was linked whatever the input's length.

#include <cstddef>

namespace {

constexpr std::size_t block = 4096;

// A float block uses the first half of each double array's bytes.
struct Room {
  double a[block], b[block], c[block], x1[block], x2[block];
  int count[block];
} room;

} // namespace

extern "C" {

__attribute__((used, visibility("default"))) std::size_t
quadratic_block_size(void) {
  return block;
}

__attribute__((used, visibility("default"))) void *quadratic_block(void) {
  return &room;
}
}
