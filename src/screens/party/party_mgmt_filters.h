#pragma once

#include <functional>
#include <vector>

#include "core/text/enum.h"
#include "engine/view.h"

namespace velmora {

enum class CharacterWorldStatus : int32_t;

namespace engine {
class Toggle;
}

class PartyMgmtFilterUpgradeNotification;

VELMORA_ENUM(PartyMgmtTab, Main = 0, Mines = 1, ForestArena = 2, Pits = 3, Oasis = 4, Vale = 5, Expedition = 6,
             Reserves = 7, DedOvoArena = 8, TrainingGrounds = 9, IronTourney = 10);

// One tab of the army screen: which statuses its panels show.
class PartyMgmtFilterButton : public Component {
 public:
  void Bind(Binder& b) override;
  PartyMgmtTab TabType() const { return tabType; }
  const std::vector<CharacterWorldStatus>& Statuses() const { return statuses; }
  Weak<Toggle> GetToggle() const { return toggle; }
  Weak<PartyMgmtFilterUpgradeNotification> Notification() const { return notification; }

 private:
  std::vector<CharacterWorldStatus> statuses;
  PartyMgmtTab tabType = PartyMgmtTab::Main;
  Weak<Toggle> toggle;
  Weak<PartyMgmtFilterUpgradeNotification> notification;
};

// The row of tabs; one is on at a time.
class PartyMgmtFilterPanel : public Component {
 public:
  void Bind(Binder& b) override;

  // Switches every tab off quietly and the first tab of that kind on, which tells `onFilterPressed`. None when there
  // is no such tab.
  Weak<PartyMgmtFilterButton> ClickOnFilter(PartyMgmtTab tab);
  // The first tab that shows the status.
  Weak<PartyMgmtFilterButton> SelectFilterForStatus(CharacterWorldStatus status);
  void ResetToDefaultFilter() { ClickOnFilter(defaultFilter); }
  const std::vector<Weak<PartyMgmtFilterButton>>& Filters() const { return allFilters; }
  Weak<PartyMgmtFilterButton> Selected() const;

  std::function<void(PartyMgmtFilterButton&)> onFilterPressed;

 protected:
  void OnCreated() override;

 private:
  void FilterValueChanged(bool isOn);

  std::vector<Weak<PartyMgmtFilterButton>> allFilters;
  PartyMgmtTab defaultFilter = PartyMgmtTab::Main;
};

}  // namespace velmora
