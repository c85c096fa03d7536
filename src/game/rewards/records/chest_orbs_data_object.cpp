/*
 * Answers lookups over the tuning of hero orbs: the span of the random multiplier, and the name
 * and picture of an orb sack by its reward level. The lookups change nothing; they read records
 * whose Fields methods bind each member to its key, nested from the data object through slots down
 * to the orbs per chest level. A sack level that the data does not cover is logged as an error and
 * the call still returns a string.
 */
#include "game/rewards/records/chest_orbs_data_object.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

// The fixed limits count only as a pair: with one of them left at NOT_SET, the other is ignored
// and the curve decides.
std::pair<float, float> ChestOrbsDataObject::GetMinMaxRandomMultiplierValues() const {
  if (chestOrbsRandomMultiplierValueMin != NOT_SET && chestOrbsRandomMultiplierValueMax != NOT_SET) {
    return {chestOrbsRandomMultiplierValueMin, chestOrbsRandomMultiplierValueMax};
  }
  if (chestOrbsRandomMultiplierCurve.keys.empty()) return {NOT_SET, NOT_SET};
  // Only the keys are compared, not the curve between them, so keys valued 1, 3 and 2 give {1, 3}
  // even if the curve rises above 3 on the way.
  const auto [lowest, highest] = std::ranges::minmax(chestOrbsRandomMultiplierCurve.keys, {}, &Keyframe::value);
  return {lowest.value, highest.value};
}

std::string ChestOrbsDataObject::GetOrbSackName(int32_t rewardLevel) const {
  // The list needs no order; if two sacks share a level, the first one gives the name.
  const auto sack = std::ranges::find(allOrbSackRaritiesData, rewardLevel, &OrbsPerSackRarityData::rewardLevel);
  if (sack != allOrbSackRaritiesData.end()) return sack->sackName;
  VortisanLogger::LogReportedError(Format("Orb sack for level {0} does not have a name defined", rewardLevel));
  return {};
}

std::string ChestOrbsDataObject::GetOrbSackSprite(int32_t rewardLevel) const {
  // This must come before the clamp, whose upper bound would otherwise be 0, below its lower bound
  // of 1.
  if (orbSackSprites.empty()) {
    VortisanLogger::LogReportedError("Orb sack sprites array is empty");
    return {};
  }
  const int32_t levels = Count(orbSackSprites);
  if (rewardLevel < 1 || rewardLevel > levels) {
    // There is no return here, so the clamp picks the picture: with 5 sprites, level 7 is logged
    // and takes element 4, and level 0 takes element 0.
    VortisanLogger::LogReportedError(Format("Orb sack for level {0} does not have a sprite defined", rewardLevel));
  }
  return orbSackSprites[std::clamp(rewardLevel, 1, levels) - 1];
}

void SingleChestSlotDataInternal::Fields(Archive& a) {
  a("orbRarity", orbRarity);
  a("weight", weight);
  a("orbsPerChestLevel", orbsPerChestLevel);
}

void SingleChestSlotData::Fields(Archive& a) { a("slotsData", slotsData); }

void OrbsPerRarityData::Fields(Archive& a) { a("slots", slots); }

void OrbsPerSackRarityData::Fields(Archive& a) {
  OrbsPerRarityData::Fields(a);
  a("sackName", sackName);
  a("rewardLevel", rewardLevel);
}

void ChestOrbsDataObject::Fields(Archive& a) {
  a("chestOrbsRandomMultiplierCurve", chestOrbsRandomMultiplierCurve);
  a("chestOrbsRandomMultiplierValueMin", chestOrbsRandomMultiplierValueMin);
  a("chestOrbsRandomMultiplierValueMax", chestOrbsRandomMultiplierValueMax);
  a("allChestRaritiesDataMap", allChestRaritiesDataMap);
  a("allOrbSackRaritiesData", allOrbSackRaritiesData);
  a("orbSackSprites", orbSackSprites);
}

}  // namespace velmora
