#include "game/guilds/guild_form.h"
#include "game/guilds/guild_consts.h"

#include <algorithm>
#include <charconv>

namespace velmora {

void GuildForm::StartNew(const GuildBannerData& banner) {
  guild.Copy(GuildItemData());
  guild.joinType = GuildUIConsts::DefaultJoinType;
  guild.banner = banner;
}

void GuildForm::Edit(const GuildItemData& other) { guild.Copy(other); }

void GuildForm::ShiftJoinType(int step) {
  const int count = 2;
  const int value = ((static_cast<int>(guild.joinType) + step) % count + count) % count;
  guild.joinType = static_cast<GuildJoinType>(value);
}

void GuildForm::ShiftRequiredPower(int step) {
  guild.requiredPower = std::max(0, guild.requiredPower + step * POWER_INTERVAL);
}

void GuildForm::SetRequiredPower(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && value >= 0) guild.requiredPower = value;
}

std::string BannerColorString(const Color& color) { return color.ToHexRgba(); }

}  // namespace velmora
