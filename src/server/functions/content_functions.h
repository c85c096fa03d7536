#pragma once

namespace velmora::server {

class FunctionRegistry;
struct ServerContent;

// The lists of sales, offers, events, featured heroes and seasons. The content must outlive the registry.
void AddContentFunctions(FunctionRegistry& functions, const ServerContent& content);

}  // namespace velmora::server
