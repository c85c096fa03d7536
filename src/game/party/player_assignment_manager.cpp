/*
 * Pushes changed hero assignments to the systems that use them, and suggests or checks parties for
 * arena challenges. An update reads the local player's heroes by status and hands the full current
 * list to the party store, the backend or the mine. For challenges, the roster is first sorted
 * into a member list, then filtered by the challenge's requirements, then placed: named heroes
 * first, preferred assignments next, the remaining candidates last. The filter reads the sorted
 * list without refreshing it, so SortAllCharactersByPower has to run before it. Both the list and
 * the ids of named heroes are shared between calls.
 */
#include "game/party/player_assignment_manager.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/arena/i_arena_manager.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/data/consts/party_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Bounds the place index of a suggested party and is also its size limit when neither the
// challenge nor the preferred assignments give one.
constexpr int32_t POSITIONS = 5;

std::vector<int32_t> AllowedPositions(const ArenaChallenge& challenge) {
  const auto& rules = challenge.AllRules();
  const auto partyRule = std::ranges::find(rules, BattleRuleType::Party, &BattleRule::type);
  const auto& table = GameConsts::PartyManagement::PREFERRED_ASSIGNMENTS_BY_HERO_COUNT;
  // The hero count is used as the row index, so it must lie inside the table; a maximum of 3 picks
  // row 3. Zero and negative counts take the fallback, which has to name each place below
  // POSITIONS.
  if (partyRule == rules.end() || partyRule->maxHeroes <= 0 || partyRule->maxHeroes >= std::ssize(table)) {
    // No rule, or a size the table does not know: any place will do.
    return {0, 1, 2, 3, 4};
  }
  return table.at(static_cast<size_t>(partyRule->maxHeroes));
}

// A place without rules takes any hero; otherwise all of its rules must accept the hero.
bool SatisfiesPosition(const ArenaChallenge& challenge, int32_t position, const Character& hero) {
  const auto positional = challenge.PositionalRules();
  const auto found = positional.find(position);
  if (found == positional.end()) return true;
  return std::ranges::all_of(found->second, [&](const BattleRule& rule) { return rule.IsCharacterValid(hero); });
}

// The last entry that matches, searched from the end; its place in the list is blanked.
template <class Predicate>
Ref<Character> TakeFromEnd(std::vector<Ref<Character>>& candidates, Predicate matches) {
  // A taken entry becomes null instead of being erased, so the others keep their order and no hero
  // can be placed twice. Later searches must therefore skip nulls.
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    if (*it && matches(**it)) return std::exchange(*it, Ref<Character>{});
  }
  return {};
}

}  // namespace

// Only the arena defence yields a task, since it waits for the backend. An empty result means that
// the work is already done, or that there was no player or nothing to do for the status.
std::optional<Task<>> PlayerAssignmentManager::UpdateAssignmentByStatusAndLocation(CharacterWorldStatus status,
                                                                                   const OverworldLocation& location) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return std::nullopt;
  switch (status) {
    case CharacterWorldStatus::TrainingGrounds:
      UpdateTrainingGrounds(*player);
      return std::nullopt;
    case CharacterWorldStatus::DedOvoArena:
      return UpdateDedOvoDefense(player);
    case CharacterWorldStatus::Mining:
      UpdateMine(*player, location);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void PlayerAssignmentManager::UpdateTrainingGrounds(const Player& player) {
  gameProgressManager->SetParty(PlayerPartyKeyProvider::TRAINING_GROUNDS_PARTY_KEY,
                                player.GetCharactersByStatus(CharacterWorldStatus::TrainingGrounds));
}

// The player is taken by value so that the coroutine holds its own reference while it is
// suspended; a plain reference could dangle by the time the answer arrives.
Task<> PlayerAssignmentManager::UpdateDedOvoDefense(Ref<Player> player) {
  const std::vector<Ref<Character>> defenders = player->GetCharactersByStatus(CharacterWorldStatus::DedOvoArena);
  const auto result = co_await dedOvoBackendServices->SetDefenseParty(defenders);
  // A defence that the backend answered but did not take is sent again with the next session.
  const bool taken = result.IsOk() && result.Value();
  // Written on failure too, so a refused or failed request clears a flag left true by an earlier
  // one. The progress data is optional and is looked up after the wait.
  if (player->Data().dedOvoProgressData) player->Data().dedOvoProgressData->isDefensePartySet = taken;
  if (!taken) co_return;
  // The sum covers the heroes that were sent, even if the assignments changed during the wait.
  int32_t power = 0;
  for (const Ref<Character>& hero : defenders) power += hero->Power();
  analyticsManager->UpdateDedovoDefensePower(power);
}

void PlayerAssignmentManager::UpdateMine(Player& player, const OverworldLocation& location) {
  const Ref<Mine> mine = player.GetOrCreatePlayerMine(location);
  if (!mine || !mine->IsPlayerOwned()) return;
  // An online mine's guards stand on the arena's tile, which the arena writes while the league's round runs.
  if (mine->IsOnlineMine()) {
    if (!gameFlow->AllowOnlineInteractions() || !arena) return;
    const Ref<ArenaLeague> league = arena->GetLeague(location.mapID);
    // The arena is updated only with valid league data, at least one second left in the cycle and
    // a mine in one of these two states. Otherwise the call leaves the online mine as it is.
    if (league && league->IsDataValid() && league->SecondsToEndOfCycle() >= 1 &&
        (mine->Status() == MineStatus::NotWorking || mine->Status() == MineStatus::Working)) {
      arena->UpdateOnlineMineHeroes(mine);
    }
    return;
  }
  // Replaces the whole list of defenders, so a hero moved away from this location drops out of it.
  mine->SetDefenders(Character::ToCharacterData(
      player.GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, location)));
}

void PlayerAssignmentManager::SortAllCharactersByPower() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Cleared before the player check, so that without a local player no heroes of an earlier one
  // remain.
  allCharactersSortedByPower.clear();
  if (!player) return;
  allCharactersSortedByPower = player->AllCharacters();
  SortByPower(allCharactersSortedByPower);
}

// Returns a reason on failure and nothing on success. `result` may be partly filled even when a
// reason is returned, so callers must test the return value first.
std::optional<std::string> PlayerAssignmentManager::FilterByRequirements(const ArenaChallenge& challenge,
                                                                         std::vector<Ref<Character>>& result) {
  result.clear();
  characterIdsFromRules.clear();
  for (const BattleRule& rule : challenge.HeroRules()) {
    // An id named by two rules is stored twice and so asks for two copies of that hero.
    if (rule.characterId >= 1) characterIdsFromRules.push_back(rule.characterId);
  }
  // Named heroes have their places reserved: with a party of 5 and 2 named heroes, at most 3
  // others are accepted, however many come earlier in the list.
  int32_t freePlaces = challenge.PartySize() - static_cast<int32_t>(characterIdsFromRules.size());
  for (const Ref<Character>& hero : allCharactersSortedByPower) {
    if (hero->Level() < challenge.RequiredCharacterLevel() || hero->Rank() < challenge.RequiredCharacterRank() ||
        !hero->IsAlive()) {
      continue;
    }
    // A matched id is set to 0 to mark it as met. A further copy of the same hero then finds no
    // match and competes for a free place.
    const auto required = std::ranges::find(characterIdsFromRules, hero->BaseId());
    if (required != characterIdsFromRules.end()) {
      *required = 0;
      result.push_back(hero);
    } else if (freePlaces > 0) {
      --freePlaces;
      result.push_back(hero);
    }
    // Stops once the party is full; heroes further down the list are not looked at.
    if (std::ssize(result) >= challenge.PartySize()) break;
  }
  // Too few heroes is reported before a missing named hero, so when both apply the player reads
  // this reason.
  if (freePlaces > 0) return "Not enough heroes meet the minimum requirements";
  const auto missing = std::ranges::find_if(characterIdsFromRules, [](int32_t id) { return id >= 1; });
  if (missing != characterIdsFromRules.end()) {
    // Names just the first hero that is missing. A kind without base data leaves the name blank.
    const Ref<CharacterBaseData> kind = DataLoader::GetCharactersBaseData().GetCharacterBaseById(*missing);
    return Format("Rank {0} {1} is needed to unlock", challenge.RequiredCharacterRank(),
                  kind ? kind->displayName : std::string());
  }
  return std::nullopt;
}

// Gives a party indexed by place, with null for an empty place. There is no suggestion when the
// challenge is locked, its requirements are not met, or a named hero is absent or fits no place.
std::optional<IPlayerAssignmentManager::SuggestedParty> PlayerAssignmentManager::TryAssignCharactersToChallenge(
    const ArenaChallenge& challenge, const ICompletedChallengesStateProvider& state,
    const std::vector<CharacterAssignment>& preferredAssignments, bool isInStageSelection) {
  const bool open = challenge.GetChallengeType() == ChallengeType::Seasonal ||
                    state.DidUnlockChallengeTier(challenge.Tier()) || isInStageSelection;
  if (!open) return std::nullopt;
  // Must come before the filter and the copy below, as both read the sorted list.
  SortAllCharactersByPower();
  std::vector<Ref<Character>> candidates;
  // Stage selection skips the level, rank and alive checks, so the whole roster is a candidate.
  // The named heroes and the rules for places still apply further down.
  if (isInStageSelection) {
    candidates = allCharactersSortedByPower;
  } else if (FilterByRequirements(challenge, candidates)) {
    return std::nullopt;
  }

  SuggestedParty party{};
  int32_t assigned = 0;
  const auto preferredCount = static_cast<int32_t>(preferredAssignments.size());
  // A challenge size below 1 means no limit of its own. With no size and no preferences the limit
  // is 5; with size 4 and 3 preferences it is 3.
  int32_t sizeLimit = challenge.PartySize() < 1 ? POSITIONS : challenge.PartySize();
  if (preferredCount >= 1)
    sizeLimit = challenge.PartySize() < 1 ? preferredCount : std::min(challenge.PartySize(), preferredCount);
  const std::vector<int32_t> allowed = AllowedPositions(challenge);
  const auto isAllowed = [&](int32_t position) { return std::ranges::find(allowed, position) != allowed.end(); };

  // The heroes that the challenge names come first, each on the first place that takes it.
  for (const BattleRule& rule : challenge.HeroRules()) {
    if (rule.characterId <= 0) continue;
    const Ref<Character> hero =
        TakeFromEnd(candidates, [&](const Character& c) { return c.BaseId() == rule.characterId; });
    // Without one of its named heroes the challenge cannot be entered, so the whole suggestion is
    // dropped.
    if (!hero) return std::nullopt;
    bool placed = false;
    // Takes the lowest allowed free place whose rules accept the hero. A hero placed here is not
    // moved again for a later one.
    for (int32_t position = 0; position < POSITIONS && !placed; ++position) {
      if (!isAllowed(position) || party.at(static_cast<size_t>(position))) continue;
      if (!SatisfiesPosition(challenge, position, *hero)) continue;
      party.at(static_cast<size_t>(position)) = hero;
      ++assigned;
      placed = true;
    }
    if (!placed) {
      ErrorReportWrapper::Breadcrumb("Invalid challenge rules", BreadcrumbType::Manual,
                                     {{"challenge", challenge.ToString()}});
      // The key contains the challenge id, so each broken challenge is reported separately.
      VortisanLogger::LogReportedErrorOnce(
          Format("Invalid challenge rules, no position satisfies a character that is mandatory for the "
                 "challenge. Challenge.id: {0}. See breadcrumbs",
                 challenge.ChallengeId()),
          Format("invalid.battle.rules.{0}", challenge.ChallengeId()));
      return std::nullopt;
    }
  }

  for (const CharacterAssignment& preferred : preferredAssignments) {
    // Checked before the place is used as an index, because `at` throws when out of range. A bad
    // preference is skipped and the rest still count.
    if (preferred.position < 0 || preferred.position >= POSITIONS) {
      VortisanLogger::LogReportedErrorOnce("Preferred party assignment position is out of bounds. " + ToJson(preferred),
                                           "assignment.out.of.bounds");
      continue;
    }
    // The place may hold a named hero or an earlier preference for the same position; whoever came
    // first keeps it.
    if (party.at(static_cast<size_t>(preferred.position))) {
      ErrorReportWrapper::Breadcrumb(
          "Suggested party position already filled", BreadcrumbType::Manual,
          {{"challenge", challenge.ToString()}, {"preferredPartyAssignments", ToJson(preferredAssignments)}});
      VortisanLogger::LogWarning("Preferred party assignments pointed to filled position. See breadcrumbs");
      continue;
    }
    if (!isAllowed(preferred.position)) {
      ErrorReportWrapper::Breadcrumb("Preferred assignment's position is not allowed", BreadcrumbType::Manual,
                                     {{"challenge", challenge.ToString()},
                                      {"allowedPositions", ToJson(allowed)},
                                      {"preferredPartyAssignments", ToJson(preferredAssignments)}});
      VortisanLogger::LogWarning(
          "Preferred party assignments pointed to a position that is not allowed. See breadcrumbs for details");
      continue;
    }
    // Matching by serial id picks the exact copy the player had, not another of the same kind. A
    // hero that was filtered out or already placed is not found, and the place is left to the fill
    // below.
    const Ref<Character> hero =
        TakeFromEnd(candidates, [&](const Character& c) { return c.SerialId() == preferred.serialId; });
    if (hero && SatisfiesPosition(challenge, preferred.position, *hero)) {
      party.at(static_cast<size_t>(preferred.position)) = hero;
      ++assigned;
    }
  }

  // Fills free places in ascending order, trying the candidates from the front of the power order.
  // With places 0 to 2 allowed, place 1 taken and a limit of 3, it fills 0 and then 2. A place
  // that suits no candidate stays empty.
  for (int32_t position = 0; position < POSITIONS && assigned < sizeLimit; ++position) {
    if (!isAllowed(position) || party.at(static_cast<size_t>(position))) continue;
    for (Ref<Character>& candidate : candidates) {
      if (!candidate || !SatisfiesPosition(challenge, position, *candidate)) continue;
      party.at(static_cast<size_t>(position)) = std::exchange(candidate, Ref<Character>{});
      ++assigned;
      break;
    }
  }
  return party;
}

// Applies the filter to the sorted list as it stands, so SortAllCharactersByPower must have been
// called since the roster last changed. Unlike the suggestion, it does not try out places.
std::pair<bool, std::string> PlayerAssignmentManager::CanSatisfyChallengeRequirements(
    const ArenaChallenge& challenge, const ICompletedChallengesStateProvider& state) {
  const bool open =
      challenge.GetChallengeType() == ChallengeType::Seasonal || state.DidUnlockChallengeTier(challenge.Tier());
  if (!open) return {false, "Complete more challenges in previous tiers"};
  std::vector<Ref<Character>> qualifying;
  const std::optional<std::string> reason = FilterByRequirements(challenge, qualifying);
  return reason ? std::pair{false, *reason} : std::pair{true, std::string()};
}

}  // namespace velmora
