/*
 * Lets a hero gain levels from XP that comes from sacrificed heroes and from items. Each refresh
 * turns the total XP into a preview of levels gained and XP left in the last one, animates the
 * slider from the old preview to the new, and stores the new one. Level limits, texts and the test
 * for further offerings read that stored preview, so they are right only after a refresh. The
 * items' share is entered through an extra cell at the head of the grid.
 */
#include "screens/heroes/altars/level_up_altar_view_model.h"

#include <algorithm>

#include "core/ownership/scope_guard.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/ascension_altar_utils.h"
#include "game/heroes/progression/level_up_altar_utils.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "screens/heroes/list/all_heroes_altar_cells.h"

namespace velmora {

namespace Consts = GameConsts::LevelUpAltar;

constexpr int32_t HIGHEST_LEVEL = GameConsts::Characters::PLAYER_MAX_LEVEL;

LevelUpAltarViewModel::LevelUpAltarViewModel()
    : ProgressAltarViewModel({Consts::GAME_SOURCE, Consts::SACRIFICE_NOT_ALLOWED_MESSAGE, /*showsSacrifices=*/false}) {}

// Without a target only the items' XP is returned, because the worth of a sacrifice depends on the
// target.
int32_t LevelUpAltarViewModel::GetXpToAddAfterSacrifice() const {
  int32_t xp = xpFromItems;
  if (!targetCharacter) return xp;
  const GameEconomyLevelUpAltarData& altarData = DataLoader::GameEconomyData().levelUpAltarData;
  for (const Ref<Character>& sacrifice : sacrificedCharacters) {
    xp += LevelUpAltarUtils::GetXpFromSacrifice(*targetCharacter, *sacrifice, altarData);
  }
  return xp;
}

// Spends the XP level by level. If the current level still needs 100 and the next takes 200, then
// 250 XP gives one level and 150 into the next, and 300 gives two levels and 0. At the cap the
// loop stops and what is left over is not counted.
LevelUpAltarViewModel::XpParams LevelUpAltarViewModel::CalcTargetXpParams() const {
  if (!targetCharacter) return {};
  const Character& target = *targetCharacter;
  const int32_t cap = target.MaxLevel();
  int32_t left = GetXpToAddAfterSacrifice();
  // The first level needs only what is still missing from it; later ones need their full XP.
  int32_t need = target.ExperienceNeededForNextLevel();
  int32_t levels = 0;
  int32_t added = 0;
  while (true) {
    added = std::min(left, need);
    left -= added;
    if (left < 1 || target.Level() + levels >= cap) break;
    ++levels;
    need = target.XpForNextLevel(target.Level() + levels);
  }
  // What is added is measured against what the last level still needed, so XP that exactly completes a partly
  // filled level previews that level, as the upgrade will gain it.
  if (added >= need && target.Level() + levels < cap) {
    ++levels;
    added -= need;
  }
  return {levels, added};
}

// The refresh recalculates the preview with the new amount and passes it on to the action and the
// slider.
void LevelUpAltarViewModel::OnXpUsedChangedHandler(int32_t xpUsed) {
  xpFromItems = xpUsed;
  InvokeRefreshEvents();
}

int32_t LevelUpAltarViewModel::TargetAdjustedLevel() const {
  return targetCharacter ? targetCharacter->Level() + currentXpParams.additionalLevels : 0;
}

int32_t LevelUpAltarViewModel::DisplayLevel() const {
  return targetCharacter ? targetCharacter->DisplayLevel() + currentXpParams.additionalLevels : 0;
}

// Judged on the previewed level: a level 38 target with a cap of 40 is at the limit once pending
// XP adds 2, and IsSacrificeAllowed then turns false.
bool LevelUpAltarViewModel::IsAtLevelLimit() const {
  return targetCharacter && TargetAdjustedLevel() >= targetCharacter->MaxLevel();
}

// True from level 210, by the level the hero has now and not the previewed one.
bool LevelUpAltarViewModel::IsTargetMaxLevel() const { return targetCharacter && targetCharacter->Level() > 209; }

void LevelUpAltarViewModel::HandleStopTrainingInteraction(Ref<Character> hero) {
  // Comes before the call that takes the hero off its post and presses it again.
  hero->TrainingLevelUpIfApplicable();
  HandleUnAssignInteraction(std::move(hero), true);
}

bool LevelUpAltarViewModel::IsAtDeadEnd() const { return targetCharacter && !targetCharacter->HasMoreLevels(); }

std::string LevelUpAltarViewModel::DeadEndBeastText() const {
  return IsTargetMaxLevel() ? Consts::BEAST_TEXT_MAX_LEVEL : Consts::BEAST_TEXT_LEVEL_LIMIT;
}

std::string LevelUpAltarViewModel::AltarButtonsText() const {
  return IsTargetMaxLevel() ? Consts::ALTARS_TEXT_MAX_LEVEL : Consts::ALTARS_TEXT_LEVEL_LIMIT;
}

// Names the altar that can help next: rank up below the highest level, ascension at it, and none
// once that is used up too. The dereference is valid because IsTargetMaxLevel is true only with a
// target.
std::optional<AltarType> LevelUpAltarViewModel::AltarButtonType() const {
  if (!IsTargetMaxLevel()) return AltarType::RankUp;
  if (!AscensionAltarUtils::IsAtMaxAscension(*targetCharacter)) return AltarType::Ascend;
  return std::nullopt;
}

std::string LevelUpAltarViewModel::GetStepGuideText() const {
  if (!targetCharacter) return Consts::SELECT_HERO_TITLE;
  // Tested ahead of the level limit, which a target at the highest level can meet as well.
  if (TargetAdjustedLevel() >= HIGHEST_LEVEL) return Consts::MAX_LEVEL_TITLE;
  if (IsAtLevelLimit()) return Consts::LEVEL_LIMIT_TITLE;
  return Consts::SACRIFICE_HERO_TITLE;
}

IAllHeroesCell* LevelUpAltarViewModel::CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                                          const std::vector<Ref<Character>>& heroes,
                                                          const std::string& sortingMethod, bool filterIsAscending) {
  if (!targetCharacter) {
    return BaseAltarViewModel::CreateCellForIndex(cellIndex, row, heroes, sortingMethod, filterIsAscending);
  }
  // The XP cell takes index 0 once there is a target, so heroes move along by one: cell 1 shows
  // heroes[0].
  if (cellIndex == 0) {
    xpCell = row.AddCell<AllHeroesXpCell>();
    if (!xpCell) return nullptr;
    // The cell is filled again whenever the grid refills its first row: it shows the XP the altar holds already.
    xpCell->Init(targetCharacter, GetPlayer(), [this] { return GetCurrentXpParams(); }, xpFromItems);
    // Removing first keeps one subscription when the same cell is filled again.
    xpCell->OnXpUsedChanged.Remove(this, &LevelUpAltarViewModel::OnXpUsedChangedHandler);
    xpCell->OnXpUsedChanged.Add(this, &LevelUpAltarViewModel::OnXpUsedChangedHandler);
    return xpCell.Get();
  }
  return BaseAltarViewModel::CreateCellForIndex(cellIndex - 1, row, heroes, sortingMethod, filterIsAscending);
}

bool LevelUpAltarViewModel::IsSacrificeAllowed() const { return targetCharacter && !IsAtLevelLimit(); }

// The old preview must stay in currentXpParams until UpdateSlider has used it as the starting
// point. Item XP is dropped before the calculation when no target is left.
void LevelUpAltarViewModel::OnInvokeRefreshEvents() {
  if (!targetCharacter) xpFromItems = 0;
  const XpParams preview = CalcTargetXpParams();
  UpdateSlider(currentXpParams, preview);
  currentXpParams = preview;
}

bool LevelUpAltarViewModel::PerformSelectionAction(Ref<Character> hero, bool isAfterUpgrade) {
  // Returning false makes HandleSelect stop before it records the hero, so one in training does
  // not become the target.
  if (hero->Status() == CharacterWorldStatus::TrainingGrounds) {
    OnCantSelectTrainingCharacterRequested(hero);
    return false;
  }
  return BaseAltarViewModel::PerformSelectionAction(std::move(hero), isAfterUpgrade);
}

void LevelUpAltarViewModel::Reset(bool shouldResetReturnCharacter) {
  // The base goes first: its refresh finds no target and zeroes xpFromItems before the cell itself
  // is reset.
  BaseAltarViewModel::Reset(shouldResetReturnCharacter);
  if (xpCell) xpCell->Reset();
}

BaseSacrificeCompletePopupViewModel& LevelUpAltarViewModel::InitCompletionDialogViewModel() {
  completion.Init(ActionViewModel().OriginalCopy(), targetCharacter, GetXpToAddAfterSacrifice());
  return completion;
}

AltarActionViewModel& LevelUpAltarViewModel::InitActionViewModel() {
  // Splits the total into its two sources: with 500 from heroes and 120 from items, 620 - 120
  // passes 500 and then 120.
  ReusedActionViewModel(action).Init(GetPlayer(), targetCharacter, sacrificedCharacters, analyticsManager.TryGet(),
                                     heroPointsCostConfigProvider.TryGet(), &DataLoader::GameEconomyData(),
                                     GetXpToAddAfterSacrifice() - xpFromItems, xpFromItems);
  return *action;
}

void LevelUpAltarViewModel::UpdateSlider(const XpParams& from, const XpParams& to) {
  if (!targetCharacter) {
    sliderViewModel.SetState({0, 0, 0, 0});
    return;
  }
  // A zero maximum is the state set above for no target, so a newly chosen hero's bar appears at
  // once and later changes are animated.
  if (sliderViewModel.CurrentState().maxValue == 0) {
    sliderViewModel.SetState(
        GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterXp(targetCharacter.Get()));
    return;
  }
  AnimateSliderState(from, to);
}

// Builds one change for each level passed. Going up from 0 levels and 50 XP to 2 levels and 30 XP
// fills level 0 from 50, fills level 1 from empty, then runs level 2 from 0 to 30. Going down
// plays the same stretches backwards. Equal previews count as up and give a single change.
void LevelUpAltarViewModel::AnimateSliderState(const XpParams& from, const XpParams& to) {
  stateChangesCache.clear();
  const bool up =
      from.additionalLevels < to.additionalLevels ||
      (from.additionalLevels == to.additionalLevels && to.additionalXpGainedInLevel >= from.additionalXpGainedInLevel);
  const int32_t step = up ? 1 : -1;
  for (int32_t i = from.additionalLevels;; i += step) {
    const int32_t max = targetCharacter->XpForNextLevel(targetCharacter->Level() + i);
    // Only the hero's present level has XP earned already; previewed levels begin empty.
    const int32_t base = i == 0 ? targetCharacter->ExperienceTowardsNextLevel() : 0;
    const int32_t start = i == from.additionalLevels ? from.additionalXpGainedInLevel : (up ? 0 : max - base);
    const int32_t end = i == to.additionalLevels ? to.additionalXpGainedInLevel : (up ? max - base : 0);
    stateChangesCache.push_back({CreateState(max, base, start, i), CreateState(max, base, end, i), 0});
    // The step always leads towards this index, so the loop ends after handling the last level.
    if (i == to.additionalLevels) break;
  }
  sliderViewModel.AnimateStateChanges(stateChangesCache);
}

AnimatedSliderState LevelUpAltarViewModel::CreateState(int32_t max, int32_t value, int32_t addition,
                                                       int32_t levels) const {
  const int32_t level = targetCharacter->Level() + levels;
  if (level < targetCharacter->MaxLevel()) return {0, max, value, addition, std::string("{0}/{1}")};
  // At the cap the bar is drawn full whatever the addition: a maximum of 200 with 50 held gets an
  // addition of 150, and a label in place of the numbers.
  return {0, max, value, max - value, std::string(level < HIGHEST_LEVEL ? "LEVEL LIMIT" : "MAX LEVEL")};
}

}  // namespace velmora
