/*
 * Keeps a stage's states under unique labels in a list that is filled, then sorted. Lookups hand
 * out the listed object itself, so a state can still be changed after it was added.
 */
#include "game/campaigns/stages/campaign_state_controller.h"

#include "core/collections/list_functions.h"
#include "game/data/stages/stage_state.h"

namespace velmora {

Ref<StageState> CampaignStateController::FindState(const std::string& label) const {
  return Find(stageStates, [&](const auto& state) { return state->label == label; });
}

Ref<StageState> CampaignStateController::GetStateByLabel(const std::string& label) const {
  if (const Ref<StageState> listed = FindState(label)) return listed;
  // Two calls for the same unlisted label give two separate states; changes to one that is not
  // added are lost.
  return MakeRef<StageState>(label, StageStateAvailability::Everytime, "Clear all enemies");
}

void CampaignStateController::AddState(const Ref<StageState>& stageStateToAdd) {
  if (!FindState(stageStateToAdd->label)) stageStates.push_back(stageStateToAdd);
}

void CampaignStateController::SortStates(const std::vector<std::string>& stateOrder) {
  SortBy(stageStates, [&](const auto& state) { return IndexOf(stateOrder, state->label); });
}

}  // namespace velmora
