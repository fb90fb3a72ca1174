#pragma once
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <utility>

namespace gc {

// A JSON number as T, checked before it is converted: an integer type takes a whole number inside
// its range (written as 3 or 3.0), a floating type any finite number inside its range. Anything
// else, a text, a fraction for an integer or 1e308 for a float, gives none: converting an
// out-of-range number is undefined and would read as some other value.
template <class T>
std::optional<T> JsonNumberAs(const nlohmann::json& j) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (!j.is_number()) return std::nullopt;
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      auto n = j.get<std::uint64_t>();
      if (!std::in_range<T>(n)) return std::nullopt;
      return static_cast<T>(n);
    }
    if (j.is_number_integer()) {
      auto n = j.get<std::int64_t>();
      if (!std::in_range<T>(n)) return std::nullopt;
      return static_cast<T>(n);
    }
    double d = j.get<double>();
    // T holds every whole number in [lowest, 2^digits); both bounds are exact doubles.
    double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
    double bottom = std::is_signed_v<T> ? -top : 0.0;
    if (!std::isfinite(d) || std::floor(d) != d || d < bottom || d >= top) return std::nullopt;
    return static_cast<T>(d);
  } else {
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(d);
  }
}

}  // namespace gc
