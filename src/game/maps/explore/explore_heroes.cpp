/*
 * Changes the exploring player's heroes during a run and notes losses and recruits in the run's
 * progress. Joining and booking are separate steps: Join decides whether the recruit enters the
 * player's list, while BookRecruit writes the loot entry and updates the tile.
 */
#include "game/maps/explore/explore_heroes.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_states.h"

namespace velmora::ExploreHeroes {

Ref<Character> RemoveForGood(Player& player, PlayerExploreProgress& progress, int32_t baseId) {
  const auto& heroes = player.AllCharacters();
  // With several heroes of one kind, the first in the player's list is taken.
  const auto found = std::ranges::find_if(heroes, [&](const Ref<Character>& hero) { return hero->BaseId() == baseId; });
  if (found == heroes.end()) {
    ErrorReportWrapper::Breadcrumb(NOT_FOUND_BREADCRUMB);
    return {};
  }
  // Held apart: the player's own list loses it.
  const Ref<Character> hero = *found;
  player.RemoveCharacterFromPlayer(hero, true);
  progress.deletedCharacters.push_back(hero);
  return hero;
}

void Rescue(Player& player, const Character& freed) {
  player.AddKnownCharacter(freed, 1, /*isOwned=*/false, /*increaseDefeatCount=*/false, /*increaseRescuedCount=*/true);
}

JoinOutcome Join(Player& player, const Ref<Character>& recruit) {
  // Both refusals come before anything is changed, so a refused recruit keeps its health label and
  // the player's list stays as it was.
  if (recruit->BaseId() == -1) {
    VortisanLogger::LogError(UNSUPPORTED_ERROR);
    return JoinOutcome::Unsupported;
  }
  if (recruit->Status() == CharacterWorldStatus::Party) {
    VortisanLogger::LogError(IN_PARTY_ERROR);
    return JoinOutcome::AlreadyInParty;
  }
  // A campaign's party brings its heroes' health home under the campaign's label.
  if (!player.Party().empty()) recruit->SetCurrHealthLabel(player.Party().front()->CurrHealthLabel(), false, true);
  // A recruit already owned but outside the party is not added a second time, yet still counts as
  // joined.
  if (!Contains(player.AllCharacters(), recruit)) player.AddCharacterToPlayer(recruit);
  return JoinOutcome::Joined;
}

void BookRecruit(Player& player, PlayerExploreProgress& progress, const StageState& state,
                 const OverworldLocation& partyLocation, OverworldTile& tile, const Character& recruit) {
  progress.AddReward(PlayerReward::PlayerRewardHero(recruit.BaseId(), recruit.Level(), recruit.Rank()), partyLocation,
                     state);
  player.SetPlayerState(PlayerStates::Overworld);
  // A copy is edited, so the tile changes only through ClearCharacters or SetCharacters. The tile
  // must hold at least one entry, since the erase below needs an element to remove.
  std::vector<Ref<CharacterData>> characters = tile.DynamicData()->characters;
  if (characters.size() == 1) {
    tile.ClearCharacters();
    return;
  }
  // Two entries of one hero at different levels: the one that was recruited goes.
  const auto match = std::ranges::find_if(characters, [&](const Ref<CharacterData>& entry) {
    // With entries of hero 7 at levels 3 and 5, a recruit of level 5 removes the second; a recruit
    // of level 4 matches neither, and the first goes.
    return entry->baseId == recruit.BaseId() && entry->level == recruit.Level();
  });
  characters.erase(match == characters.end() ? characters.begin() : match);
  tile.SetCharacters(std::move(characters));
}

}  // namespace velmora::ExploreHeroes
