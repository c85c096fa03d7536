#pragma once

#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "screens/arena/leaderboards/leaderboard_views.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

class ArenaLeague;
class ArenaRewardsView;
class ArenaRuleCell;
class BackgroundsManager;
class ILeaderboardsBackend;
class LeaderboardRecord;
class ISideQuestsList;
class TextTimerVisuals;
struct BattleRule;

// A league's background, the rules of its spots (or that it has none) and the time left of its round.
class ArenaSummaryPanel : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadWithArenaLeague(const Ref<ArenaLeague>& league);
  void LoadRules();

 protected:
  void OnCreated() override;

 private:
  Weak<BackgroundsManager> backgroundsManager;
  Weak<SceneObject> rulesFrame;
  Weak<Text> noRules;
  std::vector<Weak<ArenaRuleCell>> ruleCells;
  Weak<TextTimerVisuals> timer;
  Ref<ArenaLeague> league;
};

// The board of a league as a tab of the league's popup.
class ArenaTabbedLeaderboardManager : public GeneralLeaderboardManager {
 public:
  std::string AnalyticsName() const override { return "ArenaTabbedLeaderboardManager"; }
  bool IsPartOfScreensStack() const override { return false; }
};

VELMORA_ENUM(PvPAreaTabs, Personal = 0, Online = 1, Info = 2);

// A league's popup: the player's personal quests of its round, its board, and what its places win with its rules.
class PvPAreaVisuals : public TabbedModalPopup {
 public:
  std::string AnalyticsName() const override { return "PvPAreaVisuals"; }
  using Tabs = PvPAreaTabs;

  void Bind(Binder& b) override;
  void LoadWithWithArenaLeague(const Ref<ArenaLeague>& league, std::optional<Tabs> tabToShow);
  void OnScreenStart() override;
  void ReloadScreenData() override;

 private:
  Weak<Text> title;
  Weak<Image> icon;
  Weak<ArenaSummaryPanel> summaryPanel;
  Weak<ArenaRewardsView> arenaInfo;
  Weak<ISideQuestsList> personalQuestsVisuals;
  Weak<SceneObject> claimPersonalNotification;
  Weak<GeneralLeaderboardManager> leaderboardManager;
  Ref<ArenaLeague> league;
  // The player's claims and row in the league, heard until the area shows another league or is hidden.
  Subscriptions heardOfLeague{*this, Subscriptions::Until::Disabled};
  std::optional<Tabs> tabToShowOnStart;
  Inject<ILeaderboardsBackend> backend;
};

}  // namespace velmora
