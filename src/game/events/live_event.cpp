/*
 * Joins a live event's record and the player's progress into a leaderboard with quests, one for
 * each personal reward that has a goal. The hero the player chose decides whose orbs the rewards
 * pay, so a new choice rebuilds the quests. Guild scores from the backend go to the side quest
 * manager, and quest updates are passed on through onEventProgressChanged. An event made from a
 * record alone has no progress or quests, and methods that touch progress need the other
 * constructor.
 */
#include "game/events/live_event.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/hero_orb_rewards.h"
#include "game/backend/i_firebase_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live_events_config_data.h"
#include "game/events/live_events_score_utils.h"
#include "game/guilds/guilds_manager.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/chat/chat_channel.h"

namespace velmora {

LiveEvent::LiveEvent(Ref<LiveEventData> data) : data(std::move(data)) {}

LiveEvent::LiveEvent(Ref<LiveEventData> data, Ref<LiveEventProgress> progress)
    : data(std::move(data)), progress(std::move(progress)) {
  BuildQuests();
  // The parameter of the same name has been moved from, hence this->data.
  chatChannel = MakeRef<ChatChannel>(ChatChannelType::Event, LeaderboardName(), GroupId(), this->data->id);
  if (IsGuildEvent()) {
    const Ref<ArenaPlayer> local = localArenaPlayer->LocalArenaPlayer();
    // Called for its side effect: it adds the guild's record to the leaderboard if none is there.
    // The check for a guild comes first because the call reads the guild's data.
    if (local && local->HasGuild()) LocalPlayerRecord();
  }
}

bool LiveEvent::IsLive() const { return data->IsLive(*time); }

// The span between the promotion time and the start, when the event is announced but does not
// score yet.
bool LiveEvent::IsPromotion() const { return data->IsUpcoming(*time) && IsInPast(data->promotionTime, *time); }

bool LiveEvent::IsGuildEvent() const { return data->type == SideQuestType::GuildLiveEvent; }

bool LiveEvent::IsPersonalEvent() const { return data->type == SideQuestType::PersonalLiveEvent; }

int32_t LiveEvent::TotalEventRuntime() const {
  // The cast drops part hours: a span of 5,400,000 ms is 1.5 hours and gives 1.
  return static_cast<int32_t>(
      TimeSpan::FromMilliseconds(static_cast<double>(data->endTime - data->startTime)).TotalHours());
}

std::string LiveEvent::LeaderboardName() const { return LiveEventsScoreUtils::EVENT_LEAGUES_NAME; }

std::string LiveEvent::DisplayName() const { return data->name; }

std::string LiveEvent::GroupId() const { return data->groupId; }

std::string LiveEvent::ScoreIcon() const {
  const std::vector<std::string>& tokens = ProjectServicesLocator::Locate<LiveEventsConfigData>().tokenSprites;
  // A token id outside the configured sprites gives an empty name instead of reading past the
  // list.
  return HasIndex(tokens, data->tokenId) ? tokens[data->tokenId] : "";
}

Task<Ref<ILeaderboardRanker>> LiveEvent::GetRanker(std::string id) {
  ArenaManager& arena = ArenaManager::Instance();
  // In a guild event the id names a guild, which has to be fetched; otherwise it names a player.
  if (IsGuildEvent()) co_return co_await arena.GetGuildsManager().GetGuildBaseData(id);
  co_return arena.GetPlayer(id);
}

Ref<LeaderboardRecord> LiveEvent::LocalPlayerRecord() {
  // Guild events rank guilds, so the local record there is that of the player's guild. The player
  // must be in one.
  if (!IsGuildEvent()) return GeneralArenaLeaderboard::LocalPlayerRecord();
  const Ref<ArenaPlayer> local = localArenaPlayer->LocalArenaPlayer();
  return FindOrAddRecord(local->GuildId(), local->guildItemData);
}

void LiveEvent::ListenToLeaderboardUpdates() {
  backend->OnPlayerScoreUpdated.Add(this, &LiveEvent::LeaderboardUpdated);
  if (IsGuildEvent()) backend->OnGuildEventScoreUpdated.Add(this, &LiveEvent::GuildScoreUpdate);
}

void LiveEvent::StopListeningToLeaderboardUpdates() {
  // Removes both handlers whatever the event's type, so it need not mirror the condition used when
  // listening.
  backend->OnPlayerScoreUpdated.RemoveAll(this);
  backend->OnGuildEventScoreUpdated.RemoveAll(this);
}

void LiveEvent::GuildScoreUpdate(const std::string& groupId, const ArenaScoreData& scoreData) {
  // The signal covers other groups too, and their scores must not count here.
  if (groupId != GroupId()) return;
  // Scores arrive in 64 bits but quests take 32. Clamping turns 3,000,000,000 into 2,147,483,647,
  // where a bare cast would wrap to a negative number.
  const auto score = static_cast<int32_t>(std::clamp<int64_t>(scoreData.score, INT32_MIN, INT32_MAX));
  FindLocalPlayer()->SideQuestManager().UpdateEventScore(data->questID, score);
  onEventProgressChanged();
}

std::vector<int32_t> LiveEvent::HeroOptions() const {
  if (!data->heroOptions.empty()) return data->heroOptions;
  for (const RewardTier& tier : data->rewardTiers) {
    // Without explicit options, the first tier that pays a hero's orbs supplies the single option.
    if (const std::optional<int32_t> hero = FirstOrbHero(tier)) return {*hero};
  }
  return {};
}

int32_t LiveEvent::ChosenHeroReward() const {
  // Without a choice, the first option stands in, and 0 means that the event has no hero to offer.
  if (data->heroId > 0) return data->heroId;
  const std::vector<int32_t> options = HeroOptions();
  return options.empty() ? 0 : options.front();
}

void LiveEvent::ChooseHeroReward(int32_t heroId) {
  // Written to the shared record, so the choice is kept wherever that record is held, the save
  // included.
  data->heroId = heroId;
  // The quests carry copies of the rewards, which would go on paying the former hero's orbs.
  if (progress) BuildQuests();
}

std::vector<ArenaReward> LiveEvent::WithChosenHero(std::vector<ArenaReward> rewards) const {
  // An event with a single hero sends that hero's orbs ready-made.
  if (HeroOptions().size() != 1 && ChosenHeroReward() > 0) PayOrbsOfHero(rewards, ChosenHeroReward());
  return rewards;
}

std::vector<ArenaReward> LiveEvent::PersonalRewards() const { return WithChosenHero(data->personalRewards); }

std::vector<RewardTier> LiveEvent::RewardTiers() const {
  return Select(data->rewardTiers,
                [&](const RewardTier& tier) { return RewardTier{tier.ranks, WithChosenHero(tier.rewards)}; });
}

void LiveEvent::BuildQuests() {
  const std::vector<ArenaReward> rewards = PersonalRewards();
  // A reward without a goal cannot be earned.
  const int32_t tierCount = std::min(Count(rewards), Count(data->variable1Levels));
  quests.clear();
  for (int32_t tier = 0; tier < tierCount; ++tier) {
    // Saved progress may hold fewer tiers than the event has now. Tiers are visited in order from
    // 0, so the appended entry lands exactly at this index.
    if (!HasIndex(progress->progresses, tier)) {
      progress->progresses.push_back(MakeRef<SideQuestProgress>(data->questID, QuestStatus::InProgress, tier));
    }
    // Each quest gets its own copy of the record, since the name set below differs by tier and
    // must not alter the event's own.
    const auto quest = MakeRef<SideQuest>(data->GetMutableCopy(), progress->progresses[tier],
                                          rewards[tier].GetPlayerReward()->GetCopy());
    // Tiers count from 0 inside and from 1 for display, so tier 0 becomes "Reward Tier 1".
    quest->Data()->name = Format("Reward Tier {0}", tier + 1);
    quest->onProgressUpdated.Add(this, [this] { onEventProgressChanged(); });
    quests.push_back(quest);
  }
}

int32_t LiveEvent::CountQuests(QuestStatus status) const {
  return Count(quests, [&](const auto& quest) { return quest->Status() == status; });
}

// Completed means that the goal is reached but the reward not yet taken; claiming moves the quest
// on to Claimed.
int32_t LiveEvent::UnclaimedRewardsCount() const { return CountQuests(QuestStatus::Completed); }

int32_t LiveEvent::ClaimedRewardsCount() const { return CountQuests(QuestStatus::Claimed); }

// Quests that have not started are left out of the total.
int32_t LiveEvent::AllRewardsCount() const { return Count(quests) - CountQuests(QuestStatus::NotStarted); }

void LiveEvent::FlagSeenNewEvent() { progress->isNew = false; }

void LiveEvent::FlagSeenAnnouncement() { progress->hasSeenAnnouncement = true; }

}  // namespace velmora
