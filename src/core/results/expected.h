/*
 * Carries a value or an error text out of a function. The void form keeps the failure flag and the
 * text, and the general form adds the value; `Value`, `*` and `->` pass through `OrThrow` before
 * they touch it.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmora {

// Converts to any failed `Expected`.
struct Unexpected {
  std::string message;
};

// A value, or the text that says why there is none. Reading the value of a failure throws that text.
template <class T = void>
class Expected;

template <>
class [[nodiscard]] Expected<void> {
 public:
  Expected() = default;
  // Implicit, so that a function can return an `Unexpected` as it is.
  Expected(Unexpected failure) : failed(true), error(std::move(failure.message)) {}

  bool HasValue() const { return !failed; }
  explicit operator bool() const { return !failed; }
  const std::string& Error() const { return error; }
  void OrThrow() const {
    if (failed) throw std::runtime_error(error);
  }

 private:
  bool failed = false;
  std::string error;
};

template <class T>
class [[nodiscard]] Expected : public Expected<void> {
 public:
  Expected(T value) : value(std::move(value)) {}
  Expected(Unexpected failure) : Expected<void>(std::move(failure)) {}

  T& Value() & { return OrThrow(), *value; }
  const T& Value() const& { return OrThrow(), *value; }
  // Moves the value out and returns it by value, so nothing refers into a temporary that is about
  // to go.
  T Value() && { return OrThrow(), std::move(*value); }
  // Does not throw for a failure, whose text is passed over.
  T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }

  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }
  T operator*() && { return std::move(*this).Value(); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

 private:
  std::optional<T> value;
};

}  // namespace velmora
