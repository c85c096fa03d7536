#include "screens/party/party_hero_drag.h"

#include "engine/controls/recycling_list.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/viewport.h"
#include "game/heroes/character.h"
#include "screens/party/party_mgmt_challenge.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_placement.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/ui/drag/draggable_collider.h"
#include "screens/ui/drag/hero_draggable_handle.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

namespace {

// The cell of the grid or of a place that an object belongs to.
Weak<SceneObject> CellAbove(Weak<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (object->Get<AllHeroesCell>() || object->Get<PartyMgmtCell>()) return object;
  }
  return {};
}

}  // namespace

void PartyHeroDrag::Bind(Binder& b) {
  Component::Bind(b);
  b("handle", handle);
  b("dropMark", dropMark);
}

Ref<Character> PartyHeroDrag::HeroOf(const SceneObject& cell) {
  if (const auto inGrid = cell.Get<AllHeroesCell>()) return inGrid->GetCharacter();
  if (const auto inPlace = cell.Get<PartyMgmtCell>()) return inPlace->GetCharacter();
  return {};
}

void PartyHeroDrag::OnTouched() {
  if (!manager) manager = Object().Get<PartyMgmtManager>();
  const std::vector<Vector2> touches = GetInput().Touches();
  if (touches.size() != 1) return;
  const Weak<SceneObject> cell = CellAbove(GetInput().ObjectAt(touches.front()));
  if (!cell) return;
  // A dragged object reports what its handle touches only when it has a collider of its own, which it switches on
  // just while it is dragged.
  if (!cell->Get<DraggableCollider>()) cell->Add<DraggableCollider>()->SetEnabled(false);
  const Weak<DraggableObject> draggable = cell->GetOrAdd<DraggableObject>();
  // Added just now, it missed the press.
  draggable->OnTouched();
  Ready(*draggable, HeroOf(*cell) != nullptr);
}

void PartyHeroDrag::Ready(DraggableObject& draggable, bool canDrag) {
  // A cell is readied at each press, as it may show another hero, or none, by then. A drag begins with a press of
  // one finger on its cell, so only the cell pressed last is heard.
  heardOfPressedCell.End();
  draggable.DragHandle = {};
  if (!canDrag) return;
  draggable.holdSeconds = HOLD_SECONDS;
  draggable.DragHandle = Weak<SceneObject>(&handle->Object());
  heardOfPressedCell.Add(draggable.onObjectDragBegin, &PartyHeroDrag::Lifted);
  heardOfPressedCell.Add(draggable.duringObjectDrag, &PartyHeroDrag::Moved);
  heardOfPressedCell.Add(draggable.afterObjectDraggedEvent, &PartyHeroDrag::Dropped);
  heardOfPressedCell.Add(draggable.onCancelDraggedEvent, &PartyHeroDrag::Cancelled);
}

void PartyHeroDrag::MarkTargets() {
  for (const Weak<PartyMgmtCell>& cell : Object().GetAllInChildren<PartyMgmtCell>()) {
    cell->Object().GetOrAdd<DraggableTarget>();
  }
  for (const Weak<PartyMgmtPanel>& panel : Object().GetAllInChildren<PartyMgmtPanel>()) {
    panel->Object().GetOrAdd<DraggableTarget>();
  }
  if (const auto grid = manager->AllHeroes() ? manager->AllHeroes()->Grid() : Weak<RecyclingList>{}) {
    grid->Object().GetOrAdd<DraggableTarget>();
  }
}

void PartyHeroDrag::Lifted(SceneObject& source, std::optional<DraggableEventArgs> /*args*/) {
  carried = HeroOf(source);
  if (!carried) return;
  MarkTargets();
  handle->LoadCharacter(carried, "portraits/" + carried->CharClass());
  // The hero has left its place for the moment.
  source.SetAlpha(0.4f);
}

void PartyHeroDrag::Moved(SceneObject& /*source*/, std::optional<DraggableEventArgs> args) {
  ShowDropMark(args ? args->dragTargetObject : Weak<SceneObject>{});
}

void PartyHeroDrag::ShowDropMark(const Weak<SceneObject>& target) {
  dropMark->SetActive(static_cast<bool>(target) && carried);
  if (!target) return;
  const Rect rect = VisibleScreenRect(*target);
  dropMark->SetSize(rect.Size() + Vector2{DROP_MARK_MARGIN, DROP_MARK_MARGIN} * 2);
  dropMark->SetWorldPosition(GetEngine().GetViewport().ToWorld(rect.Center()));
}

void PartyHeroDrag::PutDown(SceneObject& source) {
  source.SetAlpha(1);
  dropMark->SetActive(false);
}

void PartyHeroDrag::Cancelled(SceneObject& source, std::optional<DraggableEventArgs> /*args*/) {
  PutDown(source);
  carried = {};
}

void PartyHeroDrag::Dropped(SceneObject& source, std::optional<DraggableEventArgs> args) {
  PutDown(source);
  const Ref<Character> hero = std::exchange(carried, Ref<Character>{});
  const Weak<SceneObject> target = args ? args->dragTargetObject : Weak<SceneObject>{};
  if (!hero || !target || !manager) return;
  const Weak<PartyMgmtPanel> fromPanel = source.GetInParents<PartyMgmtPanel>();
  if (const auto cell = target->Get<PartyMgmtCell>()) {
    if (cell->GetCharacter().Get() == hero.Get()) return;
    if (cell->IsLocked()) return cell->SayOver("Locked...", Color::WHITE);
    if (const auto panel = target->GetInParents<PartyMgmtPanel>())
      return manager->Placement()->PlaceHero(hero, *panel, cell->Position());
    if (const auto challenge = Object().Get<PartyMgmtChallenge>()) challenge->Place(hero, cell->Position());
    return;
  }
  if (const auto panel = target->Get<PartyMgmtPanel>()) {
    if (panel == fromPanel) return;
    if (const auto position = panel->FirstEmptyPosition())
      return manager->Placement()->PlaceHero(hero, *panel, *position);
    return manager->DefaultCharacterAlertDialog(PartyMgmtPlacement::SELECT_POSITION_FIRST);
  }
  // The grid: a hero of a panel goes back to the reserves, or out of the party being chosen.
  const bool fromParty = fromPanel ? !fromPanel->IsReserves() : source.Get<PartyMgmtCell>() != nullptr;
  if (fromParty) manager->Placement()->Dismiss(hero);
}

void PartyHeroDrag::OnDisabled() {
  carried = {};
  if (dropMark) dropMark->SetActive(false);
}

}  // namespace velmora
