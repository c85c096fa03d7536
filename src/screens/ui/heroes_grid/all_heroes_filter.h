#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "engine/view.h"
#include "game/battle/effects/battle_rule.h"
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"
#include "screens/ui/heroes_grid/all_heroes_sorting.h"

namespace velmora {

class Character;
enum class CharacterFaction : int32_t;
enum class CharacterWorldStatus : int32_t;

// A faction's choice; the first choice, every faction, has none.
struct FactionFilterOption : FilterOption {
  std::optional<CharacterFaction> faction;
  bool operator==(const FactionFilterOption&) const = default;
};

// The rule list of the army screen, as the filter bar follows it: a picked faction rule shows that faction's heroes,
// a picked hero rule that kind of hero.
class IBattleRulesController {
 public:
  virtual ~IBattleRulesController() = default;
  virtual Event<>& OnRuleSelectionChanged() = 0;
  virtual std::optional<BattleRule> SelectedRule() const = 0;
  virtual void DeselectAllRules() = 0;
};

// The bar above the all-heroes grid: the sort order and its direction, and five filters (status, class, hero type,
// faction, rank), each chosen from a list that opens below its button. It decides which heroes pass and how two of
// them compare; the grid does the sorting. Nothing of it is saved: each screen sets the defaults it wants.
class AllHeroesFilter : public Component {
 public:
  using Types = AllHeroesFilterSelectionTypes;
  using StatusFilterData = AllHeroesSorting::StatusFilterData;
  using Comparison = AllHeroesVisualsSorter::Comparison;
  using DisplayFunc = std::function<SortValueDisplay(const Character&)>;

  static constexpr char SORT_TYPE_UPGRADES[] = "Upgrades";
  static constexpr char SORT_TYPE_HP[] = "Health";
  static constexpr char SORT_TYPE_LEVEL[] = "Level";
  static constexpr char SORT_TYPE_POWER[] = "Power";
  static constexpr char SORT_TYPE_AGL[] = "Explore SPD";
  static constexpr char SORT_TYPE_CLASS[] = "Class";
  static constexpr char SORT_TYPE_TYPE[] = "Type";
  static constexpr char SORT_TYPE_RANK[] = "Rank";
  static constexpr char SORT_TYPE_RARITY[] = "Rarity";
  static constexpr char FILTER_ALL_CLASSES[] = "All Classes";
  static constexpr int32_t FILTER_ALL_CLASSES_FAUX_ID = -1;
  static constexpr int32_t FILTER_ALL_FACTIONS_LIST_INDEX = 0;
  static constexpr char FILTER_ALL_TYPES[] = "All Types";
  static constexpr char FILTER_ALL_TYPES_DISPLAY[] = "All";
  static constexpr char FILTER_ALL_FACTIONS[] = "All Factions";
  static constexpr char FILTER_RANKS[] = "All Ranks";
  // What a screen that fixes a filter clears when it frees it.
  static constexpr Types FILTERS_TO_CLEAR[] = {Types::HeroesClassFilter, Types::HeroesFactionFilter};

  static int StandardComparison(const Character& a, const Character& b);
  static int MostUsedComparison(const Character& a, const Character& b);
  static int PowerComparison(const Character& a, const Character& b);
  static int RarityComparison(const Character& a, const Character& b);
  static int CompareCharacterClass(const Character& a, const Character& b);
  // Wisdom, Faith, Force, Valor; any other class throws std::out_of_range, which the sorter catches.
  static int32_t GetCharacterClassSortValue(int32_t classId);

  void Bind(Binder& b) override;

  void InitIfNeeded();
  // By the order's title; an unknown title keeps the order. Raises no change.
  void SetSortingMethod(const std::string& howToSort);
  std::string GetSortingMethod() const;
  int32_t selectedSortingIndex() const;
  void setSelectedSortingIndex(int32_t value);
  Comparison selectedSortOption() const;
  DisplayFunc selectedSortDisplayFunc() const;
  bool isAscending() const { return ascending; }
  bool IsSortingByPower() const { return selectedSortingIndex() == sortByPowerIndex; }
  bool IsSortingByExploreSpeed() const { return selectedSortingIndex() == sortByExploreSpeedIndex; }
  bool IsSortingByRarity() const { return selectedSortingIndex() == sortByRarityIndex; }
  const std::vector<std::string>& SortTitles() const { return sortTitles; }

  // The class choices by class id, every class under -1 first.
  const std::map<int32_t, FilterOption>& ClassesFilterDictionary();
  const std::vector<FilterOption>& ClassesFilterList();
  const std::vector<FilterOption>& RanksFilterList();
  const std::vector<FactionFilterOption>& FactionFilterList();

  // Sets the direction and re-sorts at once, shown or not.
  void SelectAscendingOrder(bool isAscending);
  void ChangeOrder();
  // The first status entry of that status, or the first entry, and every other filter the player may change back to
  // letting everyone pass. Raises nothing when all of them are there already.
  void SelectDefaultFilter(CharacterWorldStatus status);
  // "Reset": the filters go back to their defaults and the rule list lets go of its picked rule.
  void ClearFiltersPressed();
  void UpdateGeneralRules(std::optional<std::vector<BattleRule>> rules);
  void SelectedRuleChanged();
  void SetBattleRulesController(IBattleRulesController* controller) { battleRulesController = controller; }

  void FilterByClass(int32_t classId);
  void FilterByFaction(CharacterFaction faction);
  void SetIsFilterInteractable(Types kind, bool isInteractable);
  bool IsFilterInteractive(Types kind) const;
  void ClearDisabledFilters();

  bool ShouldShowCharacter(const Character& hero) const;

  void OpenSortingOptions() { UpdateFilterSelection(Types::HeroesSort); }
  void OpenStatusFilterOptions() { UpdateFilterSelection(Types::HeroesStatusFilter); }
  void OpenClassFilterOptions() { UpdateFilterSelection(Types::HeroesClassFilter); }
  void OpenTypeFilterOptions() { UpdateFilterSelection(Types::HeroesTypeFilter); }
  void OpenFactionFilterOptions() { UpdateFilterSelection(Types::HeroesFactionFilter); }
  void OpenRankFilterOptions() { UpdateFilterSelection(Types::HeroesRankFilter); }
  void HideFilterSelectionAndBlocking();
  void FilterSelectionButtonPressed(Types kind, const std::string& selection, int32_t id);
  void RefreshButtons();
  void InvokeSortOrFilterChanged();

  const StatusFilterData* SelectedStatusFilter() const { return selectedStatusFilter; }
  const FilterOption& SelectedClass() const { return selectedClass; }
  const FilterOption& SelectedType() const { return selectedType; }
  const FactionFilterOption& SelectedFaction() const { return selectedFaction; }
  const FilterOption& SelectedRank() const { return selectedRank; }
  Weak<SceneObject> ClearFilterButton() const { return clearFilterButton; }
  Weak<Text> ClearFilterText() const { return clearFilterText; }

  Event<> onSortOrFilterChanged;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;

 private:
  void UpdateFilterSelection(Types kind);
  void SelectStatus(const StatusFilterData& entry);
  bool AreFiltersAtDefault() const;

  std::vector<StatusFilterData> statusFilterList;
  Weak<SceneObject> blockingPanel;
  Weak<AllHeroesFilterSelection> filterSelection;
  Weak<AllHeroesFilterSelectionButton> sortButton;
  Weak<SceneObject> orderArrow;
  Weak<AllHeroesFilterSelectionButton> statusFilterButton;
  Weak<AllHeroesFilterSelectionButton> classesFilterButton;
  Weak<AllHeroesFilterSelectionButton> typesFilterButton;
  Weak<AllHeroesFilterSelectionButton> factionsFilterButton;
  Weak<AllHeroesFilterSelectionButton> ranksFilterButton;
  Weak<SceneObject> clearFilterButton;
  Weak<Text> clearFilterText;
  IBattleRulesController* battleRulesController = nullptr;
  std::vector<std::string> sortTitles;
  std::vector<Comparison> sortOptions;
  std::vector<DisplayFunc> sortDisplay;
  std::optional<std::vector<BattleRule>> battleRules;
  std::optional<BattleRule> selectedRule;
  const StatusFilterData* selectedStatusFilter = nullptr;
  FilterOption selectedClass{.id = FILTER_ALL_CLASSES_FAUX_ID, .text = FILTER_ALL_CLASSES};
  FilterOption selectedType{.id = -1, .text = FILTER_ALL_TYPES};
  FactionFilterOption selectedFaction;
  FilterOption selectedRank{.id = -1, .text = FILTER_RANKS};
  bool didInit = false;
  std::map<int32_t, FilterOption> classesFilterDictionary;
  std::map<Types, bool> isFilterInteractiveDict;
  std::vector<FilterOption> classesFilterList;
  std::vector<FilterOption> _ranksFilterList;
  std::vector<FactionFilterOption> _factionFilterList;
  int32_t _selectedSortingIndex = 0;
  int32_t sortByPowerIndex = -1;
  int32_t sortByExploreSpeedIndex = -1;
  int32_t sortByRarityIndex = -1;
  bool ascending = false;
};

}  // namespace velmora
