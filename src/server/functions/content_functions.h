#pragma once

#include "server/functions/adding.h"

namespace velmora::server {

// The lists of sales, offers, events, featured heroes and seasons. The content must outlive the registry.
void AddContentFunctions(FunctionRegistry& functions, const ServerContent& content);

}  // namespace velmora::server
