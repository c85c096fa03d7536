#pragma once

namespace velmora {

class IPurchasableConsumableItem;
class Player;

// What follows a shop item bought through the confirmation dialog, once it is paid for and delivered.
namespace ShopPurchase {

// Uses up the item's sale, when it has one, and tells the side quests of the orbs that an orb pack gave, as bought
// in the shop. Any other item counts for nothing more.
void Completed(Player& player, const IPurchasableConsumableItem& purchased);

}  // namespace ShopPurchase
}  // namespace velmora
