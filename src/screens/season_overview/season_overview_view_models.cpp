/*
 * Supplies the season overview with its data: title and time left, notification flags, the boosted
 * heroes with their owned marks, and the challenge reward ladder. Everything is read from the
 * season manager's current season and the local player, and a missing season or player gives empty
 * or unchanged results. Season and quest events are passed on as the models' own events, which the
 * views turn into redraws or a close. Subscriptions last from HandleOnEnable to HandleOnDisable,
 * so the two calls must be paired.
 */
#include "screens/season_overview/season_overview_view_models.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/timestamps.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/game_static_data_container.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/player_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/summons/summon_list_item_view_model.h"

namespace velmora {

// ---- The screen ----

std::string SeasonOverviewScreenViewModel::SeasonTitle() const {
  const Ref<Season> season = seasonManager->CurrentSeason();
  return season ? season->Title() : std::string();
}

int64_t SeasonOverviewScreenViewModel::SeasonRemainingTime() const {
  const Ref<Season> season = seasonManager->CurrentSeason();
  return season ? LocalSecondsUntilTimestamp(season->EndDate()) : 0;
}

Ref<Player> SeasonOverviewScreenViewModel::GetPlayer() const { return localPlayerProvider->LocalPlayer(); }

// Without a local player the answer is false, so no mark is shown.
bool SeasonOverviewScreenViewModel::ShouldShowSeasonNotification() const {
  const Ref<Player> player = GetPlayer();
  return player && player->SideQuestManager().HasCompletedSeasonalQuests();
}

bool SeasonOverviewScreenViewModel::ShouldShowDailyNotification() const {
  const Ref<Player> player = GetPlayer();
  return player && player->SideQuestManager().HasCompletedSeasonalDailyQuests();
}

void SeasonOverviewScreenViewModel::RefreshSeasonalQuests() {
  if (const Ref<Player> player = GetPlayer()) player->SideQuestManager().RefreshSeasonalQuestsProgress();
}

void SeasonOverviewScreenViewModel::SubscribeToEvents() {
  // Old subscriptions are dropped first, so a second call never makes one event fire Refreshed
  // twice.
  UnsubscribeFromEvents();
  seasonManager->onSeasonEnded.Add(this, &SeasonOverviewScreenViewModel::SeasonEnded);
  const Ref<Player> player = GetPlayer();
  // The season's end is heard even without a player; only the quest events need one.
  if (!player) return;
  subscribedPlayer = player;
  auto& quests = player->SideQuestManager();
  // This event passes the quest, which Refreshed does not take, so a lambda drops it. The lambda
  // is added under this object, which lets RemoveAll(this) find it later.
  quests.onSideQuestComplete.Add(this, [this](SideQuest&) { Refreshed(); });
  quests.onSideQuestClaimed.Add(this, &SeasonOverviewScreenViewModel::Refreshed);
  quests.onSideQuestListUpdated.Add(this, &SeasonOverviewScreenViewModel::Refreshed);
}

void SeasonOverviewScreenViewModel::UnsubscribeFromEvents() {
  seasonManager->onSeasonEnded.Remove(this, &SeasonOverviewScreenViewModel::SeasonEnded);
  // The quest handlers come off the player they were added to, which need not be the local player
  // by now. The reference is weak, so a player already gone is skipped.
  if (subscribedPlayer) {
    auto& quests = subscribedPlayer->SideQuestManager();
    quests.onSideQuestComplete.RemoveAll(this);
    quests.onSideQuestClaimed.RemoveAll(this);
    quests.onSideQuestListUpdated.RemoveAll(this);
  }
  subscribedPlayer = {};
}

// ---- The boosted heroes ----

const std::vector<BoostedHero>& SeasonalBoostedHeroesViewModel::BoostedHeroes() {
  // The heroes are made once and kept until SeasonUpdated clears the list, while the owned marks
  // are worked out again on each call. Without a local player the marks keep their last values,
  // false for a fresh list. The caller gets a reference to the member, whose contents the next
  // season update replaces.
  if (boostedHeroes.empty()) {
    if (const Ref<Season> season = seasonManager->CurrentSeason()) {
      // Room for five up front, not a limit: a longer list in the config still fits.
      boostedHeroes.reserve(5);
      for (const int32_t baseId : season->Config().boostedHeroes) {
        boostedHeroes.emplace_back(Character::CreateWithBaseInitials(baseId), false);
      }
    }
  }
  // Whether the player has a hero of the kind, not the fresh one that is listed.
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    // Owned ids are gathered into a set first, so each boosted hero costs one lookup. With owned
    // ids 3 and 7, boosted heroes 7 and 9 are marked true and false.
    ownedIds.clear();
    for (const Ref<Character>& hero : player->AllCharacters()) ownedIds.insert(hero->BaseId());
    for (auto& [hero, owned] : boostedHeroes) owned = ownedIds.contains(hero->BaseId());
  }
  return boostedHeroes;
}

std::string SeasonalBoostedHeroesViewModel::DescriptionText() const {
  const Ref<Season> season = seasonManager->CurrentSeason();
  if (!season) return {};
  // The percentage comes from the first effect of the season's boost status. If the status data or
  // the definition is missing, the text is empty.
  const Ref<CharacterBattleStatusData> definition =
      staticData->battleStatusesData ? staticData->battleStatusesData->Find(season->Config().boostBattleStatusId)
                                     : nullptr;
  if (!definition) return {};
  const CharacterBattleStatus boost(definition, 0);
  return GameConsts::Characters::GetSeasonalBoostDescription(ToGamePercentString(boost.FirstEffectPower()));
}

void SeasonalBoostedHeroesViewModel::HandleOnEnable(const Tracked& owner, RefreshHandler handler) {
  // Removing before adding keeps one subscription of each kind when the owner is enabled twice in
  // a row.
  seasonManager->onSeasonUpdated.Remove(this, &SeasonalBoostedHeroesViewModel::SeasonUpdated);
  seasonManager->onSeasonUpdated.Add(this, &SeasonalBoostedHeroesViewModel::SeasonUpdated);
  OnCharactersRefreshed.RemoveAll(&owner);
  OnCharactersRefreshed.Add(&owner, handler);
  // The owner gets the list at once, since the event fires only on a later season update.
  handler(BoostedHeroes());
}

void SeasonalBoostedHeroesViewModel::HandleOnDisable(const Tracked& owner) {
  seasonManager->onSeasonUpdated.Remove(this, &SeasonalBoostedHeroesViewModel::SeasonUpdated);
  OnCharactersRefreshed.RemoveAll(&owner);
}

void SeasonalBoostedHeroesViewModel::SeasonUpdated() {
  // BoostedHeroes fills only an empty list, so without this clear the heroes of the previous
  // config would stay.
  boostedHeroes.clear();
  OnCharactersRefreshed(BoostedHeroes());
}

void SeasonalBoostedHeroesViewModel::OnSummonButtonClickedHandler(const Ref<Character>& hero) {
  // The first summon, in the manager's order, that can give a hero with the same base id is
  // opened, and the return leaves both loops. The error below is reached only when no summon
  // offers the hero.
  for (const Ref<SummonInstanceData>& summon : summonManager->SummonsData()) {
    for (const Ref<RewardProbability>& possible : summonManager->GetAllRewardProbabilities(*summon)) {
      const Ref<PlayerReward>& reward = possible->playerReward;
      if (reward && reward->rewardType == RewardType::hero && reward->itemId == hero->BaseId()) {
        tavernUIController->ShowTavern(summon);
        return;
      }
    }
  }
  VortisanLogger::LogReportedError(
      Format("Unexpected - missing summon data for boosted character '{0}' - {1}", hero->CharClass(), hero->BaseId()));
}

// ---- The challenges' progress ----

void SeasonalChallengesSegmentedProgressBarViewModel::RefreshData() {
  const Ref<Season> season = seasonManager->CurrentSeason();
  // Without a season the bar keeps the figures of its last refresh.
  if (!season) return;
  const SeasonConfig& config = season->Config();
  const SeasonalChallengesData& progress = seasonManager->GetSeasonalChallengesData();
  collectedItemsCount = progress.completedSeasonalChallengesCount;
  totalItemsCount = config.totalAvailableChallengeProgress;
  // One flag for each reward, all reset before the saved indexes are applied. With four rewards
  // and saved indexes 0, 2 and 9, the flags become true, false, true, false, and 9 is skipped as
  // out of range.
  collectedFlags.assign(config.challengeProgressRewards.size(), false);
  for (const int32_t index : progress.collectedSeasonalProgressRewardIndexes) {
    if (index >= 0 && index < std::ssize(collectedFlags)) collectedFlags[index] = true;
  }
  ResolveRewardsInfo(config.challengeProgressRewards, collectedFlags);
}

void SeasonalChallengesSegmentedProgressBarViewModel::HandleRewardCollected(int32_t rewardIndex) {
  // A step is paid once: one already marked collected, or not yet reached, pays nothing.
  if (rewardIndex < 0 || rewardIndex >= std::ssize(rewardsInfo) ||
      rewardsInfo[rewardIndex].second != ProgressBarSegmentState::ReadyToCollect) {
    return;
  }
  // The season manager is told first, then the local flag is set to match, so the bar need not be
  // read again, and last the base class does its own part.
  seasonManager->HandleChallengeProgressRewardCollected(rewardIndex);
  if (rewardIndex < std::ssize(collectedFlags)) collectedFlags[rewardIndex] = true;
  SegmentedProgressBarViewModel::HandleRewardCollected(rewardIndex);
}

}  // namespace velmora
