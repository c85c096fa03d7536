/*
 * Runs the all-heroes grid and its filter buttons. A tap on a button opens its list, the pick
 * comes back through OnFilterChosen, and a setter changes `filter`, `statusIndex` or
 * `sortingIndex`, refreshes the buttons and calls Rebuild. Rebuild filters and sorts `all` into
 * `shown`, and FillRow draws rows from `shown` as the grid asks for them. A screen can fix a
 * filter, which then keeps its value through a reset. Titles and options for factions and classes
 * are paired lists in which index 0 means no filter.
 */
#include "screens/heroes/list/all_heroes_visuals.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "engine/controls/recycling_list.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/heroes/list/all_heroes_sorting.h"
#include "screens/heroes/selection/all_heroes_filter_selection.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

using Filter = AllHeroesFilterSelectionTypes;

// The table may be shorter than the enum, in which case the enum's own name is shown.
std::string FactionName(CharacterFaction faction) {
  const auto& factions = PrefabeStoreManager::Instance().characterFactions;
  const auto index = static_cast<size_t>(faction);
  return index < factions.size() ? factions[index].name : std::string(EnumName(faction));
}

}  // namespace

void AllHeroesVisuals::Bind(Binder& b) {
  b("grid", grid);
  b("sortButton", sortButton);
  b("factionButton", factionButton);
  b("classButton", classButton);
  b("filterSelection", filterSelection);
  b("selectionBlocker", selectionBlocker);
  b("CloseList", &AllHeroesVisuals::CloseList);
  b("statusButton", statusButton);
  b("rankButton", rankButton);
  b("orderArrow", orderArrow);
  b("ChangeOrder", &AllHeroesVisuals::ChangeOrder);
  b("clearFilterButton", clearFilterButton);
  b("clearFilterText", clearFilterText);
  b("ClearFiltersPressed", &AllHeroesVisuals::ClearFiltersPressed);
}

void AllHeroesVisuals::OnCreated() {
  BuildClassOptions();
  // Heroes may have been set before this runs, and their faction choices must not be overwritten.
  // Without them, a single entry keeps the title lookup in RefreshButtons valid.
  if (tabFactions.empty()) {
    factionTitles = {AllHeroesSorting::FILTER_ALL_FACTIONS};
    tabFactions = {std::nullopt};
  }
  sortButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesSort); });
  factionButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesFactionFilter); });
  classButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesClassFilter); });
  statusButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesStatusFilter); });
  rankButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesRankFilter); });
  filterSelection->onButtonPressed.Add(this, &AllHeroesVisuals::OnFilterChosen);
  CloseList();
  ShowChoices();
}

// Does its work once and returns at once afterwards, so SetClass can call it ahead of OnCreated.
// The leading -1 pairs with the title for all classes, and the two lists must grow together.
void AllHeroesVisuals::BuildClassOptions() {
  if (!classOptions.empty()) return;
  classTitles = {AllHeroesSorting::FILTER_ALL_CLASSES};
  classOptions = {-1};
  for (const Ref<CharacterClassData>& data : DataLoader::GetCharactersClassData()) {
    classOptions.push_back(data->id);
    classTitles.push_back(data->name);
  }
}

void AllHeroesVisuals::ShowChoices() { RefreshButtons(); }

void AllHeroesVisuals::RefreshButtons() {
  // The bars may be asked before the grid has been set up.
  if (!sortButton || classTitles.empty() || factionTitles.empty()) return;
  const auto& sortTitles = AllHeroesSorting::SortTitles();
  sortButton->Init(sortTitles.at(static_cast<size_t>(sortingIndex)), {}, sortingIndex);
  // A choice with an icon shows the icon alone, one without its text.
  const auto show = [](AllHeroesFilterSelectionButton& button, const FilterOption& option) {
    button.Init(option.icon ? std::string() : option.text, option.icon, -1);
  };
  const std::vector<FilterOption> statuses = StatusOptions();
  show(*statusButton, statuses.at(statusIndex));
  const auto chosenFaction = std::ranges::find(tabFactions, filter.faction);
  const auto factionIndex = chosenFaction == tabFactions.end() ? 0 : chosenFaction - tabFactions.begin();
  factionButton->Init(factionTitles.at(static_cast<size_t>(factionIndex)), {}, static_cast<int32_t>(factionIndex));
  const auto chosenClass = std::ranges::find(classOptions, filter.classId);
  const auto classIndex = chosenClass == classOptions.end() ? 0 : chosenClass - classOptions.begin();
  classButton->Init(classTitles.at(static_cast<size_t>(classIndex)), {}, static_cast<int32_t>(classIndex));
  const std::vector<FilterOption> ranks = RankOptions();
  const auto chosenRank = std::ranges::find(ranks, filter.rank, &FilterOption::id);
  show(*rankButton, chosenRank == ranks.end() ? ranks.front() : *chosenRank);
  const std::pair<Weak<AllHeroesFilterSelectionButton>, Filter> kinds[] = {{statusButton, Filter::HeroesStatusFilter},
                                                                           {factionButton, Filter::HeroesFactionFilter},
                                                                           {classButton, Filter::HeroesClassFilter},
                                                                           {rankButton, Filter::HeroesRankFilter}};
  for (const auto& [button, kind] : kinds) {
    // A fixed filter still shows its value; only its control is turned off.
    if (const auto control = button->Object().Get<Button>()) control->SetInteractable(IsFilterInteractive(kind));
  }
  // The rank alone does not make the filters worth clearing.
  clearFilterButton->SetActive(!AreFiltersAtDefault());
}

// The id is the position in the status list, the value that SetStatus takes back. Only the first
// map id of an entry picks its icon.
std::vector<FilterOption> AllHeroesVisuals::StatusOptions() const {
  std::vector<FilterOption> options;
  const auto& list = AllHeroesSorting::StatusFilterList();
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    SpriteRef sprite;
    if (entry.status != CharacterWorldStatus::Init) {
      sprite = PrefabeStoreManager::Instance().SpriteForWorldStatus(entry.status,
                                                                    entry.mapIds.empty() ? 0 : entry.mapIds.front());
    }
    options.push_back({.id = static_cast<int32_t>(i), .icon = sprite, .text = entry.title});
  }
  return options;
}

// Here the id is the rank itself, not a position: the sprite at index 0 belongs to rank 1, so five
// sprites would give the ids -1, 1, 2, 3, 4 and 5.
std::vector<FilterOption> AllHeroesVisuals::RankOptions() const {
  std::vector<FilterOption> options{{.id = -1, .text = AllHeroesSorting::FILTER_RANKS}};
  const auto& sprites = PrefabeStoreManager::Instance().starSprites.fullRankSprite;
  for (size_t i = 0; i < sprites.size(); ++i)
    options.push_back({.id = static_cast<int32_t>(i) + 1, .icon = sprites[i]});
  return options;
}

const AllHeroesSorting::StatusFilterData& AllHeroesVisuals::Status() const {
  return AllHeroesSorting::StatusFilterList().at(statusIndex);
}

// An index beyond the list is ignored. The index and the copied status and map ids must change
// together, since the button is drawn from the first and the heroes are tested against the others.
void AllHeroesVisuals::SetStatus(size_t index) {
  const auto& list = AllHeroesSorting::StatusFilterList();
  if (index >= list.size() || index == statusIndex) return;
  statusIndex = index;
  filter.status = list[index].status;
  filter.mapIds = list[index].mapIds;
  RefreshButtons();
  Rebuild();
}

void AllHeroesVisuals::SetRank(int32_t rank) {
  if (rank == filter.rank) return;
  filter.rank = rank;
  RefreshButtons();
  Rebuild();
}

void AllHeroesVisuals::SetIsFilterInteractable(Filter kind, bool isInteractable) {
  isFilterInteractiveDict[kind] = isInteractable;
  RefreshButtons();
}

bool AllHeroesVisuals::IsFilterInteractive(Filter kind) const {
  const auto found = isFilterInteractiveDict.find(kind);
  return found == isFilterInteractiveDict.end() || found->second;
}

// The type counts here though it has no button of its own, so setting one is enough to make the
// clear button appear.
bool AllHeroesVisuals::AreFiltersAtDefault() const {
  return statusIndex == 0 && filter.classId == -1 && filter.type.empty() && !filter.faction;
}

// Moves the fixed filter from one battle limit to the next. Going from a faction limit to a class
// limit, the faction is cleared and unlocked, then the class is set and locked. An empty limit
// does only the first half. A choice made on an unlocked filter survives unless the new limit
// overwrites it.
void AllHeroesVisuals::UpdateFilterIfNeeded(std::optional<BattleRuleType> limitType, int32_t limitValue) {
  const AllHeroesSorting::Filter before = filter;
  const auto beforeInteractive = isFilterInteractiveDict;
  // This must come before the locks are lifted: a locked filter is taken to hold the old limit's
  // value, and afterwards it could not be told from the player's own choice.
  if (!IsFilterInteractive(Filter::HeroesClassFilter)) filter.classId = -1;
  if (!IsFilterInteractive(Filter::HeroesFactionFilter)) filter.faction.reset();
  isFilterInteractiveDict[Filter::HeroesClassFilter] = true;
  isFilterInteractiveDict[Filter::HeroesFactionFilter] = true;
  if (limitType == BattleRuleType::Faction) {
    filter.faction = static_cast<CharacterFaction>(limitValue);
    isFilterInteractiveDict[Filter::HeroesFactionFilter] = false;
  } else if (limitType == BattleRuleType::Class) {
    filter.classId = limitValue;
    isFilterInteractiveDict[Filter::HeroesClassFilter] = false;
  } else if (limitType) {
    VortisanLogger::LogWarning(
        fmt::format("Unsupported limit type to filter in All Heroes Visuals {0}", EnumName(*limitType)));
  }
  // The locks can change while the values do not, when a limit asks for what was already chosen.
  // The buttons then need a refresh, but the grid does not.
  if (beforeInteractive != isFilterInteractiveDict) RefreshButtons();
  if (before.faction == filter.faction && before.classId == filter.classId) return;
  RefreshButtons();
  Rebuild();
}

void AllHeroesVisuals::ClearFiltersPressed() {
  if (onFiltersCleared) onFiltersCleared();
  ResetFilters();
}

void AllHeroesVisuals::OnEnabled() {
  // Shown again, the grid starts from every hero.
  ResetFilters();
}

// The sort order and its direction are left as they are. Without a real change nothing is rebuilt,
// which spares a sort when the grid is shown again with its filters at their defaults.
void AllHeroesVisuals::ResetFilters() {
  const AllHeroesSorting::Filter before = filter;
  const size_t statusBefore = statusIndex;
  // A filter that the screen fixed keeps its choice.
  if (IsFilterInteractive(Filter::HeroesStatusFilter)) {
    statusIndex = 0;
    filter.status = CharacterWorldStatus::Init;
    filter.mapIds.clear();
  }
  if (IsFilterInteractive(Filter::HeroesClassFilter)) filter.classId = -1;
  if (IsFilterInteractive(Filter::HeroesTypeFilter)) filter.type.clear();
  if (IsFilterInteractive(Filter::HeroesFactionFilter)) filter.faction.reset();
  if (IsFilterInteractive(Filter::HeroesRankFilter)) filter.rank = -1;
  if (statusBefore == statusIndex && before.classId == filter.classId && before.type == filter.type &&
      before.faction == filter.faction && before.rank == filter.rank) {
    return;
  }
  RefreshButtons();
  Rebuild();
}

// A second tap on the button whose list is open closes it, while a tap on another button swaps the
// list. A kind without a list returns before the blocker is raised, so the blocker does not come
// up with nothing to choose from.
void AllHeroesVisuals::OpenList(Filter kind) {
  if (filterSelection->Object().IsActiveSelf() && filterSelection->Type() == kind) {
    CloseList();
    return;
  }
  const auto options = [](const std::vector<std::string>& titles) {
    std::vector<FilterOption> all;
    for (size_t i = 0; i < titles.size(); ++i) all.push_back({.id = static_cast<int32_t>(i), .text = titles[i]});
    return all;
  };
  switch (kind) {
    case Filter::HeroesSort:
      filterSelection->InitWithButtons(kind, options(AllHeroesSorting::SortTitles()));
      break;
    case Filter::HeroesFactionFilter:
      filterSelection->InitWithButtons(kind, options(factionTitles));
      break;
    case Filter::HeroesClassFilter:
      filterSelection->InitWithButtons(kind, options(classTitles));
      break;
    case Filter::HeroesStatusFilter:
      filterSelection->InitWithButtons(kind, StatusOptions());
      break;
    case Filter::HeroesRankFilter:
      filterSelection->InitWithButtons(kind, RankOptions());
      break;
    default:
      return;
  }
  selectionBlocker->SetActive(true);
}

void AllHeroesVisuals::CloseList() {
  filterSelection->Object().SetActive(false);
  selectionBlocker->SetActive(false);
}

// The id is a position in the options for the sort, faction, class and status lists, but for the
// rank it is the rank itself, or -1 for all.
void AllHeroesVisuals::OnFilterChosen(Filter kind, const std::string&, int32_t id) {
  CloseList();
  switch (kind) {
    case Filter::HeroesSort:
      OnSortChanged(id);
      break;
    case Filter::HeroesFactionFilter:
      OnFactionChanged(id);
      break;
    case Filter::HeroesClassFilter:
      OnClassChanged(id);
      break;
    case Filter::HeroesStatusFilter:
      if (id >= 0) SetStatus(static_cast<size_t>(id));
      break;
    case Filter::HeroesRankFilter:
      SetRank(id);
      break;
    default:
      break;
  }
}

// An id that is not among the class options turns into -1, every class. Unlike SetRank, this
// rebuilds the grid even when the class stays the same.
void AllHeroesVisuals::SetClass(int32_t classId) {
  BuildClassOptions();
  const auto chosen = std::ranges::find(classOptions, classId);
  filter.classId = chosen == classOptions.end() ? -1 : classId;
  ShowChoices();
  Rebuild();
}

void AllHeroesVisuals::SetType(std::string heroType) {
  if (heroType == filter.type) return;
  filter.type = std::move(heroType);
  RefreshButtons();
  Rebuild();
}

void AllHeroesVisuals::OnClassChanged(int index) {
  if (index >= 0 && index < std::ssize(classOptions)) SetClass(classOptions[static_cast<size_t>(index)]);
}

void AllHeroesVisuals::ChangeOrder() {
  filter.ascending = !filter.ascending;
  // The arrow points down while the greatest come first.
  orderArrow->SetRotation(filter.ascending ? 180 : 0);
  Rebuild();
}

// The factions come first because building them can drop the faction filter, and Rebuild must
// filter with the outcome.
void AllHeroesVisuals::SetHeroes(std::vector<Ref<Character>> heroes) {
  all = std::move(heroes);
  BuildFactionOptions();
  Rebuild();
}

void AllHeroesVisuals::BuildFactionOptions() {
  // Only the factions that the player has a hero of are worth a choice.
  tabFactions = {std::nullopt};
  factionTitles = {AllHeroesSorting::FILTER_ALL_FACTIONS};
  for (const CharacterFaction candidate : SortedCharacterFactions()) {
    if (std::ranges::none_of(all, [candidate](const Ref<Character>& hero) { return hero->Faction() == candidate; })) {
      continue;
    }
    tabFactions.emplace_back(candidate);
    factionTitles.push_back(FactionName(candidate));
  }
  // A faction that a place fixed stays, whether or not the player has heroes of it.
  const auto chosen = std::ranges::find(tabFactions, filter.faction);
  // An open choice is dropped once no hero of that faction is left; otherwise the grid would stay
  // filtered by a faction that its list no longer offers.
  if (chosen == tabFactions.end() && IsFilterInteractive(Filter::HeroesFactionFilter)) filter.faction.reset();
  ShowChoices();
}

void AllHeroesVisuals::SetFaction(std::optional<CharacterFaction> value) {
  filter.faction = value;
  ShowChoices();
  Rebuild();
}

void AllHeroesVisuals::SetSortingIndex(int32_t index) {
  // With the eleven titles, -3 becomes 0 and 20 becomes 10, so the lookup of the title by this
  // index stays in range.
  const int32_t wanted = std::clamp(index, 0, static_cast<int32_t>(AllHeroesSorting::SortTitles().size()) - 1);
  if (wanted != sortingIndex) {
    ErrorReportWrapper::Breadcrumb(fmt::format("Setting sorting index to {0} (was {1})", wanted, sortingIndex));
  }
  sortingIndex = wanted;
  ShowChoices();
  Rebuild();
}

// The title must match exactly, including case. An unknown one leaves the order as it was and
// rebuilds nothing.
void AllHeroesVisuals::SetSortingMethod(const std::string& howToSort) {
  const auto& titles = AllHeroesSorting::SortTitles();
  const auto found = std::ranges::find(titles, howToSort);
  if (found != titles.end()) {
    SetSortingIndex(static_cast<int32_t>(found - titles.begin()));
  } else {
    RefreshButtons();
  }
}

void AllHeroesVisuals::OnSortChanged(int index) { SetSortingIndex(index); }

void AllHeroesVisuals::OnFactionChanged(int index) {
  if (index >= 0 && index < std::ssize(tabFactions)) SetFaction(tabFactions[static_cast<size_t>(index)]);
}

// Needed after a change to `all`, `filter` or `sortingIndex`. The chosen heroes are asked for
// afresh here, so a newly chosen one moves to the front only with the next rebuild.
void AllHeroesVisuals::Rebuild() {
  std::vector<Ref<Character>> selected;
  if (isSelected) {
    for (const Ref<Character>& hero : all) {
      if (isSelected(*hero)) selected.push_back(hero);
    }
  }
  passing = sorter.SortHeroes(
      all, selected, {}, [this](const Character& hero) { return filter.ShouldShowCharacter(hero); },
      [index = sortingIndex](const Character& a, const Character& b) { return AllHeroesSorting::Compare(index, a, b); },
      filter.ascending, AllHeroesVisualsSorter::CriteriaFor(sortingIndex), shown);
  clearFilterText->SetText(fmt::format("{0}/{1}", shown.size(), passing));
  // Rounds up so that a part-filled last row counts: if COLUMNS were 4, 9 heroes would give (9 +
  // 3) / 4 = 3 rows, and no heroes would give 0.
  const int rows = static_cast<int>((shown.size() + COLUMNS - 1) / COLUMNS);
  grid->Show(rows, [this](SceneObject& row, int index) { FillRow(row, index); });
}

// Leaves `shown` and its order as the last Rebuild made them, so a changed filter or roster needs
// Rebuild instead.
void AllHeroesVisuals::RefreshCells() { grid->Refresh(); }

// The cell's lock dates from its last fill, so the hero's state is asked again: one revived since
// then opens no popup.
void AllHeroesVisuals::LockedCellPressed(const Character& hero) {
  // A fallen hero can be revived from here; the screens of a scene without maps have no popup for it.
  if (hero.IsAlive()) return;
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowRevivePopupFromCell();
}

void AllHeroesVisuals::FillRow(SceneObject& row, int index) {
  const auto rowView = row.Get<AllHeroesRow>();
  if (!rowView) return;
  const auto& cells = rowView->Cells();
  for (size_t column = 0; column < cells.size(); ++column) {
    // A row must hold COLUMNS cells, or heroes would be skipped or drawn twice between rows. If
    // COLUMNS were 4, row 2 and column 1 would show the hero at index 9.
    const size_t heroIndex = static_cast<size_t>(index) * COLUMNS + column;
    // Past the end of `shown` an empty hero is passed, which hides the cell; the tests in the next
    // call keep it from being dereferenced.
    const Ref<Character> hero = heroIndex < shown.size() ? shown[heroIndex] : Ref<Character>{};
    cells[column]->Init(hero, hero && isSelected && isSelected(*hero),
                        hero ? AllHeroesSorting::SortDisplay(sortingIndex, *hero) : SortValueDisplay{});
    // The cell hands over the hero it holds at the moment of the tap, so a reused cell reports the
    // right one. `onCharacterPressed` is read only then, so it may be set or replaced after the
    // rows were filled.
    cells[column]->onPressed = [this](const Ref<Character>& pressed) {
      if (onCharacterPressed) onCharacterPressed(pressed);
    };
    cells[column]->onLockedPressed = [](const Ref<Character>& pressed) { LockedCellPressed(*pressed); };
  }
}

}  // namespace velmora
