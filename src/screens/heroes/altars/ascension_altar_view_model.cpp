/*
 * Holds the ascension altar's rules: a target hero is paid for with other heroes, hero souls, or a
 * mix of both. Chosen heroes are kept in the base's list and chosen souls here, as cell indexes;
 * the two are added up against the number the target requires. Pressing a cell changes a selection
 * and raises the refresh events, after which the texts, cells and action are worked out again from
 * the current state. The required count and rank both come from the target, so they change with
 * it.
 */
#include "screens/heroes/altars/ascension_altar_view_model.h"

#include "screens/heroes/altars/altar_tutorial_data.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_offerings.h"
#include "game/heroes/progression/ascension_altar_utils.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/player/player.h"
#include "screens/heroes/list/all_heroes_altar_cells.h"
#include "screens/ui/stats/stat_value_providers.h"

namespace velmora {

namespace Consts = GameConsts::AscensionAltar;

AscensionAltarViewModel::AscensionAltarViewModel()
    : BaseAltarViewModel({Consts::GAME_SOURCE, Consts::SACRIFICE_NOT_ALLOWED_MESSAGE, /*showsSacrifices=*/true}) {}

const CharacterPerAscensionConfig* AscensionAltarViewModel::TargetCharacterAscensionConfig() const {
  if (!targetCharacter) return nullptr;
  return &CharacterProgressionConfig::GetAscensionConfig(targetCharacter->AscensionLevel());
}

int32_t AscensionAltarViewModel::SacrificesCount() const {
  return static_cast<int32_t>(sacrificedCharacters.size()) + SacrificedHeroSoulsCount();
}

// Without a target this is 0, so no soul can be added then: OnHeroSoulPressed tests 0 < 0.
int32_t AscensionAltarViewModel::SacrificesRequired() const {
  return targetCharacter ? AscensionAltarUtils::SacrificesRequired(*targetCharacter) : 0;
}

int32_t AscensionAltarViewModel::SacrificeRankRequired() const {
  return targetCharacter ? AscensionAltarUtils::SacrificeRankRequired(*targetCharacter) : 0;
}

int32_t AscensionAltarViewModel::RelevantHeroSoulsCount() const {
  const Ref<Player> player = GetPlayer();
  // Only the player and the rank are passed, not the selection, so souls already chosen still
  // count as owned.
  return player ? AscensionAltarUtils::HeroSoulsOwned(*player, SacrificeRankRequired()) : 0;
}

bool AscensionAltarViewModel::IsHeroSoulSelected(int32_t index) const {
  return std::ranges::find(sacrificedHeroSoulIndexes, index) != sacrificedHeroSoulIndexes.end();
}

// Turns a place in the selection into the index of the soul's cell. With souls 4 and 1 chosen in
// that order, place 0 gives 4 and place 1 gives 1. A place outside the selection is logged and
// gives 0.
int32_t AscensionAltarViewModel::GetSacrificedHeroSoulCellIndex(int32_t selectionIndex) const {
  if (selectionIndex < 0 || selectionIndex >= SacrificedHeroSoulsCount()) {
    VortisanLogger::LogReportedError(Format("Got invalid hero soul selection index {0} out of {1} hero souls selected",
                                            selectionIndex, SacrificedHeroSoulsCount()));
    return 0;
  }
  return sacrificedHeroSoulIndexes[static_cast<size_t>(selectionIndex)];
}

bool AscensionAltarViewModel::IsTargetAtMaxAscension() const {
  return targetCharacter && AscensionAltarUtils::IsAtMaxAscension(*targetCharacter);
}

// A second press takes the soul back. A new one needs a free place, and heroes fill places too:
// with 2 required, one hero and one soul leave none, so another soul is ignored. The refresh is
// raised in either case.
void AscensionAltarViewModel::OnHeroSoulPressed(int32_t index) {
  if (IsHeroSoulSelected(index)) {
    std::erase(sacrificedHeroSoulIndexes, index);
  } else if (SacrificesCount() < SacrificesRequired()) {
    sacrificedHeroSoulIndexes.push_back(index);
  }
  InvokeRefreshEvents();
}

// A hero cannot ascend past its rank: at rank 5, ascension level 4 may go on and level 5 is a dead
// end until the rank rises.
bool AscensionAltarViewModel::IsAtDeadEnd() const {
  return targetCharacter && targetCharacter->AscensionLevel() >= targetCharacter->Rank();
}

std::string AscensionAltarViewModel::DeadEndBeastText() const {
  return IsTargetAtMaxAscension() ? Consts::BEAST_TEXT_FULLY_ASCENDED : Consts::BEAST_TEXT_NO_MORE_RANKS_TO_ASCEND;
}

std::string AscensionAltarViewModel::AltarButtonsText() const {
  if (!IsTargetAtMaxAscension()) return Consts::ALTARS_TEXT_RANK_UP;
  return targetCharacter->HasMoreLevels() ? Consts::ALTARS_TEXT_LEVEL_UP : std::string();
}

// Must test in the same order as AltarButtonsText, or the words and the button would point to
// different altars. With no target the first test returns, so the lines below it have one.
std::optional<AltarType> AscensionAltarViewModel::AltarButtonType() const {
  if (!IsTargetAtMaxAscension()) return AltarType::RankUp;
  if (targetCharacter->HasMoreLevels()) return AltarType::LevelUp;
  return std::nullopt;
}

std::string AscensionAltarViewModel::GetStepGuideText() const {
  if (!targetCharacter) return Consts::StepGuide::SELECT_HERO;
  if (!targetCharacter->HasMoreAscendLevels()) return Consts::StepGuide::FULLY_ASCENDED;
  // Only a target bound to a class needs the class named in the guide.
  if (AscensionAltarUtils::IsOfAnyClass(*targetCharacter)) {
    return Consts::StepGuide::SELECT_SACRIFICE_NO_CLASS(SacrificesRequired(), SacrificeRankRequired());
  }
  return Consts::StepGuide::SELECT_SACRIFICE_WITH_CLASS(SacrificesRequired(), SacrificeRankRequired(),
                                                        targetCharacter->ClassInfo().name);
}

void AscensionAltarViewModel::OnCellPressed(IAllHeroesCell& cell) {
  if (cell.CellType() == AllHeroesCellType::HeroSoul) {
    // A soul cell stops here and does not reach the base, whose selection is made of heroes.
    if (const auto* soul = dynamic_cast<AllHeroesSoulCell*>(&cell)) OnHeroSoulPressed(soul->Index());
    return;
  }
  BaseAltarViewModel::OnCellPressed(cell);
}

bool AscensionAltarViewModel::IsCellSelected(const IAllHeroesCell& cell) const {
  if (cell.CellType() == AllHeroesCellType::HeroSoul) {
    const auto* soul = dynamic_cast<const AllHeroesSoulCell*>(&cell);
    return soul && IsHeroSoulSelected(soul->Index());
  }
  if (cell.CellType() == AllHeroesCellType::Default) return BaseAltarViewModel::IsCellSelected(cell);
  return false;
}

bool AscensionAltarViewModel::ShouldIncludeCharacter(const Character& hero) const {
  // The target is passed as a pointer, null while none is chosen, so one rule lists the heroes
  // both before and after that choice.
  return AltarOfferings::IsListedForAscension(targetCharacter.Get(), hero);
}

std::optional<bool> AscensionAltarViewModel::IsClassFilterInteractable() const {
  // Once the target belongs to a class, the player can no longer change the class filter.
  return !targetCharacter || AscensionAltarUtils::IsOfAnyClass(*targetCharacter);
}

IAllHeroesCell* AscensionAltarViewModel::CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                                            const std::vector<Ref<Character>>& heroes,
                                                            const std::string& sortingMethod, bool filterIsAscending) {
  const int32_t souls = NonHeroCellCount();
  // Souls lead only when sorting upward by type or power; otherwise they follow the heroes. With 2
  // souls and 5 heroes, souls first makes cells 0-1 souls and cell 2 hero 0; otherwise cells 0-4
  // are heroes and cell 5 is soul 0.
  const bool soulsFirst = filterIsAscending && (sortingMethod == "Type" || sortingMethod == "Power");
  if (soulsFirst) {
    if (cellIndex < souls) return AddHeroSoulCell(cellIndex, row);
    return AddAltarCell(cellIndex - souls, row, heroes);
  }
  const int32_t heroCount = static_cast<int32_t>(heroes.size());
  if (cellIndex >= heroCount) return AddHeroSoulCell(cellIndex - heroCount, row);
  return AddAltarCell(cellIndex, row, heroes);
}

IAllHeroesCell* AscensionAltarViewModel::AddHeroSoulCell(int32_t soulIndex, AllHeroesRow& row) {
  const Weak<AllHeroesSoulCell> cell = row.AddCell<AllHeroesSoulCell>();
  if (!cell) return nullptr;
  cell->Init(SacrificeRankRequired(), soulIndex);
  const AscensionTutorialData* lesson = ascensionTutorialData.TryGet();
  if (soulIndex == 0 && lesson) {
    AddTutorialTag(cell->Object(), lesson->heroSoulTagId, lesson->heroSoulStep);
  } else {
    // Only the first soul carries the lesson's tag. Removing it from the others matters if the row
    // hands back a cell that was tagged before.
    RemoveTutorialTag(cell->Object());
  }
  return cell.Get();
}

void AscensionAltarViewModel::AddTutorialTagToHeroCell(engine::SceneObject& cell) {
  if (const AscensionTutorialData* lesson = ascensionTutorialData.TryGet()) {
    AddTutorialTag(cell, lesson->targetSelectTagId, lesson->targetSelectStep);
  }
}

bool AscensionAltarViewModel::PerformSelectionAction(Ref<Character> hero, bool isAfterUpgrade) {
  BaseAltarViewModel::PerformSelectionAction(std::move(hero), isAfterUpgrade);
  // Comes after the base has handled the selection, because the required rank is read from the
  // target.
  if (heroSoulsTextValueProvider) heroSoulsTextValueProvider->SetRank(SacrificeRankRequired());
  return true;
}

void AscensionAltarViewModel::Reset(bool shouldResetReturnCharacter) {
  playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::AscensionAltarViewModel);
  // The guard needs a name: an unnamed one would pop the context at once. It pops on leaving the
  // method by any way, with the same source as the push.
  const ScopeGuard pop(
      [this] { playerViewingContextManager->PopContext(PlayerViewingContextSource::AscensionAltarViewModel); });
  if (heroSoulsTextValueProvider) heroSoulsTextValueProvider->SetRank(0);
  // Cleared before the base resets, so anything that reset sets off no longer counts the old
  // souls.
  sacrificedHeroSoulIndexes.clear();
  BaseAltarViewModel::Reset(shouldResetReturnCharacter);
}

BaseSacrificeCompletePopupViewModel& AscensionAltarViewModel::InitCompletionDialogViewModel() {
  // The same completion object is filled again each time, so a reference from an earlier call
  // shows the newest upgrade.
  completion.Init(ActionViewModel().OriginalCopy(), targetCharacter);
  return completion;
}

AltarActionViewModel& AscensionAltarViewModel::InitActionViewModel() {
  // The last argument says whether the offering is complete. It tests the target first, because
  // without one 0 sacrifices would meet the 0 required. With 3 required, two heroes and one soul
  // are enough.
  ReusedActionViewModel(action).Init(GetPlayer(), targetCharacter, sacrificedCharacters, SacrificedHeroSoulsCount(),
                                     SacrificeRankRequired(), analyticsManager.TryGet(),
                                     targetCharacter && SacrificesCount() >= SacrificesRequired());
  return *action;
}

}  // namespace velmora
