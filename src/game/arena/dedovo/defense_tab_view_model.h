#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class Character;
class ILocalPlayerProvider;

class IDefenseTabViewModel {
 public:
  virtual ~IDefenseTabViewModel() = default;

  // The heroes that defend the player in the arena, in roster order.
  virtual const std::vector<Ref<Character>>& GetCurrentParty() = 0;
};

class DefenseTabViewModel final : public IDefenseTabViewModel, public Tracked {
 public:
  const std::vector<Ref<Character>>& GetCurrentParty() override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  std::vector<Ref<Character>> party;
};

}  // namespace velmora
