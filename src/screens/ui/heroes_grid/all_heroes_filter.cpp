/*
 * Keeps the hero grid's current sort order and its status, class, type, faction and rank choices,
 * and answers whether a hero passes and how two heroes compare. A button press opens one shared
 * pop-up list through UpdateFilterSelection; the pick comes back through
 * FilterSelectionButtonPressed, which stores it and raises onSortOrFilterChanged by way of
 * InvokeSortOrFilterChanged. InitIfNeeded has to run before the sort tables, the status list or
 * the default faction are read, so several entry points call it themselves. A picked battle rule
 * drives the same choices through SelectedRuleChanged, after first resetting them to their
 * defaults.
 */
#include "screens/ui/heroes_grid/all_heroes_filter.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "core/text/text_order.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/party/hero_order.h"
#include "screens/ui/sprites/sprite_address_locator.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

namespace {

using Types = AllHeroesFilterSelectionTypes;

// Uses nothing but operator<, so it cannot overflow the way a subtraction could. Ascending(2, 5)
// gives -1, Ascending(5, 2) gives 1 and equal values give 0.
template <class T>
int Ascending(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Settles ties: a nonzero result stands, and only a 0 falls through to the standard order. Without
// it, heroes with the same level or health would compare as equal and the sort key alone could not
// place them.
int ThenStandard(int result, const Character& a, const Character& b) {
  return result != 0 ? result : AllHeroesFilter::StandardComparison(a, b);
}

// Hero kinds stand in the order a reader expects, whatever their case.
int TextOrder(const std::string& a, const std::string& b) {
  // The sign alone is kept, so callers get -1, 0 or 1 whatever size of number CompareForReading
  // returns.
  const int32_t order = CompareForReading(a, b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int ExploreSpeedComparison(const Character& a, const Character& b) {
  // A shorter step is a faster hero, and counts as greater.
  return ThenStandard(Ascending(b.precalculatedMovementCooldown, a.precalculatedMovementCooldown), a, b);
}

// Rarity decides first, then the hero kind as text, and two heroes of the same kind and rarity
// fall back to the standard order.
int TypeComparison(const Character& a, const Character& b) {
  if (a.Rarity() != b.Rarity()) return CompareToRarity(a.Rarity(), b.Rarity());
  if (a.CharClass() != b.CharClass()) return TextOrder(a.CharClass(), b.CharClass());
  return AllHeroesFilter::StandardComparison(a, b);
}

// Class comes first and rarity second, the reverse of RarityComparison. Heroes equal in both end
// in the standard order here, whereas RarityComparison ends in power.
int ClassComparison(const Character& a, const Character& b) {
  if (a.ClassInfo().name != b.ClassInfo().name) return AllHeroesFilter::CompareCharacterClass(a, b);
  if (a.Rarity() == b.Rarity()) return AllHeroesFilter::StandardComparison(a, b);
  return CompareToRarity(a.Rarity(), b.Rarity());
}

int LevelComparison(const Character& a, const Character& b) {
  return ThenStandard(Ascending(a.Level(), b.Level()), a, b);
}
int RankComparison(const Character& a, const Character& b) { return ThenStandard(Ascending(a.Rank(), b.Rank()), a, b); }
int HealthComparison(const Character& a, const Character& b) {
  return ThenStandard(Ascending(a.CurrHealth(), b.CurrHealth()), a, b);
}
// The two kinds of points count alike: 3 upgrade points and 2 hero points tie with 1 and 4, since
// both make 5, and the standard order then decides.
int UpgradesComparison(const Character& a, const Character& b) {
  return ThenStandard(Ascending(a.UpgradePoints() + a.HeroPoints(), b.UpgradePoints() + b.HeroPoints()), a, b);
}

// Display functions supply what a cell shows for the active sort order. They are registered next
// to their comparison in InitIfNeeded; an order registered without one gets an empty DisplayFunc.
SortValueDisplay ClassDisplay(const Character& hero) {
  return {.type = AllHeroesCellSortingTypes::TextAndIcon,
          .firstValue = hero.ClassInfo().name,
          .icon = PrefabeStoreManager::Instance().characterClasses.At(hero.ClassId())};
}

SortValueDisplay HealthDisplay(const Character& hero) {
  return {.type = AllHeroesCellSortingTypes::Text, .text = Format("{0} HP", hero.CurrHealth())};
}

// Shows the two numbers separately although UpgradesComparison sorts by their sum, so neighbouring
// cells can show different pairs with the same total.
SortValueDisplay UpgradeDisplay(const Character& hero) {
  return {.type = AllHeroesCellSortingTypes::Upgrade,
          .firstValue = std::to_string(hero.HeroPoints()),
          .secondValue = std::to_string(hero.UpgradePoints())};
}

}  // namespace

int AllHeroesFilter::StandardComparison(const Character& a, const Character& b) {
  return HeroOrder::StandardComparison(a, b);
}

// The larger recentTime counts as greater, so it comes first in the descending order that the bar
// starts with.
int AllHeroesFilter::MostUsedComparison(const Character& a, const Character& b) {
  return ThenStandard(Ascending(a.recentTime, b.recentTime), a, b);
}

int AllHeroesFilter::PowerComparison(const Character& a, const Character& b) {
  return HeroOrder::PowerComparison(a, b);
}

// Rarity, then class, then power. The class step compares names to see whether the classes differ
// but orders them by the fixed values of GetCharacterClassSortValue, not by the alphabet.
int AllHeroesFilter::RarityComparison(const Character& a, const Character& b) {
  if (a.Rarity() != b.Rarity()) return CompareToRarity(a.Rarity(), b.Rarity());
  if (a.ClassInfo().name != b.ClassInfo().name) return CompareCharacterClass(a, b);
  return PowerComparison(a, b);
}

// Looks up both ids before comparing, so a class id without a sort value throws even if the other
// hero's class is known.
int AllHeroesFilter::CompareCharacterClass(const Character& a, const Character& b) {
  return Ascending(GetCharacterClassSortValue(a.ClassId()), GetCharacterClassSortValue(b.ClassId()));
}

// Maps class ids to their place in the order: ascending, that is 5, 1, 4, 3 with the values 0, 1,
// 2, 3. The values must stay distinct, or two different classes would compare as equal.
int32_t AllHeroesFilter::GetCharacterClassSortValue(int32_t classId) {
  switch (classId) {
    case 1:
      return 1;
    case 3:
      return 3;
    case 4:
      return 2;
    case 5:
      return 0;
    default:
      // Ids such as 0, 2 or 6 end up here. A new class needs its own case above before its heroes
      // can be compared with those of another class.
      throw std::out_of_range(Format("No sort value for the hero class {0}", classId));
  }
}

// Fills the weak fields and names the handlers. OnCreated reads the button fields, so binding has
// to come before it; a button still unset at that point gets no click handler there.
void AllHeroesFilter::Bind(Binder& b) {
  b("blockingPanel", blockingPanel);
  b("filterSelection", filterSelection);
  b("sortButton", sortButton);
  b("orderArrow", orderArrow);
  b("statusFilterButton", statusFilterButton);
  b("classesFilterButton", classesFilterButton);
  b("typesFilterButton", typesFilterButton);
  b("factionsFilterButton", factionsFilterButton);
  b("ranksFilterButton", ranksFilterButton);
  b("clearFilterButton", clearFilterButton);
  b("clearFilterText", clearFilterText);
  b("OpenSortingOptions", &AllHeroesFilter::OpenSortingOptions);
  b("OpenStatusFilterOptions", &AllHeroesFilter::OpenStatusFilterOptions);
  b("OpenClassFilterOptions", &AllHeroesFilter::OpenClassFilterOptions);
  b("OpenTypeFilterOptions", &AllHeroesFilter::OpenTypeFilterOptions);
  b("OpenFactionFilterOptions", &AllHeroesFilter::OpenFactionFilterOptions);
  b("OpenRankFilterOptions", &AllHeroesFilter::OpenRankFilterOptions);
  b("ChangeOrder", &AllHeroesFilter::ChangeOrder);
  b("ClearFiltersPressed", &AllHeroesFilter::ClearFiltersPressed);
  b("HideFilterSelectionAndBlocking", &AllHeroesFilter::HideFilterSelectionAndBlocking);
}

// Builds the tables first, then connects the buttons, and closes the list and its blocking panel
// so that the bar starts with nothing open.
void AllHeroesFilter::OnCreated() {
  InitIfNeeded();
  const std::pair<Weak<AllHeroesFilterSelectionButton>, void (AllHeroesFilter::*)()> buttons[] = {
      {sortButton, &AllHeroesFilter::OpenSortingOptions},
      {statusFilterButton, &AllHeroesFilter::OpenStatusFilterOptions},
      {classesFilterButton, &AllHeroesFilter::OpenClassFilterOptions},
      {typesFilterButton, &AllHeroesFilter::OpenTypeFilterOptions},
      {factionsFilterButton, &AllHeroesFilter::OpenFactionFilterOptions},
      {ranksFilterButton, &AllHeroesFilter::OpenRankFilterOptions}};
  for (const auto& [button, open] : buttons) {
    // The member pointer is captured by value because the array is local and gone by the time of a
    // click. The lambda holds this, so the subscription is tied to the component's lifetime
    // through UntilDestroyed.
    if (button) UntilDestroyed().Add(button->onClick, [this, open] { (this->*open)(); });
  }
  HideFilterSelectionAndBlocking();
}

void AllHeroesFilter::OnStarted() {
  // A screen may already have chosen a status before the start; the defaults are applied only if
  // none is set, so that choice survives.
  if (!selectedStatusFilter) SelectDefaultFilter(CharacterWorldStatus::Init);
  RefreshButtons();
}

void AllHeroesFilter::OnEnabled() {
  RefreshButtons();
  // A controller handed over while enabled is followed from the next enabling.
  if (battleRulesController) {
    // The subscription is made anew at each enabling and so must end at disabling; otherwise
    // repeated enabling would stack up handlers for the same event.
    UntilDisabled().Add(battleRulesController->OnRuleSelectionChanged(), &AllHeroesFilter::SelectedRuleChanged);
  }
}

// Can be called any number of times: the flag is set before the work begins, so later and nested
// calls return at once. Running the body twice would list the sort orders twice.
void AllHeroesFilter::InitIfNeeded() {
  if (std::exchange(didInit, true)) return;
  if (filterSelection) filterSelection->onButtonPressed.Add(this, &AllHeroesFilter::FilterSelectionButtonPressed);
  // Appends to three parallel lists that share one index, which is also the value returned. An
  // entry must go into all three, an empty display included, or the titles would no longer line up
  // with their comparisons.
  const auto add = [this](std::string title, Comparison comparison, DisplayFunc display = {}) {
    sortTitles.push_back(std::move(title));
    sortOptions.push_back(std::move(comparison));
    sortDisplay.push_back(std::move(display));
    return static_cast<int32_t>(sortTitles.size()) - 1;
  };
  // The order of these calls fixes the indices: this one is 0, the initial selection, rarity is 1
  // and power is 3. The three indices that the IsSortingBy methods test are taken from the return
  // values, so entries can be moved without breaking those tests.
  add("Recents", &AllHeroesFilter::MostUsedComparison);
  sortByRarityIndex = add(SORT_TYPE_RARITY, &AllHeroesFilter::RarityComparison);
  add("Status", &AllHeroesFilter::StandardComparison);
  sortByPowerIndex = add(SORT_TYPE_POWER, &AllHeroesFilter::PowerComparison);
  sortByExploreSpeedIndex = add(SORT_TYPE_AGL, &ExploreSpeedComparison);
  add(SORT_TYPE_TYPE, &TypeComparison);
  add(SORT_TYPE_CLASS, &ClassComparison, &ClassDisplay);
  add(SORT_TYPE_LEVEL, &LevelComparison);
  add(SORT_TYPE_RANK, &RankComparison);
  add(SORT_TYPE_HP, &HealthComparison, &HealthDisplay);
  add(SORT_TYPE_UPGRADES, &UpgradesComparison, &UpgradeDisplay);
  // selectedStatusFilter points into this vector. It is filled just this once; filling it again or
  // adding to it later could leave that pointer dangling.
  statusFilterList = AllHeroesSorting::StatusFilterList();
  // Unlike the class, type and rank, the faction has no default text in its declaration. It takes
  // the first list entry here, which the default checks compare it with.
  selectedFaction = FactionFilterList().front();
}

void AllHeroesFilter::SetSortingMethod(const std::string& howToSort) {
  InitIfNeeded();
  const auto found = std::ranges::find(sortTitles, howToSort);
  if (found != sortTitles.end()) setSelectedSortingIndex(static_cast<int32_t>(found - sortTitles.begin()));
  RefreshButtons();
}

// Gives the title of the order in effect, or an empty string before the tables are built.
std::string AllHeroesFilter::GetSortingMethod() const {
  return sortTitles.empty() ? std::string() : sortTitles[static_cast<size_t>(selectedSortingIndex())];
}

int32_t AllHeroesFilter::selectedSortingIndex() const {
  // With no titles the upper bound below would be -1, under the lower bound of 0, and std::clamp
  // is undefined for such a range.
  if (sortTitles.empty()) return 0;
  // Bounds are applied on reading, not on writing. With 11 titles a stored 40 reads as 10 and a
  // stored -3 as 0, so the result can index the three lists directly.
  return std::clamp(_selectedSortingIndex, 0, static_cast<int32_t>(sortTitles.size()) - 1);
}

// Stores the raw value and raises no event; a caller that wants the grid to re-sort must raise the
// change itself, as FilterSelectionButtonPressed does.
void AllHeroesFilter::setSelectedSortingIndex(int32_t value) {
  if (value == _selectedSortingIndex) return;
  ErrorReportWrapper::Breadcrumb(Format("Setting sorting index to {0} (was {1})", value, _selectedSortingIndex));
  _selectedSortingIndex = value;
}

// Falls back to the standard order while the tables are empty, so the caller always gets a
// callable comparison.
AllHeroesFilter::Comparison AllHeroesFilter::selectedSortOption() const {
  return sortOptions.empty() ? Comparison(&AllHeroesFilter::StandardComparison)
                             : sortOptions[static_cast<size_t>(selectedSortingIndex())];
}

AllHeroesFilter::DisplayFunc AllHeroesFilter::selectedSortDisplayFunc() const {
  return sortDisplay.empty() ? DisplayFunc() : sortDisplay[static_cast<size_t>(selectedSortingIndex())];
}

// Builds the map and the list together on first use and keeps them afterwards. The map is ordered
// by id for lookups, while the list keeps the order of the class data for display.
const std::map<int32_t, FilterOption>& AllHeroesFilter::ClassesFilterDictionary() {
  if (classesFilterDictionary.empty()) {
    const FilterOption all{.id = FILTER_ALL_CLASSES_FAUX_ID, .text = FILTER_ALL_CLASSES};
    classesFilterDictionary.emplace(all.id, all);
    classesFilterList = {all};
    const auto& icons = PrefabeStoreManager::Instance().characterClasses;
    for (const Ref<CharacterClassData>& data : DataLoader::GetCharactersClassData()) {
      const FilterOption option{.id = data->id, .icon = icons.At(data->id), .text = data->name};
      // emplace refuses an id that is already there, and the list is extended only when it
      // succeeds. A repeated class id therefore keeps its first entry in both containers.
      if (classesFilterDictionary.emplace(data->id, option).second) classesFilterList.push_back(option);
    }
  }
  return classesFilterDictionary;
}

const std::vector<FilterOption>& AllHeroesFilter::ClassesFilterList() {
  // Called for its side effect: it fills the list as well as the map.
  ClassesFilterDictionary();
  return classesFilterList;
}

// Built on first use. The position of a star sprite gives its rank, so sprites[0] becomes id 1 and
// sprites[4] id 5, while -1 stands for every rank.
const std::vector<FilterOption>& AllHeroesFilter::RanksFilterList() {
  if (_ranksFilterList.empty()) {
    _ranksFilterList.push_back({.id = -1, .text = FILTER_RANKS});
    const auto& sprites = PrefabeStoreManager::Instance().starSprites.fullRankSprite;
    for (size_t i = 0; i < sprites.size(); ++i) {
      _ranksFilterList.push_back({.id = static_cast<int32_t>(i) + 1, .icon = sprites[i]});
    }
  }
  return _ranksFilterList;
}

// Built on first use, with the choice for every faction at the front, so front() is valid after
// any call. The other entries follow the order of SortedCharacterFactions.
const std::vector<FactionFilterOption>& AllHeroesFilter::FactionFilterList() {
  if (_factionFilterList.empty()) {
    _factionFilterList.push_back({{.id = -1, .text = FILTER_ALL_FACTIONS}, std::nullopt});
    const auto& infos = PrefabeStoreManager::Instance().characterFactions;
    const auto& kinds = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
    for (const CharacterFaction faction : SortedCharacterFactions()) {
      // Only the factions that have heroes are worth a choice.
      const bool hasHeroes = std::ranges::any_of(kinds, [faction](const Ref<CharacterBaseData>& data) {
        return data->type == CharacterTypes::CharacterTypeHero && data->faction == faction;
      });
      if (!hasHeroes) continue;
      const auto index = static_cast<size_t>(faction);
      FactionFilterOption option{{.id = static_cast<int32_t>(faction)}, faction};
      // A faction beyond the end of the info table still gets an entry, only without icon and
      // text. A negative value turns into a huge index in the cast and fails this test too.
      if (index < infos.size()) {
        option.icon = infos[index].sprite;
        option.text = infos[index].name;
      }
      _factionFilterList.push_back(std::move(option));
    }
  }
  return _factionFilterList;
}

void AllHeroesFilter::SelectAscendingOrder(bool isAscending) {
  ascending = isAscending;
  // The arrow points down while the greatest come first.
  if (orderArrow) orderArrow->SetRotation(isAscending ? 180 : 0);
  onSortOrFilterChanged();
}

void AllHeroesFilter::ChangeOrder() { SelectAscendingOrder(!ascending); }

// Reads the front of the faction list directly, so that list must have been built, which
// InitIfNeeded does. Type is compared by text because its id does not identify the choice.
bool AllHeroesFilter::AreFiltersAtDefault() const {
  return (statusFilterList.empty() || selectedStatusFilter == &statusFilterList.front()) &&
         selectedClass.id == FILTER_ALL_CLASSES_FAUX_ID && selectedType.text == FILTER_ALL_TYPES &&
         selectedFaction == _factionFilterList.front();
}

// Works out all the default choices first, compares them with the current ones, and then assigns
// them together, so one reset raises one change at most.
void AllHeroesFilter::SelectDefaultFilter(CharacterWorldStatus status) {
  InitIfNeeded();
  ErrorReportWrapper::Breadcrumb(Format("Filter set to {0}", EnumName(status)));
  if (statusFilterList.empty()) return;
  const auto found = std::ranges::find(statusFilterList, status, &StatusFilterData::status);
  // Points at the element inside the member list, not at a copy, because the pointer is kept as
  // the selection. An unknown status falls back to the first entry.
  const StatusFilterData* picked = found != statusFilterList.end() ? &*found : &statusFilterList.front();
  const FilterOption& allClasses = ClassesFilterDictionary().at(FILTER_ALL_CLASSES_FAUX_ID);
  const FactionFilterOption& allFactions = FactionFilterList().front();
  const FilterOption& allRanks = RanksFilterList().front();
  if (picked == selectedStatusFilter && selectedClass == allClasses && selectedType.text == FILTER_ALL_TYPES &&
      selectedFaction == allFactions && selectedRank == allRanks) {
    return;
  }
  // A filter that the screen fixed keeps its choice.
  if (IsFilterInteractive(Types::HeroesStatusFilter)) selectedStatusFilter = picked;
  if (IsFilterInteractive(Types::HeroesClassFilter)) selectedClass = allClasses;
  if (IsFilterInteractive(Types::HeroesTypeFilter)) selectedType = {.id = -1, .text = FILTER_ALL_TYPES};
  if (IsFilterInteractive(Types::HeroesFactionFilter)) selectedFaction = allFactions;
  if (IsFilterInteractive(Types::HeroesRankFilter)) selectedRank = allRanks;
  InvokeSortOrFilterChanged();
}

// The stored rule is cleared before the controller is told. Its change event then leads to
// SelectedRuleChanged, which finds no rule on either side and returns without resetting the
// filters again.
void AllHeroesFilter::ClearFiltersPressed() {
  selectedRule.reset();
  SelectDefaultFilter(CharacterWorldStatus::Init);
  // The rule list then says that no rule is picked, which finds the stored rule already gone.
  if (battleRulesController) battleRulesController->DeselectAllRules();
}

void AllHeroesFilter::UpdateGeneralRules(std::optional<std::vector<BattleRule>> rules) {
  InitIfNeeded();
  if (rules != battleRules) {
    battleRules = std::move(rules);
    // Forgetting the applied rule makes the call below treat a rule that is still picked as new
    // and apply it again under the changed list.
    selectedRule.reset();
  }
  if (battleRules) SelectedRuleChanged();
}

// Compares the controller's pick with the last one applied and does nothing when they match.
// Otherwise the filters are reset, and a faction or hero rule then sets its own filter on top.
void AllHeroesFilter::SelectedRuleChanged() {
  if (!battleRulesController) {
    VortisanLogger::LogReportedError("SelectedRuleChanged called, but no battle rules controller has been set");
    return;
  }
  const std::optional<BattleRule> rule = battleRulesController->SelectedRule();
  if (rule == selectedRule) return;
  // Stored before the filters move, so a nested call with the same pick, made by a listener of the
  // change event, stops at the comparison above.
  selectedRule = rule;
  // Removes what the previous rule left behind. Going from a faction rule to a hero rule would
  // otherwise keep the old faction and narrow the heroes by both.
  SelectDefaultFilter(CharacterWorldStatus::Init);
  if (!rule) return;
  if (rule->type == BattleRuleType::Faction) {
    const auto& factions = FactionFilterList();
    // The faction is wrapped in an optional to match the field's type. The entry for every faction
    // holds nullopt, so it can never be the one found.
    const auto option = std::ranges::find(factions, std::optional(rule->faction), &FactionFilterOption::faction);
    if (option != factions.end()) FilterSelectionButtonPressed(Types::HeroesFactionFilter, option->text, option->id);
  } else if (rule->type == BattleRuleType::Hero && rule->characterId > 0) {
    if (const auto data = DataLoader::GetCharactersBaseDataByID(rule->characterId)) {
      // Passes -1 because the type filter finds its choice by text; the id is merely stored along
      // with it.
      FilterSelectionButtonPressed(Types::HeroesTypeFilter, data->charClass, -1);
    }
  }
}

void AllHeroesFilter::SetIsFilterInteractable(Types kind, bool isInteractable) {
  isFilterInteractiveDict[kind] = isInteractable;
  RefreshButtons();
}

// A filter counts as interactive until a screen says otherwise, so kinds missing from the map are
// true.
bool AllHeroesFilter::IsFilterInteractive(Types kind) const {
  const auto found = isFilterInteractiveDict.find(kind);
  return found == isFilterInteractiveDict.end() || found->second;
}

// An unknown id or the class already chosen changes nothing and raises nothing. The interactive
// flag is not consulted, so a screen can set a filter that it has locked for the player.
void AllHeroesFilter::FilterByClass(int32_t classId) {
  const auto& classes = ClassesFilterDictionary();
  const auto found = classes.find(classId);
  if (found == classes.end() || found->second == selectedClass) return;
  selectedClass = found->second;
  InvokeSortOrFilterChanged();
}

void AllHeroesFilter::FilterByFaction(CharacterFaction faction) {
  const auto& factions = FactionFilterList();
  const auto found = std::ranges::find(factions, std::optional(faction), &FactionFilterOption::faction);
  if (found == factions.end() || *found == selectedFaction) return;
  selectedFaction = *found;
  InvokeSortOrFilterChanged();
}

// Only filters that are still locked are cleared. A screen has to call this before it makes them
// interactive again, since a freed filter is skipped and keeps its choice.
void AllHeroesFilter::ClearDisabledFilters() {
  for (const Types kind : FILTERS_TO_CLEAR) {
    if (IsFilterInteractive(kind)) continue;
    if (kind == Types::HeroesClassFilter) selectedClass = ClassesFilterDictionary().at(FILTER_ALL_CLASSES_FAUX_ID);
    if (kind == Types::HeroesFactionFilter) selectedFaction = FactionFilterList().front();
    InvokeSortOrFilterChanged();
  }
}

// A hero must pass all five filters, and a filter on its default lets everyone through. Init plays
// that part for the status.
bool AllHeroesFilter::ShouldShowCharacter(const Character& hero) const {
  if (selectedStatusFilter && selectedStatusFilter->status != CharacterWorldStatus::Init) {
    if (hero.Status() != selectedStatusFilter->status) return false;
    const auto& mapIds = selectedStatusFilter->mapIds;
    // An entry without map ids accepts the status anywhere. With map ids 3 and 7, a hero of the
    // right status on map 5 is hidden.
    if (!mapIds.empty() && std::ranges::find(mapIds, hero.UniqueAssignmentLocation().mapID) == mapIds.end()) {
      return false;
    }
  }
  if (selectedClass.text != FILTER_ALL_CLASSES && selectedClass.text != hero.ClassInfo().name) return false;
  if (selectedType.text != FILTER_ALL_TYPES && selectedType.text != hero.BaseData().charClass) return false;
  if (selectedFaction.faction && hero.Faction() != *selectedFaction.faction) return false;
  // The rank must match exactly: choosing 3 hides heroes of rank 4 as well as those of rank 2.
  return selectedRank.id == -1 || hero.Rank() == selectedRank.id;
}

void AllHeroesFilter::HideFilterSelectionAndBlocking() {
  if (filterSelection) filterSelection->Object().SetActive(false);
  if (blockingPanel) blockingPanel->SetActive(false);
}

// Fills the shared list for one kind and opens it. The class data looked up first is needed only
// for the hero type list, and stays null while all classes are chosen.
void AllHeroesFilter::UpdateFilterSelection(Types kind) {
  InitIfNeeded();
  if (!filterSelection) return;
  Ref<CharacterClassData> classData;
  if (selectedClass.text != FILTER_ALL_CLASSES) {
    for (const Ref<CharacterClassData>& data : DataLoader::GetCharactersClassData()) {
      if (data->name == selectedClass.text) classData = data;
    }
  }
  // A second press on the button of the open list closes it, while a press on another button
  // refills the same list with the other kind.
  if (filterSelection->Object().IsActiveSelf() && filterSelection->Type() == kind) {
    HideFilterSelectionAndBlocking();
    return;
  }
  switch (kind) {
    case Types::HeroesSort: {
      std::vector<FilterOption> options;
      for (size_t i = 0; i < sortTitles.size(); ++i) {
        options.push_back({.id = static_cast<int32_t>(i), .text = sortTitles[i]});
      }
      filterSelection->InitWithButtons(kind, options);
      break;
    }
    case Types::HeroesStatusFilter: {
      std::vector<FilterOption> options;
      const auto& store = PrefabeStoreManager::Instance();
      for (size_t i = 0; i < statusFilterList.size(); ++i) {
        const StatusFilterData& entry = statusFilterList[i];
        SpriteRef sprite;
        if (entry.status != CharacterWorldStatus::Init) {
          // An entry can cover several maps but has one icon, so the first map id picks it; 0 is
          // passed when the entry names no map.
          sprite = store.SpriteForWorldStatus(entry.status, entry.mapIds.empty() ? 0 : entry.mapIds.front());
        }
        options.push_back({.id = static_cast<int32_t>(i), .icon = sprite, .text = entry.title});
      }
      filterSelection->InitWithButtons(kind, options);
      break;
    }
    case Types::HeroesClassFilter:
      filterSelection->InitWithButtons(kind, ClassesFilterList());
      break;
    case Types::HeroesTypeFilter:
      // Receives the chosen class and faction along with the label for every type. That label is
      // the short display text, which FilterSelectionButtonPressed turns back into the stored one.
      filterSelection->InitWithHeroes(FILTER_ALL_TYPES_DISPLAY, classData, selectedFaction.faction);
      break;
    case Types::HeroesFactionFilter: {
      std::vector<FilterOption> options;
      const auto& factions = FactionFilterList();
      for (size_t i = 0; i < factions.size(); ++i) {
        options.push_back({.id = static_cast<int32_t>(i), .icon = factions[i].icon, .text = factions[i].text});
      }
      filterSelection->InitWithButtons(kind, options);
      break;
    }
    case Types::HeroesRankFilter:
      filterSelection->InitWithButtons(kind, RanksFilterList());
      break;
    default:
      // An unknown kind leaves before the blocking panel is shown, so the screen is not covered
      // without a list to choose from.
      return;
  }
  if (blockingPanel) blockingPanel->SetActive(true);
}

// Keeps the address of the entry, so the argument must be an element of statusFilterList and not a
// temporary copy.
void AllHeroesFilter::SelectStatus(const StatusFilterData& entry) { selectedStatusFilter = &entry; }

// Takes a pick from the list or from a battle rule. Each case returns early when the choice is
// unknown or already in effect, so the change at the end is raised only after something was
// stored.
void AllHeroesFilter::FilterSelectionButtonPressed(Types kind, const std::string& selection, int32_t id) {
  if (blockingPanel) blockingPanel->SetActive(false);
  switch (kind) {
    case Types::HeroesSort: {
      // Matched by title, not by id, so titles must be unique: with two equal ones, the first
      // would always win.
      const auto found = std::ranges::find(sortTitles, selection);
      const auto index = static_cast<int32_t>(found - sortTitles.begin());
      if (found == sortTitles.end() || index == selectedSortingIndex()) return;
      setSelectedSortingIndex(index);
      break;
    }
    case Types::HeroesStatusFilter: {
      if (selectedStatusFilter && selection == selectedStatusFilter->title) return;
      const auto found = std::ranges::find(statusFilterList, selection, &StatusFilterData::title);
      if (found == statusFilterList.end()) return;
      SelectStatus(*found);
      break;
    }
    case Types::HeroesClassFilter: {
      if (selection == selectedClass.text) return;
      const auto& classes = ClassesFilterList();
      const auto found = std::ranges::find(classes, selection, &FilterOption::text);
      if (found == classes.end()) return;
      selectedClass = *found;
      break;
    }
    case Types::HeroesTypeFilter:
      if (selection == selectedType.text) return;
      // The list labels this choice with FILTER_ALL_TYPES_DISPLAY, but FILTER_ALL_TYPES is what
      // gets stored, because ShouldShowCharacter and the default checks compare against that text.
      if (selection != FILTER_ALL_TYPES_DISPLAY) {
        // The head of the kind stands for it on the button.
        const auto head = SpriteAddressLocator::EvoHeadByClassName(selection, "selectedType." + selection);
        selectedType = {.id = id, .icon = SpriteAt(head.value), .text = selection};
      } else {
        selectedType = {.id = id, .text = FILTER_ALL_TYPES};
      }
      break;
    case Types::HeroesFactionFilter: {
      if (selection == selectedFaction.text) return;
      const auto& factions = FactionFilterList();
      const auto found = std::ranges::find(factions, selection, &FactionFilterOption::text);
      if (found == factions.end()) return;
      selectedFaction = *found;
      break;
    }
    case Types::HeroesRankFilter: {
      // Rank is matched by id, unlike the other filters, because the entries for single ranks
      // carry an icon and no text to tell them apart.
      if (id == selectedRank.id) return;
      const auto& ranks = RanksFilterList();
      const auto found = std::ranges::find(ranks, id, &FilterOption::id);
      if (found == ranks.end()) return;
      selectedRank = *found;
      break;
    }
    default:
      return;
  }
  InvokeSortOrFilterChanged();
}

void AllHeroesFilter::RefreshButtons() {
  // Until these two buttons are bound there is nothing to draw, so calls made that early have no
  // effect.
  if (!sortButton || !statusFilterButton) return;
  sortButton->Init(GetSortingMethod(), {}, -1);
  // A choice with an icon shows the icon alone, one without its text.
  const auto show = [](AllHeroesFilterSelectionButton& button, const std::string& text, const SpriteRef& icon) {
    button.Init(icon ? std::string() : text, icon, -1);
  };
  if (selectedStatusFilter) {
    SpriteRef sprite;
    // Init stands for every status and has no icon, so the button shows the entry's title instead.
    if (selectedStatusFilter->status != CharacterWorldStatus::Init) {
      const auto& mapIds = selectedStatusFilter->mapIds;
      sprite = PrefabeStoreManager::Instance().SpriteForWorldStatus(selectedStatusFilter->status,
                                                                    mapIds.empty() ? 0 : mapIds.front());
    }
    show(*statusFilterButton, selectedStatusFilter->title, sprite);
  }
  show(*classesFilterButton, selectedClass.text, selectedClass.icon);
  show(*typesFilterButton, selectedType.text, selectedType.icon);
  show(*factionsFilterButton, selectedFaction.text, selectedFaction.icon);
  show(*ranksFilterButton, selectedRank.text, selectedRank.icon);
  const std::pair<Weak<AllHeroesFilterSelectionButton>, Types> kinds[] = {
      {statusFilterButton, Types::HeroesStatusFilter},
      {classesFilterButton, Types::HeroesClassFilter},
      {typesFilterButton, Types::HeroesTypeFilter},
      {factionsFilterButton, Types::HeroesFactionFilter},
      {ranksFilterButton, Types::HeroesRankFilter}};
  // The sort button is left out because locking applies to the five filters only.
  for (const auto& [button, kind] : kinds) {
    if (const auto control = button->Object().Get<Button>()) control->SetInteractable(IsFilterInteractive(kind));
  }
  // The rank alone does not make the filters worth clearing.
  if (clearFilterButton) clearFilterButton->SetActive(!AreFiltersAtDefault());
}

// A disabled bar neither redraws nor raises the event, though the new choice is already stored.
// OnEnabled redraws the buttons later but does not raise the missed change, so a listener has to
// read the current choices for itself when the bar is shown again.
void AllHeroesFilter::InvokeSortOrFilterChanged() {
  if (!IsActiveAndEnabled()) return;
  RefreshButtons();
  onSortOrFilterChanged();
}

}  // namespace velmora
