#include "game/data/consts/quest_consts.h"

#include <fmt/format.h>

#include "core/text/string_functions.h"
#include "game/maps/areas/random_area_data.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/item_kinds.h"

namespace velmora::GameConsts {

namespace Missions {

std::string MissionSpendEnergyDescription(EnergyType energyType) {
  return fmt::format("Spend {} energy", ToString(energyType));
}

std::string MissionArenaDefeatSpecificClassDescription(TomeClass characterClass) {
  return fmt::format("Defeat {0} heroes in the Arena", ToString(characterClass));
}

std::string MissionSummonSpecificRarityDescription(std::string_view raritiesDescription) {
  return fmt::format("Summon {} heroes", raritiesDescription);
}

std::string MissionCompleteSpecificCampaignDescription(CampaignType campaignType) {
  return fmt::format("Complete {} campaign level", PutSpacesBeforeCapitalLetters(ToString(campaignType), false));
}

}  // namespace Missions

}  // namespace velmora::GameConsts
