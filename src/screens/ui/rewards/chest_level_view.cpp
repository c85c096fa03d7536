/*
 * Shows a chest's level badge and experience bar and animates them toward new values. Init sets
 * everything at once and comes first, since Refresh measures its changes from the stored level and
 * experience. Refresh only records targets and a speed, and Update moves the bar frame by frame. A
 * gained level runs in two stages: the bar fills to its end, then the level changes and the bar
 * climbs again from zero.
 */
#include "screens/ui/rewards/chest_level_view.h"

#include "core/text/format.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/enums/chest_faction.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void ChestLevelView::Bind(Binder& b) {
  b("progress", progress);
  b("progressTitle", progressTitle);
  b("progressFillImage", progressFillImage);
  b("badge", badge);
  b("badgeLevel", badgeLevel);
  b.Optional("badgeAnimator", badgeAnimator);
  b("progressAnimationDuration", progressAnimationDuration);
}

bool ChestLevelView::IsMaxChestLevel() const { return chestLevel == GameConsts::ChestLevels::CHEST_XP_MAX_LEVEL; }

int32_t ChestLevelView::GetXpRequiredForNextLevel() const {
  // At level 3 this asks for the requirement of level 4. Callers check for the maximum level
  // first, as there is no next level there.
  return PlayerChestLevelsManager::ChestXpRequiredForLevel(chestLevel + 1);
}

void ChestLevelView::ChangeBadgeTitle() { badgeLevel->SetText(std::to_string(chestLevel)); }

void ChestLevelView::Init(ChestFaction faction, int32_t level, int32_t chestXp) {
  chestFaction = faction;
  chestLevel = level;
  totalChestXp = chestXp;
  badge->SetSprite(PrefabeStoreManager::Instance().chestLevelFactionBadgeSprites.At(faction));
  ChangeBadgeTitle();
  SetUpBar();
  levelToAnimateTo = level;
  chestXpToAnimateTo = chestXp;
  // Read back from the bar, not from `chestXp`, because at the maximum level the bar runs from 0
  // to 1. With the target equal to the value, Update has nothing to move.
  progressValueToAnimateTo = progress->Value();
}

void ChestLevelView::SetMaxState() {
  progressTitle->SetText(GameConsts::ChestLevels::CHEST_XP_MAX_LEVEL_TITLE);
  // There is no next requirement to measure against, so a range of 0 to 1 with value 1 simply
  // draws a full bar.
  progress->SetRange(0, 1);
  progress->SetValueWithoutNotify(1);
}

void ChestLevelView::SetUpBar() {
  if (IsMaxChestLevel()) {
    SetMaxState();
  } else {
    const int32_t required = GetXpRequiredForNextLevel();
    progressTitle->SetText(Format("{0} / {1}", totalChestXp, required));
    progress->SetRange(0, static_cast<float>(required));
    progress->SetValueWithoutNotify(static_cast<float>(totalChestXp));
  }
  progressFillImage->SetSprite(PrefabeStoreManager::Instance().chestLevelFactionProgressSprites.At(chestFaction));
}

void ChestLevelView::WriteProgress() {
  if (IsMaxChestLevel()) {
    progressTitle->SetText(GameConsts::ChestLevels::CHEST_XP_MAX_LEVEL_TITLE);
    return;
  }
  progressTitle->SetText(
      Format("{0}/{1}", static_cast<int32_t>(progress->Value()), static_cast<int32_t>(progress->MaxValue())));
}

void ChestLevelView::Refresh(int32_t level, int32_t chestXp) {
  if (level < chestLevel) return;
  const int32_t xpDiff = chestXp - totalChestXp;
  // For a higher level the bar first fills to its end, whatever the new experience is.
  float target = progress->MaxValue();
  if (level == chestLevel)
    target = std::min(progress->MaxValue(), progressValueToAnimateTo + static_cast<float>(xpDiff));
  levelToAnimateTo = level;
  chestXpToAnimateTo = chestXp;
  progressValueToAnimateTo = target;
  totalChestXp = chestXp;
  if (chestLevel >= levelToAnimateTo) {
    xpChangeRate = static_cast<float>(xpDiff) / progressAnimationDuration;
  } else {
    // The speed covers what is left of the bar in the set duration, with a lower limit so that a
    // nearly full bar does not crawl.
    xpChangeRate = std::max((progress->MaxValue() - progress->Value()) / progressAnimationDuration, MIN_XP_CHANGE_RATE);
  }
}

void ChestLevelView::Update() {
  if (progress->Value() < progressValueToAnimateTo) {
    // Capped at the target, so the bar lands on it exactly and a later frame can go on to the
    // level change.
    progress->SetValueWithoutNotify(std::min(progress->Value() + xpChangeRate * DeltaTime(), progressValueToAnimateTo));
    WriteProgress();
    // The flag makes the badge start growing once for each level change and not on every frame of
    // the filling.
    if (levelToAnimateTo != chestLevel && !isBadgeGrowing) {
      isBadgeGrowing = true;
      if (badgeAnimator) badgeAnimator->SetTrigger("Grow");
    }
  } else if (chestLevel < levelToAnimateTo) {
    // Several levels are taken in one jump: from 2 to 5 the bar fills once, the badge then reads
    // 5, and the bar climbs from 0 to the experience held within level 5.
    chestLevel = levelToAnimateTo;
    totalChestXp = chestXpToAnimateTo;
    if (IsMaxChestLevel()) {
      SetMaxState();
      // Equal to the value that SetMaxState gives the bar, so the animation ends here.
      progressValueToAnimateTo = 1;
    } else {
      progress->SetRange(0, static_cast<float>(GetXpRequiredForNextLevel()));
      progress->SetValueWithoutNotify(0);
      progressValueToAnimateTo = static_cast<float>(totalChestXp);
      xpChangeRate = static_cast<float>(totalChestXp) / progressAnimationDuration;
      WriteProgress();
    }
    ChangeBadgeTitle();
    if (badgeAnimator) badgeAnimator->SetTrigger("LevelUp");
    isBadgeGrowing = false;
  }
}

}  // namespace velmora
