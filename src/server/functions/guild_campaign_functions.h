#pragma once

#include <cstdint>
#include <string>

#include "server/functions/adding.h"

namespace velmora::server {

void AddGuildCampaignFunctions(FunctionRegistry& functions, const ServerContent& content);

// A member who leaves gives up the tiles they hold in the guild's campaigns, and the others hear of it.
void ReleaseGuildCampaignTiles(TreeStore& tree, const std::string& guildId, const std::string& userId, int64_t now);

}  // namespace velmora::server
