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
class CollectAllButtonController;
class Character;
class ArenaChallenge;
class InventoryVisuals;
class ICompletedChallengesStateProvider;
class IAlertDialogs;
class IBackpack;
class IMostRecentlyUsedCharactersManager;
class IPlayerAssignmentManager;
class IPlayerViewingContextManager;
class ISceneContextSignalBus;
class ISaveGameService;
class ITrainingGroundsController;
class IUnlockConditionsManager;
class PartyMgmtCell;
class PartyMgmtFilterButton;
class PartyMgmtFilterPanel;
class PartyMgmtArenaLesson;
class PartyMgmtBuildings;
class PartyMgmtHeroCard;
class PartyMgmtInventoryStrip;
class PartyMgmtPages;
class PartyMgmtPanel;
class PartyMgmtRuleChips;
class PartyMgmtSelectedPanel;
class PartyMgmtTopBar;
class PanelBackgroundsLoader;
class Player;
struct StageData;

// The army screen. Browsing, its tabs show the reserves, the mines' guards, the expeditions and the training grounds,
// and a hero tapped in the grid takes the chosen place. Given a stage, it gathers a party for it in its own places
// without moving any hero, checks the stage's rules after every change, and hands the party to whoever opened it once
// "Start!" is pressed.
//
// Its definitions stand in a file for each concern: party_mgmt_manager.cpp (loading a mode, showing and hiding, the
// done button and the periodic refresh), party_mgmt_tabs.cpp (the tabs, the panels of each and the reserves' pages),
// party_mgmt_placement.cpp (taps on places and in the grid, placing and dismissing heroes, the hero card),
// party_mgmt_challenge.cpp (the party chosen for a fight and its rules), party_mgmt_inventory.cpp (the bottom: the
// inventory and the picked heroes). The buildings of the panels, the inventory's strip, the rule chips, the hero card,
// the top bar and the arena's second lesson are components of their own beside the screen, `PartyMgmtBuildings`,
// `PartyMgmtInventoryStrip`, `PartyMgmtRuleChips`, `PartyMgmtHeroCard`, `PartyMgmtTopBar` and `PartyMgmtArenaLesson`.
// The all-heroes grid is served by a class of its own, `PartyMgmtGridProvider`, which reads the screen and changes
// nothing of it; whoever wants a party for a fight sees the screen as an `IPartyChooser`.
class PartyMgmtManager : public ModalPopup, public IPartyChooser {
 public:
  std::string AnalyticsName() const override { return "PartyMgmtManager"; }
  static constexpr float UPDATE_THRESHOLD_SECONDS = 1.0f;
  static constexpr char TITLE_HEROES[] = "Heroes";
  static constexpr char TITLE_CHOOSE[] = "Choose heroes";
  static constexpr char TITLE_CHALLENGE[] = "Challenge";
  // The done button of a screen opened on one panel alone: it only goes back.
  static constexpr char DONE_BUTTON_BACK[] = "Back";
  // Said when a hero is put into a panel that has no place left.
  static constexpr char SELECT_POSITION_FIRST[] = "Please select a position first, my lord";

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
  // Browsing the tab of that status; with `showHerePanel` the panel at that location takes the heroes tapped. With
  // `isSingleWindowPopupMode` that panel is all the screen shows, and leaving it closes the whole screen.
  void LoadWithLocation(CharacterWorldStatus status, OverworldLocation location, bool showHerePanel,
                        bool isSingleWindowPopupMode = false);
  void LoadWithStatus(CharacterWorldStatus status, bool showHerePanel, bool isSingleWindowPopupMode = false,
                      std::string titleOverride = {}, std::string buttonTextOverride = {});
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
  Weak<PartyMgmtPanel> HerePanel() const { return isFillingHerePanel ? currAssignmentPanel : Weak<PartyMgmtPanel>{}; }
  bool IsRulesComponentDisabled() const { return disableRulesComponent; }
  const ChallengePartySelection& Selection() const { return selection; }
  // Whether "Start!" may be pressed now.
  bool CanStart() const;
  Weak<AllHeroesVisuals> AllHeroes() const { return allHeroesVisuals; }
  const std::vector<Weak<PartyMgmtPanel>>& PresentedPanels() const { return presentedPanels; }
  // For a lesson that points at a hero, as the controller's RevealPlaceOf tells: the two steps below.
  Task<Weak<SceneObject>> RevealPlaceOf(Ref<Character> hero);
  // The reserves page that holds that reserves position.
  void ChangeReservedPageBaseOnCharacterIndex(int32_t reservesPosition);
  // The place brought into the panels' view; a list that moved is given a moment to settle.
  Task<> ScrollToCell(SceneObject& cell);
  // Shows that tab's panels.
  void ForceToggleTab(PartyMgmtTab tab);
  // A hero taken to a place of a panel, by a tap in the grid or by a drop: into that place of the reserves' order, or
  // into the panel's work.
  void PlaceHero(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position);
  // A hero taken to a place of the party being chosen.
  void PlaceHeroInChallenge(const Ref<Character>& hero, int32_t position);
  // Back to the reserves, or out of the party being chosen.
  void Dismiss(const Ref<Character>& hero);
  Weak<InventoryVisuals> Inventory() const;
  // The inventory's strip, which also opens the backpack and the book of heroes.
  Weak<PartyMgmtInventoryStrip> InventoryStrip() const { return inventoryStrip; }

  // What the grid's provider reads. The panel that the taps fill: none while a party is chosen for a fight.
  Weak<PartyMgmtPanel> AssignmentPanel() const { return currAssignmentPanel; }
  bool IsChallengeMode() const { return isChallengeMode; }
  // Whether the hero does the work of the panel that the taps fill. A page of the reserves chooses nobody.
  bool IsInAssignmentPanel(const Character& hero) const;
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
  // The screen opened single-window: that panel alone, without the tabs.
  void ShowOnlyPanel(const Weak<PartyMgmtPanel>& panel);
  void EnterAssignMode();
  void LeaveAssignMode();
  void AllHeroesCharacterPressed(const Ref<Character>& hero);
  void PartyCellPressed(PartyMgmtCell& cell);
  // The heroes of a label that heals by itself were healed: their bars show it.
  void HeroesHealed();
  void RefreshPanel();
  void RefreshRequirements();
  // Binds the grid to this screen's current panel or party.
  void BindGrid();
  // The party that the assignment manager suggests, from the preferred one and the strongest heroes.
  void PlaceSuggestedParty();
  std::vector<Ref<Character>> ShownParty() const;

  // Browsing.
  void ReloadAvailableFilters();
  void UpdateFilterBadges();
  bool ShouldShowFilter(const PartyMgmtFilterButton& filter) const;
  void ShowPanelsForFilter(PartyMgmtFilterButton& filter);
  Weak<PartyMgmtPanel> AddPanel(const TemplateRef& prefab);
  void ReservesPageChanged(int32_t page);
  // Into a place of the reserves; a hero standing there takes the mover's old place.
  void MoveInReserves(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position);
  void RefreshPanels();
  void RefreshPresentedPanels();
  void SetAssignmentPanel(Weak<PartyMgmtPanel> panel, std::optional<int32_t> position);
  // Every button of a panel's place.
  void handleCellActionPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell, PartyMgmtCellAction action);
  // The hero card, paging through the heroes of the panel's work or the whole roster from the reserves.
  void ShowCharacterCard(const PartyMgmtPanel& panel, const Ref<Character>& hero);
  // Heroes whose card sent them to train in the barracks leave the party being chosen.
  void RemoveTrainingCharactersFromAssignments(const std::vector<int32_t>& serialIds);
  // The heroes at the hero's work, the hero among them, in their order there: the card pages through them.
  std::vector<Ref<Character>> Companions(const Character& hero) const;
  // A plain tap on a place: picks its hero, or moves the hero picked there.
  void PanelCellPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  // Moves the first hero picked to that place.
  void SetSelectedCharacterToCell(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  // Into the panel's work, under the player's placement rules; a hero standing there goes to the mover's old place
  // when it may, or to the reserves.
  void PlaceInPanel(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position, bool displacedToReserves);
  void CharacterDismissPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell);
  void SkipTrainingPressed(PartyMgmtCell& cell);
  // A picked hero shows the button back to the reserves, unless it stays where it is.
  bool shouldCellAllowDismissHero(const PartyMgmtPanel& panel, const PartyMgmtCell& cell) const;
  // The hero itself says why it cannot go.
  void ShowErrorAlert(const Character& hero, const std::string& text);
  // The strip of picked heroes shows while it holds any.
  void SelectedHeroesChanged();
  // The inventory shows in the strip's place while no hero is picked, except while a party is chosen for a fight and
  // while the screen opened on a building's panel to fill it, until another tab is chosen.
  void UpdateBottom();
  // The inventory's words under each hero while something of it is chosen.
  void DecorateCell(PartyMgmtCell& cell) const;
  // Tells where the hero's old and new activity are also kept, and saves.
  void StoreAssignments(CharacterWorldStatus status, const OverworldLocation& location);
  // A panel's explanation, in an alert above the screen.
  void OnExplainRequested(const std::string& text);
  // The panels show the upgraded building's new places and values.
  void BuildingUpgraded();

  Inject<IPlayerViewingContextManager> viewingContextManager;
  Inject<IPlayerAssignmentManager> assignmentManager;
  Inject<ICompletedChallengesStateProvider> completedChallenges;
  Inject<IUnlockConditionsManager> unlockConditions;
  Inject<ITrainingGroundsController> trainingGrounds;
  Inject<ISaveGameService> saveGameService;
  Inject<IAlertDialogs> alerts;
  Inject<IMostRecentlyUsedCharactersManager> recentlyUsed;
  Inject<ISceneContextSignalBus> sceneSignalBus;

  Weak<Text> title;
  Weak<Text> hintText;
  Weak<Button> doneButton;
  std::vector<Weak<PartyMgmtCell>> partyCells;
  Weak<AllHeroesVisuals> allHeroesVisuals;
  // The panel or party that the grid was last bound to.
  Weak<PartyMgmtPanel> gridPanel;
  bool isGridBound = false;
  bool isGridSortPending = false;
  PartyMgmtGridProvider gridProvider{*this};
  // The rule chips over the party, which the grid's bar follows, beside the screen on its object.
  Weak<PartyMgmtRuleChips> ruleChips;
  Weak<PartyMgmtFilterPanel> filterPanel;
  // The strip that the tabs scroll in, for a player with more of them than the width holds.
  Weak<SceneObject> filterScroll;
  Weak<SceneObject> challengePanel;
  Weak<PanelBackgroundsLoader> challengeBackground;
  BattleScenery challengeScenery = BattleScenery::Woods;
  Weak<SceneObject> panelsFrame;
  Weak<SceneObject> panelsScroll;
  Weak<SceneObject> panelsContainer;
  Weak<CollectAllButtonController> collectAllButton;
  // The buildings of the panels, beside the screen on its object.
  Weak<PartyMgmtBuildings> buildings;
  Weak<PartyMgmtInventoryStrip> inventoryStrip;
  Weak<PartyMgmtHeroCard> heroCard;
  Weak<PartyMgmtTopBar> topBar;
  Weak<PartyMgmtArenaLesson> arenaLesson;
  TemplateRef panelPrefab;
  TemplateRef reservesPanelPrefab;
  Weak<PartyMgmtPages> reservesPages;
  // The heroes picked up to be moved to another place.
  Weak<PartyMgmtSelectedPanel> selectedHeroesPanel;
  // Whose roster the screen follows while it is shown.
  Weak<Player> heroCountPlayer;
  std::vector<Weak<PartyMgmtPanel>> presentedPanels;
  Weak<PartyMgmtPanel> currAssignmentPanel;
  PartyMgmtTab selectedTab = PartyMgmtTab::Main;
  std::optional<CharacterWorldStatus> loadingWithStatus;
  OverworldLocation loadingWithLocation;
  bool showHerePanel = false;
  bool isFillingHerePanel = false;
  bool isSingleWindowPopupMode = false;
  std::string titleOverride;
  Ref<Character> characterToShowOnFocus;

  ChallengePartySelection selection;
  // The rules that the party on its own tab was asked to meet, outside a challenge.
  std::vector<BattleRule> battleRules;
  Ref<ArenaChallenge> challengeToSatisfy;
  std::vector<CharacterAssignment> preferredPartyAssignments;
  std::string buttonTextOverride;
  bool isChallengeMode = false;
  // A stage's or a map battle's party, rather than an arena challenge's.
  bool isStageSelection = false;
  bool isBattleSelection = false;
  // A campaign's stage: its rules stand on the places they ask for, not in the rules' row.
  bool disableRulesComponent = false;
  bool isAssignMode = false;
  int32_t highlightedPosition = 0;
  float lastUpdate = 0;
};

}  // namespace velmora
