#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class Character;
class IGameProgressManager;
class ILocalPlayerProvider;
class IOffersViewModel;
class Player;

// Offers to upgrade each hero who joins the player, once the offers' bubble is open.
class HeroUpgradeOfferCoordinator final : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void Listen(Player& player);
  void CharacterJoined(const Ref<Character>& hero, bool muted);
  // On the next frame: a hero joins in the middle of what brought it, such as a purchase, which an offer that starts
  // would otherwise interrupt.
  Task<> AddOfferLater(Ref<Character> hero);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IOffersViewModel> offersViewModel;
  Inject<IGameProgressManager> gameProgress;
  Weak<Player> player;
  std::vector<Task<>> adding;
};

}  // namespace velmora
