#pragma once

namespace velmora::server {

class FunctionRegistry;
struct ServerContent;

// The attack-and-defence arena: its cycles, the players' scores and defence parties, the opponents they are offered,
// and the battles they fight against them.
void AddArenaFunctions(FunctionRegistry& functions, const ServerContent& content);

}  // namespace velmora::server
