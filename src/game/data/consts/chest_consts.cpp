/*
 * Supplies the chest values looked up by rarity, plus the faction test and the prompt for opening
 * chests.
 */
#include "game/data/consts/chest_consts.h"

#include "game/data/tables/per_enum_data.h"

namespace velmora::GameConsts {

namespace Chests {

bool IsChestFactionLimited(ChestFaction faction) {
  // Relies on the enum's order: a faction placed between these two counts as limited, ends
  // included.
  return faction >= ChestFaction::GoldenVale && faction <= ChestFaction::IronTourney;
}

std::string OpenChestsWithDiamonds(int32_t chestsCount) {
  return std::string("My lord, use diamonds to open ") + (chestsCount >= 2 ? "chests" : "chest");
}

}  // namespace Chests

namespace Chests::Unlock {

int64_t DefaultTimeToUnlockByRarity(ObjectRarity rarity) {
  constexpr int64_t HOUR = 3'600'000;
  // Runs from half an hour to 12 hours, after an empty entry for the first slot.
  return PerRarityData<int64_t>{{}, HOUR / 2, HOUR, 4 * HOUR, 8 * HOUR, 12 * HOUR}[rarity];
}

}  // namespace Chests::Unlock

namespace PlayerChestValues {

// The same for every rarity.
int32_t BASE_XP_CHEST_RARITY(ObjectRarity) { return 3; }

int32_t BASE_GOLD_CHEST_RARITY(ObjectRarity rarity) {
  return PerRarityData<int32_t>{{}, 300, 600, 1200, 2000, 4000}[rarity];
}

int32_t BASE_DIAMOND_CHEST_RARITY(ObjectRarity) { return 0; }

float CHEST_STD_EXPONENT(ObjectRarity rarity) { return PerRarityData<float>{{}, 0.8f, 0.8f, 0.8f, 0.7f, 0.7f}[rarity]; }

}  // namespace PlayerChestValues

}  // namespace velmora::GameConsts
