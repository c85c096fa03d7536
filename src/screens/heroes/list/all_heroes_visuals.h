#pragma once

#include <functional>
#include <map>
#include <optional>

#include "screens/heroes/list/all_heroes_sorting.h"

#include "engine/view.h"

namespace velmora {

class Character;
class AllHeroesCell;
enum class CharacterFaction : int32_t;
enum class BattleRuleType : int32_t;

class AllHeroesFilterSelection;
class AllHeroesFilterSelectionButton;
enum class AllHeroesFilterSelectionTypes : int32_t;
struct FilterOption;

namespace engine {
class RecyclingList;
}  // namespace engine

// The all-heroes grid: every hero of the player, filtered by status, faction, class, kind and rank and sorted by the
// chosen order, five to a row, of which only the rows in view exist. The chosen heroes come first. While a filter is
// set, the button that clears them counts "{0}/{1}", the heroes shown of all.
class AllHeroesVisuals : public Component {
 public:
  static constexpr int32_t COLUMNS = 5;

  void Bind(Binder& b) override;

  // Sorts and filters the heroes again and keeps the scroll position.
  void SetHeroes(std::vector<Ref<Character>> heroes);
  // Filters and sorts again, the chosen heroes first.
  void SortHeroes() { Rebuild(); }
  // Shows the marks of the chosen heroes again.
  void RefreshCells();
  void SetFaction(std::optional<CharacterFaction> faction);
  std::optional<CharacterFaction> Faction() const { return filter.faction; }
  void SetSortingIndex(int32_t index);
  // By the order's title; an unknown title keeps the order.
  void SetSortingMethod(const std::string& howToSort);
  void SetStatus(size_t statusIndex);
  const AllHeroesSorting::StatusFilterData& Status() const;
  // -1 for every rank.
  void SetRank(int32_t rank);
  int32_t Rank() const { return filter.rank; }
  int32_t ClassFilter() const { return filter.classId; }
  // A screen may fix a filter; a kind never set is free.
  void SetIsFilterInteractable(AllHeroesFilterSelectionTypes kind, bool isInteractable);
  bool IsFilterInteractive(AllHeroesFilterSelectionTypes kind) const;
  // A place that takes only heroes of one faction or class fixes that filter, which the player then cannot change;
  // none frees both. What a place fixed before goes back to every hero.
  void UpdateFilterIfNeeded(std::optional<BattleRuleType> limitType, int32_t limitValue);
  // Every filter the player may change goes back to letting every hero pass.
  void ClearFiltersPressed();
  bool AreFiltersAtDefault() const;
  // The heroes that pass the filters, the chosen ones included, as the count says.
  int32_t PassingCount() const { return passing; }
  // -1 for every class.
  void SetClass(int32_t classId);
  // One kind of hero, by its class name; empty for every kind.
  void SetType(std::string heroType);
  const std::string& Type() const { return filter.type; }
  // Greatest first unless ascending.
  void ChangeOrder();
  bool IsAscending() const { return filter.ascending; }
  int32_t SortingIndex() const { return sortingIndex; }
  const std::vector<Ref<Character>>& ShownHeroes() const { return shown; }
  Weak<RecyclingList> Grid() const { return grid; }

  std::function<void(const Ref<Character>&)> onCharacterPressed;
  std::function<bool(const Character&)> isSelected;
  // Tells that the player cleared the filters, so that a screen lets go of what set them.
  std::function<void()> onFiltersCleared;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void Rebuild();
  void BuildFactionOptions();
  void OnSortChanged(int index);
  void OnFactionChanged(int index);
  void OnClassChanged(int index);
  // The same button again, or a tap beside the list, closes it.
  void OpenList(AllHeroesFilterSelectionTypes kind);
  void CloseList();
  void OnFilterChosen(AllHeroesFilterSelectionTypes kind, const std::string& text, int32_t id);
  void ShowChoices();
  void BuildClassOptions();
  void FillRow(SceneObject& row, int index);
  void RefreshButtons();
  void ResetFilters();
  static void LockedCellPressed(const Character& hero);
  std::vector<FilterOption> StatusOptions() const;
  std::vector<FilterOption> RankOptions() const;

  Weak<RecyclingList> grid;
  Weak<AllHeroesFilterSelectionButton> sortButton;
  Weak<AllHeroesFilterSelectionButton> factionButton;
  Weak<AllHeroesFilterSelectionButton> classButton;
  Weak<AllHeroesFilterSelectionButton> statusButton;
  Weak<AllHeroesFilterSelectionButton> rankButton;
  Weak<SceneObject> clearFilterButton;
  Weak<AllHeroesFilterSelection> filterSelection;
  Weak<SceneObject> selectionBlocker;
  Weak<SceneObject> orderArrow;
  Weak<Text> clearFilterText;

  std::vector<Ref<Character>> all;
  std::vector<Ref<Character>> shown;
  std::vector<std::optional<CharacterFaction>> tabFactions;
  AllHeroesSorting::Filter filter;
  size_t statusIndex = 0;
  int32_t passing = 0;
  AllHeroesVisualsSorter sorter;
  std::map<AllHeroesFilterSelectionTypes, bool> isFilterInteractiveDict;
  int32_t sortingIndex = 3;
  std::vector<int32_t> classOptions;
  std::vector<std::string> classTitles;
  std::vector<std::string> factionTitles;
};

}  // namespace velmora
