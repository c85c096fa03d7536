#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/ui/heroes_grid/i_all_heroes_data_provider.h"

namespace velmora {

class PartyMgmtManager;

// The all-heroes grid's provider on the army screen. The heroes of the panel that the taps fill, or of the party being
// chosen for a fight, are the grid's chosen ones and come first; the panel's work sets the grid's order, a place that
// takes one class or faction shows only its heroes, and a panel's work puts the tile that leads to more heroes at the
// head. It reads the screen as the screen stands at each question and changes nothing of it: the screen tells the grid
// through the events below when what it reads has changed.
class PartyMgmtGridProvider final : public IAllHeroesDataProvider {
 public:
  explicit PartyMgmtGridProvider(const PartyMgmtManager& screen) : screen(screen) {}

  Event<>& OnUpdateFilterRequired() override { return onUpdateFilterRequired; }
  Event<>& OnResetFilterRequired() override { return onResetFilterRequired; }
  Event<>& OnUIRefreshRequired() override { return onUIRefreshRequired; }
  Event<>& OnResetSortingRequired() override { return onResetSortingRequired; }
  CharacterWorldStatus DefaultFilterStatus() const override;
  bool IsDefaultAscending() const override { return false; }
  std::optional<std::string> SortingMethod() const override;
  // A mine's guards follow the rules of its defenders, every other party those of the attackers.
  std::vector<BattleRule> GetFilteredBattleRules(const std::vector<BattleRule>& rules) const override;
  std::optional<BattleRuleType> BattleRuleFilterType() const override;
  int32_t BattleRuleFilterValue() const override;
  bool IsCellSelected(const IAllHeroesCell& cell) const override;
  std::vector<Ref<Character>> SelectedCharacters() const override;
  bool ShouldIncludeCharacter(const Character&) const override { return true; }
  std::optional<std::string> TitleText() const override { return std::nullopt; }
  std::optional<bool> IsClassFilterInteractable() const override { return std::nullopt; }
  std::optional<bool> IsRankFilterInteractable() const override { return std::nullopt; }
  // The tile that leads to more heroes heads the grid, except while a party is chosen for a fight.
  int32_t NonHeroCellCount() const override;
  IAllHeroesCell* CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                     const std::vector<Ref<Character>>& allHeroesCharacters,
                                     const std::string& sortingMethod, bool filterIsAscending) override;
  std::optional<PlayerViewingContext> ViewingContext() const override { return std::nullopt; }

 private:
  bool IsHeroSelected(const Character& hero) const;

  const PartyMgmtManager& screen;
  Event<> onUpdateFilterRequired;
  Event<> onResetFilterRequired;
  Event<> onUIRefreshRequired;
  Event<> onResetSortingRequired;
};

}  // namespace velmora
