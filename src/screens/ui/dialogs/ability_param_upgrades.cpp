/*
 * Runs the level-up controls of a hero's parameters: a button that prices and buys the next level,
 * and a bar that draws the levels. The button takes no points itself: it raises onUpgradeClicked
 * with the cost and leaves the paying to its listeners. UpgradeClicked and Downgrade change the
 * level but redraw nothing; that takes a call to UpdateButtonState, and to Reload for the bar.
 */
#include "screens/ui/dialogs/ability_param_upgrades.h"

#include <limits>

#include "game/data/consts/character_consts.h"
#include "game/heroes/abilities/ability_param_types.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"

namespace velmora {

namespace Messages = GameConsts::Characters::CharacterCard::StatMessages;

void UpgradeButton::Bind(Binder& b) {
  b("cost", cost);
  b("maxReached", maxReached);
  b("icon", icon);
  b("upgradeButton", upgradeButton);
}

bool UpgradeButton::IsHeroStat() const { return IsHeroStatParam(paramType); }

// Without a hero the balance is 0, so a level that costs anything stays locked.
int32_t UpgradeButton::PointsOfHero() const {
  if (!character) return 0;
  return IsHeroStat() ? character->HeroPoints() : character->UpgradePoints();
}

void UpgradeButton::InitButton(Ref<Character> hero, AbilityParamTypes type, int32_t currentLevel, int32_t maximumLevel,
                               int32_t rankLimit, bool disabled, CostFunc costFunc) {
  character = std::move(hero);
  paramType = type;
  currLevel = currentLevel;
  maxLevel = maximumLevel;
  limit = rankLimit;
  isDisabled = disabled;
  // A cost function is given the level to be reached, not the one held.
  upgradeCostFunc = costFunc ? std::move(costFunc) : CostFunc(&ProgressionSystem::UpgradePointsCostPerLevel);
  SetActive(maxLevel > 0);
  UpdateButtonState();
  // InitButton may run again for another hero; wiring twice would report each purchase twice.
  if (!wired && upgradeButton) {
    wired = true;
    UntilDestroyed().Add(upgradeButton->onClick, &UpgradeButton::UpgradeClicked);
    UntilDestroyed().Add(upgradeButton->onDisabledClick, &UpgradeButton::DisabledClicked);
  }
}

void UpgradeButton::UpdateButtonState() {
  if (!IsActive()) return;
  // -1 stands for no price, and remains when the top level is reached.
  upgradeCost = -1;
  const bool belowMax = currLevel != maxLevel;
  if (belowMax) {
    upgradeCost = upgradeCostFunc(currLevel + 1);
    cost->SetText(std::to_string(upgradeCost));
  }
  // At level 3 of 10, with a limit of 5 and a price of 2, the button works from 2 points up. At
  // level 5 it is locked whatever the points, though the price still shows.
  upgradeButton->SetInteractable(!isDisabled && belowMax && PointsOfHero() >= upgradeCost && currLevel != limit);
  cost->SetActive(belowMax);
  icon->SetActive(belowMax);
  maxReached->SetActive(!belowMax);
}

// The level rises first, so going from 3 to 4 reports the price of level 4, the one
// UpdateButtonState showed.
void UpgradeButton::UpgradeClicked() {
  ++currLevel;
  if (upgradeCostFunc) onUpgradeClicked({.cost = upgradeCostFunc(currLevel), .type = paramType});
}

// Priced before the level drops, so going from 4 back to 3 refunds the price of level 4.
int32_t UpgradeButton::Downgrade() {
  const int32_t refund = upgradeCostFunc ? upgradeCostFunc(currLevel) : 0;
  --currLevel;
  return refund;
}

// The first reason that fits wins: a hero at the rank limit who also lacks points is told to rank
// up. When none fits, no error is raised.
void UpgradeButton::DisabledClicked() {
  std::string message;
  if (!disabledReason.empty()) {
    message = disabledReason;
  } else if (currLevel == maxLevel) {
    message = Messages::CANT_IMPROVE_SKILL;
  } else if (currLevel == limit) {
    message = Messages::NEED_RANKUP;
  } else if (!IsHeroStat() && PointsOfHero() < upgradeCost) {
    message = Messages::NOT_ENOUGH_UPGRADE_POINTS;
  } else if (IsHeroStat() && PointsOfHero() < upgradeCost) {
    const auto next = character && character->Level() < 210
                          ? ProgressionSystem::GetNextAdvancementWithHeroPoints(character->Rank(), character->Level())
                          : ProgressionSystem::Advancement{};
    if (next.level >= 1) {
      message = next.rank == character->Rank() ? Messages::ReachToGetAdditionalPoints(next.level)
                                               : Messages::ReachToGetAdditionalPoints(next.rank, next.level);
    } else {
      message = Messages::NOT_ENOUGH_HERO_POINTS;
    }
  }
  if (!message.empty()) onUpgradeError(message);
}

void LevelBar::Bind(Binder& b) {
  b("NormalSegment", normalSegment);
  b("BlockedSegment", blockedSegment);
  b("wantedSegment", wantedSegment);
  b("Bar", bar);
}

void LevelBar::Init(int32_t currentLevel, int32_t maximumLevel, int32_t rankLimit) {
  limit = rankLimit;
  if (segments.empty()) segments.push_back(bar);
  // Index 0 stands for level 0, so a maximum of 5 needs 6 segments. The floor of 0 keeps a
  // negative maximum from turning into a huge unsigned size.
  const auto wanted = static_cast<size_t>(std::max(0, maximumLevel + 1));
  while (segments.size() < wanted) segments.push_back(Clone<Image>(bar->Object(), bar->Object().Parent()));
  for (size_t i = 0; i < segments.size(); ++i) segments[i]->SetActive(i < wanted);
  // No segment lies above the largest integer, so the first draw previews nothing.
  Reload(currentLevel, std::numeric_limits<int32_t>::max());
}

SpriteRef LevelBar::SpriteFor(bool blocked, bool aboveLevel) const {
  if (blocked) return blockedSegment;
  return aboveLevel ? wantedSegment : normalSegment;
}

// With a limit of 6, an original level of 3 and a current one of 5, segments 0 to 3 are normal, 4
// and 5 wanted, 6 transparent, and those from 7 on blocked but fully visible.
void LevelBar::Reload(int32_t currentLevel, int32_t originalLevel) {
  for (size_t index = 0; index < segments.size(); ++index) {
    const auto i = static_cast<int32_t>(index);
    const bool blocked = i > limit;
    segments[index]->SetSprite(SpriteFor(blocked, currentLevel != originalLevel && i > originalLevel));
    segments[index]->SetAlpha(blocked || i <= currentLevel ? 1.0f : 0.0f);
  }
}

}  // namespace velmora
