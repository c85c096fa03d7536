#pragma once

#include "core/ownership/ref.h"
#include "screens/guilds/guilds_popup.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"

namespace velmora {

class Container;
struct ArenaMessage;
struct GuildItemData;

// Loads "GuildsScene" when guilds are first asked for: the guild popup and any guild's profile.
class GuildsUIController : public AbstractUIController<Guilds, IGuildsUIController> {
 public:
  static constexpr char SCENE_NAME[] = "GuildsScene";

  // The popup on the first tab that the player's standing in a guild shows.
  Task<> Show(VoidPayload payload = {}, ShowOptions options = {}) override;
  Task<> ShowTab(Guilds::Tab tab);
  void ShowMembersTab() override { ShowTab(Guilds::Tab::Members); }
  void ShowJoinTab() override { ShowTab(Guilds::Tab::Join); }
  void ShowGuildEventsTab() override { ShowTab(Guilds::Tab::Events); }
  Task<> ShowGuildProfile(Ref<GuildItemData> guild) override;
  Task<> ShowGuildProfileFromMessage(Ref<ArenaMessage> message) override;

  Weak<GuildProfile> Profile() const;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
};

// The guild's screens and their controller, in each home-type scene.
void InstallGuilds(Container& container);
void RegisterGuildViews(Container& container);

}  // namespace velmora
