// default_environment: runs a computation in IEEE 754's default
// floating-point environment, which the roots' error bounds and exact
// comparisons assume (rounding to nearest, subnormals kept, no traps, and
// the x87 unit at its full 64-bit precision where it computes), whatever
// the caller's environment, then gives the caller's back with its
// exception flags as they were. Telling whether the caller's is the
// default costs a read of each control register; only where it is not are
// the controls set and restored.
#pragma once

#include "arithmetic/extended.h"

#include <cfenv>
#include <cstdint>
#include <type_traits>

namespace environment {

#if defined(__x86_64__) || defined(__i386__)

// The x87 environment as fnstenv stores it: the control and status words
// first.
struct x87_environment {
  std::uint16_t control, reserved_1, status, reserved_2;
  std::uint32_t rest[5];
};

// Every exception masked (bits 0-5), 64-bit precision (bits 8-9 set),
// rounding to nearest (bits 10-11 clear); the rest has no effect.
constexpr std::uint16_t x87_controls = 0x0f3f, x87_default = 0x033f;
constexpr std::uint16_t x87_flags = 0x00ff; // exceptions, stack fault, summary
// Every exception masked (bits 7-12), rounding to nearest (13-14 clear),
// neither flush to zero (15) nor denormals as zero (6); bits 0-5 are flags.
constexpr std::uint32_t sse_controls = 0xffc0, sse_default = 0x1f80;

// Which units compute: SSE where the compiler uses it for float, the x87
// unit for the extended format and for whatever SSE does not compute.
#ifdef __SSE_MATH__
constexpr bool uses_sse = true;
#else
constexpr bool uses_sse = false;
#endif
#ifdef __SSE2_MATH__
constexpr bool uses_x87 = extended_on_x87;
#else
constexpr bool uses_x87 = true;
#endif
// long double, the x87 unit's own format, computes on it; and libgcc's
// binary128 arithmetic raises some of its exceptions there.
template <class Float>
constexpr bool computes_on_x87 = uses_x87 || sizeof(Float) > sizeof(double);

// The default environment from construction to destruction, the
// caller's before and after; the x87 unit's too where `x87` says that the
// computation uses it.
template <bool x87 = uses_x87> class default_environment {
public:
  default_environment() {
    if constexpr (uses_sse)
      asm volatile("stmxcsr %0" : "=m"(caller_sse));
    if constexpr (x87) {
      asm volatile("fnstcw %0" : "=m"(caller_x87));
      asm volatile("fnstsw %0" : "=m"(caller_status));
    }
    const bool sse_as_default = (caller_sse & sse_controls) == sse_default;
    x87_as_default = (caller_x87 & x87_controls) == x87_default;
    if (!x87_as_default) {
      const std::uint16_t control = (caller_x87 & ~x87_controls) | x87_default;
      asm volatile("fldcw %0" : : "m"(control) : "memory");
    }
    if (!sse_as_default) {
      const std::uint32_t control = sse_default;
      asm volatile("ldmxcsr %0" : : "m"(control) : "memory");
    }
  }

  ~default_environment() {
    // The caller's SSE controls and flags in one load, where they changed
    // (a caller's flags often hold those the call raised already).
    if constexpr (uses_sse) {
      std::uint32_t sse;
      asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
      if (sse != caller_sse)
        asm volatile("ldmxcsr %0" : : "m"(caller_sse) : "memory");
    }
    if constexpr (x87) {
      std::uint16_t status;
      asm volatile("fnstsw %0" : "=m"(status) : : "memory");
      const bool flags_as_before =
          (status & x87_flags) == (caller_status & x87_flags);
      if (x87_as_default && flags_as_before)
        return;
      if (x87_as_default && (caller_status & x87_flags) == 0) {
        asm volatile("fnclex" : : : "memory");
        return;
      }
      // The controls and flags can only be set back together through the
      // environment: the present one, with the caller's control word and
      // flags, so that the register stack (its top and tags, which may
      // hold values the compiler keeps there) stays as it is now.
      x87_environment now;
      asm volatile("fnstenv %0" : "=m"(now));
      now.control = caller_x87;
      now.status = static_cast<std::uint16_t>((now.status & ~x87_flags) |
                                              (caller_status & x87_flags));
      asm volatile("fldenv %0" : : "m"(now) : "memory");
    }
  }

  default_environment(const default_environment &) = delete;
  default_environment &operator=(const default_environment &) = delete;

private:
  std::uint32_t caller_sse = sse_default;
  std::uint16_t caller_x87 = x87_default, caller_status = 0;
  bool x87_as_default;
};

#else
constexpr bool uses_x87 = false;
template <class Float> constexpr bool computes_on_x87 = false;
#endif

#if defined(__x86_64__) || defined(__i386__)
#elif defined(__aarch64__)

// Rounding (bits 22-23), flush to zero (24) and the traps (8-12, 15).
constexpr std::uint64_t fpcr_controls = 0x01c09f00;

template <bool = false> class default_environment {
public:
  default_environment() {
    asm volatile("mrs %0, fpcr" : "=r"(caller_controls));
    asm volatile("mrs %0, fpsr" : "=r"(caller_flags));
    as_default = (caller_controls & fpcr_controls) == 0;
    if (!as_default) {
      const std::uint64_t controls = caller_controls & ~fpcr_controls;
      asm volatile("msr fpcr, %0" : : "r"(controls) : "memory");
    }
  }

  ~default_environment() {
    if (!as_default)
      asm volatile("msr fpcr, %0" : : "r"(caller_controls) : "memory");
    asm volatile("msr fpsr, %0" : : "r"(caller_flags) : "memory");
  }

  default_environment(const default_environment &) = delete;
  default_environment &operator=(const default_environment &) = delete;

private:
  std::uint64_t caller_controls, caller_flags;
  bool as_default;
};

#else

// Elsewhere through the C library, which sets every control it knows.
template <bool = false> class default_environment {
public:
  default_environment() {
    std::fegetenv(&caller);
    std::fesetenv(FE_DFL_ENV);
  }
  ~default_environment() { std::fesetenv(&caller); }

  default_environment(const default_environment &) = delete;
  default_environment &operator=(const default_environment &) = delete;

private:
  std::fenv_t caller;
};

#endif

// `compute` run in the default environment: it must not be inlined here,
// so that none of its operations can move across the switches (the call
// may write memory, which the switches' memory clobbers keep in order).
template <bool x87 = uses_x87, class Result, class... Arguments>
Result in_default(Result (*compute)(Arguments...), Arguments... arguments) {
  const default_environment<x87> in_default;
  return compute(arguments...);
}

} // namespace environment
