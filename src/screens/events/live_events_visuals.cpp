/*
 * Drives the popup of a single live event, with its rewards, online and information tabs, its
 * timer and its reward cells. LiveEventsVisuals is the entry point: LoadWithWithLiveEvent stores
 * the event, subscribes to its progress and to the player's rank, fills the rewards panel and
 * information lines, and leaves the event for OnGainedFocus, which picks the opening tab. Progress
 * changes and a loaded leaderboard come back through ReloadScreenData, and a changed rank asks for
 * the leaderboard again. StopFollowing ends the subscriptions before another event is loaded and
 * when the popup is disabled.
 */
#include "screens/events/live_events_visuals.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "engine/controls/toggle.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_leaderboards_backend.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/events/info/live_event_info_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_event.h"
#include "game/events/live_events_config_data.h"
#include "game/events/live_events_score_utils.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/side_quest.h"
#include "game/rewards/records/player_reward.h"
#include "screens/events/live_event_info_lines.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/quests/i_side_quests_list.h"
#include "screens/ui/rewards/offer_character.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- One line of the information tab ----

void LiveEventSingleInfoPanel::Bind(Binder& b) {
  b("ActionImage", ActionImage);
  b("ActionText", ActionText);
  b("TokenImage", TokenImage);
}

void LiveEventSingleInfoPanel::LoadSingleInfo(const LiveEventInfoLine& line) {
  // A line without a picture of its own keeps the one it has.
  if (!line.actionSprite.empty()) ActionImage->SetSprite(line.actionSprite);
  ActionText->SetText(line.text);
  TokenImage->Object().SetActive(!line.tokenSprite.empty());
  if (!line.tokenSprite.empty()) TokenImage->SetSprite(line.tokenSprite);
}

// ---- The rewards of one band of places ----

void LiveEventOnlineTopReward::Bind(Binder& b) {
  b("ranksText", ranksText);
  b("rewardCells", rewardCells);
}

void LiveEventOnlineTopReward::LoadWithRewardTier(const RewardTier& tier) {
  // The heroes of a place stand as the tier gives them, whatever the screen below was showing.
  const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::LiveEventOnlineTopReward);
  characterRewards.clear();
  if (ranksText) ranksText->SetText(tier.Title());
  // The cells are fixed: with 4 cells, a tier of 6 rewards shows its first 4, and a tier of 2
  // leaves the other two hidden.
  const auto filled = std::min(tier.rewards.size(), rewardCells.size());
  for (size_t i = 0; i < rewardCells.size(); ++i) {
    OfferCharacter& cell = *rewardCells[i];
    // A cell that held a hero before would otherwise still open the character card for another
    // kind of reward.
    cell.onRewardPressed = nullptr;
    if (i >= filled) {
      cell.Object().SetActive(false);
      continue;
    }
    cell.Object().SetActive(true);
    const Ref<PlayerReward> reward = tier.rewards[i].GetPlayerReward();
    cell.Init(reward, false, false);
    if (reward->rewardType == RewardType::hero) {
      if (const Ref<Character> hero = reward->GetCharacter()) characterRewards.push_back(hero);
      // Heroes alone can be pressed. The callback reads characterRewards when it is pressed, so
      // the card also gets heroes from cells filled after this one.
      cell.onRewardPressed = [this](const Ref<PlayerReward>& pressed) { OnRewardCellPressed(pressed); };
    }
  }
}

void LiveEventOnlineTopReward::OnRewardCellPressed(const Ref<PlayerReward>& reward) {
  if (!reward) return VortisanLogger::LogReportedError("OnRewardCellPressed called, but reward is null.");
  const Ref<Character> hero = reward->GetCharacter();
  if (!hero || characterRewards.empty()) {
    return VortisanLogger::LogReportedError(
        Format("HeroRewardCellPressed called, but something is null or missing "
               "ParentCanvas: {0}, this.characterRewards: {1}",
               true, !characterRewards.empty()));
  }
  characterCard->Show({.charactersToLoad = characterRewards, .state = CardStates::Offer, .currCharacter = hero});
}

// ---- The rewards panel ----

void LiveEventRewardsPanel::Bind(Binder& b) {
  b("backgroundsManager", backgroundsManager);
  b("rewardTemplate", rewardTemplate);
  b("arrowTemplate", arrowTemplate);
  b("rewardsContainer", rewardsContainer);
  b("rewardsProgress", rewardsProgress);
  b("rewardsProgressFill", rewardsProgressFill);
  b("sliderProgress", sliderProgress);
  b("textTimer", textTimer);
  b("startsEndsText", startsEndsText);
  b("eventEnded", eventEnded);
  b("timerPill", timerPill);
  // The event screen shows the panel's description on a tab of its own; an announcement has none.
  b.Optional("infoDescription", infoDescription);
  b("personalView", personalView);
  b("onlineRewardsContainer", onlineRewardsContainer);
  b.Optional("infoContainer", infoContainer);
  b("onlineTopRewards", onlineTopRewards);
}

// The placeholders differ between the texts: {1} is the runtime in hours for personal and guild
// events, but the group size in the default text, where the hours move to {2}.
std::string LiveEventRewardsPanel::GetDescriptionText(const LiveEvent& event) {
  const LiveEventData& data = *event.data;
  switch (data.type) {
    case SideQuestType::PersonalLiveEvent:
      return Format("{0} to earn event points and win personal rewards\n\nEvent runs for {1} hours",
                    data.longDescription, event.TotalEventRuntime());
    case SideQuestType::GuildLiveEvent:
      return Format(
          "{0} to earn event points for your guild and earn special guild rewards\n\nWorking together with the other "
          "warlords in your guild is the best way to make progress\n\nEvent runs for {1} hours",
          data.longDescription, event.TotalEventRuntime());
    default:
      return Format(
          "{0} to earn event points and win personal rewards\n\nThe top warlords in your random group of {1} will win "
          "special rewards (online only)\n\nEvent runs for {2} hours",
          data.longDescription, data.groupSize, event.TotalEventRuntime());
  }
}

void LiveEventRewardsPanel::LoadWithEvent(const Ref<LiveEvent>& event) {
  liveEvent = event;
  if (!liveEvent) return;
  const std::vector<RewardTier> tiers =
      liveEvent->IsPersonalEvent() ? std::vector<RewardTier>() : liveEvent->RewardTiers();
  for (size_t i = 0; i < onlineTopRewards.size(); ++i) {
    // A widget past this event's tiers would still show an earlier event's rewards.
    const bool shown = i < tiers.size();
    onlineTopRewards[i]->Object().SetActive(shown);
    if (shown) onlineTopRewards[i]->LoadWithRewardTier(tiers[i]);
  }
  if (infoDescription) infoDescription->SetText(GetDescriptionText(*liveEvent));
  backgroundsManager->ShowBackground(liveEvent->data->backgroundId);
  ReloadPanelData();
}

// Refreshes timer, cells and progress without switching between the personal, online and
// information views, so it can run while another tab is open.
void LiveEventRewardsPanel::ReloadPanelData() {
  RefreshTimer(true);
  RefreshRewardCells();
  RefreshRewardsProgress();
}

void LiveEventRewardsPanel::ShowPersonalRewards(bool showTimer) {
  if (!liveEvent) return;
  Object().SetActive(true);
  if (infoContainer) infoContainer->SetActive(false);
  onlineRewardsContainer->SetActive(false);
  personalView->SetActive(true);
  rewardsProgress->SetActive(liveEvent->IsLive());
  RefreshTimer(showTimer);
}

void LiveEventRewardsPanel::ShowOnlineRewards() {
  if (infoContainer) infoContainer->SetActive(false);
  // An event without tiers hides the whole panel; ShowPersonalRewards and ShowInfo turn it back
  // on.
  if (!liveEvent || liveEvent->RewardTiers().empty()) {
    Object().SetActive(false);
    return;
  }
  Object().SetActive(true);
  onlineRewardsContainer->SetActive(true);
  personalView->SetActive(false);
  rewardsProgress->SetActive(false);
}

void LiveEventRewardsPanel::ShowInfo() {
  Object().SetActive(true);
  if (infoContainer) infoContainer->SetActive(true);
  personalView->SetActive(false);
  rewardsProgress->SetActive(false);
  onlineRewardsContainer->SetActive(false);
}

void LiveEventRewardsPanel::RefreshTimer(bool showTimer) {
  // Without its countdown the pill under the painting would stand empty.
  timerPill->SetActive(showTimer);
  if (!showTimer) {
    eventEnded->SetActive(false);
    textTimer->Object().SetActive(false);
    startsEndsText->Object().SetActive(false);
    return;
  }
  if (!liveEvent) return;
  const LiveEventData& data = *liveEvent->data;
  eventEnded->SetActive(false);
  textTimer->Object().SetActive(true);
  startsEndsText->Object().SetActive(true);
  // The countdown runs to the start, then to the end; when it gets there the panel says which comes next.
  const bool starting = IsInFuture(data.startTime);
  // The start is tested first: with the start 1 hour ahead and the end 25 hours ahead, the panel
  // counts down 1 hour under STARTS_IN_TEXT.
  if (starting || IsInFuture(data.endTime)) {
    startsEndsText->SetText(starting ? STARTS_IN_TEXT : ENDS_IN_TEXT);
    const int64_t until = starting ? data.startTime : data.endTime;
    // Captures the timestamp by value, so the countdown does not depend on the event object. When
    // it runs out, the last argument calls RefreshTimer again, which moves on from start to end
    // and then to the ended notice.
    textTimer->SetRefreshMethod([until] { return int64_t{LocalSecondsUntilTimestamp(until)}; }, true,
                                [this] { RefreshTimer(true); });
  } else {
    eventEnded->SetActive(true);
    textTimer->Object().SetActive(false);
    startsEndsText->Object().SetActive(false);
  }
}

void LiveEventRewardsPanel::RefreshRewardCells() {
  if (!liveEvent) return;
  // Cells and arrows from an earlier load are hidden and then reused, so a shorter list leaves no
  // leftovers.
  for (const auto& cell : rewardCells) cell->Object().SetActive(false);
  for (const auto& arrow : progressionArrows) arrow->SetActive(false);
  const std::vector<ArenaReward> rewards = liveEvent->PersonalRewards();
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (rewardCells.size() < i + 1)
      rewardCells.push_back(Instantiate<OfferCharacter>(rewardTemplate, rewardsContainer));
    OfferCharacter& cell = *rewardCells[i];
    // Cell i, then the arrow to the next one, whatever order they were made in.
    cell.Object().SetSiblingIndex(static_cast<int>(2 * i));
    cell.Object().SetActive(true);
    cell.Init(rewards[i].GetPlayerReward(), false, false);
    // The last reward has no arrow behind it, so there is one arrow fewer than there are cells.
    if (i + 1 < rewards.size()) {
      if (progressionArrows.size() < i + 1) progressionArrows.push_back(Instantiate(arrowTemplate, rewardsContainer));
      progressionArrows[i]->SetSiblingIndex(static_cast<int>(2 * i + 1));
      progressionArrows[i]->SetActive(true);
    }
    // Reward i belongs to quest i; the size check covers an event with fewer quests than rewards.
    // Marking follows Init so that it applies to the reward just set.
    if (i < liveEvent->quests.size() && liveEvent->quests[i]->Status() == QuestStatus::Claimed) cell.MarkAsCollected();
  }
}

void LiveEventRewardsPanel::RefreshRewardsProgress() {
  if (!liveEvent) return;
  const auto total = static_cast<int32_t>(liveEvent->quests.size());
  const int32_t claimed = liveEvent->ClaimedRewardsCount();
  // Counts claimed rewards alone against the quests: 2 of 5 fill 0.4. With no quests the bar is
  // full, which also avoids dividing by zero.
  rewardsProgressFill->SetFillAmount(total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 1.0F);
  sliderProgress->SetText(Format("{0} / {1}", claimed, total));
}

// ---- The popup ----

void LiveEventsVisuals::Bind(Binder& b) {
  TabbedModalPopup::Bind(b);
  b("eventTitle", eventTitle);
  b("rewardsPanel", rewardsPanel);
  b("currEventQuests", currEventQuests);
  b("claimPersonalNotification", claimPersonalNotification);
  b("lockedPanel", lockedPanel);
  b("infoPanels", infoPanels);
  b("summonArenaInfoPanel", summonArenaInfoPanel);
  b("leaderboardManager", leaderboardManager);
  b("PersonalToggle", &LiveEventsVisuals::PersonalToggle);
  b("OnlineToggle", &LiveEventsVisuals::OnlineToggle);
}

LiveEventInfoLines LiveEventsVisuals::InfoLines() const {
  const SagaDifficultiesConfigObject& names = *difficulties;
  return LiveEventInfoLines(*infoProvider, *config, staticData->campaignDifficultyScalesData.Get(),
                            [&names](SagaDifficulty difficulty) { return names.ui[difficulty].displayName; });
}

// The rank is asked of the backend to stop rather than left to a scope that ends: the backend stops listening to the
// player's rank in the database only as its last listener unregisters.
void LiveEventsVisuals::StopFollowing() {
  // Must run while eventToShow is still the event that was registered, since that is what the
  // backend is told to stop. A second call finds listeningToRank false and does not unregister
  // again.
  heardOfEvent.End();
  if (eventToShow && listeningToRank && backend) {
    if (const Ref<Player> player = LocalPlayer())
      backend->StopListeningToEventPersonalRank(*eventToShow, *this, player->userId);
  }
  listeningToRank = false;
}

void LiveEventsVisuals::LoadWithWithLiveEvent(const Ref<LiveEvent>& event) {
  StopFollowing();
  eventToShow = event;
  if (!eventToShow) return;
  heardOfEvent.Add(eventToShow->onEventProgressChanged, &LiveEventsVisuals::ReloadScreenData);

  // Read before FlagSeenNewEvent, which marks the event as seen; the manager is told further down,
  // once title, quests and rewards are loaded.
  const bool wasNew = eventToShow->progress && eventToShow->progress->isNew;
  if (eventToShow->progress) eventToShow->FlagSeenNewEvent();
  eventTitle->SetText(eventToShow->data->name);
  currEventQuests->SetSubSidequestType(eventToShow->data->id);
  rewardsPanel->LoadWithEvent(eventToShow);
  if (wasNew) liveEventsManager->OnNewEventSeen();

  RefreshLeaderboard();
  if (backend) {
    if (const Ref<Player> player = LocalPlayer()) {
      // The result is kept because StopFollowing unregisters only when it is true. The callback
      // points at this popup, so the registration must not outlive it.
      listeningToRank = backend->ListenToEventPersonalRank(
          *eventToShow, *this, [this](int32_t rank) { OnRankChanged(rank); }, player->userId);
    }
  }
  leaderboardManager->LoadWithLeaderboard(eventToShow);
  LoadInfoPanels();

  // A one-time mark for OnGainedFocus, which clears it; eventToShow stays set until another load.
  liveEventToShow = eventToShow;
  connection->RefreshConnectionStatusIfNeeded();
}

void LiveEventsVisuals::LoadInfoPanels() {
  // One entry is read for each panel, so Lines must return at least as many as it is asked for; an
  // empty entry hides its panel.
  const auto lines = InfoLines().Lines(*eventToShow, static_cast<int32_t>(infoPanels.size()));
  for (size_t i = 0; i < infoPanels.size(); ++i) {
    infoPanels[i]->Object().SetActive(lines[i].has_value());
    if (lines[i]) infoPanels[i]->LoadSingleInfo(*lines[i]);
  }
  const bool isSummon = eventToShow->data->questID == ToQuestId(Quests::Summon);
  summonArenaInfoPanel->Object().SetActive(isSummon);
  if (isSummon) summonArenaInfoPanel->LoadSingleInfo(LiveEventInfoLines::SummonArenaLine(*eventToShow));
}

void LiveEventsVisuals::OnGainedFocus() {
  TabbedModalPopup::OnGainedFocus();
  // Focus gained again without a new load finds no pending event and keeps the chosen tab.
  if (!liveEventToShow) return;
  const Ref<LiveEvent> event = std::move(liveEventToShow);
  liveEventToShow = nullptr;
  allToggles[Online]->Object().SetActive(!event->IsPersonalEvent());
  for (const auto& toggle : allToggles) {
    toggle->SetOn(false);
    toggle->SetInteractable(true);
  }
  // An event that is not personal opens on Online once its quests are claimed; all_of is also true
  // for an empty list, so one without quests opens there too. A personal event opens on Personal.
  const bool allClaimed = std::ranges::all_of(
      event->quests, [](const Ref<SideQuest>& quest) { return quest->Status() == QuestStatus::Claimed; });
  allToggles[allClaimed && !event->IsPersonalEvent() ? Online : Personal]->SetOn(true);
  TabToggleChanged();
}

int32_t LiveEventsVisuals::TabToggleChanged() {
  const int32_t active = TabbedModalPopup::TabToggleChanged();
  if (!eventToShow) return active;
  const bool promotion = eventToShow->IsPromotion();
  lockedPanel->SetActive(promotion);
  // For a promotion the content of the personal and online tabs is closed and lockedPanel shown;
  // the Info case below takes lockedPanel away again, so it has to come after.
  if (promotion && (active == Personal || active == Online) && IsDisplayedInStack()) {
    stackManager->CloseSubScreen(*this, *contentPanels[active]);
  }
  switch (active) {
    case Info:
      rewardsPanel->ShowInfo();
      lockedPanel->SetActive(false);
      break;
    case Online:
      rewardsPanel->ShowOnlineRewards();
      break;
    case Personal:
      rewardsPanel->ShowPersonalRewards(true);
      break;
    default:
      break;
  }
  return active;
}

void LiveEventsVisuals::PersonalToggle() { SelectTabIndex(Personal); }

void LiveEventsVisuals::OnlineToggle() { SelectTabIndex(Online); }

void LiveEventsVisuals::RefreshLeaderboard() {
  if (!eventToShow || !eventToShow->data || !backend || !LocalPlayer()) return;
  eventToShow->ListenToLeaderboardUpdates();
  if (eventToShow->IsGuildEvent()) {
    // The guild score is asked for a player who has a guild; the leaderboard below is loaded
    // either way. StopWith ties both tasks to this popup.
    if (const Ref<ArenaPlayer> arenaPlayer = arenaPlayerProvider->LocalArenaPlayer();
        arenaPlayer && arenaPlayer->HasGuild()) {
      guildScoreTask = backend->LoadGuildScore(*eventToShow, arenaPlayer->GuildId());
      guildScoreTask.StopWith(*this);
    }
  }
  leaderboardTask = LoadLeaderboard(eventToShow);
  leaderboardTask.StopWith(*this);
}

Task<> LiveEventsVisuals::LoadLeaderboard(Ref<LiveEvent> event) {
  co_await backend->LoadEventLeaderboard(*event);
  // The popup may have moved to another event during the wait, and a late answer must not reload
  // it. The event parameter is held by value, so it stays valid across the wait.
  if (event != eventToShow) co_return;
  ReloadScreenData();
  event->StopListeningToLeaderboardUpdates();
}

void LiveEventsVisuals::OnRankChanged(int32_t rank) {
  // Rank 0 starts no reload; another value loads the leaderboard again.
  if (rank != 0 && eventToShow) RefreshLeaderboard();
}

void LiveEventsVisuals::ReloadScreenData() {
  if (!eventToShow) return;
  rewardsPanel->ReloadPanelData();
  // The badge shows while a quest is Completed; once it turns Claimed it no longer counts.
  claimPersonalNotification->SetActive(std::ranges::any_of(
      eventToShow->quests, [](const Ref<SideQuest>& quest) { return quest->Status() == QuestStatus::Completed; }));
}

void LiveEventsVisuals::OnDisabled() {
  // Comes before the base class, so the rank callback is given up before the popup is disabled.
  // The event itself stays in eventToShow.
  StopFollowing();
  TabbedModalPopup::OnDisabled();
}

}  // namespace velmora
