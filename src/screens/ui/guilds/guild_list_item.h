#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "engine/view.h"
#include "game/guilds/records/guild_item_data.h"

namespace velmora {

class GuildBanner;

// A power with its icon; a power that is not known shows neither.
class Power : public Component {
 public:
  void Bind(Binder& b) override;
  void DisplayPower(int32_t power);

 private:
  Weak<Text> text;
  Weak<Image> icon;
};

// A guild in a list: its banner, name, power, members and how it takes them. A tap opens its profile.
class GuildListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void DisplayGuild(const Ref<GuildItemData>& guild);
  const Ref<GuildItemData>& Guild() const { return guild; }
  void OpenGuildProfile();

 protected:
  void OnCreated() override;

 private:
  Weak<Text> nameText, membersText, joinTypeText;
  Weak<Power> power;
  Weak<GuildBanner> banner;
  Weak<Button> button;
  Ref<GuildItemData> guild;
};

}  // namespace velmora
