/*
 * Runs the army screen's two rows of toggles, the filter tabs and the reserves' page tabs. In
 * both, choosing from code switches the toggle on and lets its change event do the rest, so a tap
 * and a call take the same path to the screen. Toggles are set without notice where only their
 * look should change. Refresh must build the page tabs before one can be selected.
 */
#include "screens/party/party_mgmt_filters.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "game/data/enums/character_world_status.h"
#include "game/player/player.h"
#include "screens/party/party_upgrade_badges.h"

namespace velmora {

void PartyMgmtFilterButton::Bind(Binder& b) {
  b("statuses", statuses);
  b("mapIds", mapIds);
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

// Switching tabs also reports the one that goes off; only the one going on is passed to the
// screen.
void PartyMgmtFilterPanel::FilterValueChanged(bool isOn) {
  if (!isOn || !onFilterPressed) return;
  if (const auto selected = Selected()) onFilterPressed(*selected);
}

// The first tab that is both shown and on. A tab whose object is switched off is not reported,
// even when its toggle is on.
Weak<PartyMgmtFilterButton> PartyMgmtFilterPanel::Selected() const {
  const auto on = std::ranges::find_if(allFilters, [](const Weak<PartyMgmtFilterButton>& filter) {
    return filter->Object().IsActiveSelf() && filter->GetToggle()->IsOn();
  });
  return on != allFilters.end() ? *on : Weak<PartyMgmtFilterButton>{};
}

Weak<PartyMgmtFilterButton> PartyMgmtFilterPanel::ClickOnFilter(PartyMgmtTab tab) {
  // Cleared first so that switching the tab on is a real change, even if it was on before, and so
  // that Selected cannot find an older tab ahead of it. When no tab matches, all of them stay off.
  for (const Weak<PartyMgmtFilterButton>& filter : allFilters) filter->GetToggle()->SetOnWithoutNotify(false);
  const auto found = std::ranges::find_if(
      allFilters, [tab](const Weak<PartyMgmtFilterButton>& filter) { return filter->TabType() == tab; });
  if (found == allFilters.end()) return {};
  (*found)->GetToggle()->SetOn(true);
  return *found;
}

Weak<PartyMgmtFilterButton> PartyMgmtFilterPanel::SelectFilterForStatus(CharacterWorldStatus status,
                                                                        const OverworldLocation& location) {
  for (const Weak<PartyMgmtFilterButton>& filter : allFilters) filter->GetToggle()->SetOnWithoutNotify(false);
  // Only a mine with a known place is matched by map as well; a zero location, the default, leaves
  // the status alone to decide.
  const bool byMap = status == CharacterWorldStatus::Mining && !location.IsZero();
  const auto found = std::ranges::find_if(allFilters, [&](const Weak<PartyMgmtFilterButton>& filter) {
    return std::ranges::find(filter->Statuses(), status) != filter->Statuses().end() &&
           (!byMap || std::ranges::find(filter->MapIds(), location.mapID) != filter->MapIds().end());
  });
  if (found == allFilters.end()) return {};
  (*found)->GetToggle()->SetOn(true);
  return *found;
}

void PartyMgmtPageToggle::Bind(Binder& b) {
  b("toggle", toggle);
  b("label", label);
  b("badge", badge);
  b("ValueChanged", &PartyMgmtPageToggle::ValueChanged);
}

// pageIndex starts at -1, so the first call always passes. The label counts from 1: index 0 shows
// "1".
void PartyMgmtPageToggle::Init(int32_t index, int32_t heroesPerPage, const Player& player) {
  if (index == pageIndex) return;
  pageIndex = index;
  label->SetText(Format("{0}", index + 1));
  badge->InitWithReservesPage(player, index, heroesPerPage);
}

void PartyMgmtPageToggle::UpdateBadge(const Player& player) { badge->UpdateNotification(player); }

void PartyMgmtPageToggle::Select() { toggle->SetOn(true); }

void PartyMgmtPageToggle::ValueChanged(bool isOn) {
  if (isOn) onPageSelected(pageIndex);
}

void PartyMgmtPages::Bind(Binder& b) {
  b("tabPrefab", tabPrefab);
  b("tabContainer", tabContainer);
}

void PartyMgmtPages::Refresh(Player& player) {
  // Rounds up to whole pages for positions counted from 0: a highest position of 19 gives 39 / 20
  // = 1 page, 20 gives 40 / 20 = 2. The maximum keeps one page when there is none to count.
  pageCount = std::max(1, (player.GetMaxReservesPosition() + RESERVES_SPOTS_PER_PANEL) / RESERVES_SPOTS_PER_PANEL);
  // Tabs are reused between calls and subscribed only when created, so a page change is heard
  // once. Surplus tabs are hidden below, not destroyed.
  for (int32_t i = 0; i < pageCount; ++i) {
    if (i >= std::ssize(tabs)) {
      tabs.push_back(Instantiate<PartyMgmtPageToggle>(tabPrefab, tabContainer));
      tabs.back()->onPageSelected.Add(this, &PartyMgmtPages::PageSelected);
    }
    PartyMgmtPageToggle& tab = *tabs[static_cast<size_t>(i)];
    tab.Init(i, RESERVES_PANELS_PER_PAGE * RESERVES_SPOTS_PER_PANEL, player);
    tab.Object().SetActive(true);
    tab.UpdateBadge(player);
  }
  for (size_t i = static_cast<size_t>(pageCount); i < tabs.size(); ++i) tabs[i]->Object().SetActive(false);
  // When pages disappear the choice falls back to the last one: page 4 of a row now 3 long becomes
  // 2. onPageChanged is not raised for this, so the caller reads Page afterwards.
  pageSelected = std::clamp(pageSelected, 0, pageCount - 1);
  tabs[static_cast<size_t>(pageSelected)]->GetToggle()->SetOnWithoutNotify(true);
  RevealSelected();
}

void PartyMgmtPages::RevealSelected() {
  const auto scroll = Object().Get<ScrollView>();
  if (scroll && pageSelected < std::ssize(tabs)) scroll->Reveal(tabs[static_cast<size_t>(pageSelected)]->Object());
}

// The new page is stored before the event, so that listeners calling Page already get it. The same
// page again is ignored.
void PartyMgmtPages::PageSelected(int32_t index) {
  if (index == pageSelected) return;
  pageSelected = index;
  RevealSelected();
  onPageChanged(index);
}

void PartyMgmtPages::SelectPage(int32_t index) {
  // Checked against pageCount rather than the number of tabs, because hidden tabs of a longer row
  // may still be in the list.
  if (index < 0 || index >= pageCount) {
    VortisanLogger::LogReportedError(
        Format("Attempting to select page index {0} but there are only {1} pages", index, pageCount));
    return;
  }
  tabs[static_cast<size_t>(index)]->Select();
}

}  // namespace velmora
