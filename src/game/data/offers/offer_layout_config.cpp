/*
 * Finds offer layouts by type and panel backdrops by name, and names the fields of the layout,
 * preset and backdrop records for the archive. Layouts are searched directly on each call, while
 * backdrops go through a lower-cased index that Find builds on first use and Fields throws away.
 */
#include "game/data/offers/offer_layout_config.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/text/string_functions.h"

namespace velmora {

// Searches from the back, so with types A, B, A the third config is returned. The comparison is
// case-sensitive, and each entry is dereferenced, so none may be null.
Ref<OfferLayoutConfig> AllOfferLayoutConfigs::GetByType(std::string_view type) const {
  const auto last = std::ranges::find(configs.rbegin(), configs.rend(), type,
                                      [](const auto& config) { return std::string_view(config->type); });
  return last != configs.rend() ? *last : nullptr;
}

void OfferPlacements::Fields(Archive& a) {
  a("name", name);
  a("cellIndices", cellIndices);
}

void OfferLayoutConfig::Fields(Archive& a) {
  a("name", name);
  a("type", type);
  a("goldIndex", goldIndex);
  a("diamondsIndex", diamondsIndex);
  a("placements", placements);
}

void AllOfferLayoutConfigs::Fields(Archive& a) { a("configs", configs); }

void OfferPanelPreset::Fields(Archive& a) {
  a("name", name);
  a("type", type);
  a("templateKey", templateKey);
  a("poolSize", poolSize);
}

void OfferPanelTemplateFactoryConfig::Fields(Archive& a) { a("offerPanelPresets", offerPanelPresets); }

void OfferPanelBackground::Fields(Archive& a) {
  a("name", name);
  a("prefabRef", prefabRef);
  a("shouldHideBottom", shouldHideBottom);
}

const OfferPanelBackground* OfferPanelBackgrounds::Find(std::string_view backgroundName) const {
  // Assigning by key lets a later backdrop replace an earlier one: "Cave" at 0 and "cave" at 2
  // leave index 2. The index is not rebuilt while it has entries, so backdrops added to the list
  // directly after a lookup are not found.
  if (nameToBackground.empty()) {
    for (size_t i = 0; i < backgrounds.size(); ++i) nameToBackground[ToLower(backgrounds[i].name)] = i;
  }
  const auto found = nameToBackground.find(ToLower(backgroundName));
  // The bounds check covers a list that has shrunk since the index was built. The pointer leads
  // into the vector and dangles once that reallocates.
  return found != nameToBackground.end() && found->second < backgrounds.size() ? &backgrounds[found->second] : nullptr;
}

void OfferPanelBackgrounds::Fields(Archive& a) {
  a("backgrounds", backgrounds);
  // The archive may have replaced the list, so the old indices must go; the next Find builds them
  // anew.
  nameToBackground.clear();
}

}  // namespace velmora
