#pragma once

#include <string_view>
#include <utility>

#include "core/text/format.h"

namespace velmora {

VELMORA_ENUM(ResultErrorReportMode, None = 0, Error = 1, UserReportedError = 2);

namespace detail {
void ReportResultError(std::string_view text, ResultErrorReportMode mode);
}

// A value or a typed error, never both; the side that is absent reads as its default. An error can be reported where
// it arises, whatever the caller does with it. For a plain "value, or why not" use `Expected`.
template <class TValue, class TError>
class Result {
 public:
  Result(TValue value) : value(std::move(value)) {}
  Result(TError error, ResultErrorReportMode reportMode) : error(std::move(error)), hasError(true) {
    if (reportMode == ResultErrorReportMode::None) return;
    detail::ReportResultError(FormatArgument(this->error).ToString(), reportMode);
  }

  bool IsOk() const { return !hasError; }
  const TValue& Value() const { return value; }
  const TError& Error() const { return error; }

 private:
  TValue value{};
  TError error{};
  bool hasError = false;
};

}  // namespace velmora
