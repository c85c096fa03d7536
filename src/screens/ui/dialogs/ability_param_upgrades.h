#pragma once

#include <functional>
#include <optional>

#include "engine/view.h"
#include "game/heroes/abilities/ability_param_types.h"

namespace velmora {

class Character;

// What a parameter row reports when a level is bought or given back: the points it costs (negative for a refund) and
// the parameter.
struct OnUpgradeClickedEventArgs {
  int32_t cost = 0;
  AbilityParamTypes type = AbilityParamTypes::Damage;
};

// The "+" of a parameter row: the price of the next level in skill or hero points, or "MAX" once there is none.
// Pressed while it cannot be used, it says why.
class UpgradeButton : public Component {
 public:
  using CostFunc = std::function<int32_t(int32_t level)>;

  void Bind(Binder& b) override;
  // `limit` is the highest level that the hero's rank allows.
  void InitButton(Ref<Character> hero, AbilityParamTypes type, int32_t currentLevel, int32_t maximumLevel,
                  int32_t rankLimit, bool disabled, CostFunc costFunc = {});
  void UpdateButtonState();
  void UpgradeClicked();
  void DisabledClicked();
  // Takes the level back and gives the refund, as a positive number of points.
  int32_t Downgrade();

  bool IsHeroStat() const;
  int32_t UpgradeCost() const { return upgradeCost; }
  int32_t CurrLevel() const { return currLevel; }
  const std::string& DisabledReason() const { return disabledReason; }
  void SetDisabledReason(std::string reason) { disabledReason = std::move(reason); }

  Event<OnUpgradeClickedEventArgs> onUpgradeClicked;
  Event<const std::string&> onUpgradeError;

 protected:
 private:
  int32_t PointsOfHero() const;

  Ref<Character> character;
  AbilityParamTypes paramType = AbilityParamTypes::Damage;
  int32_t currLevel = 0;
  int32_t maxLevel = 0;
  int32_t limit = 0;
  int32_t upgradeCost = -1;
  CostFunc upgradeCostFunc;
  bool isDisabled = false;
  bool wired = false;
  std::string disabledReason;
  Weak<Text> cost;
  Weak<SceneObject> maxReached;
  Weak<SceneObject> icon;
  Weak<Button> upgradeButton;
};

// A row of segments, one per level of a parameter: the levels reached, the previewed ones in their own colour, and
// the ones that the hero's rank still holds back.
class LevelBar : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(int32_t currentLevel, int32_t maximumLevel, int32_t rankLimit);
  void Reload(int32_t currentLevel, int32_t originalLevel);

 private:
  SpriteRef SpriteFor(bool blocked, bool aboveLevel) const;

  SpriteRef normalSegment;
  SpriteRef blockedSegment;
  SpriteRef wantedSegment;
  Weak<Image> bar;
  std::vector<Weak<Image>> segments;
  int32_t limit = 0;
};

}  // namespace velmora
