#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/arena/leagues/general_arena_leaderboard.h"

namespace velmora {

class IFirebaseManager;
class ILocalArenaPlayerProvider;
class SideQuest;
struct ChatChannel;
struct LiveEventData;
struct LiveEventProgress;
enum class QuestStatus : int32_t;

// A published event in play: its leaderboard, and one side quest for each personal reward tier.
class LiveEvent : public GeneralArenaLeaderboard {
 public:
  LiveEvent(Ref<LiveEventData> data, Ref<LiveEventProgress> progress);
  // For looking back at an event: it has no progress, quests or chat.
  explicit LiveEvent(Ref<LiveEventData> data);

  bool IsLive() const;
  // Announced, but not yet started.
  bool IsPromotion() const;
  bool IsGuildEvent() const;
  bool IsPersonalEvent() const;
  // In whole hours.
  int32_t TotalEventRuntime() const;

  std::string LeaderboardName() const override;
  std::string DisplayName() const override;
  std::string GroupId() const override;
  std::string ScoreIcon() const override;
  Task<Ref<ILeaderboardRanker>> GetRanker(std::string id) override;
  // In a guild event, the row of the player's guild.
  Ref<LeaderboardRecord> LocalPlayerRecord() override;
  void ListenToLeaderboardUpdates();
  void StopListeningToLeaderboardUpdates();
  // In a guild event, the guild's total is the player's score.
  void GuildScoreUpdate(const std::string& groupId, const ArenaScoreData& scoreData);

  // The heroes whose orbs the event can pay in.
  std::vector<int32_t> HeroOptions() const;
  // The first option until the player has chosen; 0 for an event without heroes.
  int32_t ChosenHeroReward() const;
  // For a choice that the backend has accepted.
  void ChooseHeroReward(int32_t heroId);
  // These three carry the orbs of the chosen hero.
  std::vector<ArenaReward> PersonalRewards() const;
  std::vector<RewardTier> RewardTiers() const override;

  int32_t UnclaimedRewardsCount() const;
  int32_t ClaimedRewardsCount() const;
  int32_t AllRewardsCount() const;

  void FlagSeenNewEvent();
  void FlagSeenAnnouncement();

  Ref<LiveEventData> data;
  Ref<LiveEventProgress> progress;  // The saved record itself.
  std::vector<Ref<SideQuest>> quests;
  Ref<ChatChannel> chatChannel;

  Event<> onEventProgressChanged;

 private:
  std::vector<ArenaReward> WithChosenHero(std::vector<ArenaReward> rewards) const;
  void BuildQuests();
  int32_t CountQuests(QuestStatus status) const;

  Inject<IFirebaseManager> backend;
  Inject<ILocalArenaPlayerProvider> localArenaPlayer;
};

}  // namespace velmora
