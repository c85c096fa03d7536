#pragma once

#include <string>
#include <string_view>

#include "core/math/color.h"
#include "game/guilds/records/guild_item_data.h"

namespace velmora {

// The guild that the create and edit screens fill in: its name, description, join type, required power and banner.
class GuildForm {
 public:
  static constexpr int32_t POWER_INTERVAL = 10000;

  // A new guild: no name or description, open to all, no power asked, under the banner given.
  void StartNew(const GuildBannerData& banner);
  // Edits a copy, so that the guild shown elsewhere keeps its values until the edit is saved.
  void Edit(const GuildItemData& guild);

  const GuildItemData& Guild() const { return guild; }
  // A name is all that the game asks for; the server judges it.
  bool IsSubmittable() const { return !guild.displayName.empty(); }

  void SetName(std::string name) { guild.displayName = std::move(name); }
  void SetDescription(std::string description) { guild.description = std::move(description); }
  // One step along Open and Invite Only, round and round.
  void ShiftJoinType(int step);
  void ShiftRequiredPower(int step);
  // Digits only; anything else leaves the power as it was.
  void SetRequiredPower(const std::string& text);
  // A join type typed by its name or its number, in any case; text that names none logs an error and opens the guild
  // to all. The text that the field shows for the current type leaves it as it is.
  void SetJoinType(std::string_view text);
  void SetBanner(const GuildBannerData& banner) { guild.banner = banner; }

 private:
  GuildItemData guild;
};

// A colour as a banner keeps it: eight upper-case hexadecimal digits, red, green, blue and alpha.
std::string BannerColorString(const Color& color);

}  // namespace velmora
