#pragma once

#include <functional>
#include <vector>

#include "core/text/enum.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

enum class CharacterWorldStatus : int32_t;

namespace engine {
class Toggle;
}

class PartyMgmtFilterUpgradeNotification;
class ReservesPageUpgradeNotification;

VELMORA_ENUM(PartyMgmtTab, Main = 0, Mines = 1, ForestArena = 2, Pits = 3, Oasis = 4, Vale = 5, Expedition = 6,
             Reserves = 7, DedOvoArena = 8, TrainingGrounds = 9, IronTourney = 10);

// One tab of the army screen: which statuses its panels show.
class PartyMgmtFilterButton : public Component {
 public:
  void Bind(Binder& b) override;
  PartyMgmtTab TabType() const { return tabType; }
  const std::vector<CharacterWorldStatus>& Statuses() const { return statuses; }
  // The maps of a tab that stands for some of the mines only; empty for every map.
  const std::vector<int32_t>& MapIds() const { return mapIds; }
  Weak<Toggle> GetToggle() const { return toggle; }
  Weak<PartyMgmtFilterUpgradeNotification> Notification() const { return notification; }

 private:
  std::vector<CharacterWorldStatus> statuses;
  std::vector<int32_t> mapIds;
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
  // The first tab that shows the status; for a mine's place, the first whose maps hold it.
  Weak<PartyMgmtFilterButton> SelectFilterForStatus(CharacterWorldStatus status,
                                                    const OverworldLocation& location = OverworldLocation::Zero);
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

class Player;

// One page tab of the reserves, with the number of heroes on its page.
class PartyMgmtPageToggle : public Component {
 public:
  void Bind(Binder& b) override;
  // The same index again leaves the tab and its badge as they are.
  void Init(int32_t index, int32_t heroesPerPage, const Player& player);
  void Select();
  // Counts the heroes of the page again.
  void UpdateBadge(const Player& player);
  Weak<Toggle> GetToggle() const { return toggle; }
  Weak<ReservesPageUpgradeNotification> Badge() const { return badge; }

  // With the tab's page, when the tab is switched on.
  Event<int32_t> onPageSelected;

 private:
  void ValueChanged(bool isOn);

  Weak<Toggle> toggle;
  Weak<Text> label;
  Weak<ReservesPageUpgradeNotification> badge;
  int32_t pageIndex = -1;
};

// The page tabs of the reserves, one for every twenty places the player has ever filled. A late player has more of
// them than the screen is wide, so they scroll sideways and the chosen one is kept in view.
class PartyMgmtPages : public Component {
 public:
  static constexpr int32_t RESERVES_SPOTS_PER_PANEL = 20;
  static constexpr int32_t RESERVES_PANELS_PER_PAGE = 1;

  void Bind(Binder& b) override;
  void Refresh(Player& player);
  int32_t PageCount() const { return pageCount; }
  const std::vector<Weak<PartyMgmtPageToggle>>& Tabs() const { return tabs; }
  // Switches that page's tab on, which tells `onPageChanged` when the page is another.
  void SelectPage(int32_t index);
  void PageSelected(int32_t index);
  int32_t Page() const { return pageSelected; }

  Event<int32_t> onPageChanged;

 private:
  void RevealSelected();

  TemplateRef tabPrefab;
  Weak<SceneObject> tabContainer;
  std::vector<Weak<PartyMgmtPageToggle>> tabs;
  int32_t pageSelected = 0;
  int32_t pageCount = 1;
};

}  // namespace velmora
