/*
 * Fits a reward to the local player in place, either by writing a chest level into its packed var1
 * or by handing it to a selection strategy. Callers ask ShouldAdjust first and call Adjust on the
 * same reward when it answers true, because both Adjust methods rely on what was checked there.
 */
#include "game/rewards/mapping/reward_adjusters.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/player.h"
#include "game/rewards/generation/selection_strategy.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

bool ChestRewardAdjuster::ShouldAdjust(const UnAdjustedPlayerReward& unadjusted) const {
  return unadjusted.rewardType == RewardType::chest;
}

void ChestRewardAdjuster::Adjust(UnAdjustedPlayerReward& reward) {
  // Without a provider or a player the reward keeps its authored level.
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  if (!player) return;
  const ChestFaction faction = PlayerChestProvider::SplitChestRewardVar1Data(reward.var1).faction;
  const int32_t level = player->ChestLevelsManager()->ChestLevelAndTotalXp(faction).first;
  reward.var1 = PlayerChestProvider::ChangeChestLevelOnExistingVar1(reward.var1, level);
}

SelectionStrategyAdjuster::SelectionStrategyAdjuster() {
  for (const Ref<ISelectionStrategy>& strategy : InjectAll<ISelectionStrategy>().Get()) {
    // emplace refuses a key that is already present, which is how a second strategy of the same
    // type is noticed.
    if (!strategyTypeToStrategy.emplace(strategy->StrategyType(), strategy).second)
      throw std::logic_error(
          Format("Two selection strategies are of the type {0}", ToString(strategy->StrategyType())));
  }
}

bool SelectionStrategyAdjuster::ShouldAdjust(const UnAdjustedPlayerReward& unadjusted) const {
  const SelectionStrategy strategy =
      unadjusted.selectionStrategy ? unadjusted.selectionStrategy->strategy : SelectionStrategy::None;
  if (strategy == SelectionStrategy::None) return false;
  // A strategy without an entry is logged and refused, so the reward passes on unadjusted and at()
  // in Adjust does not meet a missing key.
  if (strategyTypeToStrategy.contains(strategy)) return true;
  VortisanLogger::LogError(Format("Unexpected, unhandled selection strategy: {0}", ToString(strategy)));
  return false;
}

void SelectionStrategyAdjuster::Adjust(UnAdjustedPlayerReward& reward) {
  strategyTypeToStrategy.at(reward.selectionStrategy->strategy)->Process(reward);
}

}  // namespace velmora
