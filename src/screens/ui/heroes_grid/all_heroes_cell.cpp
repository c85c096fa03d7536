/*
 * Draws the hero cells of a grid, keeps them in step with their heroes, and lends them out row by
 * row. AddCell takes a free cell from one of the row's pools; Init then gives it a hero,
 * subscribes to that hero's events and finishes with ReloadData, which redraws what can change.
 * Presses leave the cell as events that carry the cell itself. Selection has no field of its own:
 * it is the active state of the selected image, which ReloadData reads back.
 */
#include "screens/ui/heroes_grid/all_heroes_cell.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "screens/ui/avatars/upgrade_badges.h"
#include "screens/ui/heroes_grid/all_heroes_get_more_cell.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

// The path is built from the enumerator's name in lower case, so a rarity named Epic would give
// "ui/frame@epic". Renaming an enumerator therefore needs a sprite of the new name.
std::string RarityFrameSprite(ObjectRarity rarity) { return "ui/frame@" + ToLower(EnumName(rarity)); }

std::string ClassIconOf(int32_t classId) {
  const auto data = DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId);
  return data ? "icons/classes/" + ToLower(data->name) : "";
}

void AllHeroesCellSortingUpgrade::Bind(Binder& b) {
  b("HeroPointsText", HeroPointsText);
  b("AbilityPointsText", AbilityPointsText);
}

void AllHeroesCellSortingUpgrade::Show(const std::string& heroPoints, const std::string& abilityPoints) {
  HeroPointsText->SetText(heroPoints);
  AbilityPointsText->SetText(abilityPoints);
}

void AllHeroesCellSorting::Bind(Binder& b) {
  b("Default", Default);
  b("Text", TextPart);
  b("Upgrade", Upgrade);
  b("TextAndIconText", TextAndIconText);
  b("TextAndIconIcon", TextAndIconIcon);
  b("TextAndIconGroup", TextAndIconGroup);
}

// All four parts are switched on each call, so at most one stays visible and a reused cell loses
// the part of the previous order. Only the visible part is filled.
void AllHeroesCellSorting::UpdateInfo(const SortValueDisplay& display) {
  using Types = AllHeroesCellSortingTypes;
  Default->SetActive(display.type == Types::Default);
  TextPart->Object().SetActive(display.type == Types::Text);
  Upgrade->Object().SetActive(display.type == Types::Upgrade);
  TextAndIconGroup->SetActive(display.type == Types::TextAndIcon);
  switch (display.type) {
    case Types::TextAndIcon:
      TextAndIconText->SetText(display.firstValue);
      TextAndIconIcon->SetSprite(display.icon);
      // A value without an icon keeps its text and hides just the image.
      TextAndIconIcon->Object().SetActive(static_cast<bool>(display.icon));
      break;
    case Types::Upgrade:
      Upgrade->Show(display.firstValue, display.secondValue);
      break;
    case Types::Text:
      TextPart->SetText(display.text);
      break;
    default:
      break;
  }
}

void AllHeroesCell::Bind(Binder& b) {
  b("background", background);
  b("backgrounds", backgrounds);
  b("heroFrame", heroFrame);
  b("heroImage", heroImage);
  b("heroName", heroName);
  b("heroPower", heroPower);
  b("powerIcon", powerIcon);
  b("statusIcon", statusIcon);
  b("stars", stars);
  b("level", level);
  b("sortingInfo", sortingInfo);
  b("lockedBack", lockedBack);
  b("selectedImage", selectedImage);
  b("lockedImage", lockedImage);
  b("removeButton", removeButton);
  b("infoButton", infoButton);
  b("infoIcon", infoIcon);
  b("infoText", infoText);
  b("classIcon", classIcon);
  b("skullOverlay", skullOverlay);
  b("buttonImage", buttonImage);
  b("infoButtonStandardState", infoButtonStandardState);
  b.Optional("upgradeNotification", upgradeNotification);
  b("CellPressed", &AllHeroesCell::CellPressed);
  b("InfoPressed", &AllHeroesCell::InfoPressed);
  b("RemovePressed", &AllHeroesCell::RemovePressed);
}

// Heroes are compared by identity. The same hero again skips the setup and the subscriptions,
// which would otherwise be added twice, and goes straight to ReloadData.
void AllHeroesCell::Init(Ref<Player> owner, Ref<Character> hero, bool isAssignMode) {
  cellType = AllHeroesCellType::Default;
  if (hero.Get() != character.Get()) {
    // Ends the old hero's subscriptions before the new one is stored; otherwise the old hero's
    // events would go on redrawing this cell.
    heardOfHero.End();
    player = std::move(owner);
    character = std::move(hero);
    // With no hero the cell keeps its last drawing and has no subscriptions; showing it as empty
    // is left to the caller.
    if (!character) return;
    heroName->SetText(character->DisplayName());
    powerIcon->SetActive(true);
    statusIcon->Object().SetActive(true);
    SetPowerText();
    heroFrame->SetSprite(RarityFrameSprite(character->Rarity()));
    heroFrame->SetColor(Color::WHITE);
    background->SetColor(Color::WHITE);
    heroImage->Object().SetActive(true);
    stars->Init(character);
    removeButton->SetActive(!isAssignMode);
    classIcon->SetSprite(PrefabeStoreManager::Instance().characterClasses.At(character->ClassId()));
    RegisterToEvents();
  }
  ReloadData();
}

void AllHeroesCell::RegisterToEvents() {
  if (!character) return;
  heardOfHero.Add(character->onLevelUp, [this] { ReloadData(); });
  heardOfHero.Add(character->onWorldStatusChanged, &AllHeroesCell::RefreshStatus);
  heardOfHero.Add(character->onHealthChanged, &AllHeroesCell::refreshHP);
  // Both events carry no arguments, so one loop over their addresses gives them the same handler.
  for (Event<>* event : {&character->onRankUp, &character->onAscended}) {
    heardOfHero.Add(*event, [this] {
      ReloadData();
      RefreshStatus();
    });
  }
}

void AllHeroesCell::SetPowerText() {
  heroPower->SetText(ToGameString(character->Power(), GameStringShortenFormatCondition::From100K));
}

void AllHeroesCell::ReloadData() {
  // The level text stands for the whole cell: once its weak handle is empty the cell's parts are
  // taken as destroyed, and none of them is touched.
  if (!level) {
    VortisanLogger::LogError("AllHeroesCell::ReloadData was called on a destroyed object");
    return;
  }
  if (!character) return;
  heroImage->SetSprite("portraits/" + character->CharClass());
  level->SetText(Format("LV. {0}", character->DisplayLevel()));
  RefreshStatus();
  // With mining ignored, only the fallen are locked: a hero at work may still be sent elsewhere.
  isLocked = player && player->IsCharacterLockedInStatus(*character, true);
  lockedImage->SetActive(isLocked);
  // A locked cell and a selected one share the same dark back and second background. Neither gives
  // backgrounds[0], either gives backgrounds[1]; with fewer than two sprites bound the background
  // stays as it is.
  const bool lockedOrSelected = isLocked || IsSelected();
  lockedBack->SetActive(lockedOrSelected);
  skullOverlay->SetActive(!character->IsAlive());
  if (backgrounds.size() >= 2) background->SetSprite(backgrounds[lockedOrSelected ? 1 : 0]);
  // Training is the exception to the lock: such a hero's button can still be pressed.
  infoButton->SetInteractable(!isLocked || character->Status() == CharacterWorldStatus::Training);
  SetPowerText();
  refreshHP();
  UpdateInfoButton();
  UpdateSortingInfo();
  if (upgradeNotification) upgradeNotification->SetCharacter(character);
}

// The map id goes in with the status because the icon may depend on where the hero is assigned. A
// status without a sprite hides the icon.
void AllHeroesCell::RefreshStatus() {
  if (!character) return;
  const SpriteRef sprite = PrefabeStoreManager::Instance().SpriteForWorldStatus(
      character->Status(), character->UniqueAssignmentLocation().mapID);
  statusIcon->SetSprite(sprite);
  statusIcon->Object().SetActive(static_cast<bool>(sprite));
}

// Touches only the portrait's material. The skull, the lock image and `isLocked` are set in
// ReloadData.
void AllHeroesCell::refreshHP(bool /*shouldAnimate*/) {
  if (character) ToggleGhost(!character->IsAlive());
}

void AllHeroesCell::ToggleGhost(bool isGhost) {
  heroImage->Object().SetMaterial(isGhost ? Material::Greyscale : Material::Default);
}

void AllHeroesCell::UpdateInfoButton() {
  buttonImage->SetSprite(infoButtonStandardState);
  infoText->SetText("Upgrade");
  infoIcon->SetActive(true);
}

// Without a display function or a hero, a default SortValueDisplay is passed, so that the previous
// hero's value does not stay on a reused cell.
void AllHeroesCell::UpdateSortingInfo() {
  sortingInfo->UpdateInfo(sortDisplayFunc && character ? sortDisplayFunc(*character) : SortValueDisplay{});
}

bool AllHeroesCell::IsSelected() const { return selectedImage->IsActiveSelf(); }

void AllHeroesCell::SetIsSelected(bool isSelected) {
  // Must come before ReloadData, which asks IsSelected and so reads this image's state to choose
  // the background.
  selectedImage->SetActive(isSelected);
  ReloadData();
}

void AllHeroesCell::SetSelectedSortDisplayFunc(DisplayFunc display) {
  // The function is kept and runs again at each reload, so whatever it captures must live as long
  // as the cell uses it.
  sortDisplayFunc = std::move(display);
  UpdateSortingInfo();
}

void AllHeroesCell::CellPressed() {
  // A cell without a hero ignores the tap, unless it is the one that offers more heroes. Past this
  // check exactly one of the two events fires, so a listener for normal presses does not hear of
  // locked cells.
  if (!character && cellType != AllHeroesCellType::GetMoreHeroes) return;
  if (isLocked) {
    onLockedCellPressed(*this);
  } else {
    onCellPressed(*this);
  }
}

// Sent without a check for a hero or a lock, so a listener that needs the hero must test
// GetCharacter itself.
void AllHeroesCell::InfoPressed() { onCellInfoPressed(*this); }

void AllHeroesCell::RemovePressed() { onCellRemovePressed(*this); }

void AllHeroesRow::Bind(Binder& b) {
  b("allHeroesCellPool", allHeroesCellPool);
  b.Optional("getMorePool", getMorePool);
  b.Optional("altarPool", altarPool);
  b.Optional("soulPool", soulPool);
  b.Optional("xpPool", xpPool);
}

// Lends the first cell in pool order that is not yet in `cells`. With five cells and two lent, the
// search passes the first two and returns the third; a sixth request gets null. `cells` is the
// only record of what is lent, so visibility plays no part in the choice.
template <class Cell>
Component* AllHeroesRow::TakeFree(const std::vector<Weak<Cell>>& pool) {
  for (const Weak<Cell>& cell : pool) {
    IAllHeroesCell* asCell = cell.Get();
    if (std::ranges::find(cells, asCell) != cells.end()) continue;
    cell->Transform().SetActive(true);
    cells.push_back(asCell);
    // IAllHeroesCell is not itself a Component, so the cast goes across to the cell's other base
    // at run time.
    return dynamic_cast<Component*>(asCell);
  }
  return nullptr;
}

// The two kinds of failure differ: an unknown class or an empty optional pool throws, while a pool
// whose cells are all lent gives null. The plain hero pool is not tested for being empty, so it
// gives null in both cases.
Component* AllHeroesRow::AddCell(std::string_view className) {
  const auto refuse = [&] {
    return std::logic_error(Format("No factory implementation exists for {0}", std::string(className)));
  };
  if (className == AllHeroesCell::CLASS_NAME) return TakeFree(allHeroesCellPool);
  if (className == AllHeroesGetMoreCell::CLASS_NAME && !getMorePool.empty()) return TakeFree(getMorePool);
  if (className == ALTAR_CELL && !altarPool.empty()) return TakeFree(altarPool);
  if (className == SOUL_CELL && !soulPool.empty()) return TakeFree(soulPool);
  if (className == XP_CELL && !xpPool.empty()) return TakeFree(xpPool);
  throw refuse();
}

// Hides the pools' cells whether lent or not, then forgets the loans. The cells keep their heroes
// and subscriptions, so a cell given the same hero again needs only the reload in Init.
void AllHeroesRow::Clear() {
  // Generic because the pools hold different cell types; Transform is what they have in common.
  const auto hide = [](const auto& pool) {
    for (const auto& cell : pool) cell->Transform().SetActive(false);
  };
  hide(allHeroesCellPool);
  hide(getMorePool);
  hide(altarPool);
  hide(soulPool);
  hide(xpPool);
  cells.clear();
}

}  // namespace velmora
