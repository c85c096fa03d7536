#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velmora {

class Container;

// Replaces the game's server with one that hands out the shipped remote values, with `changed` written over them.
void ServeRemoteValues(Container& container, const nlohmann::json& changed);

}  // namespace velmora
