/*
 * Declares the controller that answers questions about the training grounds by reading table rows
 * for a level index. Questions about the current level use Row, where a missing row gives zeros;
 * those about the next or a given level use RowOrTop, which stops at the last row.
 */
#pragma once

#include <vector>
#include "core/di/inject.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/party/training_grounds/training_grounds_data_provider.h"

namespace velmora {

class Character;
class IKingdomStructureUpgradeManager;
class ILocalPlayerProvider;
class ITimeProvider;

class TrainingGroundsController final : public ITrainingGroundsController {
 public:
  bool IsInitialized() const override;
  int32_t CurrentTrainingGroundsLevel() const override { return LevelIndex() + 1; }

  // The top index itself allows no upgrade: with a maximum of 10, index 9 does and 10 does not.
  bool AllowUpgrade() const override { return LevelIndex() < table->MaxLevel(); }
  PurchaseCurrency Currency() const override;
  // The price is stored in the row of the level being bought. At the top it repeats the top row's
  // price, so AllowUpgrade has to be asked as well.
  int32_t CostToUpgrade() const override { return RowOrTop(LevelIndex() + 1).diamondsCost; }
  int32_t MilestoneEveryXLevels() const override { return table->MilestoneEveryXLevels(); }

  int32_t MaxTrainingSlots() const override { return table->MaxTrainingSlots(); }
  int32_t CurrentSlotsAvailable() const override { return Row(LevelIndex()).availableSlots; }
  int32_t SlotsAvailableAtLevel(int32_t levelIndex) const override { return RowOrTop(levelIndex).availableSlots; }
  int32_t GetLevelRequiredForPositionUnlock(int32_t position) const override;
  bool AreAnySlotsInactive() const override;
  bool IsAnyTrainingCharacterReadyForLevelUp() const override;

  float XpGainedPerSecond() const override;
  int32_t XpGainedPerMinuteAtLevel(int32_t levelIndex) const override { return RowOrTop(levelIndex).xpPerMinute; }
  int32_t XpGainedForTime(int64_t startTimeMs) const override;

 private:
  int32_t LevelIndex() const;
  // A missing row reads as zeros.
  TrainingGroundsData Row(int32_t levelIndex) const;
  // Limits the index from above only.
  TrainingGroundsData RowOrTop(int32_t levelIndex) const;
  std::vector<Ref<Character>> TrainingCharacters() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<TrainingGroundsDataProvider> table;
  Inject<IKingdomStructureUpgradeManager> kingdomStructureUpgradeManager;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
