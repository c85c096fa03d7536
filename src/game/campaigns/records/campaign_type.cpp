/*
 * Maps each named campaign to its faction. Any, like a value outside the list, has no faction, so
 * callers must be ready for an empty result.
 */
#include "game/campaigns/records/campaign_type.h"

namespace velmora {

std::optional<CharacterFaction> ToFaction(CampaignType type) {
  switch (type) {
    case CampaignType::HauntedWoods:
      return CharacterFaction::ForestDwellers;
    case CampaignType::PiratesCove:
      return CharacterFaction::Amazonas;
    case CampaignType::Deadlands:
      return CharacterFaction::Barbarians;
    case CampaignType::GoblinWatch:
      return CharacterFaction::Duviris;
    case CampaignType::IronMines:
      return CharacterFaction::IronCity;
    default:
      return std::nullopt;
  }
}

}  // namespace velmora
