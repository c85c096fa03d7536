#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "game/party/character_assignment.h"

namespace velmora {

class ArenaChallenge;
class Character;
class ICompletedChallengesStateProvider;
struct OverworldLocation;
enum class CharacterWorldStatus : int32_t;

// Moves heroes' activities where they are also kept elsewhere (the training grounds party, the arena defence, a
// mine's defenders), and suggests parties for challenges.
class IPlayerAssignmentManager {
 public:
  // Indexed by battle position; an empty slot has no hero.
  using SuggestedParty = std::array<Ref<Character>, 5>;

  virtual ~IPlayerAssignmentManager() = default;

  // Only the arena defence gives a task, which nobody needs to wait for.
  virtual std::optional<Task<>> UpdateAssignmentByStatusAndLocation(CharacterWorldStatus status,
                                                                    const OverworldLocation& location) = 0;
  virtual std::optional<SuggestedParty> TryAssignCharactersToChallenge(
      const ArenaChallenge& challenge, const ICompletedChallengesStateProvider& state,
      const std::vector<CharacterAssignment>& preferredAssignments, bool isInStageSelection) = 0;
  // The reason is empty when the challenge can be tried.
  virtual std::pair<bool, std::string> CanSatisfyChallengeRequirements(
      const ArenaChallenge& challenge, const ICompletedChallengesStateProvider& state) = 0;
  virtual void SortAllCharactersByPower() = 0;
};

}  // namespace velmora
