/*
 * Prepares the hero card's arguments, choosing its state from ownership and game progress, and
 * reports its opening and closing through events.
 */
#include "screens/party/party_mgmt_hero_card.h"

#include <algorithm>

#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"

namespace velmora {

void PartyMgmtHeroCard::Show(const Ref<Character>& hero, std::vector<Ref<Character>> heroes) {
  ICharacterCardUIController* card = characterCard.TryGet();
  // With no card or no hero neither event fires, so listeners must not count on a closing after
  // each call.
  if (!card || !hero) return;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  CharacterCardArgs args{.charactersToLoad = std::move(heroes), .currCharacter = hero};
  // A hero of the party being chosen is a copy of the player's; one that is not the player's at all is only looked at.
  const bool isOwned = std::ranges::any_of(
      player->AllCharacters(), [&hero](const Ref<Character>& owned) { return owned->SerialId() == hero->SerialId(); });
  if (!isOwned) {
    args.state = CardStates::ReadOnly;
  } else if (gameProgressManager->AllowBarracksForPlayer()) {
    args.state = CardStates::Upgrade;
  } else {
    args.state = CardStates::ViewAndManage;
    args.upgradeDisabledReason = UPGRADE_DISABLED_REASON;
  }
  // Status and location are read before the card shows, so onClosed tells where the hero worked
  // then, even if the card moves it.
  const CharacterWorldStatus status = hero->Status();
  const OverworldLocation location = hero->UniqueAssignmentLocation();
  std::vector<int32_t> shownSerials;
  // The heroes were moved into args above, so their serials are read from there.
  for (const Ref<Character>& shown : args.charactersToLoad) shownSerials.push_back(shown->SerialId());
  args.onDismissAction = [self = Weak<PartyMgmtHeroCard>(this), status, location, shownSerials] {
    if (self) self->onClosed(status, location, shownSerials);
  };
  onOpening();
  card->Show(std::move(args));
}

}  // namespace velmora
