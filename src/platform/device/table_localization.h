#pragma once

#include <map>
#include <string>

#include "core/text/localization.h"

namespace velmora {

// The game's terms are its English texts, so English needs no table. Another language is a JSON object from term to
// translation, in the data folder's translations.json.
class TableLocalization : public ILocalizationService {
 public:
  TableLocalization();

  std::optional<std::string> FindTranslation(std::string_view term) const override;

 private:
  std::map<std::string, std::string, std::less<>> translations;
};

}  // namespace velmora
