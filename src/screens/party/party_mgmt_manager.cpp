#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_mgmt_arena_lesson.h"
#include "screens/party/party_mgmt_buildings.h"
#include "screens/party/party_mgmt_hero_card.h"
#include "screens/party/party_mgmt_inventory_strip.h"
#include "screens/party/party_mgmt_rule_chips.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_top_bar.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/i_purchase_confirmation.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/inventory/i_backpack.h"

namespace velmora {

using Source = PlayerViewingContextSource;

namespace {

// Who explains how a panel's work goes.
constexpr int32_t EXPLAINING_SPEAKER = 1004;

}  // namespace

void PartyMgmtManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("hintText", hintText);
  b("doneButton", doneButton);
  b("partyCells", partyCells);
  b("allHeroesVisuals", allHeroesVisuals);
  b("filterPanel", filterPanel);
  b("filterScroll", filterScroll);
  b("challengePanel", challengePanel);
  b("challengeBackground", challengeBackground);
  b("panelsFrame", panelsFrame);
  b("panelsScroll", panelsScroll);
  b("panelsContainer", panelsContainer);
  b("panelPrefab", panelPrefab);
  b("reservesPanelPrefab", reservesPanelPrefab);
  b("reservesPages", reservesPages);
  b("selectedHeroesPanel", selectedHeroesPanel);
  b("collectAll", collectAllButton);
  b("Done", &PartyMgmtManager::Done);
  b("DoneRefused", &PartyMgmtManager::DoneRefused);
}

void PartyMgmtManager::LoadWithStage(const StageData& stage, std::vector<Ref<Character>> preferredParty,
                                     std::string textOverride) {
  LoadWithChallenge(MakeRef<ArenaChallenge>(stage), stage.battleScenery);
  isStageSelection = true;
  // A campaign's stage marks its rules on the places that they ask for, instead of in the rules' row.
  disableRulesComponent = dynamic_cast<const CampaignStageData*>(stage.CurrentTypedStageData().Get()) != nullptr;
  buttonTextOverride = std::move(textOverride);
  preferredPartyAssignments = ChallengePartySelection::PreferredAssignments(preferredParty);
}

void PartyMgmtManager::LoadWithBattle(std::vector<Ref<Character>> preferredParty, BattleScenery scenery) {
  LoadWithChallenge(MakeRef<ArenaChallenge>(std::vector<BattleRule>{}), scenery);
  isStageSelection = true;
  isBattleSelection = true;
  preferredPartyAssignments = ChallengePartySelection::PreferredAssignments(preferredParty);
}

void PartyMgmtManager::LoadWithChallenge(Ref<ArenaChallenge> challenge, BattleScenery scenery) {
  ClearStatus(false);
  challengeToSatisfy = std::move(challenge);
  challengeScenery = scenery;
  selection.Reset(challengeToSatisfy->AllRules(), challengeToSatisfy->PartySize());
  isChallengeMode = true;
}

void PartyMgmtManager::LoadWithLocation(CharacterWorldStatus status, OverworldLocation location, bool showHere,
                                        bool singleWindow) {
  ClearStatus(false);
  loadingWithStatus = status;
  loadingWithLocation = location;
  showHerePanel = showHere;
  isSingleWindowPopupMode = singleWindow;
}

void PartyMgmtManager::LoadWithStatus(CharacterWorldStatus status, bool showHere, bool singleWindow, std::string title,
                                      std::string buttonText) {
  LoadWithLocation(status, OverworldLocation::Zero, showHere, singleWindow);
  titleOverride = std::move(title);
  buttonTextOverride = std::move(buttonText);
}

void PartyMgmtManager::LoadWithHero(const Ref<Character>& hero) {
  if (!hero) {
    VortisanLogger::LogError("Trying to load the party management with a null hero");
    return;
  }
  LoadWithLocation(hero->Status(), hero->UniqueAssignmentLocation(), true);
  characterToShowOnFocus = hero;
}

void PartyMgmtManager::LoadWithRules(std::vector<BattleRule> rules) {
  LoadWithStatus(CharacterWorldStatus::Party, true);
  battleRules = std::move(rules);
}

void PartyMgmtManager::LoadWithInventorySelection(InventoryCategory category, bool shouldExpand, bool showHere) {
  LoadWithStatus(CharacterWorldStatus::Reserves, showHere);
  inventoryStrip->SelectCategory(category, shouldExpand);
}

void PartyMgmtManager::ClearStatus(bool setToDefault) {
  loadingWithStatus.reset();
  loadingWithLocation = OverworldLocation::Zero;
  showHerePanel = false;
  isSingleWindowPopupMode = false;
  titleOverride.clear();
  if (setToDefault) selectedTab = PartyMgmtTab::Main;
  isChallengeMode = false;
  isStageSelection = false;
  isBattleSelection = false;
  disableRulesComponent = false;
  challengeToSatisfy = {};
  challengeScenery = BattleScenery::Woods;
  selection.Reset({}, 0);
  battleRules.clear();
  preferredPartyAssignments.clear();
  buttonTextOverride.clear();
  LeaveAssignMode();
  if (setToDefault && allHeroesVisuals && allHeroesVisuals->visible()) gridProvider.OnResetFilterRequired()();
}

Weak<InventoryVisuals> PartyMgmtManager::Inventory() const { return inventoryStrip->Inventory(); }

void PartyMgmtManager::OnCreated() {
  ModalPopup::OnCreated();
  buildings = Object().Get<PartyMgmtBuildings>();
  buildings->shownPanels = [this]() -> const std::vector<Weak<PartyMgmtPanel>>& { return presentedPanels; };
  buildings->storeAssignments = [this](CharacterWorldStatus status, const OverworldLocation& location) {
    StoreAssignments(status, location);
  };
  buildings->sergeantSays = [this](const std::string& text) { DefaultCharacterAlertDialog(text); };
  buildings->onCollected.Add(this, &PartyMgmtManager::UpdateFilterBadges);
  buildings->onAllCollected.Add(this, [this] {
    ReloadAvailableFilters();
    buildings->RefreshCollectAllButton(isChallengeMode);
  });
  buildings->onUpgraded.Add(this, &PartyMgmtManager::BuildingUpgraded);
  inventoryStrip = Object().Get<PartyMgmtInventoryStrip>();
  inventoryStrip->storeAssignments = [this](CharacterWorldStatus status, const OverworldLocation& location) {
    StoreAssignments(status, location);
  };
  heroCard = Object().Get<PartyMgmtHeroCard>();
  topBar = Object().Get<PartyMgmtTopBar>();
  arenaLesson = Object().Get<PartyMgmtArenaLesson>();
  // The card may change where the hero works: nothing stays picked.
  heroCard->onOpening.Add(this, [this] { selectedHeroesPanel->Clear(); });
  // What the card changed is stored and shown once it closes: a guard's mine or the arena's defence keeps its heroes.
  heroCard->onClosed.Add(this, [this](CharacterWorldStatus status, const OverworldLocation& location,
                                      const std::vector<int32_t>& shownSerials) {
    if (isChallengeMode) RemoveTrainingCharactersFromAssignments(shownSerials);
    if ((status == CharacterWorldStatus::Mining && !location.IsZero()) || status == CharacterWorldStatus::DedOvoArena) {
      StoreAssignments(status, location);
    }
    selectedHeroesPanel->Clear();
    ReloadScreenData();
  });
  // The rule chips are what the grid's bar follows.
  ruleChips = Object().Get<PartyMgmtRuleChips>();
  allHeroesVisuals->SetBattleRulesController(ruleChips.Get());
  selectedHeroesPanel->onEmptyPanel.Add(this, &PartyMgmtManager::SelectedHeroesChanged);
  selectedHeroesPanel->onCellRemovePressed.Add(this, &PartyMgmtManager::SelectedHeroesChanged);
  selectedHeroesPanel->onMultiSelectChanged.Add(this, [this](bool) { SelectedHeroesChanged(); });
  // A picked hero's cell opens the hero card, paging through the heroes picked.
  selectedHeroesPanel->onCellPressed.Add(
      this,
      [this](const Ref<Character>& hero, const std::vector<Ref<Character>>& picked) { heroCard->Show(hero, picked); });
  // Subscribed once for the screen's life: every showing would otherwise answer a tap on the grid once more.
  allHeroesVisuals->onCellPressed.Add(this, [this](IAllHeroesCell& cell) {
    if (cell.GetCharacter()) AllHeroesCharacterPressed(cell.GetCharacter());
  });
  inventoryStrip->onSelectionChanged.Add(this, [this] {
    if (Object().IsActive()) RefreshPanels();
  });
  inventoryStrip->onUsed.Add(this, [this] {
    RefreshPanels();
    allHeroesVisuals->RefreshData();
  });
  // A cell's upgrade button opens the hero card, paging through the heroes as the grid shows them.
  allHeroesVisuals->onInfoPressed.Add(
      this,
      [this](const Ref<Character>& hero, const std::vector<Ref<Character>>& shown) { heroCard->Show(hero, shown); });
}

void PartyMgmtManager::OnEnabled() {
  ModalPopup::OnEnabled();
  // Heroes healed as their label's time came show it at once, where the scene tells of it.
  if (ISceneContextSignalBus* bus = sceneSignalBus.TryGet(); bus && bus->IsSignalDeclared<HealthReviveTickSignal>()) {
    bus->UnsubscribeAll<HealthReviveTickSignal>(this);
    bus->Subscribe<HealthReviveTickSignal>(this, &PartyMgmtManager::HeroesHealed);
  }
  viewingContextManager->PushDefaultContextNoAllocs(Source::PartyMgmtManager);
  // The collect-all button comes in only once the panels shown have mines full enough.
  collectAllButton->Exit(false);
  for (const Weak<PartyMgmtCell>& cell : partyCells) {
    cell->onCellActionPressed = [this](PartyMgmtCell& pressed, PartyMgmtCellAction action) {
      if (action == PartyMgmtCellAction::Default) PartyCellPressed(pressed);
    };
  }
  title->SetText(!titleOverride.empty() ? titleOverride
                 : isStageSelection     ? TITLE_CHOOSE
                 : isChallengeMode      ? TITLE_CHALLENGE
                                        : TITLE_HEROES);
  challengePanel->SetActive(isChallengeMode);
  if (isChallengeMode && challengeBackground) challengeBackground->ShowBackground(challengeScenery);
  filterScroll->SetActive(!isChallengeMode);
  panelsFrame->SetActive(!isChallengeMode);
  // The reserves' pages come back with a tab that shows the reserves.
  reservesPages->Object().SetActive(false);
  isGridBound = false;
  heroCountPlayer = LocalPlayer();
  heroCountPlayer->onPlayerCharactersAmountChanged.Add(this, &PartyMgmtManager::RefreshPresentedPanels);
  if (isChallengeMode) {
    // Each showing starts again from the preferred party, with no rule picked.
    ruleChips->PickNone();
    selection.Clear();
    EnterAssignMode();
    PlaceSuggestedParty();
  } else {
    // Nothing is picked when the screen opens.
    selectedHeroesPanel->Init(LocalPlayer());
    selectedHeroesPanel->Object().SetActive(false);
    isFillingHerePanel = false;
    filterPanel->onFilterPressed = [this](PartyMgmtFilterButton& filter) {
      isFillingHerePanel = false;
      ShowPanelsForFilter(filter);
      UpdateBottom();
    };
    reservesPages->onPageChanged.Remove(this, &PartyMgmtManager::ReservesPageChanged);
    reservesPages->onPageChanged.Add(this, &PartyMgmtManager::ReservesPageChanged);
    // The tabs go by the mines as they stand now, as their panels do: an online camp without guards that was taken
    // while online waits offline for its news, and its tab would otherwise show with no panel on it.
    LocalPlayer()->RefreshMines(true);
    ReloadAvailableFilters();
    if (loadingWithStatus) {
      if (const auto filter = filterPanel->SelectFilterForStatus(*loadingWithStatus, loadingWithLocation)) {
        selectedTab = filter->TabType();
      }
    }
    ForceToggleTab(selectedTab);
    if (showHerePanel && loadingWithStatus) {
      auto here = std::ranges::find_if(presentedPanels, [this](const Weak<PartyMgmtPanel>& panel) {
        return panel->Status() == *loadingWithStatus &&
               (loadingWithLocation.IsZero() || panel->Location() == loadingWithLocation);
      });
      if (here != presentedPanels.end() && isSingleWindowPopupMode) {
        ShowOnlyPanel(*here);
        here = presentedPanels.begin();
      }
      if (here != presentedPanels.end()) {
        isFillingHerePanel = true;
        SetAssignmentPanel(*here, std::nullopt);
        // The place that the player came for is brought into view, so that the heroes tapped go where they can be
        // seen going. The panels keep where they were last scrolled to, so the first is brought back to the top.
        if (const auto scroll = panelsScroll->Get<ScrollView>()) {
          if (here == presentedPanels.begin()) {
            scroll->SetVerticalPosition(1);
          } else {
            scroll->Reveal((*here)->Object());
          }
        }
      }
    }
  }
  if (!isGridBound) BindGrid();
  UpdateBottom();
  RefreshRequirements();
  topBar->Show(*LocalPlayer());
  if (const Ref<Character> hero = std::exchange(characterToShowOnFocus, {})) heroCard->Show(hero, Companions(*hero));
}

void PartyMgmtManager::ShowOnlyPanel(const Weak<PartyMgmtPanel>& panel) {
  // One window: no tabs to leave it by and none of the other panels of its tab.
  filterScroll->SetActive(false);
  reservesPages->Object().SetActive(false);
  const Weak<PartyMgmtPanel> kept = panel;
  for (const Weak<PartyMgmtPanel>& other : presentedPanels) {
    if (other && other != kept) other->Object().Destroy();
  }
  presentedPanels = {kept};
  buildings->RefreshCollectAllButton(isChallengeMode);
}

void PartyMgmtManager::OnDisabled() {
  if (ISceneContextSignalBus* bus = sceneSignalBus.TryGet()) bus->UnsubscribeAll<HealthReviveTickSignal>(this);
  if (heroCountPlayer)
    heroCountPlayer->onPlayerCharactersAmountChanged.Remove(this, &PartyMgmtManager::RefreshPresentedPanels);
  heroCountPlayer = {};
  // Bound again when shown again.
  isGridBound = false;
  if (!isReloadingScreenHackInProgress) {
    // However the screen went (confirmed, back, a tap beside it, or the scene going), the contexts it pushed go too.
    LeaveAssignMode();
    isChallengeMode = false;
    isStageSelection = false;
    isBattleSelection = false;
    challengeToSatisfy = {};
    buttonTextOverride.clear();
    selection.Reset({}, 0);
    battleRules.clear();
    SetAssignmentPanel({}, std::nullopt);
    loadingWithStatus.reset();
    loadingWithLocation = OverworldLocation::Zero;
    showHerePanel = false;
    isSingleWindowPopupMode = false;
    titleOverride.clear();
  }
  selectedHeroesPanel->Init(LocalPlayer());
  selectedHeroesPanel->Object().SetActive(false);
  viewingContextManager->PopContext(Source::PartyMgmtManager);
  buildings->UpdateHomeArmyBadge();
  ModalPopup::OnDisabled();
}

void PartyMgmtManager::EnterAssignMode() {
  if (isAssignMode) return;
  isAssignMode = true;
  viewingContextManager->PushDefaultContextNoAllocs(Source::PartyMgmtManagerAssignmentPanel);
}

void PartyMgmtManager::LeaveAssignMode() {
  if (!isAssignMode) return;
  isAssignMode = false;
  viewingContextManager->PopContext(Source::PartyMgmtManagerAssignmentPanel);
}

void PartyMgmtManager::FixedUpdate() {
  if (std::exchange(isGridSortPending, false)) allHeroesVisuals->SortHeroes();
  lastUpdate += UnscaledDeltaTime();
  if (lastUpdate < UPDATE_THRESHOLD_SECONDS) return;
  // Only the works of the tab shown run on by themselves, the expeditions on theirs and the mines on the mine tabs.
  // The party, the reserves, the arena's defence and the training grounds change only by the player's hand, and their
  // cells follow their heroes themselves; the time waits, so a tab of works chosen after them runs on at once.
  if (selectedTab == PartyMgmtTab::Main || selectedTab == PartyMgmtTab::Reserves ||
      selectedTab == PartyMgmtTab::DedOvoArena || selectedTab == PartyMgmtTab::TrainingGrounds) {
    return;
  }
  lastUpdate = 0;
  if (selectedTab == PartyMgmtTab::Expedition) {
    LocalPlayer()->GetExpeditionManager().RefreshExpeditions();
  } else {
    LocalPlayer()->RefreshMines(false);
  }
  // A party being chosen shows no panels.
  if (!isChallengeMode) RefreshPanels();
}

void PartyMgmtManager::HeroesHealed() {
  // Only the bars change: nothing else is read again.
  for (const Weak<PartyMgmtCell>& cell : partyCells) {
    if (cell && cell->Object().IsActive()) DecorateCell(*cell);
  }
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->DecorateCells();
  }
}

void PartyMgmtManager::ReloadScreenData() {
  if (IsActive()) RefreshRequirements();
}

void PartyMgmtManager::Refresh() {
  if (!IsActive()) return;
  allHeroesVisuals->SortHeroes();
  RefreshRequirements();
}

void PartyMgmtManager::ConfirmChanges(bool didConfirm) {
  if (!isChallengeMode || !didConfirm) {
    if (currAssignmentPanel && currAssignmentPanel->Status() == CharacterWorldStatus::DedOvoArena) {
      arenaLesson->DefendersConfirmed();
    }
    Close();
    return;
  }
  if (!CanStart()) return;
  int32_t position = 0;
  const std::vector<Ref<Character>> party = ShownParty();
  std::vector<CharacterAssignment> assignments = PartyQuery::SelectPartyAssignments(party, [&](const Character& hero) {
    const auto& chosen = selection.CharacterAssignmentsForTemp();
    const auto entry = std::ranges::find(chosen, hero.SerialId(), &CharacterAssignment::serialId);
    return entry != chosen.end() ? entry->position : position++;
  });
  LeaveAssignMode();
  onCharacterSelectionConfirmed(assignments);
  CloseIfShowing();
}

void PartyMgmtManager::OnExplainRequested(const std::string& text) {
  SetAlertDialog(alerts->LoadDefaultDialog(EXPLAINING_SPEAKER, text));
}

}  // namespace velmora
