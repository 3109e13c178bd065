// least_time: what one item of a pass costs, in nanoseconds, the least of
// five passes over `count` items, so that a pass the machine slowed down
// does not count.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

template <class Pass> double least_ns_each(std::size_t count, Pass pass) {
  double least = 1e30;
  for (int round = 0; round < 5; ++round) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    const std::chrono::duration<double, std::nano> took =
        std::chrono::steady_clock::now() - start;
    least = std::min(least, took.count() / static_cast<double>(count));
  }
  return least;
}
