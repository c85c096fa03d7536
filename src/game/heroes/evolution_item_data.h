#pragma once

#include "game/player/items/consumable_item_data.h"

namespace velmora {

// A number (`value`) of the orbs of one hero (`itemID`): the currency that ranks that hero up.
struct EvolutionItemData : ConsumableItemData {
  static constexpr char ORB_DESCRIPTION[] = "Use hero orbs to rank up your heroes";
  static constexpr char ANALYTICS_NAME[] = "OrbsPack";

  // These two are no longer used, but still saved.
  int32_t baseId = 0;
  int32_t amount = 0;
  PurchaseCurrency currency = PurchaseCurrency::Gold;

  EvolutionItemData();
  EvolutionItemData(int32_t heroBaseId, int32_t orbs, PurchaseCurrency currency, int32_t discount = 0);

  ObjectRarity CharacterRarity() const;

  PurchaseableItemTypes ItemType() const override;
  Ref<SaleData> Sale() const override;
  std::string PurchaseId() const override;
  std::string PurchaseDisplayName() const override;
  PurchaseCurrency Currency() const override { return currency; }
  int32_t Price() const override;
  std::string PurchaseAnalyticsName() const override { return ANALYTICS_NAME; }
  std::string DisplayDescription() const override { return ORB_DESCRIPTION; }

  void Fields(Archive& a);
};

}  // namespace velmora
