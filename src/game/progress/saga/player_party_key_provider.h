#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/episode_type.h"

namespace velmora {

// The keys under which parties are remembered.
namespace PlayerPartyKeyProvider {

inline constexpr char SAGA_PARTY_TYPE_STAGES_KEY[] = "StagesSagaParty";
inline constexpr char SAGA_PARTY_TYPE_CAMPAIGNS_KEY[] = "CampaignSagaParty";
inline constexpr char SAGA_PARTY_TYPE_GUILD_CAMPAIGNS_KEY[] = "GuildCampaignSagaParty";
inline constexpr char DEDOVO_PARTY_TYPE_KEY[] = "DedOvoAttackingParty";
inline constexpr char TRAINING_GROUNDS_PARTY_KEY[] = "TrainingGroundsParty";
inline constexpr char RAVEZEZO_PARTY_KEY[] = "RavezezoParty";
inline constexpr char ARENA_PARTY_KEY[] = "ArenaParty";

std::string StoryKey(EpisodeType episodeType, int32_t episodeNumber);
// The key to use for an episode: the prologue shares the first episode's party.
std::string GetStoryKey(EpisodeType episodeType, int32_t episodeNumber);

}  // namespace PlayerPartyKeyProvider

}  // namespace velmora
