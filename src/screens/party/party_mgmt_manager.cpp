/*
 * Runs the army screen in two modes: managing heroes by their work, and choosing a party for a
 * challenge, which holds whenever the challenge component is active. A Load method first records
 * what to show, OnEnabled then builds the screen from that record, and OnDisabled forgets it.
 * OnCreated joins the sibling components through callbacks and events, so taps, collections,
 * upgrades and card closings come back here. Most changes end in RefreshRequirements, which brings
 * places, rule chips, panels, button and grid up to date together.
 */
#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_manager.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/session/i_game_flow.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_mgmt_arena_lesson.h"
#include "screens/party/party_mgmt_buildings.h"
#include "screens/party/party_mgmt_challenge.h"
#include "screens/party/party_mgmt_hero_card.h"
#include "screens/party/party_mgmt_inventory_strip.h"
#include "screens/party/party_mgmt_placement.h"
#include "screens/party/party_mgmt_rule_chips.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_tabs.h"
#include "screens/party/party_mgmt_top_bar.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/i_purchase_confirmation.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/inventory/i_backpack.h"

namespace velmora {

using Source = PlayerViewingContextSource;

namespace {}  // namespace

void PartyMgmtManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("hintText", hintText);
  b("doneButton", doneButton);
  b("allHeroesVisuals", allHeroesVisuals);
  b("selectedHeroesPanel", selectedHeroesPanel);
  b("Done", &PartyMgmtManager::Done);
  b("DoneRefused", &PartyMgmtManager::DoneRefused);
}

void PartyMgmtManager::LoadWithStage(const StageData& stage, std::vector<Ref<Character>> preferredParty,
                                     std::string textOverride) {
  // Clearing comes first in each loader, since it empties the challenge and the text overrides
  // that are set right after.
  ClearStatus(false);
  challenge->LoadStage(stage, preferredParty);
  buttonTextOverride = std::move(textOverride);
}

void PartyMgmtManager::LoadWithBattle(std::vector<Ref<Character>> preferredParty, BattleScenery scenery) {
  ClearStatus(false);
  challenge->LoadBattle(preferredParty, scenery);
}

void PartyMgmtManager::LoadWithChallenge(Ref<ArenaChallenge> fight, BattleScenery scenery) {
  ClearStatus(false);
  challenge->Load(std::move(fight), scenery);
}

const std::vector<Weak<PartyMgmtPanel>>& PartyMgmtManager::PresentedPanels() const { return tabs->PresentedPanels(); }

// The mode is asked of the challenge each time rather than kept in a flag, so it changes as soon
// as the challenge is loaded or cleared.
bool PartyMgmtManager::IsChallengeMode() const { return challenge->IsActive(); }

bool PartyMgmtManager::IsRulesComponentDisabled() const { return challenge->IsRulesComponentDisabled(); }

const ChallengePartySelection& PartyMgmtManager::Selection() const { return challenge->Selection(); }

// Records the request without showing anything; OnEnabled reads these fields when the screen
// opens.
void PartyMgmtManager::LoadWithLocation(CharacterWorldStatus status, OverworldLocation location,
                                        PartyMgmtOpening opening) {
  ClearStatus(false);
  loadingWithStatus = status;
  loadingWithLocation = location;
  showHerePanel = opening.showHerePanel;
  isSingleWindowPopupMode = opening.isSingleWindowPopupMode;
  titleOverride = std::move(opening.titleOverride);
  buttonTextOverride = std::move(opening.buttonTextOverride);
}

void PartyMgmtManager::LoadWithStatus(CharacterWorldStatus status, PartyMgmtOpening opening) {
  // Zero stands for no particular location, as the IsZero test on closing the hero card also takes
  // it.
  LoadWithLocation(status, OverworldLocation::Zero, std::move(opening));
}

void PartyMgmtManager::LoadWithHero(const Ref<Character>& hero) {
  if (!hero) {
    // Returning before anything is cleared leaves an earlier request as it was.
    VortisanLogger::LogError("Trying to load the party management with a null hero");
    return;
  }
  LoadWithLocation(hero->Status(), hero->UniqueAssignmentLocation(), {.showHerePanel = true});
  // Kept until OnEnabled has built the screen, which then opens this hero's card.
  characterToShowOnFocus = hero;
}

void PartyMgmtManager::LoadWithRules(std::vector<BattleRule> rules) {
  LoadWithStatus(CharacterWorldStatus::Party, {.showHerePanel = true});
  // Set after LoadWithStatus, because the ClearStatus inside it would empty the rules again.
  battleRules = std::move(rules);
}

void PartyMgmtManager::LoadWithInventorySelection(InventoryCategory category, bool shouldExpand, bool showHere) {
  LoadWithStatus(CharacterWorldStatus::Reserves, {.showHerePanel = showHere});
  inventoryStrip->SelectCategory(category, shouldExpand);
}

// The loaders pass false, which drops the old request but leaves the selected tab and the grid's
// filter alone. With true the tab goes back to its default, and a visible grid is told to reset
// its filter.
void PartyMgmtManager::ClearStatus(bool setToDefault) {
  loadingWithStatus.reset();
  loadingWithLocation = OverworldLocation::Zero;
  showHerePanel = false;
  isSingleWindowPopupMode = false;
  titleOverride.clear();
  if (setToDefault) tabs->ResetTab();
  challenge->Clear();
  battleRules.clear();
  buttonTextOverride.clear();
  // Takes away the assignment context if an earlier party choice left it pushed, so the next one
  // starts from a balanced stack.
  LeaveAssignMode();
  if (setToDefault && allHeroesVisuals && allHeroesVisuals->visible()) gridProvider.OnResetFilterRequired()();
}

Weak<InventoryVisuals> PartyMgmtManager::Inventory() const { return inventoryStrip->Inventory(); }

// Runs the wiring for the whole life of the screen. The lambdas capture the screen and read its
// members when called, so a hook may mention a component that is fetched further down, but must
// not be called before that.
void PartyMgmtManager::OnCreated() {
  ModalPopup::OnCreated();
  challenge = Object().Get<PartyMgmtChallenge>();
  challenge->decorateCell = [this](PartyMgmtCell& cell) { DecorateCell(cell); };
  challenge->say = [this](const std::string& text) { DefaultCharacterAlertDialog(text); };
  challenge->onChanged.Add(this, &PartyMgmtManager::RefreshRequirements);
  buildings = Object().Get<PartyMgmtBuildings>();
  tabs = Object().Get<PartyMgmtTabs>();
  placement = Object().Get<PartyMgmtPlacement>();
  placement->decorateCell = [this](PartyMgmtCell& cell) { DecorateCell(cell); };
  placement->say = [this](const std::string& text) { DefaultCharacterAlertDialog(text); };
  placement->holdAlert = [this](Weak<IAlertDialog> dialog) { SetAlertDialog(std::move(dialog)); };
  placement->onAssignmentPanelChanged.Add(this, &PartyMgmtManager::GridFollowsPanel);
  placement->onPicked.Add(this, &PartyMgmtManager::UpdateBottom);
  placement->onChanged.Add(this, &PartyMgmtManager::RefreshRequirements);
  // Panels belong to the tabs but their cells answer to the placement, so each panel the tabs hand
  // over is bound there.
  tabs->bindPanel = [this](PartyMgmtPanel& panel) { placement->BindPanel(panel); };
  tabs->onPanelsShown.Add(this, [this] {
    // The first panel shown becomes the one that taps fill; when none is shown the assignment
    // panel is emptied, so it does not stay on a panel of the previous tab.
    const auto& shown = tabs->PresentedPanels();
    placement->SetAssignmentPanel(shown.empty() ? Weak<PartyMgmtPanel>{} : shown.front(), std::nullopt);
    RefreshRequirements();
  });
  buildings->shownPanels = [this]() -> const std::vector<Weak<PartyMgmtPanel>>& { return tabs->PresentedPanels(); };
  buildings->storeAssignments = [this](CharacterWorldStatus status, const OverworldLocation& location) {
    placement->StoreAssignments(status, location);
  };
  buildings->sergeantSays = [this](const std::string& text) { DefaultCharacterAlertDialog(text); };
  // One collection changes the badges, whereas collecting everything may change which filters are
  // available, so those are read again.
  buildings->onCollected.Add(this, [this] { tabs->UpdateFilterBadges(); });
  buildings->onAllCollected.Add(this, [this] {
    tabs->ReloadAvailableFilters();
    buildings->RefreshCollectAllButton(IsChallengeMode());
  });
  buildings->onUpgraded.Add(this, &PartyMgmtManager::BuildingUpgraded);
  inventoryStrip = Object().Get<PartyMgmtInventoryStrip>();
  // Uses the same path through the placement as the buildings do, so both store a panel's heroes
  // in one way.
  inventoryStrip->storeAssignments = [this](CharacterWorldStatus status, const OverworldLocation& location) {
    placement->StoreAssignments(status, location);
  };
  heroCard = Object().Get<PartyMgmtHeroCard>();
  topBar = Object().Get<PartyMgmtTopBar>();
  arenaLesson = Object().Get<PartyMgmtArenaLesson>();
  // The card may change where the hero works: nothing stays picked.
  heroCard->onOpening.Add(this, [this] { selectedHeroesPanel->Clear(); });
  // What the card changed is stored and shown once it closes: a guard's mine or the arena's defence keeps its heroes.
  heroCard->onClosed.Add(this, [this](CharacterWorldStatus status, const OverworldLocation& location,
                                      const std::vector<int32_t>& shownSerials) {
    // The card may have sent heroes to training; the serials limit the check to the heroes it
    // paged through.
    if (IsChallengeMode()) challenge->RemoveTrainingCharactersFromAssignments(shownSerials);
    // The status is the one from before the card opened, so the place a hero has just left is
    // stored too. Mining at the zero location has no mine to store.
    if ((status == CharacterWorldStatus::Mining && !location.IsZero()) || status == CharacterWorldStatus::DedOvoArena) {
      placement->StoreAssignments(status, location);
    }
    selectedHeroesPanel->Clear();
    // Comes last, so the refresh sees the stored assignments and the emptied selection.
    ReloadScreenData();
  });
  // The rule chips are what the grid's bar follows.
  ruleChips = Object().Get<PartyMgmtRuleChips>();
  allHeroesVisuals->SetBattleRulesController(ruleChips.Get());
  // An emptied strip, a removed cell and a switch of multi-select share one handler, which hides
  // the strip when nobody is picked and then decides again whether the inventory shows.
  selectedHeroesPanel->onEmptyPanel.Add(this, &PartyMgmtManager::SelectedHeroesChanged);
  selectedHeroesPanel->onCellRemovePressed.Add(this, &PartyMgmtManager::SelectedHeroesChanged);
  selectedHeroesPanel->onMultiSelectChanged.Add(this, [this](bool) { SelectedHeroesChanged(); });
  // A picked hero's cell opens the hero card, paging through the heroes picked.
  selectedHeroesPanel->onCellPressed.Add(
      this,
      [this](const Ref<Character>& hero, const std::vector<Ref<Character>>& picked) { heroCard->Show(hero, picked); });
  // Subscribed once for the screen's life: every showing would otherwise answer a tap on the grid once more.
  allHeroesVisuals->onCellPressed.Add(this, [this](IAllHeroesCell& cell) {
    if (cell.GetCharacter()) placement->AllHeroesCharacterPressed(cell.GetCharacter());
  });
  inventoryStrip->onSelectionChanged.Add(this, [this] {
    // A change made while the screen is hidden needs no refresh here, as OnEnabled refreshes the
    // panels anyway.
    if (Object().IsActive()) tabs->RefreshPanels();
  });
  inventoryStrip->onUsed.Add(this, [this] {
    tabs->RefreshPanels();
    allHeroesVisuals->RefreshData();
  });
  // A cell's upgrade button opens the hero card, paging through the heroes as the grid shows them.
  allHeroesVisuals->onInfoPressed.Add(
      this,
      [this](const Ref<Character>& hero, const std::vector<Ref<Character>>& shown) { heroCard->Show(hero, shown); });
}

// Builds the screen in a fixed order: title and frames, then the challenge's party or the tab's
// panels, then the grid, and the requirements after that. The hero card opens last, over a
// finished screen.
void PartyMgmtManager::OnEnabled() {
  ModalPopup::OnEnabled();
  // Heroes healed as their label's time came show it at once, where the scene tells of it.
  if (ISceneContextSignalBus* bus = sceneSignalBus.TryGet(); bus && bus->IsSignalDeclared<HealthReviveTickSignal>())
    UntilDisabled().Subscribe<HealthReviveTickSignal>(*bus, &PartyMgmtManager::HeroesHealed);
  // Paired with the PopContext in OnDisabled; the two must stay balanced.
  viewingContextManager->PushDefaultContextNoAllocs(Source::PartyMgmtManager);
  const bool isChallengeMode = IsChallengeMode();
  // The first match wins. A stage selection is also a challenge, so it must be tested before the
  // general challenge title.
  title->SetText(!titleOverride.empty()          ? titleOverride
                 : challenge->IsStageSelection() ? TITLE_CHOOSE
                 : isChallengeMode               ? TITLE_CHALLENGE
                                                 : TITLE_HEROES);
  challenge->ShowFrame();
  tabs->ShowFrame(!isChallengeMode);
  // While this is false GridFollowsPanel returns at once, so the panel changes made below do not
  // each bind the grid.
  isGridBound = false;
  // The subscription ends with this showing, so reopening the screen does not add a second one.
  UntilDisabled().Add(LocalPlayer()->onPlayerCharactersAmountChanged, &PartyMgmtManager::RefreshPresentedPanels);
  if (isChallengeMode) {
    // Each showing starts again from the preferred party, with no rule picked.
    ruleChips->PickNone();
    EnterAssignMode();
    challenge->PlaceSuggestedParty();
  } else {
    // Nothing is picked when the screen opens.
    selectedHeroesPanel->Init(LocalPlayer());
    selectedHeroesPanel->Object().SetActive(false);
    placement->SetFillingHerePanel(false);
    // Assigned rather than added, so each showing replaces the handler of the last one.
    tabs->Filters()->onFilterPressed = [this](PartyMgmtFilterButton& filter) {
      placement->SetFillingHerePanel(false);
      tabs->ShowPanels(filter);
      UpdateBottom();
    };
    // Opens the tab and may make its first panel the assignment panel; the block below then
    // replaces that choice with the requested place.
    tabs->Open(loadingWithStatus, loadingWithLocation);
    if (showHerePanel && loadingWithStatus) {
      // If the place has no panel, the tab's own choice stands and nothing is marked as filling.
      if (const Weak<PartyMgmtPanel> here = tabs->Find(*loadingWithStatus, loadingWithLocation)) {
        if (isSingleWindowPopupMode) tabs->ShowOnlyPanel(here);
        placement->SetFillingHerePanel(true);
        placement->SetAssignmentPanel(here, std::nullopt);
        // The place that the player came for is brought into view, so that the heroes tapped go where they can be
        // seen going.
        tabs->BringIntoView(here);
      }
    }
  }
  // By now the assignment panel is settled, so the grid takes its defaults from the right one.
  if (!isGridBound) BindGrid();
  // Reads the filling flag and the picked heroes, so it has to follow the setup above.
  UpdateBottom();
  RefreshRequirements();
  topBar->SetTopPanelState(*LocalPlayer());
  // The exchange empties the field, so the next showing does not open the same card again.
  if (const Ref<Character> hero = std::exchange(characterToShowOnFocus, {}))
    heroCard->Show(hero, placement->Companions(*hero));
}

void PartyMgmtManager::OnDisabled() {
  // Bound again when shown again.
  isGridBound = false;
  // A reload disables and enables the screen in turn. The request, the challenge and the
  // assignment context are kept through it, so the following OnEnabled builds the same view.
  if (!isReloadingScreenHackInProgress) {
    // However the screen went (confirmed, back, a tap beside it, or the scene going), the contexts it pushed go too.
    LeaveAssignMode();
    challenge->Forget();
    buttonTextOverride.clear();
    battleRules.clear();
    placement->SetAssignmentPanel({}, std::nullopt);
    loadingWithStatus.reset();
    loadingWithLocation = OverworldLocation::Zero;
    showHerePanel = false;
    isSingleWindowPopupMode = false;
    titleOverride.clear();
  }
  // Done for a reload as well: picked heroes do not outlast a showing.
  selectedHeroesPanel->Init(LocalPlayer());
  selectedHeroesPanel->Object().SetActive(false);
  // Others meet the player's party, its power and name as the army left them.
  if (gameFlow->AllowOnlineInteractions() && !gameFlow->IsQuitting()) arena->SaveLocalPlayer();
  // Outside the reload check, because OnEnabled pushes this context on each showing, reloads
  // included.
  viewingContextManager->PopContext(Source::PartyMgmtManager);
  buildings->UpdateHomeArmyBadge();
  ModalPopup::OnDisabled();
}

// The flag lets repeated calls push just one context.
void PartyMgmtManager::EnterAssignMode() {
  if (isAssignMode) return;
  isAssignMode = true;
  viewingContextManager->PushDefaultContextNoAllocs(Source::PartyMgmtManagerAssignmentPanel);
}

// ClearStatus, ConfirmChanges and OnDisabled may all call this in one closing; the flag makes the
// first call pop and the others do nothing.
void PartyMgmtManager::LeaveAssignMode() {
  if (!isAssignMode) return;
  isAssignMode = false;
  viewingContextManager->PopContext(Source::PartyMgmtManagerAssignmentPanel);
}

void PartyMgmtManager::FixedUpdate() {
  // Taking and clearing the flag in one step turns several roster changes into a single sort:
  // three recruits arriving before the next FixedUpdate cost one.
  if (std::exchange(isGridSortPending, false)) allHeroesVisuals->SortHeroes();
}

void PartyMgmtManager::HeroesHealed() {
  // Only the bars change: nothing else is read again.
  challenge->DecoratePlaces();
  for (const Weak<PartyMgmtPanel>& panel : tabs->PresentedPanels()) {
    if (panel) panel->DecorateCells();
  }
}

// Unlike Refresh, this asks for no new sort, so heroes need not jump about after their card
// closes.
void PartyMgmtManager::ReloadScreenData() {
  if (IsActive()) RefreshRequirements();
}

void PartyMgmtManager::Refresh() {
  if (!IsActive()) return;
  allHeroesVisuals->SortHeroes();
  RefreshRequirements();
}

// Outside a challenge both answers simply close the screen. In a challenge a refusal closes it
// too, while a confirmation goes on only if the party may start.
void PartyMgmtManager::ConfirmChanges(bool didConfirm) {
  if (!IsChallengeMode() || !didConfirm) {
    if (const auto panel = placement->AssignmentPanel();
        panel && panel->Status() == CharacterWorldStatus::DedOvoArena) {
      arenaLesson->HandleConfirmationForDedOvoTutorial();
    }
    Close();
    return;
  }
  // The screen stays open with the party as it was.
  if (!challenge->CanStart()) return;
  // Taken before the listeners run and the screen closes, since closing makes the challenge forget
  // its party.
  std::vector<CharacterAssignment> assignments = challenge->Assignments();
  LeaveAssignMode();
  onCharacterSelectionConfirmed(assignments);
  CloseIfShowing();
}

// Gives an empty reference unless the screen was opened on a place and still fills it.
Weak<PartyMgmtPanel> PartyMgmtManager::HerePanel() const {
  return placement->IsFillingHerePanel() ? placement->AssignmentPanel() : Weak<PartyMgmtPanel>{};
}

void PartyMgmtManager::GridFollowsPanel() {
  // Before the first bind there is nothing to follow; OnEnabled binds the grid once the panel is
  // chosen.
  if (!allHeroesVisuals || !isGridBound) return;
  // Another panel brings its own defaults and lists its own heroes first; a place that takes one faction or class
  // only shows only its heroes.
  if (placement->AssignmentPanel() != gridPanel) {
    BindGrid();
  } else {
    // The panel is the same and just its heroes or selected place changed, so the player's sorting
    // and filters need not start over.
    allHeroesVisuals->RefreshData();
  }
  gridProvider.OnUpdateFilterRequired()();
}

// Remembers the panel the grid was bound for, which GridFollowsPanel compares with later to tell a
// new panel from a change within the old one.
void PartyMgmtManager::BindGrid() {
  isGridBound = true;
  gridPanel = placement->AssignmentPanel();
  allHeroesVisuals->setVisible(true);
  // A challenge hands its rules to the grid; otherwise no rules are passed, which differs from
  // passing an empty list.
  allHeroesVisuals->InitWithDataProvider(&gridProvider,
                                         IsChallengeMode() ? std::optional(Selection().Rules()) : std::nullopt);
  allHeroesVisuals->Ready();
}

void PartyMgmtManager::RefreshPresentedPanels() {
  // A hero joined or left the roster while the screen was open. A recruit is told of before it is placed in the
  // reserves, so the grid sorts once the roster has settled.
  isGridSortPending = true;
  RefreshRequirements();
}

void PartyMgmtManager::BuildingUpgraded() {
  if (IsChallengeMode() || !Object().IsActive()) return;
  // This may bring back the tab's other panels, so a one-panel screen has to be narrowed again
  // below.
  tabs->ShowSelected();
  // A screen of one panel stays on the upgraded building's panel alone.
  if (!isSingleWindowPopupMode || !placement->IsFillingHerePanel() || !loadingWithStatus) return;
  // Looked up anew by status and location, so it does not depend on a panel object from before the
  // upgrade.
  const Weak<PartyMgmtPanel> kept = tabs->Find(*loadingWithStatus, loadingWithLocation);
  if (!kept) return;
  tabs->ShowOnlyPanel(kept);
  // Showing panels hands the taps to the first one, so the kept panel is named again explicitly.
  placement->SetAssignmentPanel(kept, std::nullopt);
}

// Outside a challenge this is the roster in its own order, reduced to heroes whose status is
// Party, whichever tab is open.
std::vector<Ref<Character>> PartyMgmtManager::ShownParty() const {
  if (IsChallengeMode()) return challenge->Party();
  std::vector<Ref<Character>> party;
  for (const Ref<Character>& hero : LocalPlayer()->AllCharacters()) {
    if (hero->Status() == CharacterWorldStatus::Party) party.push_back(hero);
  }
  return party;
}

// Reads everything from the current state, so it may be called after any change and as often as
// needed. It does not sort the grid, which is left to the callers.
void PartyMgmtManager::RefreshRequirements() {
  // Comes first, so that the places are current before the party and its rules are judged.
  challenge->RefreshPlaces();
  const bool isChallengeMode = IsChallengeMode();
  const std::vector<Ref<Character>> party = ShownParty();
  // A challenge's chips, or the rules that the party on its own tab was asked to meet.
  const std::vector<BattleRule> displayed =
      isChallengeMode ? ChallengePartySelection::DisplayedRules(Selection().Rules()) : battleRules;
  // Rules and statuses are passed to the chips side by side, so both branches must draw on the
  // same rules as the list above.
  const std::vector<RequirementStatus> statuses =
      isChallengeMode ? Selection().DisplayedStatuses(party)
                      : BattleRulesSystem::ValidateParty(battleRules, party, PlayerOptions::Attacker);
  ruleChips->Show(displayed, statuses, !challenge->IsRulesComponentDisabled());

  if (!isChallengeMode) {
    tabs->RefreshPanels();
    tabs->UpdateFilterBadges();
  }
  const bool canStart = challenge->CanStart();
  // The button can be pressed at any time while managing heroes; in a challenge it waits for a
  // party that may start.
  doneButton->SetInteractable(!isChallengeMode || canStart);
  // Outside a challenge a given text wins over the rest. Without one, a single panel being filled
  // shows DONE_BUTTON_BACK, and an ordinary tab shows DONE_BUTTON_DONE.
  doneButton->SetText(
      isChallengeMode
          ? ChallengePartySelection::DoneButtonLabel(canStart, challenge->IsBattleSelection(), buttonTextOverride)
      : !buttonTextOverride.empty()                                ? buttonTextOverride
      : isSingleWindowPopupMode && placement->IsFillingHerePanel() ? DONE_BUTTON_BACK
                                                                   : ChallengePartySelection::DONE_BUTTON_DONE);
  hintText->SetText(isChallengeMode ? "Tap heroes to take them along; tap a place to empty it."
                                    : "Your party and every hero who serves you.");
  // Comes last because the grid's cells ask the provider which heroes are chosen, and the answer
  // depends on the state settled above.
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::DoneRefused() {
  if (!IsChallengeMode()) return;
  // An empty refusal text means there is nothing to explain, so no dialog opens.
  if (const std::string text = challenge->RefusalText(); !text.empty()) DefaultCharacterAlertDialog(text);
}

}  // namespace velmora
