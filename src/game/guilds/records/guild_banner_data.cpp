/*
 * Lists the banner's three fields for an archive under fixed keys.
 */
#include "game/guilds/records/guild_banner_data.h"

#include "core/json/archive.h"

namespace velmora {

void GuildBannerData::Fields(Archive& a) {
  a("shape", shape);
  a("color", color);
  a("symbol", symbol);
}

}  // namespace velmora
