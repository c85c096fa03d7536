#pragma once

#include <string>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/economy/purchase_currency.h"

namespace velmora {

class Expedition;
class IArenaManager;
class Mine;
class UpgradeMineDialogCell;

// The rows of statistics that a building shows in its upgrade dialog: its values at the present level and, when it
// can be upgraded, what the next level changes. The info view puts short explanations in place of the names. A view
// only reads its building; the dialog sets the building, the info state and the info toggle before a refresh.
class UpgradeGeneralBuildingStats : public Component {
 public:
  static constexpr char PROGRESS_ACTION[] = "Boost at level";
  static constexpr char DIAMOND_SPRITE[] = "icons/currencies/diamond";

  void Bind(Binder& b) override;

  virtual std::string DisplayName() const = 0;
  virtual int32_t UpgradeCost() const = 0;
  // The usage of the purchase.
  virtual std::string AnalyticsName() const = 0;
  virtual PurchaseCurrency UpgradeCurrency() const { return PurchaseCurrency::Gold; }
  virtual int32_t Level() const = 0;
  // Every family titles itself by its display name.
  virtual std::string Title() const { return DisplayName(); }
  // The building's picture: at the next level while an upgrade is offered.
  virtual std::string Image() const = 0;
  // The scenery the picture stands in, the one behind the building's heroes on the army screen.
  virtual BattleScenery Scenery() const = 0;
  virtual void Refresh();
  virtual void RefreshAttributes() = 0;
  // Writes the rows' explanations.
  virtual void ShowInfo() {}
  virtual std::string InfoDescription() const { return {}; }
  // Whether the building can be upgraded now.
  virtual bool AllowsUpgrade() const = 0;
  // What the next level changes shows while the building can be upgraded, and not in the info view.
  bool ShouldShowUpgrade() const { return AllowsUpgrade() && !InfoState(); }
  virtual bool HasUpgradeBonus() const = 0;
  virtual int32_t BonusEveryXLevel() const { return 10; }
  virtual std::string ProgressAction() const { return PROGRESS_ACTION; }
  virtual std::string ProgressBonusSprite() const { return DIAMOND_SPRITE; }
  virtual bool ShowUpgradeBonus() const { return false; }

  void SetStatsVisible(bool toShow);
  void SetBackground(const SpriteRef& background);

  bool InfoShown() const { return infoShown; }
  void SetInfoShown(bool value) { infoShown = value; }
  bool InfoState() const { return infoState; }
  void SetInfoState(bool value) { infoState = value; }

 protected:
  std::vector<Weak<UpgradeMineDialogCell>> attributes;

 private:
  bool infoShown = false;
  bool infoState = false;
};

// "+12", "+0.5": the signed difference to the next level.
std::string PlusText(int64_t difference);
// "Same" when nothing changes.
std::string SameOrPlusText(int64_t difference);

// A building that is a mine of the overworld: its price, level, picture and bonus are the mine's own.
class UpgradeMineKindStats : public UpgradeGeneralBuildingStats {
 public:
  int32_t UpgradeCost() const override;
  int32_t Level() const override;
  std::string Image() const override;
  BattleScenery Scenery() const override;
  bool AllowsUpgrade() const override;
  bool HasUpgradeBonus() const override;

  Ref<Mine> mine;
};

// An offline or online gold mine.
class UpgradeMineStats : public UpgradeMineKindStats {
 public:
  void Bind(Binder& b) override;

  std::string DisplayName() const override { return "Gold Mine"; }
  std::string AnalyticsName() const override;
  void RefreshAttributes() override;
  void ShowInfo() override;
  std::string InfoDescription() const override;

 private:
  Weak<UpgradeMineDialogCell> maxGold, goldPerMin, maxPartySize, energy, requiredPower;
};

// An online tournament tower, ship, tent or pump: what it gathers, and the battle field that its attackers meet.
class UpgradeArenaTowerStats : public UpgradeMineKindStats {
 public:
  // The names and pictures of one kind of tower's battle field.
  struct TowerSpecs {
    OverworldObject type{};
    SpriteRef blockSprite;
    std::string blockName;
    SpriteRef towerSprite;
    std::string waterName;
    SpriteRef waterSprite;
    std::string treesName;
    SpriteRef treesSprite;

    void Bind(Binder& b);
  };

  void Bind(Binder& b) override;

  std::string DisplayName() const override;
  std::string AnalyticsName() const override { return "UpgradeArenaTower"; }
  void RefreshAttributes() override;
  void ShowInfo() override;
  std::string InfoDescription() const override;

 private:
  const TowerSpecs& SpecsFor(OverworldObject type) const;

  Inject<IArenaManager> arenaManager;
  std::vector<TowerSpecs> specs;
  Weak<UpgradeMineDialogCell> energy, maxTrophies, trophiesPerMin, maxPartySize, towers, mud, water, roadblocks, trees,
      lockUpgradeBonus, requiredPower;
};

// An expedition camp.
class UpgradeExplorationStats : public UpgradeGeneralBuildingStats {
 public:
  void Bind(Binder& b) override;

  std::string DisplayName() const override { return "Expedition"; }
  int32_t UpgradeCost() const override;
  std::string AnalyticsName() const override { return "UpgradeExpedition"; }
  int32_t Level() const override;
  std::string Image() const override;
  BattleScenery Scenery() const override;
  void RefreshAttributes() override;
  void ShowInfo() override;
  std::string InfoDescription() const override;
  bool AllowsUpgrade() const override;
  bool HasUpgradeBonus() const override { return true; }

  Ref<Expedition> expedition;

 private:
  Weak<UpgradeMineDialogCell> explorationNeeded, powerReq, artifactsAmount, averageArtifacts, artifactSeriesTypes,
      xpItems;
};

// The kingdom's training grounds, which are paid in diamonds and open a training slot at their milestones.
class UpgradeTrainingGroundsBuildingStats : public UpgradeGeneralBuildingStats {
 public:
  static constexpr char TRAINING_SLOTS_DESCRIPTION[] = "Training Slots";
  static constexpr char TRAINING_SLOTS_INFO[] = "Train heroes simultaneously";
  static constexpr char TRAINING_SPEED_DESCRIPTION[] = "Training Speed (xp/min)";
  static constexpr char TRAINING_SPEED_PROGRESS_ACTION[] = "New slot at level";

  void Bind(Binder& b) override;

  std::string DisplayName() const override { return "Training Grounds"; }
  int32_t UpgradeCost() const override;
  std::string AnalyticsName() const override { return "TrainingGroundsUpgrade"; }
  PurchaseCurrency UpgradeCurrency() const override { return PurchaseCurrency::Diamonds; }
  int32_t Level() const override;
  std::string Image() const override;
  BattleScenery Scenery() const override;
  void RefreshAttributes() override;
  void ShowInfo() override;
  std::string InfoDescription() const override {
    return "Assign heroes to the Training Grounds and let them gain XP on their own! From time to time, remember to "
           "level them up and increase their stats and abilities.";
  }
  bool AllowsUpgrade() const override;
  bool HasUpgradeBonus() const override { return false; }
  int32_t BonusEveryXLevel() const override;
  std::string ProgressAction() const override { return TRAINING_SPEED_PROGRESS_ACTION; }
  std::string ProgressBonusSprite() const override { return slotSprite; }
  bool ShowUpgradeBonus() const override { return true; }

 private:
  // The stored level, which counts from 0.
  int32_t StoredLevel() const;

  std::string slotSprite = "icons/symbols/dummy";
  Weak<UpgradeMineDialogCell> trainingSlots, trainingSpeed;
};

}  // namespace velmora
