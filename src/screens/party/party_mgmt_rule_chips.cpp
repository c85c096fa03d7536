/*
 * Keeps a growing pool of chips matched to the rules by index, so chip 0 stands for rule 0.
 * Toggling a chip raises onRuleSelectionChanged, and listeners then ask SelectedRule.
 */
#include "screens/party/party_mgmt_rule_chips.h"

#include <algorithm>

#include "engine/controls/toggle.h"
#include "screens/party/party_mgmt_widgets.h"

namespace velmora {

void PartyMgmtRuleChips::Bind(Binder& b) {
  b("rulesRow", rulesRow);
  b("rulePrefab", rulePrefab);
}

void PartyMgmtRuleChips::Show(const std::vector<BattleRule>& rules, const std::vector<RequirementStatus>& statuses,
                              bool shown) {
  rulesRow->SetActive(!rules.empty() && shown);
  for (size_t i = 0; i < rules.size(); ++i) {
    if (i >= chips.size()) {
      chips.push_back(Instantiate<BattleRuleVisuals>(rulePrefab, rulesRow));
      // A chip of a faction shows the heroes of that faction, a chip of one hero the heroes of its kind; none,
      // everyone.
      chips.back()->GetToggle()->onValueChanged.Add(this, [this](bool) { onRuleSelectionChanged(); });
    }
    chips[i]->Object().SetActive(true);
    // Needs a status for each rule: at throws when statuses is the shorter list.
    chips[i]->Init(rules[i], statuses.at(i));
  }
  // After three rules, a call with two switches chip 2 off without telling listeners, so that no
  // hidden chip stays picked.
  for (size_t i = rules.size(); i < chips.size(); ++i) {
    chips[i]->GetToggle()->SetOnWithoutNotify(false);
    chips[i]->Object().SetActive(false);
  }
}

void PartyMgmtRuleChips::PickNone() {
  for (const Weak<BattleRuleVisuals>& chip : chips) chip->GetToggle()->SetOnWithoutNotify(false);
}

// Listeners hear once, after the last chip is off.
void PartyMgmtRuleChips::DeselectAllRules() {
  PickNone();
  onRuleSelectionChanged();
}

std::optional<BattleRule> PartyMgmtRuleChips::SelectedRule() const {
  // The first active chip that is on wins, in the rules' order.
  const auto on = std::ranges::find_if(chips, [](const Weak<BattleRuleVisuals>& chip) {
    return chip->Object().IsActiveSelf() && chip->GetToggle()->IsOn();
  });
  return on != chips.end() ? std::optional((*on)->Rule()) : std::nullopt;
}

}  // namespace velmora
