#pragma once

#include <cstdint>
#include <vector>

#include "core/math/vector2.h"
#include "engine/view.h"

namespace velmora {

enum class EnergyType : int32_t;
enum class UnlockItemType : int32_t;

// The pictures of what a castle level brings, as the sprite store lists them: by energy type, by feature, and by the
// picture level of mines and camps.
struct BenefitsAssetsData {
  struct BenefitsAssetsDataItem {
    SpriteRef sprite;
    Vector2 scale{1, 1};

    void Bind(Binder& b);
  };

  void Bind(Binder& b);
  // Nothing, with a reported error, past the end of the list.
  BenefitsAssetsDataItem GetForEnergyBenefit(EnergyType energyType) const;
  BenefitsAssetsDataItem GetForFeatureBenefit(UnlockItemType unlockItemType) const;
  // The picture of the level, from the first for a level below it to the last for one above.
  BenefitsAssetsDataItem GetForMineUpgradeBenefit(int32_t level) const;
  BenefitsAssetsDataItem GetForExpeditionUpgradeBenefit(int32_t level) const;

  std::vector<BenefitsAssetsDataItem> energyBenefits;
  std::vector<BenefitsAssetsDataItem> featureBenefits;
  std::vector<BenefitsAssetsDataItem> mineUpgradeBenefits;
  std::vector<BenefitsAssetsDataItem> expeditionUpgradeBenefits;
};

}  // namespace velmora
