/*
 * Defines the content record of a main quest: its texts, its giver, its conditions, its rewards
 * and the sequences around it. The record holds no player state; that lives in QuestProgress,
 * joined to it by questID. The constants at the top name quest ids that code refers to directly,
 * so they have to follow the content when ids change.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/battle/effects/battle_rule.h"
#include "game/progress/quests/quest_victory_condition.h"

namespace velmora {

class Archive;
// Only declared here, so code that reads a reward must include its header.
struct PlayerReward;
class Player;

VELMORA_ENUM(QuestType, None = 0, Story = 1, Boss = 2, PvP = 3, Holiday = 4);
VELMORA_ENUM(QuestCategory, Episode1 = 0, Episode2 = 1, Episode3 = 2, Episode4 = 3);

// A main quest, offered by a quest giver on a map tile.
struct QuestData {
  static constexpr int32_t BASE_DATA = 1000;
  static constexpr int32_t TUTORIAL_ID = 2;
  static constexpr int32_t TUTORIAL_ARMS_REACH_ID = 3;
  static constexpr int32_t TUTORIAL_INN_ID = 17;
  static constexpr int32_t TUTORIAL_UPGRADE_ID = 24;
  static constexpr int32_t TUTORIAL_UPGRADE_ID_CASTLE = 25;
  static constexpr int32_t TUTORIAL_OLD_UPGRADE_ID = 16;
  static constexpr int32_t ALLOW_CHALLENGES_QUEST = 6;
  static constexpr int32_t ALLOW_RECRUIT_BUBBLE_QUEST = 6;
  static constexpr int32_t UNLOCKING_QUEST_ID = 26;

  std::string name;
  // Need not be unique in the content: MainQuestsData::QuestById searches from the back and
  // returns the last supported entry with this id.
  int32_t questID = 0;
  int32_t questLineId = 0;  // Negative outside a quest line.
  int32_t tutorialId = 0;
  int32_t questGiverCharacterID = 0;
  bool questQuietCompletion = false;
  int32_t questRescuedCharacterID = 0;
  int32_t questRescuedMapId = 0;
  std::string shortDescription;
  std::string description;
  std::string progDescription;
  std::string finished;
  std::vector<int32_t> onStartStates;
  std::vector<int32_t> onCompletedStates;
  bool shouldClearQuestGiver = false;
  QuestType questType = QuestType::None;
  // Zero is a real episode here, unlike None in QuestType, so an unset category cannot be told
  // from Episode1.
  QuestCategory questCategory = QuestCategory::Episode1;
  std::string minimumAppVersion;
  std::vector<BattleRule> startRules;
  // Order matters to CharacterClassToDisplay, which takes the first hero named.
  std::vector<QuestVictoryCondition> victoryConditions;
  std::vector<Ref<PlayerReward>> rewards;
  std::string questGraphic;
  bool hideVictoryLocations = false;
  int32_t questOrder = 0;
  std::string questStartSequence;
  std::string questEndSequence;

  const std::string& MinimumAppVersion() const { return minimumAppVersion; }
  // The class of the hero to rescue or to bring along; empty when the quest names no hero.
  std::string CharacterClassToDisplay() const;

  void Fields(Archive& a);
};

}  // namespace velmora
