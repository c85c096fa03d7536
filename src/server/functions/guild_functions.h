#pragma once

#include <string>

#include "server/functions/adding.h"

namespace velmora::server {

// Guilds: founding and editing one, finding one by name, invitations and requests through the inbox, joining, leaving
// and being removed. A guild has one leader, who alone edits it, invites and removes members, and at most ten members.
void AddGuildFunctions(FunctionRegistry& functions, const ServerContent& content);

// Where a guild's members talk: only they may read it, as the access rules say.
std::string GuildChatPath(const std::string& guildId);

}  // namespace velmora::server
