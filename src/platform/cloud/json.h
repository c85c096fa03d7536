#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velmora {

// An untyped tree, as it travels. Only sources that look inside one include the whole library.
using Json = nlohmann::json;

}  // namespace velmora
