// Integers that raise the Overflow error instead of wrapping: the program's indices, counters
// and tab coordinates.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "core/runtime/RuntimeError.h"

namespace quillmere {

// Each result is built through a long long and narrowed, so a value outside T's range raises
// Overflow instead of wrapping. For example, Int16(30000) + Int16(5000) gives 35000, which is
// above 32767 and raises.
template <std::signed_integral T>
class Checked {
 public:
  constexpr Checked() = default;

  template <std::integral U>
  constexpr Checked(U value)  // NOLINT(google-explicit-constructor): reads like the plain integer
      : value_(Narrow(static_cast<long long>(value))) {}

  // Rounds to the nearest integer, a half going to the even neighbour.
  static Checked Round(double value) {
    // In the default rounding mode nearbyint rounds 2.5 to 2 and 3.5 to 4.
    const double rounded = std::nearbyint(value);
    // The test is written negated so that NaN, which fails both comparisons, raises Overflow like
    // infinity does.
    if (!(rounded >= static_cast<double>(kMin) && rounded <= static_cast<double>(kMax))) {
      throw errors::Overflow();
    }
    return Checked(static_cast<long long>(rounded));
  }

  constexpr T Value() const { return value_; }
  explicit constexpr operator T() const { return value_; }

  friend constexpr Checked operator+(Checked a, Checked b) {
    return Checked(static_cast<long long>(a.value_) + b.value_);
  }
  friend constexpr Checked operator-(Checked a, Checked b) {
    return Checked(static_cast<long long>(a.value_) - b.value_);
  }
  friend constexpr Checked operator*(Checked a, Checked b) {
    // Even the largest Int32 product, (2^31-1)^2, fits a long long, so the check sees the true
    // product.
    return Checked(static_cast<long long>(a.value_) * b.value_);
  }
  // Negating the minimum gives, for example, -(-32768) = 32768, which raises Overflow for Int16.
  constexpr Checked operator-() const { return Checked(-static_cast<long long>(value_)); }
  constexpr Checked& operator+=(Checked other) { return *this = *this + other; }
  constexpr Checked& operator-=(Checked other) { return *this = *this - other; }

  friend constexpr bool operator==(Checked a, Checked b) = default;
  friend constexpr auto operator<=>(Checked a, Checked b) = default;

 private:
  static constexpr long long kMin = std::numeric_limits<T>::min();
  static constexpr long long kMax = std::numeric_limits<T>::max();

  static constexpr T Narrow(long long value) {
    if (value < kMin || value > kMax) throw errors::Overflow();
    return static_cast<T>(value);
  }

  T value_ = 0;
};

using Int16 = Checked<std::int16_t>;
using Int32 = Checked<std::int32_t>;

}  // namespace quillmere
