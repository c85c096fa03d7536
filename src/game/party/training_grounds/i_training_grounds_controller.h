#pragma once

#include <cstdint>

namespace velmora {

enum class PurchaseCurrency : int32_t;

// The rates, slots and upgrade price of the local player's training grounds. A level index counts from 0.
class ITrainingGroundsController {
 public:
  virtual ~ITrainingGroundsController() = default;

  // False until there is a local player.
  virtual bool IsInitialized() const = 0;
  // As shown to the player: the level index plus one.
  virtual int32_t CurrentTrainingGroundsLevel() const = 0;

  virtual bool AllowUpgrade() const = 0;
  virtual PurchaseCurrency Currency() const = 0;
  virtual int32_t CostToUpgrade() const = 0;
  virtual int32_t MilestoneEveryXLevels() const = 0;

  virtual int32_t MaxTrainingSlots() const = 0;
  virtual int32_t CurrentSlotsAvailable() const = 0;
  virtual int32_t SlotsAvailableAtLevel(int32_t levelIndex) const = 0;
  // The shown level at which the slot opens.
  virtual int32_t GetLevelRequiredForPositionUnlock(int32_t position) const = 0;
  // A slot is empty, or holds a hero with no level left to gain.
  virtual bool AreAnySlotsInactive() const = 0;
  virtual bool IsAnyTrainingCharacterReadyForLevelUp() const = 0;

  virtual float XpGainedPerSecond() const = 0;
  virtual int32_t XpGainedPerMinuteAtLevel(int32_t levelIndex) const = 0;
  // At the current rate for the whole time since `startTimeMs`; never negative.
  virtual int32_t XpGainedForTime(int64_t startTimeMs) const = 0;
};

}  // namespace velmora
