#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "server/requests/request.h"

namespace velmora::server {

class TreeStore;

struct FunctionCall {
  // Who the session says is calling; never what a parameter claims.
  const std::string& userId;
  // One that is missing or malformed refuses the call with `MissingParam`.
  Arguments params;
  // The whole database, free of the access rules.
  TreeStore& tree;
  // Unix milliseconds.
  int64_t now;
};

// Ends a function with one of `ErrorCodes`. Whatever it has written is undone.
[[noreturn]] void Refuse(int32_t code, const std::string& message, int32_t funcResult = 0);

// The remote functions. Each call is one transaction of a signed-in user.
class FunctionRegistry {
 public:
  using Function = std::function<Json(const FunctionCall&)>;

  FunctionRegistry(TreeStore& tree, Operations& operations);

  // `name` is without the prefix, as the game writes it: "users-login".
  void Add(const std::string& name, Function function);

 private:
  Json Call(const Request& request) const;

  TreeStore& tree;
  std::map<std::string, Function> functions;
};

}  // namespace velmora::server
