#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "server/requests/request.h"

namespace velmora::server {

class Store;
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
  // Each user calls it `burst` times at once, and once more each `intervalMs`; past that it is refused with
  // `ErrorCodes::General::PermissionDenied`. A function without a pace of its own has `DEFAULT_BURST` and
  // `DEFAULT_INTERVAL_MS`.
  void Pace(const std::string& name, int32_t burst, int64_t intervalMs);
  // A pace of a function's own beside the one of each call, such as of one player against another; held here, and
  // shared as the calls' paces are.
  Paces& PaceOfItsOwn(const std::string& name, int32_t burst, int64_t intervalMs);
  // Where servers share the store, they count every pace of the functions together in it.
  void CountPacesIn(Store& store);
  static constexpr int32_t DEFAULT_BURST = 60;
  static constexpr int64_t DEFAULT_INTERVAL_MS = 250;

 private:
  struct Paced {
    Function function;
    Paces paces{DEFAULT_BURST, DEFAULT_INTERVAL_MS};
  };

  Json Call(const Request& request);

  TreeStore& tree;
  std::map<std::string, Paced> functions;
  // A map's entries stay where they are, so that a function may hold one.
  std::map<std::string, Paces> ownPaces;
};

// `function` as the registry calls it, given what it reads beside the call: `held` points at the server's content,
// which outlives the registry, or is a shared pointer to the rules made once from it, which the function then keeps.
// A member function of the rules is called on them; a free one takes them after the call.
template <class Function, class Held>
FunctionRegistry::Function With(Function function, Held held) {
  return [function, held](const FunctionCall& call) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return ((*held).*function)(call);
    } else {
      return function(call, *held);
    }
  };
}

}  // namespace velmora::server
