#pragma once

#include "server/functions/adding.h"

namespace velmora::server {

// The chat: lines that players post to a channel and that the channel's listeners hear at once, lines that their
// authors and moderators take back, and the time-outs that moderators give.
void AddChatFunctions(FunctionRegistry& functions, const ServerContent& content);

}  // namespace velmora::server
