/*
 * Answers what the heroes grid asks its data provider while the army screen is open. Nothing is
 * stored between questions: the assignment panel is fetched anew for each answer that depends on
 * it, and a missing panel has its own fallback. The selection answers share one test, which looks
 * either at the challenge party or at the panel. Cell creation relies on the count of non-hero
 * cells to turn a grid index into a hero index.
 */
#include "screens/party/party_mgmt_grid.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_placement.h"
#include "screens/ui/heroes_grid/all_heroes_filter.h"
#include "screens/ui/heroes_grid/all_heroes_get_more_cell.h"

namespace velmora {

// A panel at any work but Init starts the grid on the reserves: a Mining panel gives Reserves,
// while no panel gives Init.
CharacterWorldStatus PartyMgmtGridProvider::DefaultFilterStatus() const {
  const Weak<PartyMgmtPanel> panel = screen.Placement()->AssignmentPanel();
  if (!panel || panel->Status() == CharacterWorldStatus::Init) {
    return CharacterWorldStatus::Init;
  }
  return CharacterWorldStatus::Reserves;
}

std::optional<std::string> PartyMgmtGridProvider::SortingMethod() const {
  const Weak<PartyMgmtPanel> panel = screen.Placement()->AssignmentPanel();
  // A missing panel counts as Init, which falls to the default and names no sorting method.
  switch (panel ? panel->Status() : CharacterWorldStatus::Init) {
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

std::vector<BattleRule> PartyMgmtGridProvider::GetFilteredBattleRules(const std::vector<BattleRule>& rules) const {
  const Weak<PartyMgmtPanel> panel = screen.Placement()->AssignmentPanel();
  // Without a panel, or with one that has no mine, the side is Attacker.
  const PlayerOptions side = panel && panel->GetMine() ? PlayerOptions::Defender : PlayerOptions::Attacker;
  std::vector<BattleRule> followed;
  for (const BattleRule& rule : rules) {
    if (rule.Binds(side)) followed.push_back(rule);
  }
  return followed;
}

std::optional<BattleRuleType> PartyMgmtGridProvider::BattleRuleFilterType() const {
  const Weak<PartyMgmtPanel> panel = screen.Placement()->AssignmentPanel();
  const std::optional<int32_t> selected = panel ? panel->SelectedPosition() : std::nullopt;
  // A position can be set only if the panel was there, so the dereference needs no check of its
  // own.
  return selected ? panel->GetCellLimit(*selected).type : std::nullopt;
}

// Reads the same place as BattleRuleFilterType, so type and value belong together; 0 accompanies
// the missing type when no place is selected.
int32_t PartyMgmtGridProvider::BattleRuleFilterValue() const {
  const Weak<PartyMgmtPanel> panel = screen.Placement()->AssignmentPanel();
  const std::optional<int32_t> selected = panel ? panel->SelectedPosition() : std::nullopt;
  return selected ? panel->GetCellLimit(*selected).value : 0;
}

bool PartyMgmtGridProvider::IsHeroSelected(const Character& hero) const {
  // The challenge party holds copies of the player's heroes, so they are matched by serial id.
  return screen.IsChallengeMode() ? screen.Selection().Contains(hero.SerialId())
                                  : screen.Placement()->IsInAssignmentPanel(hero);
}

bool PartyMgmtGridProvider::IsCellSelected(const IAllHeroesCell& cell) const {
  return cell.GetCharacter() && IsHeroSelected(*cell.GetCharacter());
}

// The result follows the owner's roster order, not the order in which heroes were chosen.
std::vector<Ref<Character>> PartyMgmtGridProvider::SelectedCharacters() const {
  std::vector<Ref<Character>> selected;
  for (const Ref<Character>& hero : screen.ArmyOwner()->AllCharacters()) {
    if (IsHeroSelected(*hero)) selected.push_back(hero);
  }
  return selected;
}

IAllHeroesCell* PartyMgmtGridProvider::CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                                          const std::vector<Ref<Character>>& allHeroesCharacters,
                                                          const std::string& /*sortingMethod*/,
                                                          bool /*filterIsAscending*/) {
  const int32_t extraCells = NonHeroCellCount();
  if (extraCells == 1 && cellIndex == 0) {
    const Weak<AllHeroesGetMoreCell> more = row.AddCell<AllHeroesGetMoreCell>();
    if (more) more->Init();
    return more.Get();
  }
  const Weak<AllHeroesCell> cell = row.AddCell<AllHeroesCell>();
  if (!cell) return nullptr;
  // Hero indexes start after the extra cell: with one extra cell, cell 0 is the tile and cell 3
  // shows hero 2. With five heroes, cell 6 would give hero 5, which is out of range, so that cell
  // is logged and returned without Init.
  const int32_t heroIndex = cellIndex - extraCells;
  if (heroIndex < 0 || heroIndex >= std::ssize(allHeroesCharacters)) {
    VortisanLogger::LogWarning(Format("Unexpected heroIndex: {0}.", heroIndex));
    return cell.Get();
  }
  cell->Init(screen.ArmyOwner(), allHeroesCharacters[static_cast<size_t>(heroIndex)], true);
  return cell.Get();
}

// CreateCellForIndex shifts its indexes by this count, so a change here moves each hero's cell.
int32_t PartyMgmtGridProvider::NonHeroCellCount() const {
  const Weak<PartyMgmtPanel> panel = screen.Placement()->AssignmentPanel();
  return panel && panel->Status() != CharacterWorldStatus::Init ? 1 : 0;
}

}  // namespace velmora
