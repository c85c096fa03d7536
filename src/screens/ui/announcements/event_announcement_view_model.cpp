/*
 * Turns a live event and the local player into what the event popup shows. Nothing is cached:
 * texts, time and rewards are worked out from the held event at each call. Title, description, id
 * and timer fall back to empty or zero without an event or its data, while the rewards type, the
 * rewards and the quest id need an event to be there. The guild's name and banner come from the
 * player, not from the event.
 */
#include "screens/ui/announcements/event_announcement_view_model.h"

#include <algorithm>

#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/side_quest.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

const GuildBannerData EventAnnouncementViewModel::DefaultGuildBannerData{};

EventAnnouncementViewModel::EventAnnouncementViewModel(Ref<LiveEvent> liveEvent, Ref<Player> player,
                                                       std::optional<SpriteForQuestId> spriteForQuestId,
                                                       std::function<int64_t()> nowMilliseconds)
    : liveEvent(std::move(liveEvent)),
      player(std::move(player)),
      topSpriteData(std::move(spriteForQuestId)),
      nowMilliseconds(std::move(nowMilliseconds)) {}

std::string EventAnnouncementViewModel::Id() const { return liveEvent && liveEvent->data ? liveEvent->data->id : ""; }

std::string EventAnnouncementViewModel::TitleText() const {
  return liveEvent && liveEvent->data ? liveEvent->data->shortTitle : "";
}

std::string EventAnnouncementViewModel::DescriptionText() const {
  // The ending is joined to whatever the event's data holds, so that text has to read on into it:
  // "Win battles" becomes "Win battles to get more points".
  return liveEvent && liveEvent->data ? liveEvent->data->longDescription + " to get more points" : "";
}

int64_t EventAnnouncementViewModel::TimerRefreshMethod() const {
  if (!liveEvent || !liveEvent->data || !liveEvent->IsLive()) return 0;
  // The difference is in milliseconds and the result in whole seconds, cut towards zero: 90,500
  // left gives 90. Once the end has passed, the negative difference becomes 0.
  return std::max<int64_t>(0, (liveEvent->data->endTime - nowMilliseconds()) / 1000);
}

// The guild test comes first, so an event that is both kinds counts as a guild event. After that
// the first reward alone decides: a hero gives Hero, and anything else, even no tiers, an empty
// list or a null first entry, gives Orbs.
EventAnnouncementRewardsType EventAnnouncementViewModel::RewardsType() const {
  if (liveEvent->IsGuildEvent()) return EventAnnouncementRewardsType::Guild;
  if (liveEvent->IsPersonalEvent()) return EventAnnouncementRewardsType::Milestones;
  const auto rewards = Rewards();
  if (rewards && !rewards->empty() && rewards->front() && rewards->front()->rewardType == RewardType::hero) {
    return EventAnnouncementRewardsType::Hero;
  }
  return EventAnnouncementRewardsType::Orbs;
}

std::optional<std::vector<Ref<PlayerReward>>> EventAnnouncementViewModel::Rewards() const {
  const auto tiers = liveEvent->RewardTiers();
  // Keeps an event without tiers apart from a first tier that pays nothing: the popup logs missing
  // rewards for the former and compares counts for the latter.
  if (tiers.empty()) return std::nullopt;
  return tiers.front().PlayerRewards();
}

int32_t EventAnnouncementViewModel::QuestId() const {
  return liveEvent->quests.empty() || !liveEvent->quests.front() ? 0 : liveEvent->quests.front()->QuestID();
}

GuildBannerData EventAnnouncementViewModel::GetGuildBannerData() const {
  // A missing player is treated like a player without a guild, and both get the default banner.
  const Ref<GuildItemData> guild = player ? player->Data().guildItemData : nullptr;
  return guild ? guild->banner : DefaultGuildBannerData;
}

std::string EventAnnouncementViewModel::GuildName() const {
  const Ref<GuildItemData> guild = player ? player->Data().guildItemData : nullptr;
  return guild ? guild->displayName : "";
}

}  // namespace velmora
