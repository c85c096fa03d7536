#pragma once

#include <optional>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/party/challenge_party_selection.h"
#include "game/party/character_assignment.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_filters.h"
#include "screens/party/party_mgmt_grid.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/ui/heroes_grid/all_heroes_filter.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class AllHeroesVisuals;
enum class BackpackTabs : int32_t;
class Character;
class ArenaChallenge;
class ArenaManager;
class IGameFlow;
class InventoryVisuals;
class IPlayerViewingContextManager;
class ISceneContextSignalBus;
class PartyMgmtCell;
class PartyMgmtArenaLesson;
class PartyMgmtBuildings;
class PartyMgmtChallenge;
class PartyMgmtHeroCard;
class PartyMgmtInventoryStrip;
class PartyMgmtPanel;
class PartyMgmtPlacement;
class PartyMgmtRuleChips;
class PartyMgmtSelectedPanel;
class PartyMgmtTabs;
class PartyMgmtTopBar;
class Player;
struct StageData;

// What the army screen shows on the tab of a work that it opens on for browsing.
struct PartyMgmtOpening {
  // The panel at that work's place, or its first, takes the heroes tapped.
  bool showHerePanel = false;
  // That panel is all the screen shows, and leaving it closes the whole screen.
  bool isSingleWindowPopupMode = false;
  // In place of the screen's title and its done button's label, where not empty.
  std::string titleOverride;
  std::string buttonTextOverride;
};

// The army screen. Browsing, its tabs show the reserves, the mines' guards, the expeditions and the training grounds,
// and a hero tapped in the grid takes the chosen place. Given a stage, it gathers a party for it in its own places
// without moving any hero, checks the stage's rules after every change, and hands the party to whoever opened it once
// "Start!" is pressed.
//
// It holds the screen's modes, its showing and hiding, the done button (party_mgmt_manager.cpp) and the bottom, where
// the inventory or the picked heroes show (party_mgmt_inventory.cpp), and tells the components beside it on its object
// what to show: the tabs and their panels (`PartyMgmtTabs`), the placing of heroes on them (`PartyMgmtPlacement`), the
// party chosen for a fight (`PartyMgmtChallenge`), the buildings of the panels (`PartyMgmtBuildings`), the inventory's
// strip (`PartyMgmtInventoryStrip`), the rule chips (`PartyMgmtRuleChips`), the hero card (`PartyMgmtHeroCard`), the
// top bar (`PartyMgmtTopBar`) and the arena's second lesson (`PartyMgmtArenaLesson`). The all-heroes grid is served
// by a class of its own, `PartyMgmtGridProvider`, which reads the screen and changes nothing of it; whoever wants a
// party for a fight sees the screen as an `IPartyChooser`.
class PartyMgmtManager : public ModalPopup, public IPartyChooser {
 public:
  std::string AnalyticsName() const override { return "PartyMgmtManager"; }
  static constexpr char TITLE_HEROES[] = "Heroes";
  static constexpr char TITLE_CHOOSE[] = "Choose heroes";
  static constexpr char TITLE_CHALLENGE[] = "Challenge";
  // The done button of a screen opened on one panel alone: it only goes back.
  static constexpr char DONE_BUTTON_BACK[] = "Back";

  void Bind(Binder& b) override;

  // The party for a fight, as IPartyChooser tells.
  void LoadWithStage(const StageData& stage, std::vector<Ref<Character>> preferredParty,
                     std::string buttonTextOverride = {}) override;
  void LoadWithBattle(std::vector<Ref<Character>> preferredParty,
                      BattleScenery scenery = BattleScenery::Woods) override;
  void LoadWithChallenge(Ref<ArenaChallenge> challenge, BattleScenery scenery = BattleScenery::Woods) override;
  Event<std::vector<CharacterAssignment>>& OnPartyConfirmed() override { return onCharacterSelectionConfirmed; }
  Event<>& OnClosed() override { return onClosed; }
  Event<ModalPopup&>& OnDismissed() override { return onDismiss; }
  // Browsing the tab of that status, at that location or at none, showing there what `opening` says.
  void LoadWithLocation(CharacterWorldStatus status, OverworldLocation location, PartyMgmtOpening opening);
  void LoadWithStatus(CharacterWorldStatus status, PartyMgmtOpening opening);
  // The hero's own activity and place; the hero's card opens once the screen shows.
  void LoadWithHero(const Ref<Character>& hero);
  // The party's tab, with rules shown above it that the party is asked to meet, each marked as it holds or not.
  void LoadWithRules(std::vector<BattleRule> rules);
  // The reserves, with that category of the inventory chosen.
  void LoadWithInventorySelection(InventoryCategory category, bool shouldExpand, bool showHerePanel);
  void ClearStatus(bool setToDefault) override;
  void Refresh();
  void ReloadScreenData() override;
  // The done button.
  void ConfirmChanges(bool didConfirm);

  bool IsAssignMode() const { return isAssignMode; }
  bool IsSingleWindowPopupMode() const { return isSingleWindowPopupMode; }
  // The panel that the screen was opened to fill, while the heroes tapped still go to it.
  Weak<PartyMgmtPanel> HerePanel() const;
  bool IsRulesComponentDisabled() const;
  const ChallengePartySelection& Selection() const;
  Weak<AllHeroesVisuals> AllHeroes() const { return allHeroesVisuals; }
  const std::vector<Weak<PartyMgmtPanel>>& PresentedPanels() const;
  // The tabs and their panels, and the placing of heroes on them.
  Weak<PartyMgmtTabs> Tabs() const { return tabs; }
  Weak<PartyMgmtPlacement> Placement() const { return placement; }
  Weak<InventoryVisuals> Inventory() const;
  // The inventory's strip, which also opens the backpack and the book of heroes.
  Weak<PartyMgmtInventoryStrip> InventoryStrip() const { return inventoryStrip; }

  // What the grid's provider reads besides the placement.
  bool IsChallengeMode() const;
  // Whose army the screen shows; empty while there is none.
  Ref<Player> ArmyOwner() const { return LocalPlayer(); }

  // Set by the controller while it closes and shows the screen again in a new mode, so that closing keeps the mode.
  bool isReloadingScreenHackInProgress = false;
  Event<std::vector<CharacterAssignment>> onCharacterSelectionConfirmed;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void FixedUpdate() override;

 private:
  void Done() { ConfirmChanges(true); }
  // The done button is off: say what keeps the party from starting.
  void DoneRefused();
  void EnterAssignMode();
  void LeaveAssignMode();
  // The heroes of a label that heals by itself were healed: their bars show it.
  void HeroesHealed();
  void RefreshRequirements();
  // Binds the grid to this screen's current panel or party.
  void BindGrid();
  // The grid follows the panel that the taps fill.
  void GridFollowsPanel();
  std::vector<Ref<Character>> ShownParty() const;

  // Browsing.
  void RefreshPresentedPanels();
  // The strip of picked heroes shows while it holds any.
  void SelectedHeroesChanged();
  // The inventory shows in the strip's place while no hero is picked, except while a party is chosen for a fight and
  // while the screen opened on a building's panel to fill it, until another tab is chosen.
  void UpdateBottom();
  // The inventory's words under each hero while something of it is chosen.
  void DecorateCell(PartyMgmtCell& cell) const;
  // The panels show the upgraded building's new places and values.
  void BuildingUpgraded();

  Inject<IPlayerViewingContextManager> viewingContextManager;
  Inject<ISceneContextSignalBus> sceneSignalBus;
  Inject<IGameFlow> gameFlow;
  Inject<ArenaManager> arena;

  Weak<Text> title;
  Weak<Text> hintText;
  Weak<Button> doneButton;
  Weak<AllHeroesVisuals> allHeroesVisuals;
  // The panel or party that the grid was last bound to.
  Weak<PartyMgmtPanel> gridPanel;
  bool isGridBound = false;
  bool isGridSortPending = false;
  PartyMgmtGridProvider gridProvider{*this};
  // The rule chips over the party, which the grid's bar follows, beside the screen on its object.
  Weak<PartyMgmtRuleChips> ruleChips;
  // The buildings of the panels, beside the screen on its object.
  Weak<PartyMgmtBuildings> buildings;
  Weak<PartyMgmtInventoryStrip> inventoryStrip;
  Weak<PartyMgmtHeroCard> heroCard;
  // The party chosen for a fight, its places and its scenery.
  Weak<PartyMgmtChallenge> challenge;
  Weak<PartyMgmtTabs> tabs;
  Weak<PartyMgmtPlacement> placement;
  Weak<PartyMgmtTopBar> topBar;
  Weak<PartyMgmtArenaLesson> arenaLesson;
  // The heroes picked up to be moved to another place.
  Weak<PartyMgmtSelectedPanel> selectedHeroesPanel;
  std::optional<CharacterWorldStatus> loadingWithStatus;
  OverworldLocation loadingWithLocation;
  bool showHerePanel = false;
  bool isSingleWindowPopupMode = false;
  std::string titleOverride;
  Ref<Character> characterToShowOnFocus;

  // The rules that the party on its own tab was asked to meet, outside a challenge.
  std::vector<BattleRule> battleRules;
  std::string buttonTextOverride;
  bool isAssignMode = false;
};

}  // namespace velmora
