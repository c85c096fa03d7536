#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"
#include "screens/home/hud/hud_view_model.h"
#include "screens/ui/guilds/guild_banner.h"

namespace velmora {

class ArenaManager;
class HUDRewardsTimerHandler;
class IGameSceneManager;
class ILocalPlayerProvider;
class ISceneContextSignalBus;
class EpisodeMapTitleView;
class TextTimerVisuals;
struct EpisodeLoadedSignal;
struct GuildBannerData;
struct GuildSceneMessage;

// The guild scene's side of its HUD: what another scene asked it to open, once the guild's map is on show. Stage
// requests of either story go where their map is (the scene's forwarder).
class GuildScreenHudViewModel : public HUDViewModel {
 public:
  EpisodeType GetEpisodeType() const override { return EpisodeType::Guild; }
  // Acts once: the request is emptied as it is read.
  void HandleInput() override;
  void ShowCampaignListScreen(bool shouldHideLoadingProgress);

 private:
  Inject<GuildSceneMessage> guildSceneMessage;
};

// The guild map's title, its reward countdown and the way back to the story.
class GuildScreenHudView : public Component {
 public:
  static constexpr char TOP_HEADER[] = "Guild Episode";

  void Bind(Binder& b) override;
  void GoHome();

 protected:
  void OnEnabled() override;

 private:
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);

  Weak<EpisodeMapTitleView> titleView;
  Weak<TextTimerVisuals> rewardsTextTimerVisuals;
  Inject<GuildScreenHudViewModel> viewModel;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<HUDRewardsTimerHandler> hudRewardsTimerHandler;
  Inject<IGameSceneManager> gameSceneManager;
};

// The player's guild: its banner and name, and the way to the guilds screen.
class GuildBubble : public Component {
 public:
  void Bind(Binder& b) override;
  void SetBubbleImage(const GuildBannerData& banner);
  void SetGuildName(const std::string& name) { guildName->SetText(name); }
  void OnClick();

 protected:
  void OnEnabled() override;
  void OnStarted() override;

 private:
  // The local player's guild, when they have one; the bubble keeps its own picture and words otherwise.
  void ShowLocalGuild();

  Weak<Text> guildName;
  Weak<GuildBanner> guildBanner;
  // The bubble's own picture, for a player outside any guild.
  Weak<Image> guildIcon;
  Weak<SceneObject> notificationImage;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  // Tells of the guild's changes, a new name or banner among them, while the map is open.
  Inject<ArenaManager> arena;
};

}  // namespace velmora
