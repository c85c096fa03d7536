#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/player/economy/purchase_currency.h"

namespace velmora {

class Character;
class Player;
struct PlayerConsumableItem;

// What accepting an alert's price does: diamonds pay for missing gold, the price is spent, the player must buy
// diamonds in the shop, or the player only approves and nothing is charged here.
VELMORA_ENUM(AlertCurrencyUsage, Convert = 0, Spend = 1, Buy = 2, Approve = 3);

// A price that the player accepts in an alert, in gold, a hero's orbs, diamonds or an item, and the heroes that the
// alert of an empty party assigns.
namespace PricePayment {

// Paid (or, when only approved, covered), short of the price, or asked in a currency that this button cannot take.
enum class Outcome { Paid, Short, Unsupported };

// A price in gold or in the orbs of hero `heroId`. Short when the player holds less; otherwise, when `usage` is
// Spend, the gold is spent under `description` or the orbs are taken, and any other currency is logged as
// unsupported and nothing is taken. Any other usage takes nothing.
Outcome PayInGoldOrOrbs(Player& player, PurchaseCurrency currency, int32_t amount, int32_t heroId,
                        AlertCurrencyUsage usage, const std::string& description);

// A price in diamonds. Short when the player holds fewer; otherwise Convert buys the missing gold with them, Spend
// spends them under `description`, and Approve takes nothing. Buy is the shop's and is always short here.
Outcome PayInDiamonds(Player& player, int32_t amount, AlertCurrencyUsage usage, const std::string& description);

// A price of `item.itemAmount` of an inventory item. Short when the player holds fewer; otherwise, when `take`, the
// items are taken, counted by the quests. An item that the catalogue does not know is covered and not taken.
Outcome PayWithItem(Player& player, const PlayerConsumableItem& item, bool take);

// Who the alert of an empty party offers to assign, at most five in the roster's order: the heroes in the reserves;
// when there are none, the heroes not held by a status who are not resting or are fully healed; when there are
// still none, the heroes not held by a status.
std::vector<Ref<Character>> EmptyPartyCandidates(const Player& player);

// Puts the candidates into the party itself, quietly.
void AssignToParty(Player& player, const std::vector<Ref<Character>>& candidates);

}  // namespace PricePayment
}  // namespace velmora
