#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/services/analytics/analytics_parameters.h"

namespace velmora {

// What a fake was asked to do, as texts such as "ReportGoldsUsage(Forge, 50, 950)".
class CallLog {
 public:
  std::vector<std::string> calls;

  // The calls of one operation, in order.
  std::vector<std::string> CallsOf(std::string_view operation) const;
  int Count(std::string_view operation) const { return static_cast<int>(CallsOf(operation).size()); }

 protected:
  template <class... Args>
  void Record(std::string_view operation, const Args&... args) {
    Append(operation, {Describe(args)...});
  }

 private:
  // Objects that have no short text are written as "_".
  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (std::is_constructible_v<AnalyticsValue, const T&>) {
      return AnalyticsValue(value).Text().value_or("none");
    } else {
      return "_";
    }
  }
  static std::string Describe(const AnalyticsParameters& parameters);

  void Append(std::string_view operation, const std::vector<std::string>& args);
};

}  // namespace velmora
