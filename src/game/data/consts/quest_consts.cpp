/*
 * Builds mission descriptions by putting the name of an enum value, or text from the caller, into
 * a fixed sentence. The header only forward-declares three of the enums, so the ToString calls
 * rely on the includes here.
 */
#include "game/data/consts/quest_consts.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/maps/areas/random_area_data.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/item_kinds.h"

namespace velmora::GameConsts {

namespace Missions {

std::string MissionSpendEnergyDescription(EnergyType energyType) {
  return Format("Spend {0} energy", ToString(energyType));
}

std::string MissionArenaDefeatSpecificClassDescription(TomeClass characterClass) {
  return Format("Defeat {0} heroes in the Arena", ToString(characterClass));
}

// Takes ready text instead of an enum, so the caller can name several rarities at once.
std::string MissionSummonSpecificRarityDescription(std::string_view raritiesDescription) {
  return Format("Summon {0} heroes", raritiesDescription);
}

std::string MissionCompleteSpecificCampaignDescription(CampaignType campaignType) {
  return Format("Complete {0} campaign level", PutSpacesBeforeCapitalLetters(ToString(campaignType), false));
}

}  // namespace Missions

}  // namespace velmora::GameConsts
