#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/heroes/pillars/pillar_upgrade.h"
#include "game/heroes/pillars/pillars_config.h"

namespace velmora {

class IPillarsOfPowerManager;
class MapScreensManager;

// One item of a pillar at a level: what it gives and whether it can still rise.
class PowerPillarItemViewModel : public Tracked {
 public:
  PowerPillarItemViewModel(int32_t characterClassId, int32_t itemIndex, int32_t level)
      : characterClassId(characterClassId), itemIndex(itemIndex), level(level) {}

  int32_t CharacterClassId() const { return characterClassId; }
  int32_t ItemIndex() const { return itemIndex; }
  int32_t Level() const { return level; }
  const PillarsItemConfig& ItemConfig() const;
  const PillarsLevelConfig& LevelConfig() const { return ItemConfig().levels.at(static_cast<size_t>(level)); }
  bool IsUpgradeable() const { return level < ItemConfig().MaxLevel(); }
  std::string LevelText() const;
  std::string BonusText() const;
  bool ShouldShowBonusText() const { return level > 0; }
  PillarBackgroundImageType BackgroundImageType() const { return LevelConfig().backgroundImageType; }
  std::string IconSprite() const;
  void OnButtonClicked() { OnClicked(*this); }

  Event<PowerPillarItemViewModel&> OnClicked;

 private:
  int32_t characterClassId;
  int32_t itemIndex;
  int32_t level;
};

// One pillar: a class and its items at their saved levels.
class PowerPillarViewModel {
 public:
  explicit PowerPillarViewModel(int32_t characterClassId) : characterClassId(characterClassId) {}

  int32_t CharacterClassId() const { return characterClassId; }
  std::string ClassIcon() const;
  int32_t ItemCount() const;
  Ref<PowerPillarItemViewModel> CreateItemViewModel(int32_t itemIndex) const;

 private:
  int32_t characterClassId;
  Inject<IPillarsOfPowerManager> pillarsOfPowerManager;
};

// The upgrade of one item by a level: the two levels, what it does, and the one or two ways to pay in medals.
class PillarsStatsUpgradePopupViewModel : public Tracked {
 public:
  explicit PillarsStatsUpgradePopupViewModel(Ref<PowerPillarItemViewModel> currentItem);

  const Ref<PowerPillarItemViewModel>& CurrentItemViewModel() const { return currentItem; }
  const Ref<PowerPillarItemViewModel>& UpgradedItemViewModel() const { return upgradedItem; }
  std::string ClassIcon() const;
  std::string StatIcon() const { return currentItem->IconSprite(); }
  std::string ClassName() const;
  std::string StatName() const;
  std::string DescriptionText() const;
  std::string TopTitleText() const;
  const PillarUpgrade::Payment& BasePayment();
  const std::optional<PillarUpgrade::Payment>& ConversionPayment();
  bool ShouldDisplayConversionButton() { return ConversionPayment().has_value(); }
  void Reset();
  void OnBaseUpgradeButtonClicked() { OnUpgrade(BasePayment()); }
  void OnConversionUpgradeButtonClicked();
  void OpenGetMorePopup();

  Event<> OnCloseRequested;

 private:
  void OnUpgrade(PillarUpgrade::Payment payment);

  Ref<PowerPillarItemViewModel> currentItem;
  Ref<PowerPillarItemViewModel> upgradedItem;
  PillarUpgrade upgrade;
  std::optional<PillarUpgrade::Payment> basePayment;
  std::optional<std::optional<PillarUpgrade::Payment>> conversionPayment;
};

// The price of every level, as the first item of the Faith pillar has them, which all items share.
class PillarsInfoLevelsTabViewModel {
 public:
  const std::vector<PillarsLevelConfig>& GetLevelConfigs() const;
};

}  // namespace velmora
