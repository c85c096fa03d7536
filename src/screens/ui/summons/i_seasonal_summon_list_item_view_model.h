#pragma once

#include <functional>

#include "core/ownership/ref.h"

namespace velmora {

class SummonListItemViewModel;

// The season's own summon as an entry of a list, which the season's overview and the home's quests show: the entry
// comes through the callback once the season has its summon, and goes quiet on disabling.
class ISeasonalSummonListItemViewModel {
 public:
  using ItemCallback = std::function<void(const Ref<SummonListItemViewModel>&)>;

  virtual ~ISeasonalSummonListItemViewModel() = default;
  virtual void HandleOnEnable(ItemCallback callback) = 0;
  virtual void HandleOnDisable() = 0;
};

}  // namespace velmora
