/*
 * Turns a season mission's record into the quest id, subject, description and targets of a side
 * quest. FromDto picks a builder by mission type; where a subject may be random, the builder
 * settles it once and uses it for both the subdivision and the description, so the two always
 * agree. The player's data is read only to draw a campaign.
 */
#include "game/progress/missions/mission.h"

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "game/data/consts/quest_consts.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

namespace Texts = GameConsts::Missions;

TomeClass RandomCharacterClass() {
  return RandomElement(std::vector{TomeClass::Wisdom, TomeClass::Force, TomeClass::Faith});
}

// Gives nothing when no campaign is unlocked, which leaves the fallback to the caller.
std::optional<CampaignType> RandomCampaign(const PlayerData& playerData) {
  std::vector<CampaignType> unlocked;
  for (const Ref<PlayerRandomAreaProgress>& area : playerData.infiniteMapsProgress) {
    const auto campaign = static_cast<CampaignType>(area->baseMapId);
    const bool isUnlocked = area->campaignProgress->state == PlayerCampaignProgress::States::Available;
    // The map id was cast unchecked, so ids that are no campaign are dropped here, as is Any. A
    // campaign found in two unlocked areas is listed twice and is twice as likely to be drawn.
    if (isUnlocked && IsDefined(campaign) && campaign != CampaignType::Any) unlocked.push_back(campaign);
  }
  return unlocked.empty() ? std::nullopt : std::optional(RandomElement(unlocked));
}

Mission MissionSpendEnergy(const SeasonMissionDto& dto) {
  return {QuestId(dto), ToString(dto.energyType), Texts::MissionSpendEnergyDescription(dto.energyType), dto.counters};
}

Mission MissionArenaDefeatSpecificClass(const SeasonMissionDto& dto) {
  const TomeClass characterClass = dto.shouldRandomize ? RandomCharacterClass() : dto.trialType;
  return {QuestId(dto), ToString(characterClass), Texts::MissionArenaDefeatSpecificClassDescription(characterClass),
          dto.counters};
}

Mission MissionSummonSpecificRarityHeroes(const SeasonMissionDto& dto) {
  std::string rarities;
  // The slash goes before every rarity but the first: A and B give "A/B", and an empty list gives
  // an empty text.
  for (const ObjectRarity rarity : dto.rarities) rarities += (rarities.empty() ? "" : "/") + ToString(rarity);
  return {QuestId(dto), rarities, Texts::MissionSummonSpecificRarityDescription(rarities), dto.counters};
}

Mission MissionCompleteSpecificCampaign(const SeasonMissionDto& dto, const PlayerData& playerData) {
  // A random mission falls back on the record's own campaign when the player has none unlocked.
  const CampaignType campaign =
      dto.shouldRandomize ? RandomCampaign(playerData).value_or(dto.campaignType) : dto.campaignType;
  return {QuestId(dto), ToString(campaign), Texts::MissionCompleteSpecificCampaignDescription(campaign), dto.counters};
}

}  // namespace

int32_t QuestId(const SeasonMissionDto& dto) {
  // The last call goes to the overload for MissionType, so this does not call itself.
  return dto.missionType == MissionType::SimpleMission ? ToQuestId(dto.questType) : QuestId(dto.missionType);
}

std::optional<Mission> Mission::FromDto(const SeasonMissionDto& dto, const PlayerData& playerData) {
  switch (dto.missionType) {
    case MissionType::SimpleMission:
      // Subject and description stay empty, so the quest template's own description is kept.
      return Mission{.questId = QuestId(dto), .counters = dto.counters};
    case MissionType::SpendEnergy:
      return MissionSpendEnergy(dto);
    case MissionType::ArenaDefeatSpecificClass:
      return MissionArenaDefeatSpecificClass(dto);
    case MissionType::SummonSpecificRarityHeroes:
      return MissionSummonSpecificRarityHeroes(dto);
    case MissionType::CompleteSpecificCampaignLevel:
      return MissionCompleteSpecificCampaign(dto, playerData);
  }
  // Reached only by a type that matches no case above, since each case returns.
  VortisanLogger::LogError("Could not convert mission dto to mission for mission type " + ToString(dto.missionType));
  return std::nullopt;
}

}  // namespace velmora
