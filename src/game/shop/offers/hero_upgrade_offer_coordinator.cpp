#include "game/shop/offers/hero_upgrade_offer_coordinator.h"

#include "core/async/waits.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/offers/offers_view_model.h"

namespace velmora {

void HeroUpgradeOfferCoordinator::Initialize() {
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player& ready) {
    if (self) self->Listen(ready);
  });
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &HeroUpgradeOfferCoordinator::Listen);
}

void HeroUpgradeOfferCoordinator::Dispose() {
  for (Task<>& task : adding) task.Stop();
  if (player) player->onCharacterJoinedPlayer.Remove(this, &HeroUpgradeOfferCoordinator::CharacterJoined);
  localPlayerProvider->onLocalPlayerReplaced.Remove(this, &HeroUpgradeOfferCoordinator::Listen);
}

void HeroUpgradeOfferCoordinator::Listen(Player& ready) {
  if (player) player->onCharacterJoinedPlayer.Remove(this, &HeroUpgradeOfferCoordinator::CharacterJoined);
  player = Weak<Player>(&ready);
  ready.onCharacterJoinedPlayer.Add(this, &HeroUpgradeOfferCoordinator::CharacterJoined);
}

void HeroUpgradeOfferCoordinator::CharacterJoined(const Ref<Character>& hero, bool /*muted*/) {
  // Asked only once the offers are known, as the refresh that made them known has asked already: the question makes a
  // record of the stage, and the save keeps its records in the order they were made.
  if (!offersViewModel->IsRegistryKnown()) return;
  if (!gameProgress->IsComplete(gameProgress->OfferBubbleUnlockStageId())) return;
  std::erase_if(adding, [](const Task<>& task) { return task.IsDone(); });
  adding.push_back(AddOfferLater(hero));
}

Task<> HeroUpgradeOfferCoordinator::AddOfferLater(Ref<Character> hero) {
  const Weak<HeroUpgradeOfferCoordinator> self(this);
  co_await NextFrame();
  if (self) offersViewModel->AddHeroUpgradeOfferIfAllowed(hero);
}

}  // namespace velmora
