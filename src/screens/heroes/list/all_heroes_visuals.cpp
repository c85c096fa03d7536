#include "screens/heroes/list/all_heroes_visuals.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/recycling_list.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/heroes/list/all_heroes_sorting.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

std::string FactionName(CharacterFaction faction) {
  const auto& factions = PrefabeStoreManager::Instance().characterFactions;
  const auto index = static_cast<size_t>(faction);
  return index < factions.size() ? factions[index].name : std::string(EnumName(faction));
}

}  // namespace

void AllHeroesVisuals::Bind(Binder& b) {
  b("grid", grid);
  b("sortDropdown", sortDropdown);
  b("factionDropdown", factionDropdown);
  b("classDropdown", classDropdown);
  b("orderArrow", orderArrow);
  b("ChangeOrder", &AllHeroesVisuals::ChangeOrder);
  b("countText", countText);
}

void AllHeroesVisuals::OnCreated() {
  sortDropdown->SetOptions(AllHeroesSorting::SortTitles());
  sortDropdown->SetValueWithoutNotify(sortingIndex);
  sortDropdown->onValueChanged.Add(this, &AllHeroesVisuals::OnSortChanged);
  factionDropdown->onValueChanged.Add(this, &AllHeroesVisuals::OnFactionChanged);
  std::vector<std::string> classTitles{AllHeroesSorting::FILTER_ALL_CLASSES};
  classOptions = {-1};
  for (const Ref<CharacterClassData>& data : DataLoader::GetCharactersClassData()) {
    classOptions.push_back(data->id);
    classTitles.push_back(data->name);
  }
  classDropdown->SetOptions(std::move(classTitles));
  classDropdown->SetValueWithoutNotify(0);
  classDropdown->onValueChanged.Add(this, &AllHeroesVisuals::OnClassChanged);
}

void AllHeroesVisuals::SetClass(int32_t classId) {
  const auto chosen = std::ranges::find(classOptions, classId);
  classFilter = chosen == classOptions.end() ? -1 : classId;
  classDropdown->SetValueWithoutNotify(
      static_cast<int>(chosen == classOptions.end() ? 0 : chosen - classOptions.begin()));
  Rebuild();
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
  std::vector<std::string> titles{AllHeroesSorting::FILTER_ALL_FACTIONS};
  for (const CharacterFaction candidate : SortedCharacterFactions()) {
    if (std::ranges::none_of(all, [candidate](const Ref<Character>& hero) { return hero->Faction() == candidate; })) {
      continue;
    }
    tabFactions.emplace_back(candidate);
    titles.push_back(FactionName(candidate));
  }
  const auto chosen = std::ranges::find(tabFactions, faction);
  if (chosen == tabFactions.end()) faction.reset();
  factionDropdown->SetOptions(std::move(titles));
  factionDropdown->SetValueWithoutNotify(
      static_cast<int>(chosen == tabFactions.end() ? 0 : chosen - tabFactions.begin()));
}

void AllHeroesVisuals::SetFaction(std::optional<CharacterFaction> value) {
  faction = value;
  const auto chosen = std::ranges::find(tabFactions, faction);
  if (chosen != tabFactions.end())
    factionDropdown->SetValueWithoutNotify(static_cast<int>(chosen - tabFactions.begin()));
  Rebuild();
}

void AllHeroesVisuals::SetSortingIndex(int32_t index) {
  const int32_t wanted = std::clamp(index, 0, static_cast<int32_t>(AllHeroesSorting::SortTitles().size()) - 1);
  if (wanted != sortingIndex) {
    ErrorReportWrapper::Breadcrumb(fmt::format("Setting sorting index to {0} (was {1})", wanted, sortingIndex));
  }
  sortingIndex = wanted;
  sortDropdown->SetValueWithoutNotify(sortingIndex);
  Rebuild();
}

void AllHeroesVisuals::OnSortChanged(int index) { SetSortingIndex(index); }

void AllHeroesVisuals::OnFactionChanged(int index) {
  if (index >= 0 && index < std::ssize(tabFactions)) SetFaction(tabFactions[static_cast<size_t>(index)]);
}

void AllHeroesVisuals::Rebuild() {
  shown = AllHeroesSorting::SortAndFilter(all, sortingIndex, {faction, classFilter, isAscending});
  countText->SetText(fmt::format("{0}/{1}", shown.size(), all.size()));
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
