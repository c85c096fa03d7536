#pragma once

#include <cstdint>

#include "core/math/color.h"
#include "game/guilds/records/guild_banner_data.h"
#include "game/guilds/records/guild_item_data.h"

namespace velmora {

namespace GuildDataConsts {

// The gold that founding a guild costs.
inline constexpr int32_t GUILD_CREATION_COST = 25000;

}  // namespace GuildDataConsts

// How the guild's screens show a guild and its members.
namespace GuildUIConsts {

inline constexpr GuildJoinType DefaultJoinType = GuildJoinType::Open;
// Members against a guild's room for ten.
inline constexpr char MembersFormat[] = "{0}/10";
// The leader's name while the member list loads.
inline constexpr char LeaderLoadingText[] = "--";
// The advisor who speaks every guild dialog.
inline constexpr int32_t AlertDialogCharacterID = 1001;
// A member who has no name.
inline constexpr char DefaultName[] = "No Name";
// The banner of a player without a guild: no colour at all.
inline const GuildBannerData NoGuildBanner{.shape = 0, .color = "00000000", .symbol = 0};

namespace MemberItem {

inline constexpr Color StatusDotOnline = Color::FromRgba(0x28A300FF);
inline constexpr Color StatusDotOffline = Color::FromRgba(0xCE4521FF);
inline constexpr Color LastActiveTextColor = Color::FromRgba(0x586666FF);
inline constexpr Color OnlineTextColor = Color::FromRgba(0x28A300FF);
inline constexpr char OnlineText[] = "Online";

}  // namespace MemberItem
}  // namespace GuildUIConsts
}  // namespace velmora
