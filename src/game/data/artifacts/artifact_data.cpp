/*
 * Derives an artifact's stars, power, price and texts from its stored fields, and builds the list
 * of artifacts at their star tiers. The star tier is not stored but read out of the item id, and
 * power in turn depends on the stars, so a wrong id shifts both. Skins share the record but have
 * no power and carry their skin id in the first modifier.
 */
#include "game/data/artifacts/artifact_data.h"

#include <algorithm>
#include <cmath>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/data_loader.h"
#include "game/data/economy/discounted_price.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_skin_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"

namespace velmora {

// Without a new id or new modifiers the source's are kept; an empty modifier list that is passed
// in counts as new and clears them. The inherited members are set in the body because an
// initializer list cannot name members of a base class.
ArtifactData::ArtifactData(const ArtifactData& source, std::optional<int32_t> newItemId,
                           std::optional<std::vector<StatModifier>> newModifiers)
    : artifactType(source.artifactType),
      allowedHeroes(source.allowedHeroes),
      modifiers(std::move(newModifiers).value_or(source.modifiers)),
      spriteName(source.spriteName),
      isUnique(source.isUnique),
      wasPurchased(source.wasPurchased),
      series(source.series),
      currency(source.currency),
      holidayType(source.holidayType) {
  itemID = newItemId.value_or(source.itemID);
  itemName = source.itemName;
  rarity = source.rarity;
  type = source.type;
}

// For id 20007, 20007 / 10000 floors to 2, giving 3 stars. Flooring matters below zero:
// `UNSUPPORTED_ARTIFACT` (-1) floors to -1 and gets 0 stars, where integer division would give it
// 1.
int32_t ArtifactData::Stars() const { return FloorToInt(static_cast<double>(itemID) / ARTIFACT_TIER_JUMPS) + 1; }

int32_t ArtifactData::Power() const {
  constexpr float GROWTH_PER_STAR = 1.25f;
  if (IsSkin()) return 0;
  const auto basePower = static_cast<float>(DataLoader::GameEconomyData().characterBasePowerPerRarity[rarity]);
  // Each star beyond the first multiplies by 1.25: base power 100 at 3 stars is 156.25, rounded to
  // 156.
  return RoundToInt(std::pow(GROWTH_PER_STAR, static_cast<float>(Stars() - 1)) * basePower);
}

int32_t ArtifactData::SkinToSet() const {
  // The id is stored as a float power, so the fraction is cut off. A skin without modifiers also
  // gives 0.
  return IsSkin() && !modifiers.empty() ? TruncateToInt(modifiers.front().power) : 0;
}

bool ArtifactData::IsCharacterAllowed(const Character& hero) const {
  return allowedHeroes.empty() || Contains(allowedHeroes, hero.BaseId());
}

int32_t ArtifactData::Price() const {
  // The discount is applied in gold first; any currency other than gold then gets the diamond
  // conversion of that reduced amount.
  const int32_t gold = DiscountedPrice(*this);
  return currency == PurchaseCurrency::Gold ? gold : GoldSystem::GoldToDiamonds(gold);
}

std::string ArtifactData::PurchaseAnalyticsName() const {
  return IsSkin() ? CharacterSkinData::ANALYTICS_NAME : ANALYTICS_NAME;
}

std::string ArtifactData::DisplayDescription() const {
  if (allowedHeroes.empty()) return ARTIFACTS_DESCRIPTION;
  std::vector<std::string> names;
  for (int32_t baseId : allowedHeroes) names.push_back(DataLoader::GetCharactersBaseDataByID(baseId)->displayName);
  return Format(ALLOWED_DESCRIPTION, Join(",", names));
}

std::string ArtifactData::ToString() const { return Format("{0} LV {1}", itemName, Stars()); }

const std::vector<Ref<ArtifactData>>& ArtifactsBaseData::InitializedArtifacts() const {
  // Filled on first use and then kept, so later changes to `allArtifacts` do not show. An empty
  // result is not remembered and is computed again on the next call. The const method writes a
  // mutable member without a lock.
  if (filtered.empty()) filtered = PlayerArtifactsManager::PopulateArtifactsList(allArtifacts);
  return filtered;
}

void ArtifactData::Fields(Archive& a) {
  ConsumableItemData::Fields(a);
  a("artifactType", artifactType);
  a("allowedHeroes", allowedHeroes);
  a("modifiers", modifiers);
  a("spriteName", spriteName);
  a("isUnique", isUnique);
  a("wasPurchased", wasPurchased);
  a("series", series);
  a("_currency", currency);
  a("holidayType", holidayType);
}

}  // namespace velmora
