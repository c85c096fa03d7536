/*
 * Counts heroes by faction and by whether they are alive, using one stored set of match data for
 * both counts. Replacing that data notifies the local player, so displays can count again.
 * Counting the living also keeps the result and raises an event, while counting the total changes
 * nothing.
 */
#include "game/campaigns/strategies/character_filtered_counter.h"

#include <algorithm>

#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void CharacterFilteredCounter::SetMatchData(BaseMatchData baseMatchData) {
  matchData = std::move(baseMatchData);
  // The new data is stored first, so a recount triggered here already uses it. Without a local
  // player it is stored silently.
  if (const Ref<Player> player = FindLocalPlayer()) player->onPlayerCharactersHealthChanged(false);
}

int32_t CharacterFilteredCounter::CountCurrent(std::span<const Ref<Character>> characters) {
  countCurrentResult = CountAlive(characters);
  // Raised after the result is stored, so a listener that reads CountCurrentResult gets the new
  // number.
  onCountCurrentResultUpdated();
  return countCurrentResult;
}

int32_t CharacterFilteredCounter::CountAlive(std::span<const Ref<Character>> characters) const {
  // Needs a name to live until the return: a temporary would end before the heroes are asked
  // whether they are alive.
  const ScopedViewingContext context(PlayerViewingContextSource::CharacterFilteredCounter);
  return std::ranges::count_if(characters, [this](const Ref<Character>& hero) {
    return hero->IsAliveWithLabel(matchData.healthLabel) && MatchesFaction(*hero);
  });
}

int32_t CharacterFilteredCounter::CountTotal(std::span<const Ref<Character>> characters) const {
  return std::ranges::count_if(characters, [this](const Ref<Character>& hero) { return MatchesFaction(*hero); });
}

bool CharacterFilteredCounter::MatchesFaction(const Character& character) const {
  // With forceFaction off, every hero passes and characterFaction is ignored.
  return !matchData.forceFaction || character.Faction() == matchData.characterFaction;
}

}  // namespace velmora
