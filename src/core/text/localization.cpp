/*
 * Looks a text up in the located localization service and fills the parameters of the result. Both
 * filling functions start from the plain `Translate`, so placeholders are sought in the
 * translation and not in the original. Where there is no service or no entry, the original text
 * takes the translation's place and its parameters are still filled.
 */
#include "core/text/localization.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora {
namespace {

std::vector<std::string> FindPlaceholders(std::string_view text) {
  std::vector<std::string> found;
  for (size_t open = text.find("{["); open != std::string_view::npos; open = text.find("{[", open + 1)) {
    const size_t close = text.find(']', open);
    // An opening without its "]}" is passed over, and the search resumes one character further on.
    if (close == std::string_view::npos || text.substr(close, 2) != "]}") continue;
    found.emplace_back(text.substr(open, close + 2 - open));
    open = close;
  }
  return found;
}

}  // namespace

inline namespace StringLocalizationExtensionMethods {

std::string Translate(std::string_view text) {
  const auto* service = ProjectServicesLocator::TryLocate<ILocalizationService>();
  return (service ? service->FindTranslation(text) : std::nullopt).value_or(std::string(text));
}

std::string Translate(std::string_view text, const std::vector<std::string>& paramValues) {
  std::string translated = Translate(text);
  const std::vector<std::string> placeholders = FindPlaceholders(translated);
  // Each appearance counts, repeats included.
  if (placeholders.size() != paramValues.size()) {
    VortisanLogger::LogError(
        Format("Failed to translate a string. Amount of param matches found ({0}) ", placeholders.size()) +
        Format("doesn't match the amount of values sent ({0}). Original string: {1}", paramValues.size(), text));
    return translated;
  }
  for (size_t i = 0; i < placeholders.size(); ++i) translated = Replace(translated, placeholders[i], paramValues[i]);
  return translated;
}

std::string TranslateNamed(std::string_view text, const OrderedMap<std::string, std::string>& paramsDictionary) {
  std::string translated = Translate(text);
  // Neither order nor count matters here: a name that the text lacks changes nothing, and a
  // placeholder without a value stays as written.
  for (const auto& [name, value] : paramsDictionary) translated = Replace(translated, "{[" + name + "]}", value);
  return translated;
}

}  // namespace StringLocalizationExtensionMethods
}  // namespace velmora
