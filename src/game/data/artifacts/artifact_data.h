#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/enums/season_holiday_type.h"
#include "game/player/items/consumable_item_data.h"

namespace velmora {

class Character;

// An artifact at one star tier. Its item id is base id + ARTIFACT_TIER_JUMPS x (stars - 1).
struct ArtifactData : ConsumableItemData {
  using Series = ArtifactSeries;

  static constexpr int32_t UNSUPPORTED_ARTIFACT = -1;
  static constexpr int32_t MAX_ARTIFACT_TIER = 5;
  static constexpr int32_t ARTIFACT_TIER_JUMPS = 10000;
  static constexpr char ANALYTICS_NAME[] = "Artifact";
  static constexpr char ARTIFACTS_DESCRIPTION[] = "Equip your heroes with artifacts to make them more powerful";
  static constexpr char ALLOWED_DESCRIPTION[] = "This artifact can only be used by:\n{0}";

  ArtifactData() { type = PurchaseableItemTypes::Artifact; }
  // A copy for another tier or for a shop. It starts without the source's discount, descriptions and item flags.
  ArtifactData(const ArtifactData& source, std::optional<int32_t> newItemId,
               std::optional<std::vector<StatModifier>> newModifiers = std::nullopt);

  ArtifactTypes artifactType = ArtifactTypes::None;
  std::vector<int32_t> allowedHeroes;  // base ids; empty allows every hero
  std::vector<StatModifier> modifiers;
  std::string spriteName;
  bool isUnique = false;
  bool wasPurchased = false;
  Series series = Series::Wood;
  PurchaseCurrency currency = PurchaseCurrency::Gold;
  SeasonHolidayType holidayType = SeasonHolidayType::None;

  int32_t BaseArtifactID() const { return itemID % ARTIFACT_TIER_JUMPS; }
  int32_t NextLevelArtifactID() const { return itemID + ARTIFACT_TIER_JUMPS; }
  int32_t Stars() const;
  int32_t Power() const;
  bool IsSkin() const { return artifactType == ArtifactTypes::Skin; }
  // The skin id that wearing this gives; 0 when it is no skin.
  int32_t SkinToSet() const;
  SeasonHolidayType HolidayType() const { return holidayType; }
  bool IsCharacterAllowed(const Character& hero) const;
  void OverrideCurrency(PurchaseCurrency newCurrency) { currency = newCurrency; }

  int32_t Price() const override;
  PurchaseCurrency Currency() const override { return currency; }
  std::string PurchaseAnalyticsName() const override;
  std::string DisplayDescription() const override;
  std::string ToString() const override;

  void Fields(Archive& a);
};

class ArtifactsBaseData {
 public:
  std::vector<Ref<ArtifactData>> allArtifacts;  // at one star

  // Every artifact at every star tier.
  const std::vector<Ref<ArtifactData>>& InitializedArtifacts() const;

 private:
  mutable std::vector<Ref<ArtifactData>> filtered;
};

}  // namespace velmora
