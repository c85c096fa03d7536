#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/enum.h"

namespace velmora {

struct OverworldLocation;

// The value of an event's parameter, as the text that the services receive.
class AnalyticsValue {
 public:
  AnalyticsValue(const char* value) : text(value) {}
  AnalyticsValue(std::string_view value) : text(value) {}
  AnalyticsValue(std::string value) : text(std::move(value)) {}
  template <std::same_as<bool> Flag>
  AnalyticsValue(Flag value) : text(value ? "True" : "False") {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  AnalyticsValue(Integer value) : text(std::to_string(value)) {}
  AnalyticsValue(float value);
  AnalyticsValue(double value);
  template <NamedEnum Enum>
  AnalyticsValue(Enum value) : text(ToString(value)) {}
  AnalyticsValue(const OverworldLocation& value);
  template <class T>
  AnalyticsValue(const std::optional<T>& value) : text(value ? AnalyticsValue(*value).text : std::nullopt) {}

  // A parameter without a value is reported as an error and left out of its event.
  const std::optional<std::string>& Text() const { return text; }

  bool operator==(const AnalyticsValue&) const = default;

 private:
  std::optional<std::string> text;
};

// In the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The services that receive an event. It leaves a breadcrumb whatever they are.
struct AnalyticsSinks {
  bool backend = true;
  bool product = true;
  bool attribution = false;
};

}  // namespace velmora
