#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "game/battle/effects/battle_rule.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "screens/ui/heroes_grid/all_heroes_sorting.h"

namespace velmora {

class Character;
class AllHeroesRow;
enum class CharacterWorldStatus : int32_t;

VELMORA_ENUM(AllHeroesCellType, Default = 0, GetMoreHeroes = 1, HeroSoul = 2, Xp = 3);

// What the grid and the screens need of any of its cells.
class IAllHeroesCell {
 public:
  using DisplayFunc = std::function<SortValueDisplay(const Character&)>;

  virtual ~IAllHeroesCell() = default;
  virtual SceneObject& Transform() = 0;
  // While the cell is in use.
  virtual bool IsVisible() const = 0;
  virtual AllHeroesCellType CellType() const = 0;
  virtual const Ref<Character>& GetCharacter() const = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool isSelected) = 0;
  virtual void SetSelectedSortDisplayFunc(DisplayFunc display) = 0;
  virtual Event<IAllHeroesCell&>& OnCellPressed() = 0;
  virtual Event<IAllHeroesCell&>& OnCellInfoPressed() = 0;
  virtual Event<IAllHeroesCell&>& OnLockedCellPressed() = 0;
  virtual Event<IAllHeroesCell&>& OnCellRemovePressed() = 0;
};

// Everything that a screen showing the all-heroes grid decides: which heroes it offers and which are chosen, the
// defaults of the bar, a limit that fixes the class or faction filter, and the cells themselves.
class IAllHeroesDataProvider {
 public:
  virtual ~IAllHeroesDataProvider() = default;
  // The limit below may have changed.
  virtual Event<>& OnUpdateFilterRequired() = 0;
  // Every filter goes back to its default.
  virtual Event<>& OnResetFilterRequired() = 0;
  // The title or what the player may filter may have changed.
  virtual Event<>& OnUIRefreshRequired() = 0;
  // The sort order and direction go back to the defaults below.
  virtual Event<>& OnResetSortingRequired() = 0;
  virtual CharacterWorldStatus DefaultFilterStatus() const = 0;
  virtual bool IsDefaultAscending() const = 0;
  // None keeps the order the grid has.
  virtual std::optional<std::string> SortingMethod() const = 0;
  // The rules that the filters follow; none left counts as no rules.
  virtual std::vector<BattleRule> GetFilteredBattleRules(const std::vector<BattleRule>& rules) const = 0;
  // A class or faction limit fixes that filter; none leaves them free.
  virtual std::optional<BattleRuleType> BattleRuleFilterType() const = 0;
  virtual int32_t BattleRuleFilterValue() const = 0;
  virtual bool IsCellSelected(const IAllHeroesCell& cell) const = 0;
  // Listed first, sorted among themselves.
  virtual std::vector<Ref<Character>> SelectedCharacters() const = 0;
  virtual bool ShouldIncludeCharacter(const Character& hero) const = 0;
  virtual std::optional<std::string> TitleText() const = 0;
  virtual std::optional<bool> IsClassFilterInteractable() const = 0;
  virtual std::optional<bool> IsRankFilterInteractable() const = 0;
  // The cells besides the heroes that the next call makes.
  virtual int32_t NonHeroCellCount() const = 0;
  // The cell at an index of the whole grid, taken from the row and set up.
  virtual IAllHeroesCell* CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                             const std::vector<Ref<Character>>& allHeroesCharacters,
                                             const std::string& sortingMethod, bool filterIsAscending) = 0;
  // Held while the grid reads heroes for its provider.
  virtual std::optional<PlayerViewingContext> ViewingContext() const = 0;
};

}  // namespace velmora
