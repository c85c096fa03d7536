/*
 * Fills the popup of one league and the summary panel inside it. LoadWithWithArenaLeague hands the
 * league to the title, quests, rewards, summary and board, then listens for quest claims and score
 * changes, both of which lead to ReloadScreenData. OnScreenStart picks the first tab from what the
 * load stored, so a requested tab counts only if the load came first. Popup and summary each keep
 * their own reference to the league and accept null, which leaves the widgets as they were.
 */
#include "screens/arena/pvp_area/pvp_area.h"

#include "core/log/error_report_wrapper.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/backend/i_leaderboards_backend.h"
#include "game/battle/records/battle_data.h"
#include "game/data/consts/arena_consts.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_status.h"
#include "game/progress/quests/side_quest.h"
#include "game/session/i_local_player_provider.h"
#include "screens/arena/selection/arena_selection.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/quests/i_side_quests_list.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- The summary ----

void ArenaSummaryPanel::Bind(Binder& b) {
  b("backgroundsManager", backgroundsManager);
  b("rulesFrame", rulesFrame);
  b("noRules", noRules);
  b("ruleCells", ruleCells);
  b("timer", timer);
}

void ArenaSummaryPanel::OnCreated() {
  Component::OnCreated();
  // The handlers are added once at creation and receive the rule as an argument, so loading
  // another league into the same cells needs no new ones.
  for (const Weak<ArenaRuleCell>& cell : ruleCells) {
    cell->onStatusPressed.Add(this, [](const BattleRule& rule) { ArenaRuleDialogs::ShowStatusRule(rule); });
    cell->onClassPressed.Add(this, [](const BattleRule& rule) { ArenaRuleDialogs::ShowClassRule(rule); });
  }
}

void ArenaSummaryPanel::LoadWithArenaLeague(const Ref<ArenaLeague>& newLeague) {
  league = newLeague;
  if (!league) return;
  if (const Ref<BattleData> battle = league->BattleDataForLeague()) {
    backgroundsManager->ShowBackground(battle->scenery, PropTypes::Empty, true, 0, false);
  }
  const bool hasRules = league->HasRules();
  rulesFrame->SetActive(hasRules);
  noRules->Object().SetActive(!hasRules);
  if (!hasRules) noRules->SetText(GameConsts::Tournament::GetNoRulesTextForArenaType(league->GetArenaType()));
  if (hasRules) LoadRules();
  timer->SetZeroText("Inactive");
  // The lambda reads the league member at each call rather than a captured copy, so it follows a
  // later load. A missing or invalid league counts as 0, and a cycle that ended 5 seconds ago
  // gives max(0, -5) = 0 instead of a negative time.
  timer->SetRefreshMethod(
      [this]() -> int64_t {
        if (!league || !league->IsDataValid()) return 0;
        return std::max<int64_t>(0, league->SecondsToEndOfCycle());
      },
      true);
}

void ArenaSummaryPanel::LoadRules() {
  if (!league || !league->HasRules()) return;
  // Every cell is emptied before the new rules are handed out, so a league with fewer rules keeps
  // none from the league shown before.
  for (const Weak<ArenaRuleCell>& cell : ruleCells) {
    cell->Object().SetActive(true);
    cell->LoadRule(std::nullopt);
  }
  ArenaRuleDialogs::LoadRules(*league, ruleCells);
}

// ---- The league's popup ----

void PvPAreaVisuals::Bind(Binder& b) {
  TabbedModalPopup::Bind(b);
  b("leagueTitle", title);
  b("icon", icon);
  b("summaryPanel", summaryPanel);
  b("arenaInfo", arenaInfo);
  b("personalQuestsVisuals", personalQuestsVisuals);
  b("claimPersonalNotification", claimPersonalNotification);
  b("leaderboardManager", leaderboardManager);
}

void PvPAreaVisuals::LoadWithWithArenaLeague(const Ref<ArenaLeague>& newLeague, std::optional<Tabs> tabToShow) {
  // Ends the former league's subscriptions before the null check, so even loading null stops its
  // score changes from reloading this popup.
  heardOfLeague.End();
  tabToShowOnStart = tabToShow;
  league = newLeague;
  if (!league) return;
  title->SetText(league->DisplayName());
  icon->SetSprite(league->Icons().whiteSprite);
  personalQuestsVisuals->SetSubSidequestType(league->data && league->data->cycle ? league->data->cycle->id : "");
  arenaInfo->LoadWithArenaLeague(league);
  summaryPanel->LoadWithArenaLeague(league);
  if (backend) backend->LoadLeagueLeaderboard(*league).StopWith(*this);
  if (const Ref<Player> player = FindLocalPlayer()) {
    heardOfLeague.Add(player->SideQuestManager().onSideQuestClaimed, [this] { ReloadScreenData(); });
  }
  heardOfLeague.Add(league->LocalPlayerRecord()->onScoreUpdated, [this] { ReloadScreenData(); });
  leaderboardManager->LoadWithLeaderboard(league);
}

void PvPAreaVisuals::OnScreenStart() {
  // The enum values double as tab indices: Personal is 0, Online 1 and Info 2, so reordering the
  // tabs means changing the enum too.
  if (tabToShowOnStart) return SelectTabIndex(static_cast<int32_t>(*tabToShowOnStart));
  // Only a quest still in progress opens the personal tab. If all quests are completed, or there
  // is no league, the board opens instead.
  const bool isQuestGoing = league && std::ranges::any_of(league->personalQuests, [](const Ref<SideQuest>& quest) {
                              return quest->Status() == QuestStatus::InProgress;
                            });
  SelectTabIndex(static_cast<int32_t>(isQuestGoing ? Tabs::Personal : Tabs::Online));
}

void PvPAreaVisuals::ReloadScreenData() {
  ErrorReportWrapper::Breadcrumb("[PvPAreaVisuals] ReloadScreenData");
  if (!league) {
    ErrorReportWrapper::Breadcrumb(Format("[PvPAreaVisuals] this == null {0} or this.league == null {1}", false, true));
    return;
  }
  if (backend) backend->LoadLeagueLeaderboard(*league).StopWith(*this);
  const Ref<Player> player = FindLocalPlayer();
  if (player) player->SideQuestManager().RefreshLeagueScore(*league, 0);
  // Read after the score refresh, so any status that call changes is already counted. Only
  // completed quests light the mark, and a claim comes back here through onSideQuestClaimed to
  // work it out again.
  claimPersonalNotification->SetActive(std::ranges::any_of(
      league->personalQuests, [](const Ref<SideQuest>& quest) { return quest->Status() == QuestStatus::Completed; }));
}

}  // namespace velmora
