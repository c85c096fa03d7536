#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/math/animation_curve.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

class Archive;

struct SingleChestSlotDataInternal {
  ObjectRarity orbRarity{};
  int32_t weight = 0;
  std::vector<int32_t> orbsPerChestLevel = std::vector<int32_t>(10);  // element 0 is chest level 1

  void Fields(Archive& a);
};

// One stack of orbs in a chest, and the rarities that it may be.
struct SingleChestSlotData {
  std::vector<SingleChestSlotDataInternal> slotsData;

  void Fields(Archive& a);
};

struct OrbsPerRarityData {
  std::vector<SingleChestSlotData> slots;

  void Fields(Archive& a);
};

using OrbsPerChestRarityData = OrbsPerRarityData;

struct OrbsPerSackRarityData : OrbsPerRarityData {
  std::string sackName;
  int32_t rewardLevel = 0;

  void Fields(Archive& a);
};

// The hero orbs in chests and orb sacks.
struct ChestOrbsDataObject {
  static constexpr int32_t NOT_SET = -1;

  AnimationCurve chestOrbsRandomMultiplierCurve;  // over the points 0 to 1
  int32_t chestOrbsRandomMultiplierValueMin = NOT_SET;
  int32_t chestOrbsRandomMultiplierValueMax = NOT_SET;
  PerRarityData<OrbsPerChestRarityData> allChestRaritiesDataMap;
  std::vector<OrbsPerSackRarityData> allOrbSackRaritiesData;
  std::vector<std::string> orbSackSprites;  // element 0 is level 1

  std::pair<float, float> GetMinMaxRandomMultiplierValues() const;
  // A level without a sack is reported and has no name.
  std::string GetOrbSackName(int32_t rewardLevel) const;
  // A level without a picture is reported and shows the nearest level's; with no pictures at all, none.
  std::string GetOrbSackSprite(int32_t rewardLevel) const;

  void Fields(Archive& a);
};

}  // namespace velmora
