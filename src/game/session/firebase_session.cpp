/*
 * Derives a session's scouting tokens and total experience from its lists, and names its fields
 * for the archive.
 */
#include "game/session/firebase_session.h"

#include "core/json/archive.h"
#include "game/data/heroes/character_data.h"
#include "game/data/offers/offer_data.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora {

int32_t FirebaseSession::scoutAmount() const {
  for (const auto& item : items) {
    // The first matching entry decides; amounts are not summed. Without one the result is 0.
    if (item->itemID == SCOUT_ITEM_ID) return item->itemAmount;
  }
  return 0;
}

int64_t FirebaseSession::xpAmount() const {
  // Summed in 64 bits, so that many heroes together may exceed a 32-bit total.
  int64_t total = 0;
  for (const auto& hero : characters) total += hero->TotalXp();
  return total;
}

void FirebaseSession::Fields(Archive& a) {
  a("time", time);
  a("gold", gold);
  a("power", power);
  a("goldSpent", goldSpent);
  a("diamonds", diamonds);
  a("diamondsSpent", diamondsSpent);
  a("diamondsPurchased", diamondsPurchased);
  a("characters", characters);
  a("items", items);
  a("offersPurchased", offersPurchased);
}

}  // namespace velmora
