#include "screens/heroes/list/all_heroes_visuals.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "engine/controls/recycling_list.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/heroes/list/all_heroes_sorting.h"
#include "screens/heroes/selection/all_heroes_filter_selection.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

using Filter = AllHeroesFilterSelectionTypes;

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
  b("orderArrow", orderArrow);
  b("ChangeOrder", &AllHeroesVisuals::ChangeOrder);
  b("countText", countText);
  b("clearFilterButton", clearFilterButton);
  b("clearMark", clearMark);
  b("ClearFiltersPressed", &AllHeroesVisuals::ClearFiltersPressed);
}

void AllHeroesVisuals::OnCreated() {
  BuildClassOptions();
  if (tabFactions.empty()) {
    factionTitles = {AllHeroesSorting::FILTER_ALL_FACTIONS};
    tabFactions = {std::nullopt};
  }
  sortButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesSort); });
  factionButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesFactionFilter); });
  classButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenList(Filter::HeroesClassFilter); });
  filterSelection->onButtonPressed.Add(this, &AllHeroesVisuals::OnFilterChosen);
  CloseList();
  ShowChoices();
}

void AllHeroesVisuals::BuildClassOptions() {
  if (!classOptions.empty()) return;
  classTitles = {AllHeroesSorting::FILTER_ALL_CLASSES};
  classOptions = {-1};
  for (const Ref<CharacterClassData>& data : DataLoader::GetCharactersClassData()) {
    classOptions.push_back(data->id);
    classTitles.push_back(data->name);
  }
}

void AllHeroesVisuals::ShowChoices() {
  // The bars may be asked before the grid has been set up.
  if (!sortButton || classTitles.empty() || factionTitles.empty()) return;
  const auto& sortTitles = AllHeroesSorting::SortTitles();
  sortButton->Init(sortTitles.at(static_cast<size_t>(sortingIndex)), {}, sortingIndex);
  const auto chosenFaction = std::ranges::find(tabFactions, faction);
  const auto factionIndex = chosenFaction == tabFactions.end() ? 0 : chosenFaction - tabFactions.begin();
  factionButton->Init(factionTitles.at(static_cast<size_t>(factionIndex)), {}, static_cast<int32_t>(factionIndex));
  const auto chosenClass = std::ranges::find(classOptions, classFilter);
  const auto classIndex = chosenClass == classOptions.end() ? 0 : chosenClass - classOptions.begin();
  classButton->Init(classTitles.at(static_cast<size_t>(classIndex)), {}, static_cast<int32_t>(classIndex));
}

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
    default:
      return;
  }
  selectionBlocker->SetActive(true);
}

void AllHeroesVisuals::CloseList() {
  filterSelection->Object().SetActive(false);
  selectionBlocker->SetActive(false);
}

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
    default:
      break;
  }
}

void AllHeroesVisuals::SetClass(int32_t classId) {
  BuildClassOptions();
  const auto chosen = std::ranges::find(classOptions, classId);
  classFilter = chosen == classOptions.end() ? -1 : classId;
  ShowChoices();
  Rebuild();
}

void AllHeroesVisuals::SetType(std::string heroType) {
  if (heroType == typeFilter) return;
  typeFilter = std::move(heroType);
  Rebuild();
}

void AllHeroesVisuals::ClearFiltersPressed() {
  if (!IsFiltered()) return;
  faction.reset();
  classFilter = -1;
  typeFilter.clear();
  ShowChoices();
  Rebuild();
  if (onFiltersCleared) onFiltersCleared();
}

void AllHeroesVisuals::OnClassChanged(int index) {
  if (index >= 0 && index < std::ssize(classOptions)) SetClass(classOptions[static_cast<size_t>(index)]);
}

void AllHeroesVisuals::ChangeOrder() {
  isAscending = !isAscending;
  // The arrow points down while the greatest come first.
  orderArrow->SetRotation(isAscending ? 180 : 0);
  Rebuild();
}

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
  const auto chosen = std::ranges::find(tabFactions, faction);
  if (chosen == tabFactions.end()) faction.reset();
  ShowChoices();
}

void AllHeroesVisuals::SetFaction(std::optional<CharacterFaction> value) {
  faction = value;
  ShowChoices();
  Rebuild();
}

void AllHeroesVisuals::SetSortingIndex(int32_t index) {
  const int32_t wanted = std::clamp(index, 0, static_cast<int32_t>(AllHeroesSorting::SortTitles().size()) - 1);
  if (wanted != sortingIndex) {
    ErrorReportWrapper::Breadcrumb(fmt::format("Setting sorting index to {0} (was {1})", wanted, sortingIndex));
  }
  sortingIndex = wanted;
  ShowChoices();
  Rebuild();
}

void AllHeroesVisuals::OnSortChanged(int index) { SetSortingIndex(index); }

void AllHeroesVisuals::OnFactionChanged(int index) {
  if (index >= 0 && index < std::ssize(tabFactions)) SetFaction(tabFactions[static_cast<size_t>(index)]);
}

void AllHeroesVisuals::Rebuild() {
  shown = AllHeroesSorting::SortAndFilter(all, sortingIndex, {faction, classFilter, typeFilter, isAscending});
  countText->SetText(fmt::format("{0}/{1}", shown.size(), all.size()));
  clearFilterButton->SetInteractable(IsFiltered());
  clearMark->SetActive(IsFiltered());
  const int rows = static_cast<int>((shown.size() + COLUMNS - 1) / COLUMNS);
  grid->Show(rows, [this](SceneObject& row, int index) { FillRow(row, index); });
}

void AllHeroesVisuals::RefreshCells() { grid->Refresh(); }

void AllHeroesVisuals::FillRow(SceneObject& row, int index) {
  const auto rowView = row.Get<AllHeroesRow>();
  if (!rowView) return;
  const auto& cells = rowView->Cells();
  for (size_t column = 0; column < cells.size(); ++column) {
    const size_t heroIndex = static_cast<size_t>(index) * COLUMNS + column;
    const Ref<Character> hero = heroIndex < shown.size() ? shown[heroIndex] : Ref<Character>{};
    cells[column]->Init(hero, hero && isSelected && isSelected(*hero),
                        hero ? AllHeroesSorting::SortInfo(sortingIndex, *hero) : std::string());
    cells[column]->onPressed = [this](const Ref<Character>& pressed) {
      if (onCharacterPressed) onCharacterPressed(pressed);
    };
  }
}

}  // namespace velmora
