/*
 * Fills a guild's list entry from its record and opens the guild's profile when the entry is
 * pressed. DisplayGuild keeps the record it shows, and OpenGuildProfile hands that same record to
 * the scene's guilds controller.
 */
#include "screens/ui/guilds/guild_list_item.h"

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "game/guilds/guild_texts.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/guilds/guild_banner.h"

namespace velmora {

void Power::Bind(Binder& b) {
  b("text", text);
  b("icon", icon);
}

void Power::DisplayPower(int32_t power) {
  text->SetText(GuildTexts::Power(power));
  // Zero is a known power and keeps its icon; a negative one, such as -1, hides it.
  icon->Object().SetActive(power >= 0);
}

void GuildListItem::Bind(Binder& b) {
  b("nameText", nameText);
  b("membersText", membersText);
  b("joinTypeText", joinTypeText);
  b("power", power);
  b("banner", banner);
  b("button", button);
}

void GuildListItem::OnCreated() {
  if (button) button->onClick.Add(this, &GuildListItem::OpenGuildProfile);
}

// `shown` must not be null, since its fields are read at once. A later call replaces the guild and
// all its texts.
void GuildListItem::DisplayGuild(const Ref<GuildItemData>& shown) {
  guild = shown;
  nameText->SetText(guild->displayName);
  power->DisplayPower(guild->totalPower);
  membersText->SetText(GuildTexts::Members(guild->memberCount));
  joinTypeText->SetText(ToDisplayString(guild->joinType));
  banner->DisplayBanner(guild->banner);
}

// The controller is looked up at each press; without one, or before a guild is displayed, the
// press does nothing.
void GuildListItem::OpenGuildProfile() {
  const auto guilds = GetScene().GetContainer().TryResolve<IGuildsUIController>();
  if (guild && guilds) guilds->ShowGuildProfile(guild);
}

}  // namespace velmora
