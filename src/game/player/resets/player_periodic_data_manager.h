#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class Player;
struct PlayerPeriodicData;
enum class SideQuestType : int32_t;

// A player's weekly, monthly or seasonal quests, whose period ends when all of them are claimed.
class PlayerPeriodicDataManager {
 public:
  PlayerPeriodicDataManager(Player& player, Ref<PlayerPeriodicData> playerPeriodicData, SideQuestType sideQuestType);

  bool ShouldTriggerUpdate() const;
  void RefreshData();

 private:
  Player& player;
  Ref<PlayerPeriodicData> playerPeriodicData;
  SideQuestType sideQuestType;
};

}  // namespace velmora
