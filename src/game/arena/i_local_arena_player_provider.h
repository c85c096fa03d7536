#pragma once

#include <string>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class ArenaPlayer;

class ILocalArenaPlayerProvider {
 public:
  virtual ~ILocalArenaPlayerProvider() = default;

  // Empty until the backend has answered.
  virtual Ref<ArenaPlayer> LocalArenaPlayer() const = 0;

  // Carries the new guild's id.
  Event<const std::string&> onArenaPlayerGuildChanged;
};

}  // namespace velmora
