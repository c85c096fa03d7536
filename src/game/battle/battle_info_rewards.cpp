/*
 * Works out what a battle pays and how it is shared. AddInBattleRewards draws the rewards to
 * sprinkle and keeps the stage's gold scale, which GoldForKills later multiplies in.
 * RewardsPerBattle joins the pay for the fallen, the collected rewards and flagged bonus entries
 * into one list and keeps it, so losses, collected rewards and scale must be final before its
 * first call. CalculateXpAndGoldPerSurvivingCharacter then takes the bonuses out of such a list.
 * In a replay battle gold and survivors are counted from the other side.
 */
#include "game/battle/battle_info.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/random_picks.h"
#include "game/data/consts/battle_consts.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/rewards/stages/stage_rewards.h"

namespace velmora {

namespace {

namespace Consts = GameConsts::Battle::InBattleRewards;

// Adds nothing without an effect. The entry stays apart from the plain one of its type, marked so
// that TakeBonus can find it.
void AddBonus(BattleInfo::Rewards& rewards, RewardType type, int32_t amount,
              const std::optional<StatModifier>& effect) {
  if (!effect) return;
  rewards.push_back(
      MakeRef<PlayerReward>(type, RoundToInt(effect->GetModifiedValue(static_cast<float>(amount), true))));
  rewards.back()->isBonus = true;
}

// Returns the amount of the first flagged entry and clears its flag. The list is const but its
// records are shared, so the caller's rewards change and a second call no longer finds that entry.
int32_t TakeBonus(const BattleInfo::Rewards& rewards, RewardType type) {
  const auto bonus =
      Find(rewards, [&](const Ref<PlayerReward>& reward) { return reward->rewardType == type && reward->isBonus; });
  if (!bonus) return 0;
  bonus->isBonus = false;
  return bonus->amount;
}

}  // namespace

const BattleInfo::Rewards& BattleInfo::RewardsPerBattle() {
  if (calculatedRewards) return *calculatedRewards;
  const Player& rewarded = battleType == BattleType::ReplayBattle ? *enemyPlayer : *localPlayer;
  // Rolled once and reused below, because GoldForKills adds a random delta and a second call could
  // differ from the amount the bonus builds on.
  const int32_t gold = GoldForKills();
  const int32_t experience = ExperienceForKills();
  Rewards rewards = {MakeRef<PlayerReward>(RewardType::gold, gold), MakeRef<PlayerReward>(RewardType::xp, experience)};
  AddRange(rewards, collectedRewards);
  AddBonus(rewards, RewardType::gold, gold,
           rewarded.GetBestActiveOverworldEffect(StatModifierTypes::BattleGoldCollect));
  AddBonus(rewards, RewardType::xp, experience,
           Player::GetBaseActiveOverworldEffect(rewarded.Party(), StatModifierTypes::BattleXPCollect));
  return calculatedRewards.emplace(std::move(rewards));
}

int32_t BattleInfo::ExperienceForKills() const {
  using enum BattleType;
  if (IsContainedIn(battleType, Arena, Challenge, SummaryBattle, ReplayBattle) ||
      EnemyOverworldLocation().IsInOnlineMap())
    return 0;
  // Needs no swap of sides for a replay, which has already returned 0.
  return Sum(enemyPlayerLosses, [](const Ref<Character>& hero) { return ProgressionSystem::ExperienceForKill(*hero); });
}

int32_t BattleInfo::GoldForKills() const {
  const Heroes& fallen = battleType == BattleType::ReplayBattle ? localPlayerLosses : enemyPlayerLosses;
  // Rounds up before the random part is added: with a scale of 1.5 and three fallen, the base is
  // 4.5 times the constant, rounded up.
  const int32_t base =
      CeilToInt(victoryGoldScale * Consts::BASE_GOLD_PER_ENEMY_IN_BATTLE * static_cast<float>(fallen.size()));
  return base + RewardBundle::GetRandomDelta(RewardType::gold, base);
}

BattleInfo::SurvivorShares BattleInfo::CalculateXpAndGoldPerSurvivingCharacter(const Rewards& battleRewards) const {
  SurvivorShares shares;
  if (const auto experience =
          Find(battleRewards, [](const Ref<PlayerReward>& reward) { return reward->rewardType == RewardType::xp; })) {
    // In a list from RewardsPerBattle the plain xp entry comes first, so Find meets it before
    // collected xp or the bonus.
    const int32_t total = experience->amount + TakeBonus(battleRewards, RewardType::xp);
    shares.xpPerCharacter =
        Player::CalculateExperiencePerChar(total, localPlayerStartingArmy, SurvivingPartySerialIds());
  }
  shares.bonusGold = TakeBonus(battleRewards, RewardType::gold);
  return shares;
}

void BattleInfo::AddInBattleRewards(IRewardDataContainer& rewardDataContainer, const RewardBundle* rewardBundle,
                                    const std::vector<RewardScale>& rewardScales,
                                    std::optional<int32_t> currentHeroOrbId) {
  if (!rewardBundle) {
    VortisanLogger::LogWarning("In battle rewards - could not find reward bundle. Not adding in battle rewards.");
    return;
  }
  // Parentheses copy the table's range; braces would make a vector of two iterators.
  const std::vector odds(Consts::NUM_OF_REWARDS_IN_BATTLE.begin(), Consts::NUM_OF_REWARDS_IN_BATTLE.end());
  for (int32_t count = RandomElementForWeights(odds).first; count > 0; --count) {
    const Ref<PlayerReward> reward =
        rewardBundle->GenerateReward(rewardScales, rewardDataContainer, {}, currentHeroOrbId.value_or(0));
    if (IsContainedIn(reward->rewardType, RewardType::gold, RewardType::xp)) {
      // The cast keeps the fraction for rounding up: a divisor of 2 would turn 7 into 4, not 3.
      reward->amount = CeilToInt(static_cast<double>(reward->amount) / Consts::BASE_REWARDS_VALUE_DIV);
    }
    rewardsToSprinkle.push_back(reward);
  }
}

void BattleInfo::AddInBattleRewards(IRewardDataContainer& rewardDataContainer, StageRewards& stageRewards) {
  const Ref<RewardBundle> bundle = stageRewards.stageRewardBundles.GetInBattleRewardBundle(rewardDataContainer);
  AddInBattleRewards(rewardDataContainer, bundle.Get(), stageRewards.rewardScales, stageRewards.StageHeroOrbId());
  // Starts from 1 so that a scale from an earlier call does not linger. Of several gold scales the
  // last one holds.
  victoryGoldScale = 1;
  for (const RewardScale& scale : stageRewards.rewardScales) {
    if (scale.rewardType == RewardType::gold) victoryGoldScale = scale.scale;
  }
}

BattleInfo::Heroes BattleInfo::SurvivingPartyMembers() const {
  const bool isReplay = battleType == BattleType::ReplayBattle;
  const Heroes& losses = isReplay ? enemyPlayerLosses : localPlayerLosses;
  return Where(isReplay ? enemyPlayerStartingArmy : localPlayerStartingArmy,
               [&](const Ref<Character>& hero) { return !Contains(losses, hero); });
}

std::vector<int32_t> BattleInfo::SurvivingPartySerialIds() const {
  return Select(SurvivingPartyMembers(), &Character::SerialId);
}

}  // namespace velmora
