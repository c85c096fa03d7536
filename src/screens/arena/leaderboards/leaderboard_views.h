#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/time/date_time.h"
#include "engine/view.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaLeague;
class ArenaManager;
class GeneralArenaLeaderboard;
class GuildBanner;
class ILeaderboardRanker;
class LeaderboardRecord;
class PvPAreaVisuals;
class RewardCell;
class TextTimerVisuals;
struct ArenaSceneMessage;

// A row of a board: the place (a medal for the first ones), the name and guild (or, for a guild, its banner), the
// score, and what the place wins.
class GeneralLeaderboardRecord : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadPlayerScore(const Ref<GeneralArenaLeaderboard>& leaderboard, const Ref<LeaderboardRecord>& record);
  void RefreshData();
  void LeaderboardRecordPressed();

  Event<const Ref<ILeaderboardRanker>&> onLeaderboardRecordPressed;

 protected:
  void OnEnabled() override;

 private:
  std::vector<SpriteRef> rankSprites;
  Weak<Text> rank, playerName, guildName, playerScore;
  Weak<Image> rankCrownImage, scoreIcon;
  Weak<GuildBanner> banner;
  Weak<SceneObject> rewardCellContainer;
  std::vector<Weak<RewardCell>> rewardCells;
  Ref<LeaderboardRecord> displayedRecord;
  Ref<GeneralArenaLeaderboard> displayedLeaderboard;
  // The record, heard while the row shows until it shows another.
  Subscriptions heardOfRecord{*this, Subscriptions::Until::Disabled};
};

// A board's rows by place, the best hundred, and the local player's own row below them. A row opens its player's
// profile, or its guild's.
class GeneralLeaderboardManager : public ModalPopup, public IBoardRowsView {
 public:
  std::string AnalyticsName() const override { return "GeneralLeaderboardManager"; }
  static constexpr int32_t MAX_RECORDS_TO_SHOW = 100;

  void Bind(Binder& b) override;
  void LoadWithLeaderboard(const Ref<GeneralArenaLeaderboard>& board) override;
  void ReloadScreenData() override;
  void Update() override;

 protected:
  void OnCreated() override;

 private:
  void OnLeaderboardRecordPressed(const Ref<ILeaderboardRanker>& ranker);

  Weak<Text> title;
  TemplateRef leaderboardRecordPrefab;
  Weak<SceneObject> leaderboardList;
  Weak<GeneralLeaderboardRecord> localPlayerRecord;
  // The "You" over the player's own row, which goes with the row.
  Weak<SceneObject> localPlayerCaption;
  std::vector<Weak<GeneralLeaderboardRecord>> allRecords;
  Ref<GeneralArenaLeaderboard> leaderboard;
  DateTime lastRefresh;
  int32_t frames = 0;
};

// The arena scene's bubble of the player's place in the league of its map, which opens the league's board. While a
// quest of the league's round waits to be claimed, it says so instead.
class OnlineLeaderboardBubble : public Component {
 public:
  void Bind(Binder& b) override;
  void RefreshData();
  void BubblePressed();
  void Update() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Weak<Text> rankingText;
  Weak<Image> leagueImage, backImage;
  SpriteRef uncompletedSprite, completedSprite;
  Weak<SceneObject> notificationVisuals;
  Weak<TextTimerVisuals> timer;
  Weak<PvPAreaVisuals> pvpArea;
  Ref<ArenaLeague> league;
  Ref<LeaderboardRecord> playerRecord;
  Inject<ArenaSceneMessage> intraSceneMessage;
  Inject<ArenaManager> arena;
  int32_t frames = 0;
};

}  // namespace velmora
