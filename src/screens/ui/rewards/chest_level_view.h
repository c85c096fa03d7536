#pragma once

#include "engine/controls/slider.h"
#include "engine/view.h"

namespace velmora {

enum class ChestFaction : int32_t;

// One faction's chest level: a badge with the level, and a bar of the experience toward the next, which fills
// smoothly when experience arrives and starts over on a level-up.
class ChestLevelView : public Component {
 public:
  static constexpr float MIN_XP_CHANGE_RATE = 25;

  void Bind(Binder& b) override;

  void Init(ChestFaction faction, int32_t level, int32_t chestXp);
  void Refresh(int32_t level, int32_t chestXp);
  bool IsMaxChestLevel() const;
  int32_t GetXpRequiredForNextLevel() const;
  void ChangeBadgeTitle();
  int32_t ChestLevel() const { return chestLevel; }
  float TargetValue() const { return progressValueToAnimateTo; }
  float XpChangeRate() const { return xpChangeRate; }

 protected:
  void Update() override;

 private:
  void SetUpBar();
  void SetMaxState();
  void WriteProgress();

  Weak<Slider> progress;
  Weak<Text> progressTitle;
  Weak<Image> progressFillImage;
  Weak<Image> badge;
  Weak<Text> badgeLevel;
  Weak<Animator> badgeAnimator;
  float progressAnimationDuration = 1.5f;
  ChestFaction chestFaction{};
  int32_t chestLevel = 1;
  int32_t totalChestXp = 0;
  float progressValueToAnimateTo = 0;
  int32_t levelToAnimateTo = 1;
  int32_t chestXpToAnimateTo = 0;
  float xpChangeRate = 0;
  bool isBadgeGrowing = false;
};

}  // namespace velmora
