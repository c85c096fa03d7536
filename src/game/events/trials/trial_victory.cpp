/*
 * Handles a won trial level in two separate steps: one records the win, the other draws the
 * rewards and reports them to the side quests. Both accept a null player and then skip only what
 * concerns the player.
 */
#include "game/events/trials/trial_victory.h"

#include "game/events/trials/ravezezo_definition_model.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/player_reward_lists.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora::TrialVictory {

void RecordWin(Player* player, IGameProgressManager& progress, const std::string& trialId, int32_t levelNumber,
               const std::vector<Ref<Character>>& enemies) {
  if (player) player->AddKnownCharacters(Character::ToCharacterData(enemies));
  progress.CompleteRavezezoLevel(trialId, levelNumber);
}

std::vector<Ref<PlayerReward>> PickRewards(const RavezezoLevelDefinitionModel& level, IRewardDataContainer& rewards) {
  PlayerRewards drawn;
  for (const RewardBundleWithDrawAmount& bundle : level.rewardBundleWithDrawAmounts) {
    for (const Ref<PlayerReward>& reward :
         rewards.GenerateRewards(bundle.amountToDraw, bundle.rewardBundleLabel, level.rewardScales))
      drawn.push_back(reward);
  }
  // Tomes change class before the merge, so that those made equal by the change can still be
  // merged.
  if (level.shouldAdjustTomesToMatchType) PlayerRewardExtensionMethods::AdjustTomeTypeToClass(drawn, level.tomeClass);
  drawn = GoldSystem::GetMergedRewards(drawn);
  return PlayerRewardExtensionMethods::FilterSmallerXpItems(drawn);
}

// Call it once for each win and keep the result: another call would draw different rewards and
// report the battle to the side quests again.
std::vector<Ref<PlayerReward>> RewardsOfWin(Player* player, const RavezezoLevelDefinitionModel& level,
                                            IRewardDataContainer& rewards) {
  std::vector<Ref<PlayerReward>> won = PickRewards(level, rewards);
  // The quests are given the same list that is returned, so they count what the player is shown.
  if (player) player->SideQuestManager().PlayerWonRavezezoBattle(level.tomeClass, won);
  return won;
}

}  // namespace velmora::TrialVictory
