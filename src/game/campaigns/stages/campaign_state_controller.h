#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

struct StageState;

// The states of a stage that is being generated.
class CampaignStateController {
 public:
  const std::vector<Ref<StageState>>& StageStates() const { return stageStates; }

  // For an unknown label, a new state that is not listed until it is added.
  Ref<StageState> GetStateByLabel(const std::string& label) const;
  // Does nothing when the label is listed already.
  void AddState(const Ref<StageState>& stageStateToAdd);
  // Labels that the order does not name come first.
  void SortStates(const std::vector<std::string>& stateOrder);

 private:
  Ref<StageState> FindState(const std::string& label) const;

  std::vector<Ref<StageState>> stageStates;
};

}  // namespace velmora
