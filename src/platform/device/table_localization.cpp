/*
 * Loads the translations once, at construction, and answers each lookup from that map; with a
 * missing or damaged file no term is found.
 */
#include "platform/device/table_localization.h"

#include "platform/folders.h"
#include "platform/json_file.h"

namespace velmora {

TableLocalization::TableLocalization() { ReadJsonFile(Folders::Data() / "translations.json", translations); }

std::optional<std::string> TableLocalization::FindTranslation(std::string_view term) const {
  const auto found = translations.find(term);
  return found == translations.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace velmora
