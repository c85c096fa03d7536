#pragma once

namespace velmora::server {

class FunctionRegistry;

// The chat: lines that players post to a channel and that the channel's listeners hear at once, lines that their
// authors and moderators take back, and the time-outs that moderators give.
void AddChatFunctions(FunctionRegistry& functions);

}  // namespace velmora::server
