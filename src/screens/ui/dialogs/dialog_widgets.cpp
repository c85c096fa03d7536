/*
 * Fills two small dialog parts from the values handed to them: a button with a line over it, and a
 * chest's summary in an alert. Neither keeps state beyond its bound views.
 */
#include "screens/ui/dialogs/dialog_widgets.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/save/chests/player_chest.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void ButtonWithHeader::Bind(Binder& b) {
  b("ButtonText", buttonText);
  b.Optional("ButtonIcon", buttonIcon);
  b("Header", header);
}

void ButtonWithHeader::SetHeader(const std::string& value) { header->SetText(value); }

void ButtonWithHeader::SetButtonText(const std::string& value) { buttonText->SetText(value); }

void ButtonWithHeader::SetButtonTextColor(bool isValid) { buttonText->SetColor(DetermineButtonTextColor(isValid)); }

Color ButtonWithHeader::DetermineButtonTextColor(bool isValid) { return isValid ? Color::WHITE : Color{1, 0, 0, 1}; }

void AlertChestInfo::Bind(Binder& b) {
  b("LevelText", levelText);
  b("ChestImage", chestImage);
  b("GoldText", goldText);
  b("XPText", xpText);
}

void AlertChestInfo::Init(const PlayerChest& chest) {
  chestImage->SetSprite(PrefabeStoreManager::Instance().chests.GetClosedSprite(chest.rarity, chest.type));
  levelText->SetText(Format("LVL {0}", chest.level));
  goldText->SetText(GetRangeString(GoldSystem::GoldRangeForPlayerChest(chest)));
  // The call below may fill this in with the item that carries the experience; if it stays null,
  // the range is taken as plain points.
  Ref<ConsumableItemData> xpItem;
  const auto [least, most] = GoldSystem::XPRangeForPlayerChest(chest, xpItem);
  const int32_t perItem = xpItem ? xpItem->value : 1;
  // Both ends are item counts multiplied by the value of one item: 2 to 5 items worth 10 each show
  // as 20 to 50.
  xpText->SetText(GetRangeString({least * perItem, most * perItem}));
}

}  // namespace velmora
