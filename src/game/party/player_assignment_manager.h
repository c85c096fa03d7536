/*
 * Declares the manager that forwards assignment changes and builds challenge parties from the
 * local player's heroes. It keeps two working lists between calls, so calls on one instance affect
 * each other: the challenge checks read the list that the last sort left behind.
 */
#pragma once

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/party/i_player_assignment_manager.h"

namespace velmora {

class IAnalyticsManager;
class IArenaManager;
class IGameFlow;
class IDedOvoBackendServices;
class IGameProgressManager;
class ILocalPlayerProvider;
class Player;

class PlayerAssignmentManager : public IPlayerAssignmentManager, public Tracked {
 public:
  std::optional<Task<>> UpdateAssignmentByStatusAndLocation(CharacterWorldStatus status,
                                                            const OverworldLocation& location) override;
  std::optional<SuggestedParty> TryAssignCharactersToChallenge(
      const ArenaChallenge& challenge, const ICompletedChallengesStateProvider& state,
      const std::vector<CharacterAssignment>& preferredAssignments, bool isInStageSelection) override;
  std::pair<bool, std::string> CanSatisfyChallengeRequirements(const ArenaChallenge& challenge,
                                                               const ICompletedChallengesStateProvider& state) override;
  // Public because CanSatisfyChallengeRequirements relies on its list and does not build it.
  void SortAllCharactersByPower() override;

 private:
  void UpdateTrainingGrounds(const Player& player);
  Task<> UpdateDedOvoDefense(Ref<Player> player);
  void UpdateMine(Player& player, const OverworldLocation& location);
  // Fills `result` with the qualifying heroes; gives the reason when they do not meet the requirements.
  std::optional<std::string> FilterByRequirements(const ArenaChallenge& challenge, std::vector<Ref<Character>>& result);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IDedOvoBackendServices> dedOvoBackendServices;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IGameFlow> gameFlow;
  Inject<IArenaManager> arena;
  // Scratch space of FilterByRequirements, refilled on each call; an id turns to 0 once a hero
  // meets it.
  std::vector<int32_t> characterIdsFromRules;
  // A snapshot of the roster: heroes gained or lost later show up after the next sort.
  std::vector<Ref<Character>> allCharactersSortedByPower;
};

}  // namespace velmora
