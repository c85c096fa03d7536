/*
 * Takes both offer stages from the static data on every call and stores nothing, so the sale
 * answer follows the player's progress as it stands.
 */
#include "game/shop/offers/offers_unlock_conditions.h"

#include "game/data/enums/saga_difficulty.h"
#include "game/data/game_static_data_container.h"
#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {

bool OffersUnlockConditions::AreOffersUnlocked() {
  return gameProgress->IsComplete(staticData->SaleOfferUnlockStage(), SagaDifficulty::Normal);
}

const std::string& OffersUnlockConditions::BackendOffersStageId() const {
  return staticData->BackendOffersStageToUnlock();
}

}  // namespace velmora
