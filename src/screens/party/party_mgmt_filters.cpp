#include "screens/party/party_mgmt_filters.h"

#include <algorithm>

#include "engine/controls/toggle.h"
#include "game/data/enums/character_world_status.h"
#include "screens/party/upgrade_badges.h"

namespace velmora {

void PartyMgmtFilterButton::Bind(Binder& b) {
  b("statuses", statuses);
  b("tabType", tabType);
  b("toggle", toggle);
  b.Optional("notification", notification);
}

void PartyMgmtFilterPanel::Bind(Binder& b) {
  b("allFilters", allFilters);
  b("defaultFilter", defaultFilter);
}

void PartyMgmtFilterPanel::OnCreated() {
  for (const Weak<PartyMgmtFilterButton>& filter : allFilters) {
    filter->GetToggle()->onValueChanged.Add(this, &PartyMgmtFilterPanel::FilterValueChanged);
  }
}

void PartyMgmtFilterPanel::FilterValueChanged(bool isOn) {
  if (!isOn || !onFilterPressed) return;
  if (const auto selected = Selected()) onFilterPressed(*selected);
}

Weak<PartyMgmtFilterButton> PartyMgmtFilterPanel::Selected() const {
  const auto on = std::ranges::find_if(allFilters, [](const Weak<PartyMgmtFilterButton>& filter) {
    return filter->Object().IsActiveSelf() && filter->GetToggle()->IsOn();
  });
  return on != allFilters.end() ? *on : Weak<PartyMgmtFilterButton>{};
}

Weak<PartyMgmtFilterButton> PartyMgmtFilterPanel::ClickOnFilter(PartyMgmtTab tab) {
  for (const Weak<PartyMgmtFilterButton>& filter : allFilters) filter->GetToggle()->SetOnWithoutNotify(false);
  const auto found = std::ranges::find_if(
      allFilters, [tab](const Weak<PartyMgmtFilterButton>& filter) { return filter->TabType() == tab; });
  if (found == allFilters.end()) return {};
  (*found)->GetToggle()->SetOn(true);
  return *found;
}

Weak<PartyMgmtFilterButton> PartyMgmtFilterPanel::SelectFilterForStatus(CharacterWorldStatus status) {
  for (const Weak<PartyMgmtFilterButton>& filter : allFilters) filter->GetToggle()->SetOnWithoutNotify(false);
  const auto found = std::ranges::find_if(allFilters, [status](const Weak<PartyMgmtFilterButton>& filter) {
    return std::ranges::find(filter->Statuses(), status) != filter->Statuses().end();
  });
  if (found == allFilters.end()) return {};
  (*found)->GetToggle()->SetOn(true);
  return *found;
}

}  // namespace velmora
