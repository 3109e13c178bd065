// formats: the two floating-point formats the program solves in, as a
// GoogleTest type list for the tests written once for both; their names
// in the tests' names are "Float" and "Double".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace formats {

using Both = testing::Types<float, double>;

struct Name {
  template <class Float> static std::string GetName(int) {
    return std::is_same_v<Float, float> ? "Float" : "Double";
  }
};

} // namespace formats
