#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"

namespace velmora {

class IPlayerActionsCountManager;
class OverworldTile;
class Player;
class SideQuest;
struct QuestData;
struct QuestVictoryCondition;

struct ConditionProgress {
  bool didComplete = false;
  int32_t current = 0;
  int32_t target = 0;

  bool operator==(const ConditionProgress&) const = default;
};

namespace QuestManager {

// Judges a condition against the player's state. Those that read a counter need the side quest it belongs to.
ConditionProgress DidCompleteCondition(const QuestVictoryCondition& condition, Player& player,
                                       const IPlayerActionsCountManager& actionsCountManager,
                                       const SideQuest* sideQuestToCheck = nullptr,
                                       const std::string& counterSubdivisionId = "");
// The first quest of the tile that the player has not begun; none while an earlier one is in progress.
Ref<QuestData> GetNextQuest(Player& player, const OverworldTile* tile);

}  // namespace QuestManager

}  // namespace velmora
