#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/backend/i_season_backend_services.h"
#include "game/events/live/live_event_data_dto.h"
#include "game/player/tiles/tile_economy.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "server/content/arena_content.h"
#include "server/content/guild_campaign_content.h"
#include "server/content/league_content.h"
#include "server/content/schedule.h"

namespace velmora::server {

// What the server publishes: the files of content/server, which docs/server.md describes.
struct ServerContent {
  // Throws, naming the file, for one that is missing or holds a mistake.
  static ServerContent Load(const std::filesystem::path& folder);

  // The events that are running or still to come, each with the group that its players are ranked in.
  std::vector<LiveEventDataDto> EventsAt(int64_t now) const;

  // The text of a JSON object.
  std::string remoteConfig = "{}";
  Schedule<LiveSaleData> sales;
  Schedule<BackendOfferDTO> offers;
  Schedule<LiveEventDataDto> events;
  Schedule<FeaturedHeroEventDto> featuredHeroes;
  std::vector<SeasonConfigBackendDto> seasons;
  Schedule<ArenaCycle> arenaCycles;
  std::vector<VersionedTiersDto> arenaTiers;
  ArenaBots arenaBots;
  std::vector<LeagueSchedule> leagues;
  std::vector<GuildCampaignKind> guildCampaigns;
  // The gold mines' levels, from the game's content beside these files; without it, those of the game it runs in.
  MineEconomy goldMines;
  // Public texts by their path under public/.
  std::map<std::string, std::string> pages;
};

}  // namespace velmora::server
