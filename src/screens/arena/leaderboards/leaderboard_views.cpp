/*
 * Draws the arena's leaderboards and the map bubble that leads to the PvP area.
 * GeneralLeaderboardManager polls its board, sorts the scores by rank and gives each shown record
 * to a reusable row, plus one separate row for the local player. A row follows its own record's
 * updates, and a press on it comes back to the manager, which opens a guild or a player profile by
 * the ranker's type. OnlineLeaderboardBubble works apart from them: it follows the current league
 * while enabled and shows either the player's rank or a reward to claim.
 */
#include "screens/arena/leaderboards/leaderboard_views.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/di/container.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/number_text.h"
#include "engine/scene/scene.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/general_arena_leaderboard.h"
#include "game/arena/leagues/i_leaderboard_ranker.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_status.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/arena/pvp_area/pvp_area.h"
#include "screens/arena/scene/arena_scene.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- A row ----

void GeneralLeaderboardRecord::Bind(Binder& b) {
  b("rankSprites", rankSprites);
  b("rank", rank);
  b("rankCrownImage", rankCrownImage);
  b("playerName", playerName);
  b("guildName", guildName);
  b("playerScore", playerScore);
  b("scoreIcon", scoreIcon);
  b("banner", banner);
  b("rewardCellContainer", rewardCellContainer);
  b("rewardCells", rewardCells);
  b("LeaderboardRecordPressed", &GeneralLeaderboardRecord::LeaderboardRecordPressed);
}

void GeneralLeaderboardRecord::LoadPlayerScore(const Ref<GeneralArenaLeaderboard>& board,
                                               const Ref<LeaderboardRecord>& record) {
  // Rows are reused for other records, so the old subscription ends first; otherwise changes of
  // the former record would keep redrawing this row.
  heardOfRecord.End();
  if (!board || !record) {
    VortisanLogger::LogError("Trying to load a null leaderboard - aborting");
    return;
  }
  displayedLeaderboard = board;
  displayedRecord = record;
  const std::string icon = board->ScoreIcon();
  // The icon object is switched both ways, because a reused row may have been left hidden by a
  // board without an icon.
  scoreIcon->Object().SetActive(!icon.empty());
  if (!icon.empty()) scoreIcon->SetSprite(icon);
  heardOfRecord.Add(record->onScoreUpdated, [this] { RefreshData(); });
  RefreshData();
}

void GeneralLeaderboardRecord::OnEnabled() {
  Component::OnEnabled();
  if (displayedRecord) {
    // LoadPlayerScore may already have subscribed this row. Ending first keeps it at one
    // subscription, so a score change redraws it once.
    heardOfRecord.End();
    heardOfRecord.Add(displayedRecord->onScoreUpdated, [this] { RefreshData(); });
    // A row does not hear its record while hidden: shown again, it catches up with what changed meanwhile.
    RefreshData();
  }
}

void GeneralLeaderboardRecord::RefreshData() {
  if (!displayedRecord || !displayedLeaderboard) return;
  const ArenaScoreData& score = displayedRecord->ScoreData();
  // Rank 0 means there is no place to show: the whole row disappears and the rest of its contents
  // are left as they were.
  Object().SetActive(score.rank != 0);
  if (score.rank == 0) return;
  // Ranks count from 1 and sprites from 0. With 3 sprites, rank 3 uses sprite 2 and gets a crown,
  // while rank 4 gives 3, which is not below 3, and is written as "4". UNRANKED is ruled out
  // first, so it cannot serve as an index.
  const bool hasCrown = score.rank != ArenaScoreData::UNRANKED && score.rank - 1 < std::ssize(rankSprites);
  rankCrownImage->Object().SetActive(hasCrown);
  rank->Object().SetActive(!hasCrown);
  if (hasCrown) {
    rankCrownImage->SetSprite(rankSprites[static_cast<size_t>(score.rank - 1)]);
  } else {
    rank->SetText(score.rank == ArenaScoreData::UNRANKED ? "---" : std::to_string(score.rank));
  }
  playerScore->SetText(ToGameString(score.score, GameStringShortenFormatCondition::From100K));
  if (const Ref<ILeaderboardRanker>& ranker = displayedRecord->Ranker()) {
    playerName->SetText(ranker->DisplayName());
    const std::string guild = ranker->SubDisplayName();
    guildName->Object().SetActive(!guild.empty());
    // A guild called Wolves is shown as "[Wolves]"; without a guild the text is hidden rather than
    // left as empty brackets.
    if (!guild.empty()) guildName->SetText("[" + guild + "]");
    const GuildBannerData* bannerData = ranker->BannerData();
    banner->SetActive(bannerData != nullptr);
    if (bannerData) banner->DisplayBanner(*bannerData);
  } else {
    // With no ranker, guild and banner must be hidden too, or a reused row would keep those of its
    // former player.
    playerName->SetText("Not found");
    guildName->Object().SetActive(false);
    banner->SetActive(false);
  }
  // A negative index stands for no reward tier: the reward list stays empty and the container is
  // hidden with its cells.
  const EarnedRewardTier tier = displayedLeaderboard->RewardTierForScoreNoDataValidation(score);
  const std::vector<Ref<PlayerReward>> rewards =
      tier.index >= 0 ? tier.tier.PlayerRewards() : std::vector<Ref<PlayerReward>>();
  rewardCellContainer->SetActive(tier.index >= 0);
  const Ref<Player> player = FindLocalPlayer();
  for (size_t i = 0; i < rewardCells.size(); ++i) {
    // The size check comes first and protects the lookup. With 3 cells and rewards of 50 and 0,
    // the first cell is shown and the other two are hidden; a reward of 0 keeps its position, so
    // later ones do not move up.
    const bool shown = i < rewards.size() && rewards[i]->amount > 0;
    rewardCells[i]->Object().SetActive(shown);
    if (shown) rewardCells[i]->LoadReward(player, rewards[i], false);
  }
}

void GeneralLeaderboardRecord::LeaderboardRecordPressed() {
  if (displayedRecord) onLeaderboardRecordPressed(displayedRecord->Ranker());
}

// ---- The board ----

void GeneralLeaderboardManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  // Title and caption may be absent from a layout, which is why both are tested before use.
  b.Optional("boardTitle", title);
  b("leaderboardRecordPrefab", leaderboardRecordPrefab);
  b("leaderboardList", leaderboardList);
  b("localPlayerRecord", localPlayerRecord);
  b.Optional("localPlayerCaption", localPlayerCaption);
}

void GeneralLeaderboardManager::OnCreated() {
  ModalPopup::OnCreated();
  // The local player's row comes with the layout, so it is connected once here; the rows of the
  // list are connected where they are made.
  localPlayerRecord->onLeaderboardRecordPressed.Add(
      this, [this](const Ref<ILeaderboardRanker>& ranker) { OnLeaderboardRecordPressed(ranker); });
}

void GeneralLeaderboardManager::LoadWithLeaderboard(const Ref<GeneralArenaLeaderboard>& board) {
  if (!board) return;
  leaderboard = board;
  // Forgets the former board's time stamp, so the new board is drawn even if both were last
  // updated at the same moment. The rows change at the next reload, not here.
  lastRefresh = DateTime();
  if (title) title->SetText(board->DisplayName());
}

// Looks for changes once in 121 calls, about two seconds at 60 frames a second.
void GeneralLeaderboardManager::Update() {
  // The board takes its updates from the server in the background; the rows follow every so often.
  if (++frames % 121 == 0) ReloadScreenData();
  // A player with no place on the board has no row of their own, and no "You" over an empty space either.
  if (localPlayerCaption) localPlayerCaption->SetActive(localPlayerRecord->Object().IsActiveSelf());
}

void GeneralLeaderboardManager::ReloadScreenData() {
  // An unchanged stamp ends the call here, so the sorting and redrawing below are paid for after a
  // real update. While hidden the stamp is not taken over, and the change is still noticed once
  // the popup is active.
  if (!leaderboard || !Object().IsActive() || leaderboard->lastUpdated == lastRefresh) return;
  lastRefresh = leaderboard->lastUpdated;
  // Hides the whole pool before filling it: if a board shrinks from 50 rows to 30, the last 20
  // would otherwise keep showing old players.
  for (const Weak<GeneralLeaderboardRecord>& row : allRecords) row->Object().SetActive(false);
  // A reference, not a copy: the sort reorders the board's own list.
  std::vector<Ref<LeaderboardRecord>>& rows = leaderboard->currentScores;
  // Rows of one rank keep the order they came in, on every machine.
  SortBy(rows, [](const Ref<LeaderboardRecord>& row) { return row->ScoreData().rank; });
  // The rows are made as a board first fills them, not with the popup, which home makes hidden with its scene.
  const size_t shown = std::min(rows.size(), static_cast<size_t>(MAX_RECORDS_TO_SHOW));
  // The pool grows and does not shrink. With 20 rows made and 35 to show, 15 more are created; the
  // press handler is added at creation, so refilling a row does not connect it twice.
  while (allRecords.size() < shown) {
    const Weak<GeneralLeaderboardRecord> row =
        Instantiate<GeneralLeaderboardRecord>(leaderboardRecordPrefab, leaderboardList);
    // Stays hidden until LoadPlayerScore finds a rank to show.
    row->Object().SetActive(false);
    row->onLeaderboardRecordPressed.Add(
        this, [this](const Ref<ILeaderboardRanker>& ranker) { OnLeaderboardRecordPressed(ranker); });
    allRecords.push_back(row);
  }
  for (size_t i = 0; i < shown; ++i) {
    allRecords[i]->LoadPlayerScore(leaderboard, rows[i]);
    // Ties the row's place among its siblings to the sorted order.
    allRecords[i]->Object().SetSiblingIndex(static_cast<int32_t>(i));
  }
  // Loaded apart from the list, so a player ranked beyond MAX_RECORDS_TO_SHOW can still see their
  // own place.
  localPlayerRecord->LoadPlayerScore(leaderboard, leaderboard->LocalPlayerRecord());
}

void GeneralLeaderboardManager::OnLeaderboardRecordPressed(const Ref<ILeaderboardRanker>& ranker) {
  // A ranker may be a guild or a player, so the type decides which profile opens. Controllers are
  // looked up at the press with TryResolve, and a scene without the needed one logs an error and
  // opens nothing.
  if (const Ref<GuildItemData> guild = ranker.As<GuildItemData>()) {
    auto* guilds = GetScene().GetContainer().TryResolve<IGuildsUIController>();
    if (!guilds) {
      VortisanLogger::LogError("No guild profile view found -> Skipping");
      return;
    }
    (void)guilds->ShowGuildProfile(guild);
    return;
  }
  const auto* player = dynamic_cast<const ArenaPlayer*>(ranker.Get());
  // Any other kind of ranker has no profile to open.
  if (!player) return;
  auto* profiles = GetScene().GetContainer().TryResolve<IOnlinePlayerProfileUIController>();
  if (!profiles) {
    VortisanLogger::LogError("No online profile view found -> Skipping");
    return;
  }
  profiles->ShowPlayerProfile(player->userId);
}

// ---- The arena's bubble ----

void OnlineLeaderboardBubble::Bind(Binder& b) {
  b("rankingText", rankingText);
  b("leagueImage", leagueImage);
  b("backImage", backImage);
  b("uncompletedSprite", uncompletedSprite);
  b("completedSprite", completedSprite);
  b("notificationVisuals", notificationVisuals);
  b("timer", timer);
  b.Optional("pvpArea", pvpArea);
  b("BubblePressed", &OnlineLeaderboardBubble::BubblePressed);
}

void OnlineLeaderboardBubble::OnEnabled() {
  Component::OnEnabled();
  // Cleared before the lookup, so an early return leaves no record from an earlier league.
  playerRecord = nullptr;
  league = arena->GetLeague(DisplayedArena(*intraSceneMessage));
  if (!league) return;
  // Tied to the enabled time: the next OnEnabled subscribes afresh, possibly to another league,
  // without doubling the old handlers.
  UntilDisabled().Add(league->onAttackTimeUpdated, [this] { RefreshData(); });
  playerRecord = league->LocalPlayerRecord();
  UntilDisabled().Add(playerRecord->onScoreUpdated, [this] { RefreshData(); });
  leagueImage->SetSprite(league->Icons().colorSprite);
  // Reads the league at each call instead of capturing it, since OnDisabled sets it to null; the
  // timer then gets 0. A cycle that ended 15 seconds ago gives -15 and is also shown as 0.
  timer->SetRefreshMethod(
      [this]() -> int64_t { return league ? std::max<int64_t>(0, league->SecondsToEndOfCycle()) : 0; });
  RefreshData();
}

void OnlineLeaderboardBubble::Update() {
  // A quest of the round may be done by play that says nothing to the bubble.
  if (++frames % 120 == 0) RefreshData();
}

void OnlineLeaderboardBubble::OnDisabled() {
  league = nullptr;
  playerRecord = nullptr;
  Component::OnDisabled();
}

void OnlineLeaderboardBubble::RefreshData() {
  // Off by default; the claim branch alone turns it on again, so a claimed reward takes its mark
  // away at the next refresh.
  notificationVisuals->SetActive(false);
  // The order matters: each test protects the access after it, and the cycle id and rank below are
  // read under this condition.
  const bool hasPlace = league && league->data && league->data->cycle && playerRecord && playerRecord->WasInit();
  if (hasPlace) {
    const Ref<Player> player = FindLocalPlayer();
    if (!player) {
      // Without a player the quests cannot be read, but the rank is still drawn below.
      VortisanLogger::LogReportedError("[OnlineLeaderboardBubble] No local player found");
    } else {
      const auto quests =
          player->SideQuestManager().GetActiveSideQuests(SideQuestType::PvPArea, league->data->cycle->id);
      // Completed here means done but not yet claimed; a Claimed quest does not raise the mark. No
      // quests at all gives false.
      const bool hasReward = std::ranges::any_of(
          quests, [](const Ref<SideQuest>& quest) { return quest->Status() == QuestStatus::Completed; });
      if (hasReward) {
        notificationVisuals->SetActive(true);
        backImage->SetSprite(completedSprite);
        rankingText->SetText("Claim");
        // Returns so that the lines below do not replace "Claim" with the rank.
        return;
      }
    }
  }
  backImage->SetSprite(uncompletedSprite);
  // Rank 12 reads "#12"; without a place the text is emptied, so no old rank remains.
  rankingText->SetText(hasPlace ? "#" + std::to_string(playerRecord->ScoreData().rank) : "");
}

void OnlineLeaderboardBubble::BubblePressed() {
  if (!league || !pvpArea) {
    ErrorReportWrapper::Breadcrumb("OnlineLeaderboardBubble.BubblePressed: No league/quests to show");
    return;
  }
  // With two quests claimed and one only completed, the Personal tab opens. A league with no
  // personal quests counts as all claimed and opens Online.
  const bool allClaimed = std::ranges::all_of(
      league->personalQuests, [](const Ref<SideQuest>& quest) { return quest->Status() == QuestStatus::Claimed; });
  // The league and tab are set before Show, so the area opens with its contents chosen.
  pvpArea->LoadWithWithArenaLeague(league, allClaimed ? PvPAreaTabs::Online : PvPAreaTabs::Personal);
  pvpArea->Show();
}

}  // namespace velmora
