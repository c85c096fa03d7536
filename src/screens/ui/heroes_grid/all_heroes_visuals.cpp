/*
 * Runs the hero grid: it joins a data provider, the filter bar and a recycling list of rows.
 * InitWithDataProvider connects the provider and sets up the filter; Ready does a sort and opens
 * the way for refreshes. SortHeroes then stores the ordered heroes and sets the row count, and the
 * list calls OnFillItem for each row it needs, which asks the provider for the cells. Presses come
 * back through the cells' events to the handlers here. The stored hero list, the provider and its
 * viewing context are shared by sorting, filling and refreshing, so these must agree on them.
 */
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "engine/controls/recycling_list.h"
#include "engine/templates/component_registry.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/heroes_grid/all_heroes_filter.h"
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"
#include "screens/ui/heroes_grid/all_heroes_get_more_cell.h"
#include "screens/ui/heroes_grid/i_all_heroes_data_provider.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

using Kind = AllHeroesFilterSelectionTypes;
using Source = PlayerViewingContextSource;

// The provider's context, for as long as the grid reads heroes for it.
class ProviderContext {
 public:
  // Without a context no scope is opened and heroes are read as usual. Otherwise the scope ends
  // with this object, so callers must hold it in a named variable; a temporary would end at once.
  ProviderContext(IPlayerViewingContextManager& manager, const std::optional<PlayerViewingContext>& context,
                  Source source) {
    if (context) scope.emplace(manager, *context, source);
  }

 private:
  std::optional<ScopedViewingContext> scope;
};

}  // namespace

void AllHeroesVisuals::Bind(Binder& b) {
  b("heroesScroll", heroesScroll);
  b("filter", filter);
  b.Optional("titleText", titleText);
}

void AllHeroesVisuals::OnCreated() {
  // Starts with no rows, because there is nothing to show before a provider is set. SortHeroes
  // gives the real count later.
  heroesScroll->Show(0, [this](SceneObject& row, int index) { OnFillItem(row, index); });
}

void AllHeroesVisuals::OnEnabled() {
  // The player is looked up anew each time the grid is enabled, and the party event is heard only
  // until it is disabled.
  partyPlayer = LocalPlayer();
  if (partyPlayer) UntilDisabled().Add(partyPlayer->onPartyChanged, &AllHeroesVisuals::RefreshDataIfVisible);
}

void AllHeroesVisuals::OnDisabled() { partyPlayer = {}; }

Ref<Player> AllHeroesVisuals::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : Ref<Player>{};
}

// Binds the grid to a provider, or unbinds it with null, after which sorting, filling and
// refreshing do nothing. The pointer is kept but not owned, so the provider must outlive the
// binding.
void AllHeroesVisuals::InitWithDataProvider(IAllHeroesDataProvider* provider,
                                            std::optional<std::vector<BattleRule>> battleRules) {
  // Ended before anything is added, so a former provider can no longer drive this grid and the
  // same one bound twice is not heard twice.
  heardOfProvider.End();
  dataProvider = provider;
  if (!dataProvider) return;
  heardOfProvider.Add(dataProvider->OnUpdateFilterRequired(), &AllHeroesVisuals::UpdateFilterIfNeeded);
  heardOfProvider.Add(dataProvider->OnResetFilterRequired(), &AllHeroesVisuals::ResetFilter);
  heardOfProvider.Add(dataProvider->OnUIRefreshRequired(), &AllHeroesVisuals::OnUIRefreshHandler);
  heardOfProvider.Add(dataProvider->OnResetSortingRequired(), &AllHeroesVisuals::OnResetSortingHandler);
  playerViewingContext = dataProvider->ViewingContext();
  if (const auto method = dataProvider->SortingMethod()) filter->SetSortingMethod(*method);
  std::optional<std::vector<BattleRule>> rules;
  if (battleRules) {
    std::vector<BattleRule> followed = dataProvider->GetFilteredBattleRules(*battleRules);
    // Rules of which the provider follows none are passed on as no rules at all, not as an empty
    // list.
    if (!followed.empty()) rules = std::move(followed);
  }
  filter->UpdateGeneralRules(std::move(rules));
  filter->SelectDefaultFilter(dataProvider->DefaultFilterStatus());
  filter->SelectAscendingOrder(dataProvider->IsDefaultAscending());
  // Hiding the grid ended the provider's events, but those added above belong to the new binding
  // and stay, since showing does not end them.
  setVisible(true);
  // Heard once, however often the grid is bound.
  UntilDestroyed().Add(filter->onSortOrFilterChanged, &AllHeroesVisuals::SortHeroes);
  OnUIRefreshHandler();
}

// Until the flag is set, RefreshData does nothing and VisibleCells does not collect rows. It is
// set after the sort, when the list has its row count.
void AllHeroesVisuals::Ready() {
  SortHeroes();
  isReady = true;
}

bool AllHeroesVisuals::visible() const { return Object().IsActiveSelf(); }

void AllHeroesVisuals::setVisible(bool value) {
  // Stops a repeated call from resetting the filter the player has set, or from ending the
  // provider's events again.
  if (Object().IsActiveSelf() == value) return;
  Object().SetActive(value);
  if (!filter) {
    ErrorReportWrapper::Breadcrumb("AllHeroesVisuals.visible - this.filter is null");
    return;
  }
  if (value) {
    // Shown again, the grid starts from every hero.
    filter->SelectDefaultFilter(CharacterWorldStatus::Init);
  } else {
    filter->HideFilterSelectionAndBlocking();
    // Bound again when next shown.
    heardOfProvider.End();
  }
}

// Rebuilds the hero list and refills the grid. It needs both provider and filter and returns
// quietly without them, since filter events can arrive while no provider is bound.
void AllHeroesVisuals::SortHeroes() {
  if (!dataProvider || !filter) return;
  const ProviderContext context(*playerViewingContextManager, playerViewingContext, Source::AllHeroesVisualsSortHeroes);
  // Tells the sorter which value to have ready before it compares. Sorting by rarity asks for
  // power too.
  const PrecalculateSortCriteria criteria =
      filter->IsSortingByPower() || filter->IsSortingByRarity() ? PrecalculateSortCriteria::Power
      : filter->IsSortingByExploreSpeed()                       ? PrecalculateSortCriteria::MovementCooldown
                                                                : PrecalculateSortCriteria::None;
  const Ref<Player> player = LocalPlayer();
  // Stands in for the roster when there is no local player; the grid then shows just the
  // provider's non-hero cells.
  static const std::vector<Ref<Character>> nobody;
  const std::vector<Ref<Character>>& all = player ? player->AllCharacters() : nobody;
  IAllHeroesDataProvider& provider = *dataProvider;
  const AllHeroesFilter& bar = *filter;
  passing = sorter.SortHeroes(
      all, provider.SelectedCharacters(),
      [&provider](const Character& hero) { return provider.ShouldIncludeCharacter(hero); },
      [&bar](const Character& hero) { return bar.ShouldShowCharacter(hero); }, bar.selectedSortOption(),
      bar.isAscending(), criteria, presentedCharacters);
  const int32_t cells = static_cast<int32_t>(presentedCharacters.size()) + provider.NonHeroCellCount();
  // Rounds up so that a part-filled last row counts. If a row held 4 cells, 10 heroes and 1 other
  // cell would make 11 / 4 = 2 full rows and one more for the remaining 3.
  const int32_t rows = cells / CELLS_PER_ROW + (cells % CELLS_PER_ROW != 0 ? 1 : 0);
  // The rows are about to get other cells, so the cached ones are dropped and VisibleCells
  // collects them again when next asked.
  visibleRows.clear();
  // Every row in view is filled again, also when the count stayed.
  heroesScroll->SetCount(rows);
  if (const auto count = filter->ClearFilterText()) {
    count->SetText(Format("{0}/{1}", presentedCharacters.size(), passing));
  }
  // A new order makes the old scroll position meaningless, so the grid goes back to its first row.
  heroesScroll->ScrollTo(0);
}

// Called by the list when a row has to show a given index, often a row that showed another one
// before. Its cells are cleared and asked for again from the provider, under the same viewing
// context as the sort.
void AllHeroesVisuals::OnFillItem(SceneObject& rowObject, int rowIndex) {
  if (!dataProvider) return;
  const auto row = rowObject.Get<AllHeroesRow>();
  if (!row) return;
  const ProviderContext context(*playerViewingContextManager, playerViewingContext, Source::AllHeroesVisualsOnFillItem);
  // Filling changes which cells the row holds, so pointers gathered earlier by VisibleCells must
  // not be used again.
  visibleRows.clear();
  row->Clear();
  // Counts the cells from the start of this row to the end of the grid. With 11 cells and 4 a row,
  // row 2 has 11 - 8 = 3 left, so the loop stops at 3 and not at 4.
  const int32_t left =
      static_cast<int32_t>(presentedCharacters.size()) + dataProvider->NonHeroCellCount() - rowIndex * CELLS_PER_ROW;
  const std::string sortingMethod = filter->GetSortingMethod();
  const auto display = filter->selectedSortDisplayFunc();
  for (int32_t i = 0; i < std::min(left, CELLS_PER_ROW); ++i) {
    IAllHeroesCell* cell = dataProvider->CreateCellForIndex(rowIndex * CELLS_PER_ROW + i, *row, presentedCharacters,
                                                            sortingMethod, filter->isAscending());
    // The provider may have no cell for an index; the rest of the row is still filled.
    if (!cell) continue;
    cell->SetSelectedSortDisplayFunc(display);
    // Cells of several classes share the row: each stands where it was asked for.
    cell->Transform().SetAsLastSibling();
    cell->Transform().SetActive(true);
    cell->SetIsSelected(dataProvider->IsCellSelected(*cell));
    // A recycled cell is heard once, however often its row is filled.
    UntilDestroyed().Add(cell->OnCellPressed(), &AllHeroesVisuals::HandleCellPressed);
    UntilDestroyed().Add(cell->OnCellInfoPressed(), &AllHeroesVisuals::CellInfoPressed);
    UntilDestroyed().Add(cell->OnLockedCellPressed(), &AllHeroesVisuals::LockedCellPressed);
  }
}

// Gathers the cells of the rows in view and keeps them until a sort or a row fill empties
// visibleRows. The reference returned is to that kept list, so its contents change with the next
// gathering.
const std::vector<IAllHeroesCell*>& AllHeroesVisuals::VisibleCells() {
  if (visibleRows.empty() && isReady) {
    for (const Weak<SceneObject>& item : heroesScroll->VisibleItems()) {
      if (const auto row = item->Get<AllHeroesRow>()) visibleRows.push_back(row);
    }
    visibleCells.clear();
    for (const Weak<AllHeroesRow>& row : visibleRows) {
      visibleCells.insert(visibleCells.end(), row->Cells().begin(), row->Cells().end());
    }
  }
  return visibleCells;
}

// Updates only the selection marks of cells in view. Neither order nor filter is applied again, so
// a party change does not move heroes about under the player's finger; that waits for the next
// SortHeroes.
void AllHeroesVisuals::RefreshData() {
  if (!isReady || !dataProvider) return;
  const ProviderContext context(*playerViewingContextManager, playerViewingContext,
                                Source::AllHeroesVisualsRefreshData);
  for (IAllHeroesCell* cell : VisibleCells()) {
    if (cell->IsVisible()) cell->SetIsSelected(dataProvider->IsCellSelected(*cell));
  }
}

// Handler for party changes; a hidden grid ignores them.
void AllHeroesVisuals::RefreshDataIfVisible() {
  if (visible()) RefreshData();
}

// Applies the provider's battle rule to the filter bar. Both filters are unlocked first, so a lock
// from an earlier rule does not outlast it, and then the one the rule fixes is set and locked.
// Without a rule both stay open to the player.
void AllHeroesVisuals::UpdateFilterIfNeeded() {
  if (!visible() || !dataProvider) return;
  filter->ClearDisabledFilters();
  filter->SetIsFilterInteractable(Kind::HeroesFactionFilter, true);
  filter->SetIsFilterInteractable(Kind::HeroesClassFilter, true);
  const std::optional<BattleRuleType> type = dataProvider->BattleRuleFilterType();
  if (!type) return;
  if (*type == BattleRuleType::Faction) {
    // The rule's value is a plain number whose meaning depends on its type: a faction here, a
    // class id in the next branch.
    filter->FilterByFaction(static_cast<CharacterFaction>(dataProvider->BattleRuleFilterValue()));
    filter->SetIsFilterInteractable(Kind::HeroesFactionFilter, false);
  } else if (*type == BattleRuleType::Class) {
    filter->FilterByClass(dataProvider->BattleRuleFilterValue());
    filter->SetIsFilterInteractable(Kind::HeroesClassFilter, false);
  } else {
    VortisanLogger::LogWarning(Format("Unsupported limit type to filter in All Heroes Visuals {0}", EnumName(*type)));
  }
}

void AllHeroesVisuals::ResetFilter() {
  filter->ClearFiltersPressed();
  SortHeroes();
}

// Takes over title and filter locks from the provider. A value the provider leaves unset changes
// nothing, so the present title or lock stays.
void AllHeroesVisuals::OnUIRefreshHandler() {
  if (!dataProvider) return;
  if (const auto title = dataProvider->TitleText(); title && titleText) titleText->SetText(*title);
  if (const auto value = dataProvider->IsClassFilterInteractable()) {
    filter->SetIsFilterInteractable(Kind::HeroesClassFilter, *value);
  }
  if (const auto value = dataProvider->IsRankFilterInteractable()) {
    filter->SetIsFilterInteractable(Kind::HeroesRankFilter, *value);
  }
}

// The sorting method changes only if the provider names one, but the direction goes back to the
// default each time.
void AllHeroesVisuals::OnResetSortingHandler() {
  if (!dataProvider) return;
  if (const auto method = dataProvider->SortingMethod()) filter->SetSortingMethod(*method);
  filter->SelectAscendingOrder(dataProvider->IsDefaultAscending());
}

void AllHeroesVisuals::SetBattleRulesController(IBattleRulesController* controller) {
  filter->SetBattleRulesController(controller);
}

void AllHeroesVisuals::HandleCellPressed(IAllHeroesCell& cell) {
  switch (cell.CellType()) {
    case AllHeroesCellType::Default:
    case AllHeroesCellType::HeroSoul:
      onCellPressed(cell);
      break;
    case AllHeroesCellType::GetMoreHeroes:
      // There may be no map screens; the tap then does nothing.
      if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowSummonsList(true);
      break;
    default:
      break;
  }
}

// The button on a "get more" tile does the same as a tap on the tile. For an ordinary hero the
// whole presented list goes along in its sorted order; other cell types are ignored.
void AllHeroesVisuals::CellInfoPressed(IAllHeroesCell& cell) {
  if (cell.CellType() == AllHeroesCellType::GetMoreHeroes) {
    if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowSummonsList(true);
  } else if (cell.CellType() == AllHeroesCellType::Default) {
    onInfoPressed(cell.GetCharacter(), presentedCharacters);
  }
}

void AllHeroesVisuals::LockedCellPressed(IAllHeroesCell& cell) {
  // A fallen hero can be revived from here; the screens of a scene without maps have no popup for it.
  if (!cell.GetCharacter() || cell.GetCharacter()->IsAlive()) return;
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowRevivePopupFromCell();
}

// Adds the grid's components to the registry, each under a text key. The key is written out apart
// from the type, so renaming a class does not change it by itself.
void RegisterHeroesGridViews(engine::ComponentRegistry& views) {
  views.Add<AllHeroesVisuals>("AllHeroesVisuals");
  views.Add<AllHeroesFilter>("AllHeroesFilter");
  views.Add<AllHeroesFilterSelection>("AllHeroesFilterSelection");
  views.Add<AllHeroesFilterSelectionHeroType>("AllHeroesFilterSelectionHeroType");
  views.Add<AllHeroesFilterSelectionButton>("AllHeroesFilterSelectionButton");
  views.Add<AllHeroesCell>("AllHeroesCell");
  views.Add<AllHeroesGetMoreCell>("AllHeroesGetMoreCell");
  views.Add<AllHeroesCellSorting>("AllHeroesCellSorting");
  views.Add<AllHeroesCellSortingUpgrade>("AllHeroesCellSortingUpgrade");
  views.Add<AllHeroesRow>("AllHeroesRow");
}

}  // namespace velmora
