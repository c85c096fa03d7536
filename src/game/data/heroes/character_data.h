#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/abilities/ability_data.h"
#include "game/data/enums/character_intent.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/health_provider.h"
#include "game/data/progression/i_per_tier_character_data.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;
class Character;

// The saved state of one owned hero. Copies are deep and leave `reservesIndex` behind.
struct CharacterData : IPerTierCharacterData {
  static constexpr size_t STAT_COUNT = 4;

  // Only for reading a stored record.
  CharacterData() = default;
  // These two throw std::invalid_argument for the base id 0.
  CharacterData(int32_t baseId, int32_t startingLevel, int32_t startingRank, int32_t startingAscensionLevel);
  CharacterData(const CharacterData& copy);

  CharacterData(CharacterData&&) = default;
  CharacterData& operator=(CharacterData&&) = default;

  int32_t baseId = 0;
  int32_t serialId = 0;
  int32_t skinId = 0;
  int32_t experienceTowardsNextLevel = 0;
  std::string name;
  int32_t level = 0;
  int32_t upgradePoints = 0;
  int32_t freeUpgradePoints = 0;
  std::vector<Ref<HealthProvider>> healthProviders;
  int32_t positionIndex = 0;
  int32_t reservesIndex = 0;
  std::vector<Ref<AbilityData>> abilities;
  CharacterWorldStatus worldStatus = CharacterWorldStatus::Init;
  int64_t statusStartTime = 0;
  int32_t statusCostSeconds = 0;
  OverworldLocation overworldLocation;
  CharacterIntent intent = CharacterIntent::Default;
  int32_t rank = 0;
  int32_t ascensionLevel = 0;
  int32_t heroPoints = 0;
  int32_t freeHeroPoints = 0;
  std::vector<int32_t> freeTomes;
  std::vector<int32_t> statLevels;  // indexed by CharacterStats
  std::vector<int32_t> equippedArtifacts;
  int32_t boostType = 0;
  int64_t boostEndTime = 0;
  bool isSacrificeLocked = false;

  int32_t Level() const override { return level; }
  int32_t Rank() const override { return rank; }
  int32_t AscensionLevel() const override { return ascensionLevel; }

  void CopyFrom(const CharacterData& copy);
  // Takes over what training changes. Health labels that this record already has keep their values.
  void UpdateWithTrainingData(const CharacterData& copy);
  // Health, `reservesIndex` and `freeTomes` do not take part.
  bool Equals(const CharacterData& other) const;

  // Whether this is a fully set-up hero rather than only a kind and a level.
  bool IsExtendedData() const;
  int32_t Health(std::string_view healthLabel) const;
  int32_t TotalXp() const;

  void Fields(Archive& a);
};

// A hero as other players see it in the online mines.
struct CharacterDTO : CharacterData {
  CharacterDTO() = default;
  explicit CharacterDTO(const Character& hero);

  int32_t calculatedPower = 0;
  int32_t health = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
