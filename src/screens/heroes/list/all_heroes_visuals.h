#pragma once

#include <functional>
#include <optional>

#include "engine/view.h"

namespace velmora {

class Character;
class AllHeroesCell;
enum class CharacterFaction : int32_t;

class AllHeroesFilterSelection;
class AllHeroesFilterSelectionButton;
enum class AllHeroesFilterSelectionTypes : int32_t;

namespace engine {
class RecyclingList;
}  // namespace engine

// The all-heroes grid: every hero of the player, filtered by faction and sorted by the chosen order, in rows of cells
// of which only those in view exist. "{0}/{1}" counts the heroes shown of all.
class AllHeroesVisuals : public Component {
 public:
  static constexpr int32_t COLUMNS = 4;

  void Bind(Binder& b) override;

  // Sorts and filters the heroes again and keeps the scroll position.
  void SetHeroes(std::vector<Ref<Character>> heroes);
  // Shows the marks of the chosen heroes again.
  void RefreshCells();
  void SetFaction(std::optional<CharacterFaction> faction);
  std::optional<CharacterFaction> Faction() const { return faction; }
  void SetSortingIndex(int32_t index);
  // -1 for every class.
  void SetClass(int32_t classId);
  // One kind of hero, by its class name; empty for every kind.
  void SetType(std::string heroType);
  const std::string& Type() const { return typeFilter; }
  // Greatest first unless ascending.
  void ChangeOrder();
  // Every faction, class and kind again.
  void ClearFiltersPressed();
  bool IsFiltered() const { return faction || classFilter >= 0 || !typeFilter.empty(); }
  bool IsAscending() const { return isAscending; }
  int32_t SortingIndex() const { return sortingIndex; }
  const std::vector<Ref<Character>>& ShownHeroes() const { return shown; }
  Weak<RecyclingList> Grid() const { return grid; }

  std::function<void(const Ref<Character>&)> onCharacterPressed;
  std::function<bool(const Character&)> isSelected;
  // After a tap on the count cleared the filters, so that a rule picked to filter by lets go too.
  std::function<void()> onFiltersCleared;

 protected:
  void OnCreated() override;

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

  Weak<RecyclingList> grid;
  Weak<AllHeroesFilterSelectionButton> sortButton;
  Weak<AllHeroesFilterSelectionButton> factionButton;
  Weak<AllHeroesFilterSelectionButton> classButton;
  Weak<AllHeroesFilterSelection> filterSelection;
  Weak<SceneObject> selectionBlocker;
  Weak<SceneObject> orderArrow;
  Weak<Text> countText;
  Weak<Button> clearFilterButton;
  Weak<SceneObject> clearMark;

  std::vector<Ref<Character>> all;
  std::vector<Ref<Character>> shown;
  std::vector<std::optional<CharacterFaction>> tabFactions;
  std::optional<CharacterFaction> faction;
  int32_t sortingIndex = 3;
  int32_t classFilter = -1;
  std::string typeFilter;
  std::vector<int32_t> classOptions;
  std::vector<std::string> classTitles;
  std::vector<std::string> factionTitles;
  bool isAscending = false;
};

}  // namespace velmora
