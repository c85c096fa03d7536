#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/player/items/consumable_item_data.h"

namespace velmora {

// Another look for one kind of hero.
struct CharacterSkinData : ConsumableItemData {
  static constexpr char ANALYTICS_NAME[] = "Skin";

  int32_t baseId = 0;
  bool forSale = false;
  std::string howToGet;

  // A copy that starts without this record's discount, descriptions and item flags.
  Ref<CharacterSkinData> Copy() const;

  int32_t Price() const override;
  std::string PurchaseAnalyticsName() const override { return ANALYTICS_NAME; }
  std::string DisplayDescription() const override;
};

struct CharactersSkinData {
  std::vector<Ref<CharacterSkinData>> skins;
};

}  // namespace velmora
