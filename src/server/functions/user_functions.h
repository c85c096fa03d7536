#pragma once

namespace velmora::server {

class FunctionRegistry;

// The login, the clock checks, the user's record, friends and the inbox.
void AddUserFunctions(FunctionRegistry& functions);

}  // namespace velmora::server
