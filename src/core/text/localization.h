#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/ordered_map.h"

namespace velmora {

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  // Nothing when the current language lacks the term.
  virtual std::optional<std::string> FindTranslation(std::string_view term) const = 0;
};

// A parameter inside a translated text is written "{[name]}".
inline namespace StringLocalizationExtensionMethods {

// The text itself where there is no translation.
std::string Translate(std::string_view text);
// Fills the parameters in their order of appearance. A wrong number of values is logged and fills none.
std::string Translate(std::string_view text, const std::vector<std::string>& paramValues);
std::string TranslateNamed(std::string_view text, const OrderedMap<std::string, std::string>& paramsDictionary);

}  // namespace StringLocalizationExtensionMethods
}  // namespace velmora
