/*
 * Words the messages for found structures, characters and finished goals, and ranks rewards for
 * display. Structure texts share one helper that turns a structure type into a name, so a badge
 * and an alert agree on it. The reward order likewise hands items on to a second ranking, whose
 * numbers share one scale with the first.
 */
#include "game/data/consts/reward_consts.h"

#include <limits>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::GameConsts {

namespace {

// An unknown type is logged and still gets a usable word, so its badge reads "New Structure". The
// views refer to literals and constants, which outlive the call.
std::string_view StructureName(OverworldObject structureType) {
  if (Tiles::IsStructureInn(structureType)) return Rewards::INN;
  if (Tiles::IsStructureTavern(structureType)) return "Tavern";
  if (Tiles::IsStructureBarracks(structureType)) return Rewards::BARRACKS;
  VortisanLogger::LogReportedError("Missing structure type for translation");
  return "Structure";
}

constexpr int32_t SHOWN_LAST = std::numeric_limits<int32_t>::max();

// Shares its scale with RewardSortOrder: a tome's 0 ties with a hero, and an anvil's 3 comes right
// after an npc's 2.
int32_t ItemSortOrder(PurchaseableItemTypes itemType) {
  switch (itemType) {
    case PurchaseableItemTypes::Tome:
      return 0;
    case PurchaseableItemTypes::Anvil:
      return 3;
    case PurchaseableItemTypes::Chest:
      return SHOWN_LAST;
    default:
      return 7;
  }
}

}  // namespace

namespace Rewards {

// The enum value is the index, so the titles must stay in the order of TavernType. A value outside
// 0 to 10 makes at() throw std::out_of_range.
std::string TitleForTavernType(TavernType tavernType) {
  constexpr std::array TITLES = {"Rudodoror Tavern", "Golden Vale Tavern",  "Forest Battlegrounds Tavern",
                                 "Midland Tavern",   "Midland Pits Tavern", "Desert Plains Tavern",
                                 "Oasis Tavern",     "Golden Rock Tavern",  "Hive Tavern",
                                 "Iron City Tavern", "Super Omega Tavern"};
  return TITLES.at(static_cast<size_t>(tavernType));
}

std::string BadgeForStructure(OverworldObject structureType) { return Format("New {0}", StructureName(structureType)); }

std::string QuickAlertTextForStructure(OverworldObject structureType) {
  return Format("{0} Found!", StructureName(structureType));
}

std::string QuickAlertForNpc(int32_t charId) {
  // Checked first, so blacksmiths share one text and their own names aren't looked up.
  if (Contains(NPCs::blacksmiths, charId)) return "Blacksmith Found!";
  return DataLoader::GetCharactersBaseDataByID(charId)->displayName + " Found!";
}

std::string AnnouncementTexts(int32_t type) {
  switch (type) {
    case AnnouncementsType::HERO:
      return "New Hero Joined!";
    case AnnouncementsType::EPISODE:
      // Returned with {0} unfilled, as is the tutorial text; the caller has to format it.
      return "Episode {0} Complete!";
    case AnnouncementsType::TUTORIAL:
      return "{0} Tutorial Complete!";
    case AnnouncementsType::NO_ENEMIES:
      return "All Enemies Defeated!";
    default:
      return {};
  }
}

int32_t RewardSortOrder(const PlayerReward& reward) {
  switch (reward.rewardType) {
    case RewardType::hero:
      return 0;
    case RewardType::structure:
      return 1;
    case RewardType::npc:
      return 2;
    case RewardType::item:
      return ItemSortOrder(reward.ItemType());
    case RewardType::chest:
      return SHOWN_LAST;
    default:
      // The offset keeps a type whose value is 0 or more behind heroes, structures, npcs and
      // anvils, since the lowest result is then 4.
      return static_cast<int32_t>(reward.rewardType) + 4;
  }
}

}  // namespace Rewards

}  // namespace velmora::GameConsts
