/*
 * Holds the draft of a guild while its settings are edited, starting from a blank guild or from a
 * copy of an existing one. The arrows' steps and the typed texts all change this one draft.
 */
#include "game/guilds/guild_form.h"
#include "game/guilds/guild_consts.h"

#include <algorithm>
#include <charconv>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"

namespace velmora {

void GuildForm::StartNew(const GuildBannerData& banner) {
  // The blank copy must come first, or it would overwrite the join type and banner set below.
  guild.Copy(GuildItemData());
  guild.joinType = GuildUIConsts::DefaultJoinType;
  guild.banner = banner;
}

void GuildForm::Edit(const GuildItemData& other) { guild.Copy(other); }

void GuildForm::ShiftJoinType(int step) {
  const int count = 2;
  // The second remainder handles negative steps: from 0, a step of -1 gives -1, then 1 after
  // adding 2, so the choice wraps around.
  const int value = ((static_cast<int>(guild.joinType) + step) % count + count) % count;
  guild.joinType = static_cast<GuildJoinType>(value);
}

void GuildForm::ShiftRequiredPower(int step) {
  guild.requiredPower = std::max(0, guild.requiredPower + step * POWER_INTERVAL);
}

// The whole text must be a number from 0 up that fits; an empty text, "12a" or "-5" leaves the old
// value.
void GuildForm::SetRequiredPower(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && value >= 0) guild.requiredPower = value;
}

void GuildForm::SetJoinType(std::string_view text) {
  // Leaving the field as it was, on "Invite Only" say, is no new choice.
  if (text == ToDisplayString(guild.joinType)) return;
  std::optional<GuildJoinType> typed = ParseEnum<GuildJoinType>(text, true);
  int32_t number = 0;
  // A number is accepted only if it takes up the whole text and names a defined join type.
  if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      !typed && error == std::errc() && end == text.data() + text.size() &&
      IsDefined(static_cast<GuildJoinType>(number))) {
    typed = static_cast<GuildJoinType>(number);
  }
  if (!typed) {
    VortisanLogger::LogError("Unable to convert text to guild join type enum");
    typed = GuildJoinType::Open;
  }
  guild.joinType = *typed;
}

std::string BannerColorString(const Color& color) { return color.ToHexRgba(); }

}  // namespace velmora
