#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"

namespace velmora {

class Character;
class ILocalPlayerProvider;
class Player;

// Locks valuable heroes against sacrifice as they join the local player: the main hero, every legendary one, and the
// first copy of an epic one.
class CharacterAutoLocker final : public IInitializable, public Tracked {
 public:
  void Initialize() override;

 private:
  void Watch(Player& player);
  void OnCharacterJoinedPlayerHandler(const Ref<Character>& character, bool muteEvent);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Weak<Player> watchedPlayer;
};

}  // namespace velmora
