#pragma once

namespace velmora::server {

class FunctionRegistry;

// The paces of the functions that honest play repeats slowest: a line of chat, a battle, a structure's action. Every
// other function has the registry's own pace.
void PaceFunctions(FunctionRegistry& functions);

}  // namespace velmora::server
