/*
 * Declares what a live event's announcement offers, as two separate interfaces on one class. The
 * queue and the records of seen announcements work with the general interface, and the event popup
 * and the coordinator reach the event's side of the same object by a dynamic_cast. The class holds
 * the event, the player and a clock function, and derives its answers from them on demand.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/events/info/sprite_for_quest_id.h"
#include "game/guilds/records/guild_banner_data.h"
#include "screens/ui/announcements/popup_announcement_view_model.h"

namespace velmora {

class LiveEvent;
class Player;
struct PlayerReward;

// The popup shows the part that belongs to one of these values and throws on any other, so a new
// entry needs its own branch in EventAnnouncementView::ShowRewards.
VELMORA_ENUM(EventAnnouncementRewardsType, Hero = 0, Orbs = 1, Guild = 2, Milestones = 3);

// Does not derive from IPopupAnnouncementViewModel, so a null result of the cast from there means
// that the announcement is not about an event.
class IEventAnnouncementViewModel {
 public:
  virtual ~IEventAnnouncementViewModel() = default;
  virtual EventAnnouncementRewardsType RewardsType() const = 0;
  virtual int32_t QuestId() const = 0;
  // The rewards of the first tier; none without one.
  virtual std::optional<std::vector<Ref<PlayerReward>>> Rewards() const = 0;
  virtual GuildBannerData GetGuildBannerData() const = 0;
  virtual std::string GuildName() const = 0;
  virtual const Ref<LiveEvent>& GetLiveEvent() const = 0;
  virtual const std::optional<SpriteForQuestId>& TopSpriteData() const = 0;
};

// A live event as its announcement shows it: what it is, how long it has left, and what it pays.
class EventAnnouncementViewModel : public IEventAnnouncementViewModel, public IPopupAnnouncementViewModel {
 public:
  using EventAnnouncementRewardsType = velmora::EventAnnouncementRewardsType;
  static const GuildBannerData DefaultGuildBannerData;

  EventAnnouncementViewModel(Ref<LiveEvent> liveEvent, Ref<Player> player,
                             std::optional<SpriteForQuestId> spriteForQuestId,
                             std::function<int64_t()> nowMilliseconds);

  std::string Id() const override;
  std::string TitleText() const override;
  std::string DescriptionText() const override;
  PopupAnnouncementType GetPopupAnnouncementType() const override { return PopupAnnouncementType::Event; }
  int64_t TimerRefreshMethod() const override;

  EventAnnouncementRewardsType RewardsType() const override;
  int32_t QuestId() const override;
  std::optional<std::vector<Ref<PlayerReward>>> Rewards() const override;
  GuildBannerData GetGuildBannerData() const override;
  std::string GuildName() const override;
  // Refers to the member itself, so a caller that outlives this object has to copy the Ref.
  const Ref<LiveEvent>& GetLiveEvent() const override { return liveEvent; }
  const std::optional<SpriteForQuestId>& TopSpriteData() const override { return topSpriteData; }

 private:
  Ref<LiveEvent> liveEvent;
  Ref<Player> player;
  std::optional<SpriteForQuestId> topSpriteData;
  // Called at each read of the timer while the event is live, and must give milliseconds, like the
  // event's end time. Whatever it captures has to stay valid for as long as the timer can ask.
  std::function<int64_t()> nowMilliseconds;
};

}  // namespace velmora
