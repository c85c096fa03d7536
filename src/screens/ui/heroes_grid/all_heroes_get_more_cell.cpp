/*
 * Dresses a hero cell as the tile that offers more heroes. Init drops the hero the cell had, marks
 * the cell type that AllHeroesVisuals checks when it is pressed, and then sets the inherited parts
 * one after another, hiding those that only make sense for a hero.
 */
#include "screens/ui/heroes_grid/all_heroes_get_more_cell.h"

#include "game/data/game_colors.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/upgrade_badges.h"

namespace velmora {

void AllHeroesGetMoreCell::Bind(Binder& b) {
  AllHeroesCell::Bind(b);
  b("getMoreHeroesContainer", getMoreHeroesContainer);
  b("infoButtonGetMoreState", infoButtonGetMoreState);
  b("emptyHeroFrame", emptyHeroFrame);
}

void AllHeroesGetMoreCell::Init() {
  // The hero's events are ended before the hero is let go, so they no longer reach a cell without
  // one.
  heardOfHero.End();
  character = {};
  cellType = AllHeroesCellType::GetMoreHeroes;
  SetupGetMoreHeroesUI();
}

void AllHeroesGetMoreCell::SetupGetMoreHeroesUI() {
  isLocked = false;
  getMoreHeroesContainer->SetActive(true);
  heroImage->Object().SetActive(false);
  heroName->SetText("More heroes");
  heroPower->SetText("");
  level->SetText("");
  for (const Weak<SceneObject>& part : {lockedImage, lockedBack, skullOverlay, removeButton}) part->SetActive(false);
  stars->Object().SetActive(false);
  if (upgradeNotification) upgradeNotification->Object().SetActive(false);
  if (!backgrounds.empty()) background->SetSprite(backgrounds.front());
  background->SetColor(GameColors::CommonColorPalette::GET_MORE_HEROES_HERO_CELL_BG);
  heroFrame->SetColor(GameColors::CommonColorPalette::GET_MORE_HEROES_HERO_CELL_BG);
  heroFrame->SetSprite(emptyHeroFrame);
  statusIcon->Object().SetActive(false);
  powerIcon->SetActive(false);
  classIcon->Object().SetActive(false);
  SetupGetMoreHeroesInfoButton();
}

// Kept apart from the rest because UpdateInfoButton is overridden to call it: a refresh of the
// button brings back "Get now" and not a hero's state.
void AllHeroesGetMoreCell::SetupGetMoreHeroesInfoButton() {
  infoButton->SetInteractable(true);
  buttonImage->SetSprite(infoButtonGetMoreState);
  infoText->SetText("Get now");
  infoIcon->SetActive(true);
}

}  // namespace velmora
