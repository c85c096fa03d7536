/*
 * Fills one statistics row with strings the caller has already formatted; the caller also decides
 * whether the upgrade text shows.
 */
#include "screens/maps_view/map_buildings/upgrade_mine_dialog_cell.h"

namespace velmora {

void UpgradeMineDialogCell::Bind(Binder& b) {
  Component::Bind(b);
  b("description", description);
  b("descriptionValue", descriptionValue);
  b("upgrade", upgrade);
  b("icon", icon);
  b("backgroundImage", backgroundImage);
}

void UpgradeMineDialogCell::Init(const std::string& descriptionText, const std::string& descriptionValueText,
                                 const std::string& upgradeText, bool shouldShowUpgrade) {
  description->SetText(descriptionText);
  descriptionValue->SetText(descriptionValueText);
  upgrade->SetText(upgradeText);
  // Set on each call, so a row that is filled again can show its upgrade text once more.
  upgrade->Object().SetActive(shouldShowUpgrade);
}

void UpgradeMineDialogCell::SetBackground(const SpriteRef& sprite) {
  // An empty sprite keeps the present background.
  if (sprite) backgroundImage->SetSprite(sprite);
}

}  // namespace velmora
