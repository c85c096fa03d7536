#pragma once

#include <optional>
#include <vector>

#include "engine/view.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/battle_rules_system.h"
#include "screens/ui/heroes_grid/all_heroes_filter.h"

namespace velmora {

class BattleRuleVisuals;

// The row of rule chips over the army's party, beside the screen on its object: a challenge's rules, or those that the
// party on its own tab is asked to meet, each marked as it holds or not. A chip picked is what the grid's bar follows.
class PartyMgmtRuleChips : public Component, public IBattleRulesController {
 public:
  void Bind(Binder& b) override;

  // One chip for each rule, in its order; the row stands while it has any and the screen shows it.
  void Show(const std::vector<BattleRule>& rules, const std::vector<RequirementStatus>& statuses, bool shown);

  // No chip is picked, and the grid's bar is not told: the screen shows again from the start.
  void PickNone();

  Event<>& OnRuleSelectionChanged() override { return onRuleSelectionChanged; }
  std::optional<BattleRule> SelectedRule() const override;
  void DeselectAllRules() override;

 private:
  Weak<SceneObject> rulesRow;
  TemplateRef rulePrefab;
  // Made as the rules ask for them and kept: the ones beyond the rules shown are put off.
  std::vector<Weak<BattleRuleVisuals>> chips;
  Event<> onRuleSelectionChanged;
};

}  // namespace velmora
