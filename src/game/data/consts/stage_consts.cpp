/*
 * Gives the cost of resetting quick completions and words the stage texts, including why an
 * episode is locked.
 */
#include "game/data/consts/stage_consts.h"

#include <algorithm>

#include "core/text/format.h"
#include "game/data/enums/unhandled_value.h"
#include "game/progress/story/episode_unlock_state.h"

namespace velmora::GameConsts {

namespace Stage {

// The number of resets so far picks the price. A negative count uses the first entry, and counts
// past the list keep paying the last one.
int32_t GetQuickCompletionResetBaseCostInDiamonds(int32_t resetCounts) {
  const auto& costs = QUICK_COMPLETION_RESET_COST_PER_RESETS_IN_DIAMONDS;
  return costs.at(std::clamp<int32_t>(resetCounts, 0, costs.size() - 1));
}

}  // namespace Stage

namespace StageString {

// Takes the completions already used and shows how many are left.
std::string QuickCompletionsTitle(int32_t currentCount) {
  return Format("Remaining: {0}/{1}", Stage::QUICK_COMPLETIONS_PER_DAY - currentCount,
                Stage::QUICK_COMPLETIONS_PER_DAY);
}

std::string CollectHeroOrbsDesc(std::string_view name) { return Format("Collect the {0} orbs", name); }

}  // namespace StageString

namespace SagaDifficulty {

// The enum needs its velmora:: prefix because the namespace of the same name hides it here.
std::string GetTextForLockedReason(EpisodeUnlockState unlockState, velmora::SagaDifficulty difficulty) {
  constexpr int32_t EPISODE_THAT_UNLOCKS_A_DIFFICULTY = 3;
  // Subtracting one relies on the difficulties having consecutive values in order of unlocking.
  const std::string previous = ToString(static_cast<velmora::SagaDifficulty>(static_cast<int32_t>(difficulty) - 1));
  switch (unlockState) {
    case EpisodeUnlockState::LockedEntireDifficulty:
      return Format("Complete episode {0} ({1}) to unlock", EPISODE_THAT_UNLOCKS_A_DIFFICULTY, previous);
    case EpisodeUnlockState::LockedPreviousDifficulty:
      return Format("Complete in {0}\n to unlock", previous);
    case EpisodeUnlockState::LockedProgression:
      return "Complete the previous episode to unlock";
    case EpisodeUnlockState::Unlocked:
      return {};
  }
  // Reached only by a value that matches none of the cases, since each case returns.
  ThrowUnhandledValue("unlockState", unlockState);
}

}  // namespace SagaDifficulty

}  // namespace velmora::GameConsts
