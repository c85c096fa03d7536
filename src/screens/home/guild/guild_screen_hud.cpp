/*
 * Three parts of the guild map's HUD live here. The view model answers what another scene left in
 * the scene message, opening the campaign list or firing a stage popup request. The view shows the
 * episode's title when its load is signalled, and hands the reward countdown to the timer text.
 * The bubble fills itself from the local player's saved guild record, once at start and again
 * whenever the arena reports a change.
 */
#include "screens/home/guild/guild_screen_hud.h"

#include <stdexcept>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/arena/arena_manager.h"
#include "game/data/enums/episode_type.h"
#include "game/guilds/records/guild_banner_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/map_screens/stage_popup_signals.h"
#include "screens/ui/timers/hud_timers.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/episode_map_title_view.h"

namespace velmora {

void GuildScreenHudViewModel::HandleInput() {
  if (!guildSceneMessage->input) return;
  GuildSceneInputDto& input = *guildSceneMessage->input;
  // Popping empties the request, so a second call finds None and does not open the list again.
  const GuildScreenToShow screen = input.PopScreenToShow();
  // Checked before anything opens, so an unknown value throws with the stage request still unread.
  if (screen != GuildScreenToShow::None && screen != GuildScreenToShow::CampaignsScreen) {
    throw std::out_of_range(Format("{0}: Unhandled screenToShow enum value!", static_cast<int32_t>(screen)));
  }
  if (screen == GuildScreenToShow::CampaignsScreen) ShowCampaignListScreen(false);
  // A guild stage asked for in another scene: the map answers it here as it answers its own stages' requests.
  if (std::string stageId = input.PopStageIdToShow(); !stageId.empty()) {
    // The stage ID is moved into the signal and must not be used after this; the episode number is
    // read without being popped.
    signalBus->Fire(RequestOpenStagePopupInfoSignal{EpisodeType::Guild, input.episodeNumberToShow, std::move(stageId)});
  }
}

void GuildScreenHudViewModel::ShowCampaignListScreen(bool /*shouldHideLoadingProgress*/) {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGuildEventsTab();
}

void GuildScreenHudView::Bind(Binder& b) {
  Component::Bind(b);
  b("titleView", titleView);
  b("rewardsTextTimerVisuals", rewardsTextTimerVisuals);
  b("GoHome", &GuildScreenHudView::GoHome);
}

void GuildScreenHudView::GoHome() {
  (void)gameSceneManager->LoadHomeScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto);
}

void GuildScreenHudView::OnEnabled() {
  Component::OnEnabled();
  // The subscription ends when the view is disabled, so it is made anew on each enabling.
  UntilDisabled().Subscribe<EpisodeLoadedSignal>(*signalBus, &GuildScreenHudView::OnEpisodeLoaded);
  HUDRewardsTimerHandler& rewards = *hudRewardsTimerHandler;
  // The callbacks hold the handler itself and not the view, so the handler must live as long as
  // the timer text may call them.
  rewardsTextTimerVisuals->SetRefreshMethod([&rewards] { return rewards.RemainingSeconds(); }, false,
                                            [&rewards] { rewards.OnTimerFinished(); }, std::nullopt, true);
}

void GuildScreenHudView::OnEpisodeLoaded(const EpisodeLoadedSignal& signal) {
  titleView->SetTitle(TOP_HEADER, signal.episodeName);
}

void GuildBubble::Bind(Binder& b) {
  Component::Bind(b);
  b("guildName", guildName);
  b("guildBanner", guildBanner);
  b("guildIcon", guildIcon);
  b.Optional("notificationImage", notificationImage);
  b("OnClick", &GuildBubble::OnClick);
}

void GuildBubble::OnEnabled() {
  Component::OnEnabled();
  // This only listens for later changes; the first fill comes from OnStarted.
  if (arena) UntilDisabled().Add(arena->onLocalPlayerUpdated, [this] { ShowLocalGuild(); });
}

void GuildBubble::OnStarted() {
  Component::OnStarted();
  ShowLocalGuild();
}

void GuildBubble::ShowLocalGuild() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // A save keeps an empty record for a player outside any guild.
  const Ref<GuildItemData> guild = player ? player->Data().guildItemData : nullptr;
  // Returning here leaves the bubble's name and pictures untouched.
  if (!guild || guild->displayName.empty()) return;
  SetBubbleImage(guild->banner);
  SetGuildName(guild->displayName);
}

void GuildBubble::SetBubbleImage(const GuildBannerData& banner) {
  // The banner is drawn before its object is switched on, and the bubble's own picture goes off in
  // the same call, so the two do not show together.
  guildBanner->DisplayBanner(banner);
  guildBanner->Object().SetActive(true);
  guildIcon->Object().SetActive(false);
}

void GuildBubble::OnClick() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGuilds();
}

}  // namespace velmora
