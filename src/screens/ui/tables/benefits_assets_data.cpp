/*
 * Looks up the picture and scale for a benefit, in two ways. Energy and feature pictures sit at
 * the position given by their enum value, so the order of the bound lists must follow those enums.
 * Mine and expedition pictures are chosen by a level that is clamped to the list.
 */
#include "screens/ui/tables/benefits_assets_data.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/unlocks/unlock_item_type.h"

namespace velmora {

namespace {

using Item = BenefitsAssetsData::BenefitsAssetsDataItem;

// Levels count from 1 and positions from 0. With three pictures, level 1 takes position 0, level 0
// also takes 0, and level 7 takes 2, the last.
Item ForPictureLevel(const std::vector<Item>& items, int32_t level) {
  // Must precede the clamp: for an empty list, size() - 1 would wrap round to the largest size_t
  // and the access would run outside the list.
  if (items.empty()) return {};
  return items[std::clamp<size_t>(static_cast<size_t>(std::max(level - 1, 0)), 0, items.size() - 1)];
}

}  // namespace

void BenefitsAssetsData::BenefitsAssetsDataItem::Bind(Binder& b) {
  b("sprite", sprite);
  b("scale", scale);
}

void BenefitsAssetsData::Bind(Binder& b) {
  b("energyBenefits", energyBenefits);
  b("featureBenefits", featureBenefits);
  b("mineUpgradeBenefits", mineUpgradeBenefits);
  b("expeditionUpgradeBenefits", expeditionUpgradeBenefits);
}

Item BenefitsAssetsData::GetForEnergyBenefit(EnergyType energyType) const {
  return TryGetAtIndex(energyBenefits, static_cast<int64_t>(energyType));
}

Item BenefitsAssetsData::GetForFeatureBenefit(UnlockItemType unlockItemType) const {
  return TryGetAtIndex(featureBenefits, static_cast<int64_t>(unlockItemType));
}

Item BenefitsAssetsData::GetForMineUpgradeBenefit(int32_t level) const {
  return ForPictureLevel(mineUpgradeBenefits, level);
}

Item BenefitsAssetsData::GetForExpeditionUpgradeBenefit(int32_t level) const {
  return ForPictureLevel(expeditionUpgradeBenefits, level);
}

}  // namespace velmora
