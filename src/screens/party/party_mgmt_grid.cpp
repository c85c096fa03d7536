// The army screen as the all-heroes grid's provider: which heroes it shows, how it sorts them, and its cells.
#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/party/army_works.h"
#include "game/player/player.h"
#include "screens/ui/heroes_grid/all_heroes_get_more_cell.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

void PartyMgmtManager::BindGrid() {
  isGridBound = true;
  gridPanel = currAssignmentPanel;
  allHeroesVisuals->setVisible(true);
  allHeroesVisuals->InitWithDataProvider(this, isChallengeMode ? std::optional(selection.Rules()) : std::nullopt);
  allHeroesVisuals->Ready();
}

CharacterWorldStatus PartyMgmtManager::DefaultFilterStatus() const {
  if (!currAssignmentPanel || currAssignmentPanel->Status() == CharacterWorldStatus::Init) {
    return CharacterWorldStatus::Init;
  }
  return CharacterWorldStatus::Reserves;
}

std::optional<std::string> PartyMgmtManager::SortingMethod() const {
  switch (currAssignmentPanel ? currAssignmentPanel->Status() : CharacterWorldStatus::Init) {
    case CharacterWorldStatus::Training:
      return AllHeroesFilter::SORT_TYPE_UPGRADES;
    case CharacterWorldStatus::Mining:
      return AllHeroesFilter::SORT_TYPE_POWER;
    case CharacterWorldStatus::Exploring:
      return AllHeroesFilter::SORT_TYPE_AGL;
    default:
      return std::nullopt;
  }
}

std::vector<BattleRule> PartyMgmtManager::GetFilteredBattleRules(const std::vector<BattleRule>& rules) const {
  const PlayerOptions side =
      currAssignmentPanel && currAssignmentPanel->GetMine() ? PlayerOptions::Defender : PlayerOptions::Attacker;
  std::vector<BattleRule> followed;
  for (const BattleRule& rule : rules) {
    if (rule.Binds(side)) followed.push_back(rule);
  }
  return followed;
}

std::optional<BattleRuleType> PartyMgmtManager::BattleRuleFilterType() const {
  const std::optional<int32_t> selected = currAssignmentPanel ? currAssignmentPanel->SelectedPosition() : std::nullopt;
  return selected ? currAssignmentPanel->GetCellLimit(*selected).type : std::nullopt;
}

int32_t PartyMgmtManager::BattleRuleFilterValue() const {
  const std::optional<int32_t> selected = currAssignmentPanel ? currAssignmentPanel->SelectedPosition() : std::nullopt;
  return selected ? currAssignmentPanel->GetCellLimit(*selected).value : 0;
}

bool PartyMgmtManager::IsHeroSelected(const Character& hero) const {
  return isChallengeMode ? selection.Contains(hero.SerialId()) : IsInAssignmentPanel(hero);
}

bool PartyMgmtManager::IsCellSelected(const IAllHeroesCell& cell) const {
  return cell.GetCharacter() && IsHeroSelected(*cell.GetCharacter());
}

std::vector<Ref<Character>> PartyMgmtManager::SelectedCharacters() const {
  std::vector<Ref<Character>> selected;
  for (const Ref<Character>& hero : LocalPlayer()->AllCharacters()) {
    if (IsHeroSelected(*hero)) selected.push_back(hero);
  }
  return selected;
}

IAllHeroesCell* PartyMgmtManager::CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                                     const std::vector<Ref<Character>>& allHeroesCharacters,
                                                     const std::string& /*sortingMethod*/, bool /*filterIsAscending*/) {
  const int32_t extraCells = NonHeroCellCount();
  if (extraCells == 1 && cellIndex == 0) {
    const Weak<AllHeroesGetMoreCell> more = row.AddCell<AllHeroesGetMoreCell>();
    if (more) more->Init();
    return more.Get();
  }
  const Weak<AllHeroesCell> cell = row.AddCell<AllHeroesCell>();
  if (!cell) return nullptr;
  const int32_t heroIndex = cellIndex - extraCells;
  if (heroIndex < 0 || heroIndex >= std::ssize(allHeroesCharacters)) {
    VortisanLogger::LogWarning(Format("Unexpected heroIndex: {0}.", heroIndex));
    return cell.Get();
  }
  cell->Init(LocalPlayer(), allHeroesCharacters[static_cast<size_t>(heroIndex)], true);
  return cell.Get();
}

int32_t PartyMgmtManager::NonHeroCellCount() const {
  return currAssignmentPanel && currAssignmentPanel->Status() != CharacterWorldStatus::Init ? 1 : 0;
}

bool PartyMgmtManager::IsInAssignmentPanel(const Character& hero) const {
  // A page of the reserves only orders the roster: it chooses nobody, and the grid's filters hold for every hero.
  if (!currAssignmentPanel || currAssignmentPanel->IsReserves()) return false;
  return ArmyWorks::WorksAt(hero, currAssignmentPanel->Status(), currAssignmentPanel->Location());
}

}  // namespace velmora
