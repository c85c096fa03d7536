#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

struct ExpeditionData;

// The expeditions in the order that they are listed.
class ExpeditionDataObject {
 public:
  std::vector<Ref<ExpeditionData>> expeditionsData;

  // The first call gives each its position as its sorting order.
  const std::vector<Ref<ExpeditionData>>& ExpeditionsData() const;

 private:
  mutable bool isInitiated = false;
};

}  // namespace velmora
