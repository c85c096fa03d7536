#pragma once

#include <cstdint>

namespace velmora {

// Where a hero stands on the three progression tracks.
class IPerTierCharacterData {
 public:
  virtual ~IPerTierCharacterData() = default;

  virtual int32_t Level() const = 0;
  virtual int32_t Rank() const = 0;
  virtual int32_t AscensionLevel() const = 0;
};

// For asking what a hero would have at other values than its own.
struct SimplePerTierCharacterData final : IPerTierCharacterData {
  SimplePerTierCharacterData(int32_t level, int32_t rank, int32_t ascensionLevel)
      : level(level), rank(rank), ascensionLevel(ascensionLevel) {}

  int32_t level;
  int32_t rank;
  int32_t ascensionLevel;

  int32_t Level() const override { return level; }
  int32_t Rank() const override { return rank; }
  int32_t AscensionLevel() const override { return ascensionLevel; }
};

}  // namespace velmora
