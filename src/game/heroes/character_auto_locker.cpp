/*
 * Follows whoever is the local player and checks each hero that joins them. Initialize both
 * subscribes to replacements and waits for the first player; Watch then moves the join
 * subscription to the player it is given.
 */
#include "game/heroes/character_auto_locker.h"

#include "game/data/enums/object_rarity.h"
#include "game/heroes/character.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {
namespace {

constexpr int32_t MAIN_HERO_SERIAL_ID = 1;

bool IsWorthLocking(const Character& hero, const Player& owner) {
  // The count includes the hero itself, so an epic one must already be in the owner's list when
  // this runs; a second copy makes it 2 and is left unlocked.
  return hero.SerialId() == MAIN_HERO_SERIAL_ID || hero.Rarity() == ObjectRarity::Legendary ||
         (hero.Rarity() == ObjectRarity::Epic && PartyQuery::CountCopies(owner.AllCharacters(), hero.BaseId()) == 1);
}

}  // namespace

void CharacterAutoLocker::Initialize() {
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &CharacterAutoLocker::Watch);
  // The callback may run after the locker is gone, hence the weak reference.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player& player) {
    if (self) self->Watch(player);
  });
}

void CharacterAutoLocker::Watch(Player& player) {
  // Dropping the old subscription first also keeps the handler single if the same player is passed
  // twice.
  if (watchedPlayer) watchedPlayer->onCharacterJoinedPlayer.RemoveAll(this);
  watchedPlayer = &player;
  player.onCharacterJoinedPlayer.Add(this, &CharacterAutoLocker::OnCharacterJoinedPlayerHandler);
}

void CharacterAutoLocker::OnCharacterJoinedPlayerHandler(const Ref<Character>& character, bool) {
  if (!character->IsSacrificeLocked() && IsWorthLocking(*character, *watchedPlayer)) character->LockSacrifice();
}

}  // namespace velmora
