/*
 * Prepares heroes on two sides: the saved player's matching heroes take their training levels,
 * while the party's own heroes are marked as used.
 */
#include "game/maps/explore/explore_dto_preprocessor.h"

#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void ExploreDtoPreprocessor::Preprocess(const ExploreSceneInputDto& dto) {
  if (!dto.player) return;
  const Player::Characters party = dto.player->Party();
  // The party belongs to the run's temporary player, hence the match by serial id; without a local
  // player just this step is skipped.
  if (const Ref<Player> localPlayer = localPlayerProvider->LocalPlayer()) {
    for (const auto& hero : PartyQuery::SelectPartyBySerialIdsFromCharacters(localPlayer->AllCharacters(), party))
      hero->TrainingLevelUpIfApplicable();
  }
  for (const Ref<Character>& hero : party) {
    mostRecentlyUsedCharactersManager->UseCharacterBaseData(hero->BaseData());
    hero->RecentTimeSet();
  }
}

}  // namespace velmora
