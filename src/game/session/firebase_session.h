#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct CharacterData;
struct OfferData;
struct PlayerConsumableItem;

// One play session as the backend's export of sessions lists it.
struct FirebaseSession {
  static constexpr int32_t SCOUT_ITEM_ID = 12;

  int64_t time = 0;
  int32_t gold = 0;
  int32_t power = 0;
  int32_t goldSpent = 0;
  int32_t diamonds = 0;
  int32_t diamondsSpent = 0;
  int32_t diamondsPurchased = 0;
  std::vector<Ref<CharacterData>> characters;
  std::vector<Ref<PlayerConsumableItem>> items;
  std::vector<Ref<OfferData>> offersPurchased;

  // The scouting tokens held.
  int32_t scoutAmount() const;
  // The heroes' experience, all told.
  int64_t xpAmount() const;

  void Fields(Archive& a);
};

}  // namespace velmora
