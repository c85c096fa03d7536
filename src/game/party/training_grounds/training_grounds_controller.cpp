/*
 * Works out training rates, slots and readiness from the local player's heroes, the structure's
 * level and a table with one row per level. The level and the heroes are read anew on each call,
 * so nothing here needs refreshing after an upgrade.
 */
#include "game/party/training_grounds/training_grounds_controller.h"

#include <algorithm>

#include "core/math/mathf.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/heroes/character.h"
#include "game/player/economy/purchase_currency.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

bool TrainingGroundsController::IsInitialized() const { return localPlayerProvider->LocalPlayer() != nullptr; }

PurchaseCurrency TrainingGroundsController::Currency() const { return PurchaseCurrency::Diamonds; }

// `position` counts from 0, so position 2 looks for the first row with 3 slots; found at index 4,
// it gives level 5. Without a match the search ends at the top level.
int32_t TrainingGroundsController::GetLevelRequiredForPositionUnlock(int32_t position) const {
  int32_t levelIndex = 0;
  while (levelIndex < table->MaxLevel() && Row(levelIndex).availableSlots != position + 1) ++levelIndex;
  return levelIndex + 1;
}

bool TrainingGroundsController::AreAnySlotsInactive() const {
  const auto heroes = TrainingCharacters();
  return std::ssize(heroes) < CurrentSlotsAvailable() ||
         std::ranges::any_of(heroes, [](const auto& hero) { return !hero->HasMoreLevels(); });
}

bool TrainingGroundsController::IsAnyTrainingCharacterReadyForLevelUp() const {
  return std::ranges::any_of(TrainingCharacters(), [](const auto& hero) {
    return hero->CurrentTrainingGroundsState() == Character::TrainingState::Ready;
  });
}

float TrainingGroundsController::XpGainedPerSecond() const {
  // The cast keeps the fraction: 90 per minute gives 1.5 per second.
  return static_cast<float>(Row(LevelIndex()).xpPerMinute) / 60;
}

int32_t TrainingGroundsController::XpGainedForTime(int64_t startTimeMs) const {
  // The timestamps are subtracted before the cast, since a float cannot hold a full millisecond
  // timestamp exactly. At 1.5 per second, 11,000 ms gives 16.5, floored to 16. A start in the
  // future gives a negative amount, raised to 0.
  const float elapsedSeconds = static_cast<float>(ToTimestamp(timeProvider->Now()) - startTimeMs) / 1000;
  return std::max(0, FloorToInt(XpGainedPerSecond() * elapsedSeconds));
}

int32_t TrainingGroundsController::LevelIndex() const {
  return kingdomStructureUpgradeManager->GetKingdomStructureLevel(KingdomStructureType::TrainingGrounds);
}

TrainingGroundsData TrainingGroundsController::Row(int32_t levelIndex) const {
  return table->GetDataForLevel(levelIndex).value_or(TrainingGroundsData());
}

TrainingGroundsData TrainingGroundsController::RowOrTop(int32_t levelIndex) const {
  return Row(std::min(levelIndex, table->MaxLevel()));
}

std::vector<Ref<Character>> TrainingGroundsController::TrainingCharacters() const {
  const auto player = localPlayerProvider->LocalPlayer();
  if (!player) return {};
  // Filters its own copy of the list, so the erasing does not touch the roster.
  std::vector<Ref<Character>> heroes = player->AllCharacters();
  std::erase_if(heroes, [](const auto& hero) { return hero->Status() != CharacterWorldStatus::TrainingGrounds; });
  return heroes;
}

}  // namespace velmora
