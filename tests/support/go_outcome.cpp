/*
 * Sums up in one line of text what the player has in front of them, so that a test can compare
 * where a tap has led. The driver first runs the game on, then each kind of screen is looked for
 * in a fixed order and adds a part if it is showing. The parts are joined by commas, and the
 * active scene's name stands in when there are none.
 */
#include "support/go_outcome.h"

#include "core/di/container.h"
#include "core/text/enum.h"
#include "engine/controls/toggle.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/enums/character_world_status.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "screens/heroes/altars/altars_view.h"
#include "screens/heroes/book/book_views.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/inventory/backpack_manager.h"
#include "screens/heroes/pillars/pillars_views.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

std::string GoOutcome(engine::Driver& driver) {
  driver.Run(4);
  std::vector<std::string> parts;
  // Being found is not enough here or below: the object must also be active, so a screen that
  // exists but is hidden adds nothing.
  if (const auto alert = driver.GetEngine().Scenes().FindFirst<CharacterAlertDialog>();
      alert && alert->Object().IsActive()) {
    const auto line = alert->Object().Find("DialogTransform/Row/Column/DialogText");
    // An alert without its text line still counts, as "says: " with nothing after it.
    parts.push_back("says: " + (line ? line->Get<Text>()->GetText() : std::string()));
  }
  if (const auto card = driver.GetEngine().Scenes().FindFirst<CharacterCard>(); card && card->IsShowing()) {
    parts.push_back("hero card");
  }
  const auto book = driver.GetEngine().Scenes().FindFirst<BookManager>();
  const bool isBookShown = book && book->Object().IsActive();
  if (isBookShown) parts.push_back("book");
  // The stage popup's row of enemies; the book has a tab of the same name.
  if (!isBookShown && driver.Sees("\"Enemies\"")) {
    parts.push_back("stage " +
                    std::string(ToString(driver.GetContainer().Resolve<ISagaDifficultyHolder>().Difficulty())));
  }
  if (const auto party = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
      party && party->Object().IsActive()) {
    std::string tab = "heroes";
    // Only the first active panel adds its status; with none, the part is just "heroes".
    for (const auto& panel : party->PresentedPanels()) {
      if (!panel || !panel->Object().IsActive()) continue;
      tab += " " + std::string(ToString(panel->Status()));
      break;
    }
    parts.push_back(tab);
  }
  if (const auto backpack = driver.GetEngine().Scenes().FindFirst<BackpackManager>();
      backpack && backpack->Object().IsActive()) {
    std::string tab = "backpack";
    for (const auto& toggle : backpack->Object().GetAllInChildren<engine::Toggle>()) {
      const std::string& name = toggle->Object().Name();
      // The last three letters are cut off, so a lit toggle named "GearTab" gives "backpack Gear".
      // Toggles with other endings are passed over, and several lit tabs are all named.
      if (toggle->IsOn() && name.ends_with("Tab")) tab += " " + name.substr(0, name.size() - 3);
    }
    parts.push_back(tab);
  }
  for (const auto& shop : driver.GetEngine().Scenes().FindAll<ShopManager>()) {
    // Each active shop adds its own part, so two of them read "shop, shop".
    if (shop && shop->Object().IsActive()) parts.push_back("shop");
  }
  if (const auto altars = driver.GetEngine().Scenes().FindFirst<AltarsView>(); altars && altars->Object().IsActive()) {
    parts.push_back("altars");
  }
  if (const auto pillars = driver.GetEngine().Scenes().FindFirst<PillarsOfPowerView>();
      pillars && pillars->Object().IsActive()) {
    parts.push_back("pillars");
  }
  // There may be no instance, in which case no popups are listed.
  if (const auto screens = MapScreensManager::NullableInstance()) {
    for (const auto& popup : screens->GetShowedPopups()) parts.push_back("popup " + popup->Name());
  }
  if (parts.empty()) parts.push_back(driver.GetEngine().Scenes().ActiveScene()->Name());
  std::string joined;
  // The separator goes before every part but the first: "book" and "altars" give "book, altars".
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

}  // namespace velmora
