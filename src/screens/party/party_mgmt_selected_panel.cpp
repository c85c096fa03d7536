/*
 * Keeps the heroes picked as an ordered list and mirrors it onto a row of reused cells. Picking,
 * taking and removing change the list first and then call Refresh, which draws only while the
 * panel is active; a change made while it is hidden shows up when OnEnabled refreshes. Taps on the
 * cells go out as events, and an emptied list is announced through onEmptyPanel.
 */
#include "screens/party/party_mgmt_selected_panel.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/controls/toggle.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"

namespace velmora {

namespace {

// The first hero picked stands out from those picked after it.
constexpr float FIRST_CELL_SCALE = 1.0f;
constexpr float OTHER_CELL_SCALE = 0.9f;

// A missing hero matches nothing, not even another missing one.
bool SameHero(const Character* a, const Character* b) { return a && b && a->SerialId() == b->SerialId(); }

}  // namespace

void PartyMgmtSelectedPanel::Bind(Binder& b) {
  b("cellsContainer", cellsContainer);
  b("cellPrefab", cellPrefab);
  b("multiSelectToggle", multiSelectToggle);
  b("titleText", titleText);
  b("stateToggleImage", stateToggleImage);
  b("stateToggleSprites", stateToggleSprites);
  b("layoutElement", layoutElement);
  b.Optional("allHeroesCells", allHeroesCells);
  b("ToggleState", &PartyMgmtSelectedPanel::ToggleState);
  b("MultiSelectValueChanged", &PartyMgmtSelectedPanel::MultiSelectValueChanged);
}

void PartyMgmtSelectedPanel::OnCreated() {
  // Cells bound from the layout get their handlers here, and those made later get theirs in
  // Refresh, so each cell is bound once.
  for (const Weak<AllHeroesCell>& cell : allHeroesCells) BindCell(*cell);
}

void PartyMgmtSelectedPanel::OnEnabled() {
  // The height left from the last showing tells the state: 290 is above 65 and counts as expanded,
  // 65 itself as collapsed.
  const bool expanded = layoutElement->Size().y > COLLAPSED_HEIGHT;
  cellsContainer->SetActive(expanded);
  ApplyStateVisuals(expanded);
  multiSelectToggle->SetOn(false);
  Refresh();
}

void PartyMgmtSelectedPanel::Init(Ref<Player> value) {
  player = std::move(value);
  selectedCharacters.clear();
}

void PartyMgmtSelectedPanel::Clear() {
  selectedCharacters.clear();
  // Raised directly, since Refresh would stay silent on an inactive panel.
  onEmptyPanel();
}

bool PartyMgmtSelectedPanel::isMultipleSelectionEnabled() const { return multiSelectToggle->IsOn(); }

void PartyMgmtSelectedPanel::SelectCharacter(const Ref<Character>& character) {
  // With multiple selection off a new pick replaces the whole list, including heroes left from
  // when it was on.
  if (!isMultipleSelectionEnabled()) selectedCharacters.clear();
  selectedCharacters.push_back(character);
  Refresh();
}

Ref<Character> PartyMgmtSelectedPanel::GetCharacter() {
  if (selectedCharacters.empty()) {
    VortisanLogger::LogWarning("No characters selected, but tried to get one");
    Refresh();
    return {};
  }
  // The hero is held before the erase, which would destroy the list's own reference. The next hero
  // picked moves to the front.
  Ref<Character> first = selectedCharacters.front();
  selectedCharacters.erase(selectedCharacters.begin());
  Refresh();
  return first;
}

void PartyMgmtSelectedPanel::RemoveCharacter(const Ref<Character>& character) {
  const auto removed = std::erase_if(
      selectedCharacters, [&](const Ref<Character>& selected) { return SameHero(selected.Get(), character.Get()); });
  if (removed > 0) Refresh();
}

bool PartyMgmtSelectedPanel::isCharacterSelected(const Character* character) const {
  return character && std::ranges::any_of(selectedCharacters, [character](const Ref<Character>& selected) {
           return SameHero(selected.Get(), character);
         });
}

void PartyMgmtSelectedPanel::BindCell(AllHeroesCell& cell) {
  const auto pressed = [this](IAllHeroesCell& tapped) { onCellPressed(tapped.GetCharacter(), selectedCharacters); };
  cell.OnCellPressed().Add(this, pressed);
  cell.OnCellInfoPressed().Add(this, pressed);
  cell.OnCellRemovePressed().Add(this, [this](IAllHeroesCell& tapped) {
    if (tapped.GetCharacter()) RemoveCharacter(tapped.GetCharacter());
    // Raised after the removal, so listeners already see the list without that hero, and raised
    // even for a cell that holds none.
    onCellRemovePressed();
  });
}

void PartyMgmtSelectedPanel::Refresh() {
  if (!IsActive()) return;
  if (selectedCharacters.empty()) {
    multiSelectToggle->SetOn(false);
    onEmptyPanel();
    return;
  }
  titleText->SetText(Format("{0} selected", selectedCharacters.size()));
  for (size_t i = 0; i < selectedCharacters.size(); ++i) {
    // Cells are added only when the list outgrows them and are kept afterwards. With 3 cells and 5
    // heroes, cells 3 and 4 are made; with 2 heroes later, cells 2 to 4 are hidden below.
    if (i >= allHeroesCells.size()) {
      allHeroesCells.push_back(Instantiate<AllHeroesCell>(cellPrefab, cellsContainer));
      BindCell(*allHeroesCells.back());
    }
    AllHeroesCell& cell = *allHeroesCells[i];
    cell.Object().SetActive(true);
    cell.Init(player, selectedCharacters[i], false);
    cell.SetSelectedSortDisplayFunc({});
    // The full-size cell is also the hero that GetCharacter hands out next.
    const float scale = i == 0 ? FIRST_CELL_SCALE : OTHER_CELL_SCALE;
    cell.Object().SetScale(scale);
  }
  for (size_t i = selectedCharacters.size(); i < allHeroesCells.size(); ++i) {
    allHeroesCells[i]->Object().SetActive(false);
  }
}

void PartyMgmtSelectedPanel::ToggleState() {
  const bool expanded = !cellsContainer->IsActiveSelf();
  cellsContainer->SetActive(expanded);
  ApplyStateVisuals(expanded);
}

void PartyMgmtSelectedPanel::ApplyStateVisuals(bool expanded) {
  // Sprite 0 stands for expanded and 1 for collapsed; with fewer than two the image is left alone.
  if (stateToggleSprites.size() >= 2) stateToggleImage->SetSprite(stateToggleSprites[expanded ? 0 : 1]);
  layoutElement->SetHeight(expanded ? EXPANDED_HEIGHT : COLLAPSED_HEIGHT);
}

void PartyMgmtSelectedPanel::MultiSelectValueChanged(bool isOn) { onMultiSelectChanged(isOn); }

}  // namespace velmora
