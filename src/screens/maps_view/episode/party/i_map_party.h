#pragma once

#include <vector>

#include "core/math/vector3.h"
#include "core/ownership/ref.h"

namespace velmora {

class Character;

// The party's avatars standing on a map.
class IMapParty {
 public:
  virtual ~IMapParty() = default;

  virtual void LoadParty(const std::vector<Ref<Character>>& party, Vector3 position) = 0;
  virtual Vector3 Position() const = 0;
};

}  // namespace velmora
