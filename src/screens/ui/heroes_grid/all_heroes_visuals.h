#pragma once

#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/battle/effects/battle_rule.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "screens/ui/heroes_grid/all_heroes_sorting.h"

namespace velmora {

class AllHeroesFilter;
class AllHeroesRow;
class Character;
class IAllHeroesCell;
class IAllHeroesDataProvider;
class IBattleRulesController;
class ILocalPlayerProvider;
class IPlayerViewingContextManager;
class Player;
enum class PlayerViewingContextSource : int32_t;

namespace engine {
class ComponentRegistry;
class RecyclingList;
}  // namespace engine

// The all-heroes grid: the player's heroes that the screen offers, filtered and sorted by the bar above, five to a
// row, of which only the rows in view exist. Whatever is particular to a screen comes from its data provider: which
// heroes are offered and chosen (the chosen come first), the bar's defaults and the cells. The bar's count, "{0}/{1}",
// reads the heroes shown of those that pass.
class AllHeroesVisuals : public Component {
 public:
  static constexpr int32_t CELLS_PER_ROW = 5;

  void Bind(Binder& b) override;

  // Binds the grid to a screen, and the bar to the rules of its stage or challenge when given. Show the grid first:
  // showing it afterwards resets the filters.
  void InitWithDataProvider(IAllHeroesDataProvider* provider,
                            std::optional<std::vector<BattleRule>> battleRules = std::nullopt);
  // Sorts once; until then the grid neither refreshes nor lists its cells.
  void Ready();
  bool visible() const;
  void setVisible(bool value);
  void SortHeroes();
  // The chosen marks of the cells in view again, without sorting.
  void RefreshData();
  void RefreshDataIfVisible();
  void ResetFilter();
  void UpdateFilterIfNeeded();
  void OnUIRefreshHandler();
  void OnResetSortingHandler();
  const std::vector<IAllHeroesCell*>& VisibleCells();
  void SetBattleRulesController(IBattleRulesController* controller);
  Ref<Player> LocalPlayer() const;

  Weak<AllHeroesFilter> Filter() const { return filter; }
  Weak<engine::RecyclingList> Grid() const { return heroesScroll; }
  const std::vector<Ref<Character>>& PresentedCharacters() const { return presentedCharacters; }
  // The heroes that passed the last sort, chosen ones included.
  int32_t PassingCount() const { return passing; }

  Event<IAllHeroesCell&> onCellPressed;
  // The hero, and the heroes in the order shown.
  Event<const Ref<Character>&, const std::vector<Ref<Character>>&> onInfoPressed;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFillItem(SceneObject& row, int rowIndex);
  void HandleCellPressed(IAllHeroesCell& cell);
  void CellInfoPressed(IAllHeroesCell& cell);
  void LockedCellPressed(IAllHeroesCell& cell);

  Weak<engine::RecyclingList> heroesScroll;
  Weak<AllHeroesFilter> filter;
  Weak<Text> titleText;
  std::vector<Weak<AllHeroesRow>> visibleRows;
  std::vector<IAllHeroesCell*> visibleCells;
  std::vector<Ref<Character>> presentedCharacters;
  IAllHeroesDataProvider* dataProvider = nullptr;
  // The provider's requests, heard from its binding until it is hidden or another is bound.
  Subscriptions heardOfProvider{*this, Subscriptions::Until::Destroyed};
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  AllHeroesVisualsSorter sorter;
  Ref<Player> partyPlayer;
  bool isReady = false;
  int32_t passing = 0;
  // Holds the provider's viewing context while the grid reads heroes.
  std::optional<PlayerViewingContext> playerViewingContext;
};

// The grid's views: the grid, its bar of filters and sorts, its rows and its hero and get-more cells. The altars'
// cells are the altars' own.
void RegisterHeroesGridViews(engine::ComponentRegistry& views);

}  // namespace velmora
