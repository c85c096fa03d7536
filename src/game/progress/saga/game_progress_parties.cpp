/*
 * Stores and finds the hero parties that a player assigns under string keys. Saved parties are
 * lists of assignments in the party record, and GetParty matches them by serial id against the
 * characters the player has now. Story lookups walk back from the requested episode to the nearest
 * one with a party, and only then fall back to a default. A newly joined character is added to the
 * party of story episode 0 while there is room.
 */
#include "game/progress/saga/game_progress_manager.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "game/battle/effects/battle_rule.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Takes its argument by value, so sorting reorders a copy and leaves the player's own list as it
// was.
Player::Characters StrongestFirst(Player::Characters heroes) {
  SortByPower(heroes);
  return heroes;
}

Player::Characters LoadDefaultPartyHeroes(const Player::Characters& allCharacters) {
  Player::Characters party = StrongestFirst(allCharacters);
  // Only ever shortens the list: resizing a smaller one up would pad it with null characters.
  if (party.size() > Player::PARTY_MAX_SIZE) party.resize(Player::PARTY_MAX_SIZE);
  return party;
}

// The nearest episode, counting down, under whose key `read` finds anybody.
template <class Member, class Read>
StoryParty<Member> FindStoryParty(EpisodeType type, int32_t episodeNumber, Read read) {
  // For episode 3 the keys of 3, 2, 1 and 0 are tried in turn. If 2 is the first with members, the
  // result carries the key of 2 and not that of 3.
  for (int32_t number = episodeNumber; number >= 0; --number) {
    const std::string key = PlayerPartyKeyProvider::GetStoryKey(type, number);
    if (std::vector<Member> members = read(key); !members.empty()) return {key, std::move(members)};
  }
  // Nobody was found, so the key is that of the requested episode, which lets a caller fill in or
  // save a party for it.
  return {PlayerPartyKeyProvider::GetStoryKey(type, episodeNumber), {}};
}

}  // namespace

void GameProgressManager::SetParty(const std::string& key, const std::vector<Ref<Character>>& sagaParty) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  sagaProgressManager->PartySagaProgressData()->SetPartyAssignments(
      key, PartyQuery::SelectPartyToMatchCharacterAssignments(player->AllCharacters(), sagaParty));
}

std::vector<Ref<Character>> GameProgressManager::GetParty(const std::string& key, bool withAssignDefault) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return {};
  const std::vector<CharacterAssignment> saved = GetAssignmentsForPartyKey(key);
  // The default applies only when nothing is saved under the key. Saved assignments are used as
  // they are, even if fewer characters than the maximum match them.
  if (saved.empty() && withAssignDefault) return LoadDefaultPartyHeroes(player->AllCharacters());
  return PartyQuery::SelectPartyBySerialIds(player->AllCharacters(), saved);
}

std::vector<CharacterAssignment> GameProgressManager::GetAssignmentsForPartyKey(const std::string& partyKey) {
  const Ref<SagaProgressData> record = sagaProgressManager->PartySagaProgressData();
  return record ? record->GetPartyAssignments(partyKey) : std::vector<CharacterAssignment>();
}

std::vector<CharacterAssignment> GameProgressManager::GetDefaultAssignmentsMatchingRules(
    const PositionalBattleRules& positionalBattleRules) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return {};

  Player::Characters candidates = StrongestFirst(player->AllCharacters());
  std::vector<CharacterAssignment> assignments;
  // Fills positions from 0 upwards, giving each the first remaining candidate that passes its
  // rules. With candidates A, B, C in sorted order and a single rule list that only B passes,
  // position 0 gets B, position 1 gets A and position 2 gets C, if the maximum allows it.
  for (int32_t position = 0; position < Player::PARTY_MAX_SIZE; ++position) {
    const auto chosen = std::ranges::find_if(candidates, [&](const Ref<Character>& hero) {
      // Positions past the end of the rules accept anyone. This test must come first, as it guards
      // the index below.
      return position >= std::ssize(positionalBattleRules) ||
             std::ranges::all_of(positionalBattleRules[position],
                                 [&](const BattleRule& rule) { return rule.IsCharacterValid(*hero); });
    });
    // Stops at the first position nobody can fill, so the result has no gaps, but later positions
    // stay empty even if someone would fit them.
    if (chosen == candidates.end()) break;
    assignments.push_back({(*chosen)->SerialId(), position, CharacterWorldStatus::Party});
    // Keeps a character from being assigned to two positions.
    candidates.erase(chosen);
  }
  return assignments;
}

StoryParty<Ref<Character>> GameProgressManager::GetStoryParty(EpisodeType episodeType, int32_t episodeNumber) {
  // Defaults are off during the search. Otherwise the requested episode would produce a default
  // party at once and earlier saved ones would not be reached.
  auto party = FindStoryParty<Ref<Character>>(episodeType, episodeNumber,
                                              [&](const std::string& key) { return GetParty(key, false); });
  if (party.members.empty()) party.members = GetParty(party.key, /*withAssignDefault=*/true);
  return party;
}

StoryParty<CharacterAssignment> GameProgressManager::GetStoryPartyAssignments(EpisodeType episodeType,
                                                                              int32_t episodeNumber) {
  return FindStoryParty<CharacterAssignment>(episodeType, episodeNumber,
                                             [&](const std::string& key) { return GetAssignmentsForPartyKey(key); });
}

void GameProgressManager::OnCharacterJoinedPlayerHandler(const Ref<Character>& newCharacter, bool /*muteEvent*/) {
  // For episode 0 only one key is searched. With nothing saved there the members are the default
  // party, and SetParty below then turns it into a saved one.
  auto [key, members] = GetStoryParty(EpisodeType::Story, 0);
  // The default party is drawn from the player's characters and may already include the newcomer,
  // hence the check for a duplicate.
  if (members.size() >= Player::PARTY_MAX_SIZE || std::ranges::count(members, newCharacter) > 0) return;
  members.push_back(newCharacter);
  SetParty(key, members);
}

}  // namespace velmora
