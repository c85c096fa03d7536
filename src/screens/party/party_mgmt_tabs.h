#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/async/task.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/party/party_mgmt_filters.h"

namespace velmora {

class Character;
class CollectAllButtonController;
class ILocalPlayerProvider;
class ITrainingGroundsController;
class IUnlockConditionsManager;
class PartyMgmtBuildings;
class PartyMgmtChallenge;
class PartyMgmtPages;
class PartyMgmtPanel;
enum class CharacterWorldStatus : int32_t;

// The army screen's tabs and the panels of the tab chosen, beside the screen on its object: which tabs show, the
// panels of each (the reserves' pages, the mines of its maps, the expeditions, the training grounds, the arena's
// defence), the reserves' pages turned, the panels' scroll, and the works of the tab shown run on each second. The
// screen binds each new panel's places to its own handlers and chooses the panel that the taps fill.
class PartyMgmtTabs : public Component {
 public:
  static constexpr float UPDATE_THRESHOLD_SECONDS = 1.0f;

  void Bind(Binder& b) override;

  Weak<PartyMgmtFilterPanel> Filters() const { return filterPanel; }
  const std::vector<Weak<PartyMgmtPanel>>& PresentedPanels() const { return presentedPanels; }
  // The first tab, for the next showing.
  void ResetTab() { selectedTab = PartyMgmtTab::Main; }

  // As the screen shows: the tabs and the panels stand while browsing; the reserves' pages come back with a tab that
  // shows the reserves, and the collect-all button once the panels shown have mines full enough.
  void ShowFrame(bool browsing);
  // Browsing: the tabs as the mines stand now, and the tab of that status at that place chosen, else the one chosen
  // last.
  void Open(std::optional<CharacterWorldStatus> status, const OverworldLocation& location);
  // Shows that tab's panels; kept for the next showing too, when the screen is hidden and its tabs tell nobody.
  void ForceToggleTab(PartyMgmtTab tab);
  void ShowPanels(PartyMgmtFilterButton& filter);
  // The tab chosen shows its panels again: an upgraded building's new places, another page of the reserves.
  void ShowSelected();
  void ReloadAvailableFilters();
  void UpdateFilterBadges();
  void RefreshPanels();
  // The panel shown for that work, at that place unless the place is zero.
  Weak<PartyMgmtPanel> Find(CharacterWorldStatus status, const OverworldLocation& location) const;
  bool Shows(CharacterWorldStatus status) const;
  // The screen opened single-window: that panel alone, without the tabs.
  void ShowOnlyPanel(const Weak<PartyMgmtPanel>& panel);
  // The panel brought into view; the first is brought back to the top, since the panels keep where they were last
  // scrolled to.
  void BringIntoView(const Weak<PartyMgmtPanel>& panel);
  // The reserves page that holds that reserves position.
  void ChangeReservedPageBaseOnCharacterIndex(int32_t reservesPosition);
  // The place brought into the panels' view; a list that moved is given a moment to settle.
  Task<> ScrollToCell(SceneObject& cell);
  // For a lesson that points at a hero, as the controller's RevealPlaceOf tells.
  Task<Weak<SceneObject>> RevealPlaceOf(Ref<Character> hero);

  // Set by the screen: a new panel's places answer the screen.
  std::function<void(PartyMgmtPanel&)> bindPanel;
  // A tab's panels were shown: the screen chooses the first of them to be filled.
  Event<> onPanelsShown;

 protected:
  void OnCreated() override;
  void FixedUpdate() override;

 private:
  bool ShouldShowFilter(const PartyMgmtFilterButton& filter) const;
  Weak<PartyMgmtPanel> AddPanel(const TemplateRef& prefab);
  void ReservesPageChanged(int32_t page);

  Inject<IUnlockConditionsManager> unlockConditions;
  Inject<ITrainingGroundsController> trainingGrounds;
  Inject<ILocalPlayerProvider> localPlayerProvider;

  Weak<PartyMgmtFilterPanel> filterPanel;
  // The strip that the tabs scroll in, for a player with more of them than the width holds.
  Weak<SceneObject> filterScroll;
  Weak<SceneObject> panelsFrame;
  Weak<SceneObject> panelsScroll;
  Weak<SceneObject> panelsContainer;
  Weak<CollectAllButtonController> collectAllButton;
  TemplateRef panelPrefab;
  TemplateRef reservesPanelPrefab;
  Weak<PartyMgmtPages> reservesPages;
  Weak<PartyMgmtBuildings> buildings;
  Weak<PartyMgmtChallenge> challenge;

  std::vector<Weak<PartyMgmtPanel>> presentedPanels;
  PartyMgmtTab selectedTab = PartyMgmtTab::Main;
  float lastUpdate = 0;
};

}  // namespace velmora
