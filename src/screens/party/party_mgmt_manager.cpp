#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/data/consts/item_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/revive/revive_timing_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/heroes/card/i_character_card_ui_controller.h"
#include "screens/heroes/inventory/backpack_manager.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/heroes/list/all_heroes_get_more_cell.h"
#include "screens/heroes/list/all_heroes_visuals.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/party/upgrade_badges.h"
#include "screens/shop/shop/confirm_purchase.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

using Source = PlayerViewingContextSource;

namespace {

constexpr Color RULE_BROKEN = Color::FromRgba(0xff0000ff);

// The heroes' room and the training energy on the left, the gold of the mines on the right.
const TopPanelState& DefaultTopPanelState() {
  static const TopPanelState state{.ltrPanel = {TopPanelCurrency::ArmySizeCap, TopPanelCurrency::TrainEnergy},
                                   .rtlPanel = {TopPanelCurrency::Gold},
                                   .showProfile = false,
                                   .sortingOrder = 0,
                                   .isEnergyTypeDynamic = true,
                                   .showBackground = true,
                                   .ltrShouldHidePlusSign = false,
                                   .rtlShouldHidePlusSign = false};
  return state;
}
// Who explains how a panel's work goes.
constexpr int32_t EXPLAINING_SPEAKER = 1004;

// Mines that are lost or not reached yet have no guards to set.
bool IsShownMine(const Mine& mine) {
  return mine.IsPlayerOwned() && mine.Status() != MineStatus::Locked && mine.Status() != MineStatus::Init;
}

// Whether a tab of those maps shows what lies on the map; a tab that names no map shows every map.
bool IsOnMaps(const std::vector<int32_t>& maps, int32_t mapId) {
  return maps.empty() || std::ranges::find(maps, mapId) != maps.end();
}

// The mines shown on the maps of a tab, in the order of the known mines; a mine elsewhere comes first. Guards on those
// maps of a mine that is lost or gone go back to the reserves, but those of an online mine still waiting for its news
// keep their places.
std::vector<Ref<Mine>> GetOwnedMines(Player& player, const std::vector<int32_t>& maps) {
  std::vector<Ref<Mine>> shown;
  for (const Ref<Mine>& mine : player.Mines()) {
    if (IsShownMine(*mine) && !mine->Location().IsZero() && IsOnMaps(maps, mine->Location().mapID)) {
      shown.push_back(mine);
    }
  }
  for (const Ref<Character>& guard : player.GetCharactersByStatus(CharacterWorldStatus::Mining)) {
    const OverworldLocation& at = guard->UniqueAssignmentLocation();
    if (!at.IsZero() && !IsOnMaps(maps, at.mapID)) continue;
    if (std::ranges::find(shown, at, &Mine::Location) != shown.end()) continue;
    const Ref<Mine> waiting = player.TryGetMine(at);
    if (waiting && waiting->IsOnlineMine() && waiting->Status() == MineStatus::Init) {
      if (std::ranges::find(shown, waiting) == shown.end()) shown.push_back(waiting);
      continue;
    }
    player.AddCharacterToReserves(guard);
  }
  // The player's own order of the mines breaks ties.
  const auto order = [&player](const Ref<Mine>& mine) {
    const auto& known = GameConsts::Tiles::Mines::MINES_PANEL_ORDER;
    const auto found = std::ranges::find(known, mine->Location());
    return std::pair(found == known.end() ? -1 : found - known.begin(),
                     std::ranges::find(player.Mines(), mine) - player.Mines().begin());
  };
  std::ranges::sort(shown, std::less{}, order);
  return shown;
}

// What the place that a hero leaves takes: a mine's or an expedition's place may be kept for a faction or class.
CellLimit OriginCellLimit(Player& player, CharacterWorldStatus status, const OverworldLocation& location,
                          int32_t position) {
  if (status == CharacterWorldStatus::Mining) {
    if (const Ref<Mine> mine = player.TryGetMine(location)) return mine->MinePositionLimit(position);
  }
  if (status == CharacterWorldStatus::Exploring) {
    if (const Ref<Expedition> expedition = player.GetExpeditionManager().GetExpedition(location.mapID)) {
      const auto [type, faction] = expedition->PositionLimit();
      if (type == BattleRuleType::Faction) return {type, static_cast<int32_t>(faction)};
    }
  }
  return {};
}

}  // namespace

void PartyMgmtManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("hintText", hintText);
  b("doneButton", doneButton);
  b("rulesRow", rulesRow);
  b("rulePrefab", rulePrefab);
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
  b.Optional("inventory", inventory);
  b.Optional("backpack", backpack);
  b.Optional("bookOfHeroes", bookOfHeroes);
  b.Optional("confirmPurchase", confirmPurchase);
  b("collectAll", collectAllButton);
  b("topPanelController", topPanelController);
  b("HandleCollectAllPress", &PartyMgmtManager::HandleCollectAllPress);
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

void PartyMgmtManager::LoadWithLocation(CharacterWorldStatus status, OverworldLocation location, bool showHere) {
  ClearStatus(false);
  loadingWithStatus = status;
  loadingWithLocation = location;
  showHerePanel = showHere;
}

void PartyMgmtManager::LoadWithStatus(CharacterWorldStatus status, bool showHere, std::string title,
                                      std::string buttonText) {
  LoadWithLocation(status, OverworldLocation::Zero, showHere);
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
  if (inventory) inventory->SelectCategory(category, shouldExpand);
}

void PartyMgmtManager::ClearStatus(bool setToDefault) {
  loadingWithStatus.reset();
  loadingWithLocation = OverworldLocation::Zero;
  showHerePanel = false;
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
  if (setToDefault && allHeroesVisuals && allHeroesVisuals->visible()) onResetFilterRequired();
}

void PartyMgmtManager::OnCreated() {
  ModalPopup::OnCreated();
  // The rule chips are what the grid's bar follows.
  allHeroesVisuals->SetBattleRulesController(this);
  selectedHeroesPanel->onEmptyPanel.Add(this, &PartyMgmtManager::SelectedHeroesChanged);
  selectedHeroesPanel->onCellRemovePressed.Add(this, &PartyMgmtManager::SelectedHeroesChanged);
  selectedHeroesPanel->onMultiSelectChanged.Add(this, [this](bool) { SelectedHeroesChanged(); });
  // A picked hero's cell opens the hero card, paging through the heroes picked.
  selectedHeroesPanel->onCellPressed.Add(this,
                                         [this](const Ref<Character>& hero, const std::vector<Ref<Character>>& picked) {
                                           ShowCharacterCard(hero, picked);
                                         });
  // Subscribed once for the screen's life: every showing would otherwise answer a tap on the grid once more.
  allHeroesVisuals->onCellPressed.Add(this, [this](IAllHeroesCell& cell) {
    if (cell.GetCharacter()) AllHeroesCharacterPressed(cell.GetCharacter());
  });
  if (inventory) {
    inventory->onInventoryItemSelectionChanged.Add(this, [this] {
      if (Object().IsActive()) RefreshPanels();
    });
    inventory->onOpenSubscreenPressed.Add(this, &PartyMgmtManager::OpenInventorySubscreen);
  }
  // A cell's upgrade button opens the hero card, paging through the heroes as the grid shows them.
  allHeroesVisuals->onInfoPressed.Add(
      this,
      [this](const Ref<Character>& hero, const std::vector<Ref<Character>>& shown) { ShowCharacterCard(hero, shown); });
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
    for (const Weak<BattleRuleVisuals>& chip : chips) chip->GetToggle()->SetOnWithoutNotify(false);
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
      const auto here = std::ranges::find_if(presentedPanels, [this](const Weak<PartyMgmtPanel>& panel) {
        return panel->Status() == *loadingWithStatus &&
               (loadingWithLocation.IsZero() || panel->Location() == loadingWithLocation);
      });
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
  SetTopPanelState();
  if (const Ref<Character> hero = std::exchange(characterToShowOnFocus, {})) ShowCharacterCard(hero, Companions(*hero));
}

std::vector<Ref<Character>> PartyMgmtManager::Companions(const Character& hero) const {
  std::vector<Ref<Character>> heroes =
      LocalPlayer()->GetCharactersByStatusAndAssignmentLocation(hero.Status(), hero.UniqueAssignmentLocation());
  std::erase(heroes, Ref<Character>{});
  if (hero.Status() == CharacterWorldStatus::Reserves) {
    std::ranges::sort(heroes, std::less{}, &Character::ReservesPosition);
  } else {
    std::ranges::sort(heroes, std::less{}, &Character::Position);
  }
  return heroes;
}

void PartyMgmtManager::SetTopPanelState() {
  if (!topPanelController) return;
  TopPanelState state = DefaultTopPanelState();
  // While the heroes of a campaign heal, the bar counts them and the time to the next of them.
  const auto& heroes = LocalPlayer()->AllCharacters();
  if (!heroes.empty() && ReviveTimingManager::IsHealingLabel(heroes.front()->CurrHealthLabel())) {
    state.ltrPanel = {TopPanelCurrency::CampaignHeroesRevivalTimer};
    state.rtlPanel = {TopPanelCurrency::CampaignHeroesLeft};
  }
  topPanelController->SetState(state);
}

void PartyMgmtManager::BindGrid() {
  isGridBound = true;
  gridPanel = currAssignmentPanel;
  allHeroesVisuals->setVisible(true);
  allHeroesVisuals->InitWithDataProvider(this, isChallengeMode ? std::optional(selection.Rules()) : std::nullopt);
  allHeroesVisuals->Ready();
}

void PartyMgmtManager::RefreshPresentedPanels() {
  // A hero joined or left the roster while the screen was open. A recruit is told of before it is placed in the
  // reserves, so the grid sorts once the roster has settled.
  isGridSortPending = true;
  RefreshRequirements();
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
    titleOverride.clear();
  }
  selectedHeroesPanel->Init(LocalPlayer());
  selectedHeroesPanel->Object().SetActive(false);
  viewingContextManager->PopContext(Source::PartyMgmtManager);
  UpdateHomeArmyBadge();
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

void PartyMgmtManager::PlaceSuggestedParty() {
  highlightedPosition = 0;
  if (!challengeToSatisfy) return;
  const auto suggested = assignmentManager->TryAssignCharactersToChallenge(*challengeToSatisfy, *completedChallenges,
                                                                           preferredPartyAssignments, isStageSelection);
  if (suggested) {
    // The places of this screen are the party's in order; the battle sets them out by the stage's own positions.
    for (const Ref<Character>& hero : *suggested) {
      const auto position = selection.FirstEmptyPosition();
      if (!hero || !position) continue;
      selection.SetSelectedCharacterToCellInChallenge(*position, *hero);
    }
  }
  highlightedPosition = selection.FirstEmptyPosition().value_or(0);
}

std::vector<Ref<Character>> PartyMgmtManager::ShownParty() const {
  const auto& roster = LocalPlayer()->AllCharacters();
  if (isChallengeMode) return selection.Party(roster);
  std::vector<Ref<Character>> party;
  for (const Ref<Character>& hero : roster) {
    if (hero->Status() == CharacterWorldStatus::Party) party.push_back(hero);
  }
  return party;
}

void PartyMgmtManager::AllHeroesCharacterPressed(const Ref<Character>& hero) {
  hero->RecentTimeSet();
  recentlyUsed->UseCharacterBaseData(hero->BaseData());
  if (!isChallengeMode) {
    // Browsing the roster, a page of the reserves is no place being filled: the hero tapped is the one to look at,
    // paging through the heroes as the grid shows them. A page the screen was opened to fill takes the hero.
    if (currAssignmentPanel && currAssignmentPanel->IsReserves() && !isFillingHerePanel) {
      ShowCharacterCard(hero, allHeroesVisuals->PresentedCharacters());
      return;
    }
    if (currAssignmentPanel && currAssignmentPanel->IsReserves()) {
      std::optional<int32_t> position = currAssignmentPanel->SelectedPosition();
      if (!position) position = currAssignmentPanel->FirstEmptyPosition();
      if (!position) {
        DefaultCharacterAlertDialog(SELECT_POSITION_FIRST);
        return;
      }
      PlaceHero(hero, *currAssignmentPanel, *position);
      return;
    }
    if (IsInAssignmentPanel(*hero)) {
      selectedHeroesPanel->RemoveCharacter(hero);
      Dismiss(hero);
      return;
    }
    if (!currAssignmentPanel) return;
    std::optional<int32_t> position = currAssignmentPanel->SelectedPosition();
    if (!position || currAssignmentPanel->HeroAt(*position)) position = currAssignmentPanel->FirstEmptyPosition();
    if (!position) {
      DefaultCharacterAlertDialog(SELECT_POSITION_FIRST);
      return;
    }
    // A hero standing there makes room for the one chosen in the grid.
    selectedHeroesPanel->RemoveCharacter(hero);
    if (currAssignmentPanel->IsReserves() || currAssignmentPanel->Status() == CharacterWorldStatus::TrainingGrounds) {
      PlaceHero(hero, *currAssignmentPanel, *position);
    } else {
      PlaceInPanel(hero, *currAssignmentPanel, *position, true);
    }
    return;
  }
  if (selection.Contains(hero->SerialId())) {
    Dismiss(hero);
  } else {
    PlaceHeroInChallenge(hero, highlightedPosition);
  }
}

void PartyMgmtManager::PlaceHeroInChallenge(const Ref<Character>& hero, int32_t position) {
  if (!hero->IsAlive()) {
    DefaultCharacterAlertDialog("My lord, this hero must rest before the next fight.");
    return;
  }
  selection.SetSelectedCharacterToCellInChallenge(position, *hero);
  highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
  RefreshRequirements();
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

void PartyMgmtManager::PartyCellPressed(PartyMgmtCell& cell) {
  if (!isChallengeMode || cell.Position() >= selection.PartySize()) return;
  if (cell.GetCharacter()) selection.Remove(cell.GetCharacter()->SerialId());
  highlightedPosition = cell.Position();
  RefreshRequirements();
}

void PartyMgmtManager::RefreshPanel() {
  if (!isChallengeMode) return;
  const auto& roster = LocalPlayer()->AllCharacters();
  const auto& chosen = selection.CharacterAssignmentsForTemp();
  for (size_t i = 0; i < partyCells.size(); ++i) {
    const auto position = static_cast<int32_t>(i);
    PartyMgmtCell& cell = *partyCells[i];
    cell.Object().SetActive(position < selection.PartySize());
    Ref<Character> hero;
    const auto entry = std::ranges::find(chosen, position, &CharacterAssignment::position);
    if (entry != chosen.end()) {
      const auto found = std::ranges::find(roster, entry->serialId, &Character::SerialId);
      if (found != roster.end()) hero = *found;
    }
    cell.Init(position, hero,
              disableRulesComponent ? ToFactionOrClassCellLimitForPosition(selection.Rules(), position) : CellLimit{});
    cell.SetIsHigher(position % 2 == 0);
    DecorateCell(cell);
    if (hero) cell.SetInfo(ChallengePartySelection::CellRuleMark(selection.Rules(), *hero, position), RULE_BROKEN);
    cell.SetHighlighted(position == highlightedPosition && !hero);
  }
}

void PartyMgmtManager::RefreshRequirements() {
  RefreshPanel();
  const std::vector<Ref<Character>> party = ShownParty();
  // A challenge's chips, or the rules that the party on its own tab was asked to meet.
  const std::vector<BattleRule> displayed =
      isChallengeMode ? ChallengePartySelection::DisplayedRules(selection.Rules()) : battleRules;
  const std::vector<RequirementStatus> statuses =
      isChallengeMode ? selection.DisplayedStatuses(party)
                      : BattleRulesSystem::ValidateParty(battleRules, party, PlayerOptions::Attacker);
  rulesRow->SetActive(!displayed.empty() && !disableRulesComponent);
  for (size_t i = 0; i < displayed.size(); ++i) {
    if (i >= chips.size()) {
      chips.push_back(Instantiate<BattleRuleVisuals>(rulePrefab, rulesRow));
      chips.back()->GetToggle()->onValueChanged.Add(this, &PartyMgmtManager::RuleSelectionChanged);
    }
    chips[i]->Object().SetActive(true);
    chips[i]->Init(displayed[i], statuses.at(i));
  }
  for (size_t i = displayed.size(); i < chips.size(); ++i) {
    chips[i]->GetToggle()->SetOnWithoutNotify(false);
    chips[i]->Object().SetActive(false);
  }

  if (!isChallengeMode) {
    RefreshPanels();
    UpdateFilterBadges();
  }
  const bool canStart = CanStart();
  doneButton->SetInteractable(!isChallengeMode || canStart);
  doneButton->SetText(isChallengeMode
                          ? ChallengePartySelection::DoneButtonLabel(canStart, isBattleSelection, buttonTextOverride)
                      : !buttonTextOverride.empty() ? buttonTextOverride
                                                    : ChallengePartySelection::DONE_BUTTON_DONE);
  hintText->SetText(isChallengeMode ? "Tap heroes to take them along; tap a place to empty it."
                                    : "Your party and every hero who serves you.");
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::DeselectAllRules() {
  for (const Weak<BattleRuleVisuals>& chip : chips) chip->GetToggle()->SetOnWithoutNotify(false);
  onRuleSelectionChanged();
}

std::optional<BattleRule> PartyMgmtManager::SelectedRule() const {
  const auto on = std::ranges::find_if(chips, [](const Weak<BattleRuleVisuals>& chip) {
    return chip->Object().IsActiveSelf() && chip->GetToggle()->IsOn();
  });
  return on != chips.end() ? std::optional((*on)->Rule()) : std::nullopt;
}

void PartyMgmtManager::RuleSelectionChanged(bool /*isOn*/) {
  // A chip of a faction shows the heroes of that faction, a chip of one hero the heroes of its kind; none, everyone.
  onRuleSelectionChanged();
}

void PartyMgmtManager::DoneRefused() {
  if (!isChallengeMode) return;
  // The first rule that the party breaks, as the stage popup would have said it.
  const std::vector<Ref<Character>> party = ShownParty();
  std::string text = BattleRulesSystem::ValidatePartyDisplayText(selection.Rules(), party, PlayerOptions::Attacker);
  if (text.empty()) {
    text = BattleRulesSystem::ValidatePartyDisplayText(ChallengePartySelection::DisplayedRules(selection.Rules()),
                                                       party, PlayerOptions::Attacker);
  }
  if (!text.empty()) DefaultCharacterAlertDialog(text);
}

bool PartyMgmtManager::CanStart() const { return isChallengeMode && selection.CanStartBattle(ShownParty()); }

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
      HandleConfirmationForDedOvoTutorial();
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

void PartyMgmtManager::HandleConfirmationForDedOvoTutorial() {
  if (tutorialService->TutorialWasPlayed(TutorialType::DedOvoIntro2)) return;
  // The lesson is the arena's own and points at its tabs: without the arena open beneath, as when the defenders are
  // set from the army at home, there is nothing for it to show.
  const auto arena = GetScene().GetContainer().TryResolve<IDedOvoUIController>();
  if (!arena || !arena->IsShowing()) return;
  tutorialService->TryPlayTutorial(TutorialType::DedOvoIntro2, false);
}

void PartyMgmtManager::ForceToggleTab(PartyMgmtTab tab) {
  // Kept for the next showing too, when the screen is hidden and its tabs tell nobody.
  if (filterPanel->ClickOnFilter(tab)) {
    selectedTab = tab;
  } else {
    filterPanel->ResetToDefaultFilter();
  }
}

bool PartyMgmtManager::ShouldShowFilter(const PartyMgmtFilterButton& filter) const {
  const Ref<Player> player = LocalPlayer();
  for (const CharacterWorldStatus status : filter.Statuses()) {
    switch (status) {
      case CharacterWorldStatus::Party:
      case CharacterWorldStatus::Reserves:
        return true;
      case CharacterWorldStatus::Mining:
        return std::ranges::any_of(player->Mines(), [&filter](const Ref<Mine>& mine) {
          return IsShownMine(*mine) && IsOnMaps(filter.MapIds(), mine->Location().mapID);
        });
      case CharacterWorldStatus::Exploring:
        return player->GetExpeditionManager().HasAnyUnlockedExpedition();
      case CharacterWorldStatus::TrainingGrounds:
        return unlockConditions->IsUnlocked(UnlockItemType::TrainingGrounds) && trainingGrounds->IsInitialized();
      case CharacterWorldStatus::DedOvoArena:
        return unlockConditions->IsUnlocked(UnlockItemType::DedOvoArena);
      default:
        continue;
    }
  }
  return false;
}

void PartyMgmtManager::ReloadAvailableFilters() {
  for (const Weak<PartyMgmtFilterButton>& filter : filterPanel->Filters()) {
    filter->Object().SetActive(ShouldShowFilter(*filter));
  }
  UpdateFilterBadges();
  const auto chosen = std::ranges::find_if(filterPanel->Filters(), [this](const Weak<PartyMgmtFilterButton>& filter) {
    return filter->TabType() == selectedTab && filter->Object().IsActiveSelf();
  });
  if (chosen == filterPanel->Filters().end()) selectedTab = PartyMgmtTab::Main;
}

void PartyMgmtManager::UpdateFilterBadges() {
  const Ref<Player> player = LocalPlayer();
  for (const Weak<PartyMgmtFilterButton>& filter : filterPanel->Filters()) {
    if (filter->Object().IsActiveSelf() && filter->Notification()) {
      filter->Notification()->UpdateNotification(*player, *filter);
    }
  }
}

Weak<PartyMgmtPanel> PartyMgmtManager::AddPanel(const TemplateRef& prefab) {
  const Weak<PartyMgmtPanel> panel = Instantiate<PartyMgmtPanel>(prefab, panelsContainer);
  // A panel without a place of its own shows where the fight it is chosen for takes place.
  panel->UpdateBattleScenery(challengeScenery);
  panel->onCellActionPressed = [this](PartyMgmtPanel& pressed, PartyMgmtCell& cell, PartyMgmtCellAction action) {
    handleCellActionPressed(pressed, cell, action);
  };
  panel->isCharacterSelected = [this](const Character& hero) {
    return selectedHeroesPanel->isCharacterSelected(&hero);
  };
  panel->shouldCellAllowDismissHero = [this](const PartyMgmtPanel& shown, const PartyMgmtCell& cell) {
    return shouldCellAllowDismissHero(shown, cell);
  };
  panel->shouldCellAllowUpgradeHeroButton = [this](const PartyMgmtCell&) {
    return !selectedHeroesPanel->isMultipleSelectionEnabled() && selectedHeroesPanel->selectedCharactersCount() == 1;
  };
  panel->decorateCell = [this](PartyMgmtCell& cell) { DecorateCell(cell); };
  panel->onCollectPressed = [this](PartyMgmtPanel& pressed) { CollectPressed(pressed); };
  panel->onExplainRequested = [this](const std::string& text) { OnExplainRequested(text); };
  panel->onGoToPressed = [this](PartyMgmtPanel& pressed) { GoToPressed(pressed); };
  panel->onProgressBarPressed = [this](PartyMgmtPanel& pressed) { OnProgressBarPressed(pressed); };
  if (confirmPurchase) {
    panel->onPanelBoostPressed = [this](PartyMgmtPanel& pressed, const OverworldLocation& location) {
      PanelBoostPressed(pressed, location);
    };
  }
  // Only a home-type scene has the upgrade dialog.
  const auto mines = sceneManager->FindFirst<MinesManager>();
  if (mines && mines->UpgradeDialog()) {
    const auto upgradeOrInfo = [this](PartyMgmtPanel& pressed, const OverworldLocation& location, bool isInfo) {
      UpgradeOrInfoPressed(pressed, location, isInfo);
    };
    panel->onUpgradePressed = upgradeOrInfo;
    panel->onInfoPressed = upgradeOrInfo;
  }
  presentedPanels.push_back(panel);
  return panel;
}

void PartyMgmtManager::ShowPanelsForFilter(PartyMgmtFilterButton& filter) {
  selectedTab = filter.TabType();
  collectAllButton->HandleTabChanged(selectedTab);
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->Object().Destroy();
  }
  presentedPanels.clear();
  const Ref<Player> player = LocalPlayer();
  const bool isReservesFilter =
      std::ranges::find(filter.Statuses(), CharacterWorldStatus::Reserves) != filter.Statuses().end();
  reservesPages->Object().SetActive(isReservesFilter);
  // Once seen, the reserves tab counts its heroes instead of pointing at one to upgrade.
  if (isReservesFilter && filter.Notification()) filter.Notification()->SetShouldCheckStatusInfo(false);
  for (const CharacterWorldStatus status : filter.Statuses()) {
    switch (status) {
      case CharacterWorldStatus::Reserves:
        reservesPages->Refresh(*player);
        AddPanel(reservesPanelPrefab)->InitReserves(reservesPages->Page());
        break;
      case CharacterWorldStatus::Mining:
        player->RefreshMines(true);
        for (const Ref<Mine>& mine : GetOwnedMines(*player, filter.MapIds())) AddPanel(panelPrefab)->InitMine(mine);
        break;
      case CharacterWorldStatus::Exploring:
        for (const Ref<Expedition>& expedition : player->GetExpeditionManager().GetSortedList()) {
          if (expedition->IsExpeditionUnlocked()) AddPanel(panelPrefab)->InitExpedition(expedition);
        }
        break;
      case CharacterWorldStatus::TrainingGrounds:
        if (trainingGrounds->IsInitialized()) {
          AddPanel(panelPrefab)
              ->InitTrainingGrounds(trainingGrounds->CurrentSlotsAvailable(), trainingGrounds->MaxTrainingSlots());
        }
        break;
      case CharacterWorldStatus::DedOvoArena:
        AddPanel(panelPrefab)->InitDedOvoArena();
        break;
      default:
        break;
    }
  }
  RefreshPanels();
  SetAssignmentPanel(presentedPanels.empty() ? Weak<PartyMgmtPanel>{} : presentedPanels.front(), std::nullopt);
  RefreshRequirements();
}

void PartyMgmtManager::RefreshPanels() {
  const Ref<Player> player = LocalPlayer();
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->Refresh(*player);
  }
  // Heroes came to or left a page of the reserves.
  if (reservesPages->Object().IsActiveSelf()) reservesPages->Refresh(*player);
  RefreshCollectAllButton();
}

void PartyMgmtManager::RefreshCollectAllButton() {
  std::vector<Ref<Mine>> mines;
  if (!isChallengeMode) {
    for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
      if (panel && panel->GetMine()) mines.push_back(panel->GetMine());
    }
  }
  collectAllButton->SetMines(std::move(mines));
}

void PartyMgmtManager::HandleCollectAllPress() {
  gameFlow->CheckAllQuestUpdates();
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel && panel->Object().IsActive() && panel->GetMine() && panel->GetMine()->AllowCollect()) {
      CollectSingleMine(*panel);
    }
  }
  LocalPlayer()->RefreshMines(true);
  ReloadAvailableFilters();
  RefreshCollectAllButton();
}

void PartyMgmtManager::SetAssignmentPanel(Weak<PartyMgmtPanel> panel, std::optional<int32_t> position) {
  if (currAssignmentPanel && currAssignmentPanel != panel) currAssignmentPanel->ClearPositionHighlights();
  currAssignmentPanel = std::move(panel);
  if (currAssignmentPanel) {
    if (position) {
      currAssignmentPanel->HighlightPosition(*position);
    } else {
      currAssignmentPanel->HighlightEmptyPosition();
    }
  }
  if (!allHeroesVisuals || !isGridBound) return;
  // Another panel brings its own defaults and lists its own heroes first; a place that takes one faction or class
  // only shows only its heroes.
  if (currAssignmentPanel != gridPanel) {
    BindGrid();
  } else {
    allHeroesVisuals->RefreshData();
  }
  onUpdateFilterRequired();
}

CharacterWorldStatus PartyMgmtManager::DefaultFilterStatus() const {
  if (!currAssignmentPanel || currAssignmentPanel->Status() == CharacterWorldStatus::Init) {
    return CharacterWorldStatus::Init;
  }
  return CharacterWorldStatus::Reserves;
}

std::optional<std::string> PartyMgmtManager::SortingMethod() const {
  switch (currAssignmentPanel ? currAssignmentPanel->Status() : CharacterWorldStatus::Init) {
    case CharacterWorldStatus::Training:
      return AllHeroesFilter::SORT_TYPE_UPGRADES;
    case CharacterWorldStatus::Mining:
      return AllHeroesFilter::SORT_TYPE_POWER;
    case CharacterWorldStatus::Exploring:
      return AllHeroesFilter::SORT_TYPE_AGL;
    default:
      return std::nullopt;
  }
}

std::vector<BattleRule> PartyMgmtManager::GetFilteredBattleRules(const std::vector<BattleRule>& rules) const {
  const PlayerOptions side =
      currAssignmentPanel && currAssignmentPanel->GetMine() ? PlayerOptions::Defender : PlayerOptions::Attacker;
  std::vector<BattleRule> followed;
  for (const BattleRule& rule : rules) {
    if (rule.playerOptions == PlayerOptions::Both || rule.playerOptions == side) followed.push_back(rule);
  }
  return followed;
}

std::optional<BattleRuleType> PartyMgmtManager::BattleRuleFilterType() const {
  const std::optional<int32_t> selected = currAssignmentPanel ? currAssignmentPanel->SelectedPosition() : std::nullopt;
  return selected ? currAssignmentPanel->GetCellLimit(*selected).type : std::nullopt;
}

int32_t PartyMgmtManager::BattleRuleFilterValue() const {
  const std::optional<int32_t> selected = currAssignmentPanel ? currAssignmentPanel->SelectedPosition() : std::nullopt;
  return selected ? currAssignmentPanel->GetCellLimit(*selected).value : 0;
}

bool PartyMgmtManager::IsHeroSelected(const Character& hero) const {
  return isChallengeMode ? selection.Contains(hero.SerialId()) : IsInAssignmentPanel(hero);
}

bool PartyMgmtManager::IsCellSelected(const IAllHeroesCell& cell) const {
  return cell.GetCharacter() && IsHeroSelected(*cell.GetCharacter());
}

std::vector<Ref<Character>> PartyMgmtManager::SelectedCharacters() const {
  std::vector<Ref<Character>> selected;
  for (const Ref<Character>& hero : LocalPlayer()->AllCharacters()) {
    if (IsHeroSelected(*hero)) selected.push_back(hero);
  }
  return selected;
}

IAllHeroesCell* PartyMgmtManager::CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row,
                                                     const std::vector<Ref<Character>>& allHeroesCharacters,
                                                     const std::string& /*sortingMethod*/, bool /*filterIsAscending*/) {
  const int32_t extraCells = NonHeroCellCount();
  if (extraCells == 1 && cellIndex == 0) {
    const Weak<AllHeroesGetMoreCell> more = row.AddCell<AllHeroesGetMoreCell>();
    if (more) more->Init();
    return more.Get();
  }
  const Weak<AllHeroesCell> cell = row.AddCell<AllHeroesCell>();
  if (!cell) return nullptr;
  const int32_t heroIndex = cellIndex - extraCells;
  if (heroIndex < 0 || heroIndex >= std::ssize(allHeroesCharacters)) {
    VortisanLogger::LogWarning(Format("Unexpected heroIndex: {0}.", heroIndex));
    return cell.Get();
  }
  cell->Init(LocalPlayer(), allHeroesCharacters[static_cast<size_t>(heroIndex)], true);
  return cell.Get();
}

int32_t PartyMgmtManager::NonHeroCellCount() const {
  return currAssignmentPanel && currAssignmentPanel->Status() != CharacterWorldStatus::Init ? 1 : 0;
}

bool PartyMgmtManager::IsInAssignmentPanel(const Character& hero) const {
  // A page of the reserves only orders the roster: it chooses nobody, and the grid's filters hold for every hero.
  if (!currAssignmentPanel || currAssignmentPanel->IsReserves()) return false;
  if (hero.Status() != currAssignmentPanel->Status()) return false;
  const bool located = currAssignmentPanel->Status() == CharacterWorldStatus::Mining ||
                       currAssignmentPanel->Status() == CharacterWorldStatus::Exploring;
  return !located || hero.UniqueAssignmentLocation() == currAssignmentPanel->Location();
}

void PartyMgmtManager::ChangeReservedPageBaseOnCharacterIndex(int32_t reservesPosition) {
  if (!reservesPages) return;
  const int32_t perPage = PartyMgmtPages::RESERVES_PANELS_PER_PAGE * PartyMgmtPages::RESERVES_SPOTS_PER_PANEL;
  reservesPages->SelectPage(perPage == 0 ? 0 : reservesPosition / perPage);
}

Task<> PartyMgmtManager::ScrollToCell(SceneObject& cell) {
  const Weak<ScrollView> scroll = panelsScroll ? panelsScroll->Get<ScrollView>() : Weak<ScrollView>();
  if (!scroll) co_return;
  const Vector2 before = scroll->NormalizedPosition();
  scroll->Reveal(&cell);
  // A list that moved is given a moment to settle before the lesson points into it.
  if (scroll->NormalizedPosition() != before) co_await WaitSeconds(1);
}

void PartyMgmtManager::ReservesPageChanged(int32_t /*page*/) {
  // Every tab that shows the reserves turns their pages.
  if (isChallengeMode || !reservesPages->Object().IsActiveSelf()) return;
  if (const auto selected = filterPanel->Selected()) ShowPanelsForFilter(*selected);
}

void PartyMgmtManager::MoveInReserves(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position) {
  const Ref<Player> player = LocalPlayer();
  // Only the order of the roster changes: a hero at work stays at work. A hero waiting in the reserves stands at its
  // reserves position.
  const auto moveTo = [](Character& moved, int32_t reservesPosition) {
    moved.SetReservesPosition(reservesPosition);
    if (moved.Status() == CharacterWorldStatus::Reserves) moved.SetPosition(reservesPosition);
  };
  const int32_t target = panel.ReservesPositionAt(position);
  if (const Ref<Character> displaced = panel.HeroAt(position); displaced && displaced.Get() != hero.Get()) {
    moveTo(*displaced, hero->ReservesPosition());
  }
  moveTo(*hero, target);
  player->UpdateCharactersData();
  saveGameService->RequestSaveGame(false);
  RefreshPanels();
  panel.HighlightEmptyPosition();
  RefreshRequirements();
}

void PartyMgmtManager::handleCellActionPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell, PartyMgmtCellAction action) {
  const Ref<Character> hero = cell.GetCharacter();
  if (hero) {
    hero->RecentTimeSet();
    recentlyUsed->UseCharacterBaseData(hero->BaseData());
  }
  switch (action) {
    case PartyMgmtCellAction::Default:
      return PanelCellPressed(panel, cell);
    case PartyMgmtCellAction::Dismiss:
      return CharacterDismissPressed(panel, cell);
    case PartyMgmtCellAction::Skip:
      return SkipTrainingPressed(cell);
    case PartyMgmtCellAction::Upgrade:
      return ShowCharacterCard(panel, hero);
    case PartyMgmtCellAction::LevelUp:
      return cell.LevelUpPressed();
  }
  VortisanLogger::LogError("Unsupported cell action!");
}

// A hero's training ends at once: free in its last five minutes, otherwise for the price of an instant training, which
// the dialog takes once the player has the diamonds.
void PartyMgmtManager::SkipTrainingPressed(PartyMgmtCell& cell) {
  const Ref<Character> hero = cell.GetCharacter();
  if (!hero || hero->Status() != CharacterWorldStatus::Training) return;
  const auto finish = [this, hero] {
    if (hero->Status() != CharacterWorldStatus::Training) return;
    hero->SetInReservesStatus();
    LocalPlayer()->UpdateCharactersData();
    saveGameService->RequestSaveGame(false);
    RefreshPanels();
  };
  if (GoldSystem::AllowFreeSkipTrainigForHero(*hero)) return finish();
  const auto item = GameConsts::Items::GetConsumableItemByIdAndType(ConsumableItemSystem::INSTANT_ITEM_TRAINING_ID,
                                                                    PurchaseableItemTypes::InstantItem);
  if (!item) return VortisanLogger::LogError("The instant training has no item to price it");
  const int32_t price = GoldSystem::CostPerItem(*item);
  const auto dialog =
      CharacterAlertDialog::LoadDiamondsSpendDialog(price, CharacterAlertDialog::MERCHANT_ID,
                                                    Format("My lord, shall {0} finish training now for {1} diamond{2}?",
                                                           hero->DisplayName(), price, AddSIfNeeded(price)),
                                                    "InstantTraining");
  if (dialog) dialog->onAccept.Add(this, finish);
}

void PartyMgmtManager::ShowCharacterCard(const PartyMgmtPanel& panel, const Ref<Character>& hero) {
  if (!hero) return;
  if (!panel.IsReserves()) return ShowCharacterCard(hero, Companions(*hero));
  // From the reserves the card pages through the whole roster in its order.
  const Ref<Player> player = LocalPlayer();
  std::vector<Ref<Character>> heroes =
      PartyQuery::GetCharactersSortedByReservesPosition(player->AllCharacters(), player->GetMaxReservesPosition());
  std::erase(heroes, Ref<Character>{});
  ShowCharacterCard(hero, std::move(heroes));
}

void PartyMgmtManager::ShowCharacterCard(const Ref<Character>& hero, std::vector<Ref<Character>> heroes) {
  ICharacterCardUIController* card = characterCard.TryGet();
  if (!card || !hero) return;
  const Ref<Player> player = LocalPlayer();
  CharacterCardArgs args{.charactersToLoad = std::move(heroes), .currCharacter = hero};
  // A hero of the party being chosen is a copy of the player's; one that is not the player's at all is only looked at.
  const bool isOwned = std::ranges::any_of(
      player->AllCharacters(), [&hero](const Ref<Character>& owned) { return owned->SerialId() == hero->SerialId(); });
  if (!isOwned) {
    args.state = CardStates::ReadOnly;
  } else if (gameProgressManager->AllowBarracksForPlayer()) {
    args.state = CardStates::Upgrade;
  } else {
    args.state = CardStates::ViewAndManage;
    args.upgradeDisabledReason = UPGRADE_DISABLED_REASON;
  }
  // What the card changed is stored and shown once it closes: a guard's mine or the arena's defence keeps its heroes.
  const CharacterWorldStatus status = hero->Status();
  const OverworldLocation location = hero->UniqueAssignmentLocation();
  std::vector<int32_t> shownSerials;
  for (const Ref<Character>& shown : args.charactersToLoad) shownSerials.push_back(shown->SerialId());
  args.onDismissAction = [screen = Weak<PartyMgmtManager>(this), status, location, shownSerials] {
    if (!screen) return;
    if (screen->isChallengeMode) screen->RemoveTrainingCharactersFromAssignments(shownSerials);
    if ((status == CharacterWorldStatus::Mining && !location.IsZero()) || status == CharacterWorldStatus::DedOvoArena) {
      screen->StoreAssignments(status, location);
    }
    screen->selectedHeroesPanel->Clear();
    screen->ReloadScreenData();
  };
  // The card may change where the hero works: nothing stays picked.
  selectedHeroesPanel->Clear();
  card->Show(std::move(args));
}

void PartyMgmtManager::RemoveTrainingCharactersFromAssignments(const std::vector<int32_t>& serialIds) {
  for (const Ref<Character>& hero : LocalPlayer()->AllCharacters()) {
    if (hero->Status() == CharacterWorldStatus::Training && std::ranges::count(serialIds, hero->SerialId()) > 0)
      selection.Remove(hero->SerialId());
  }
  RefreshRequirements();
}

void PartyMgmtManager::PanelCellPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  if (inventory && inventory->IsActive() && inventory->isItemSelected()) return UseInventoryOn(panel, cell);
  const Ref<Character> hero = cell.GetCharacter();
  if (cell.IsLocked() && !hero) {
    cell.HandleLocked(panel.Status());
    return;
  }
  for (const Weak<PartyMgmtPanel>& shown : presentedPanels) {
    if (shown) shown->ClearPositionHighlights();
  }
  PartyMgmtSelectedPanel& selected = *selectedHeroesPanel;
  if (hero && selected.isCharacterSelected(hero.Get())) {
    // Tapped again, the hero is put down where it is.
    selected.RemoveCharacter(hero);
  } else if (hero && (selected.isMultipleSelectionEnabled() || !selected.hasSelectedCharacters())) {
    selected.SelectCharacter(hero);
    selected.Object().SetActive(true);
    UpdateBottom();
  } else if (selected.hasSelectedCharacters()) {
    SetSelectedCharacterToCell(panel, cell);
  } else if (panel.IsReserves()) {
    cell.SayOver("Empty", Color::WHITE);
  } else {
    SetAssignmentPanel(Weak<PartyMgmtPanel>(&panel), cell.Position());
  }
  RefreshPanels();
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::SelectedHeroesChanged() {
  if (!selectedHeroesPanel->hasSelectedCharacters()) selectedHeroesPanel->Object().SetActive(false);
  if (!Object().IsActive() || isChallengeMode) return;
  UpdateBottom();
  RefreshPanels();
}

void PartyMgmtManager::UpdateBottom() {
  if (!inventory) return;
  const bool picking = selectedHeroesPanel->Object().IsActiveSelf() && selectedHeroesPanel->hasSelectedCharacters();
  inventory->Object().SetActive(!isChallengeMode && !isFillingHerePanel && !picking);
}

void PartyMgmtManager::UseInventoryOn(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Mine>& mine = panel.GetMine();
  // A mine that others may attack answers only while the game can talk to them.
  if (mine && mine->IsOnlineMine() && !gameFlow->AllowOnlineInteractions()) {
    cell.SayOver("Loading...", Color::WHITE);
    return;
  }
  if (!inventory->SelectedCharacter(cell.GetCharacter(), Weak<SceneObject>(&cell.Object()))) return;
  if ((panel.Status() == CharacterWorldStatus::Mining && mine) || panel.Status() == CharacterWorldStatus::DedOvoArena ||
      panel.Status() == CharacterWorldStatus::TrainingGrounds) {
    StoreAssignments(panel.Status(), panel.Location());
  } else {
    // What the item did is kept at once.
    saveGameService->RequestSaveGame(false);
  }
  RefreshPanels();
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::DecorateCell(PartyMgmtCell& cell) const {
  const Ref<Character>& hero = cell.GetCharacter();
  // A hero that heals by itself under the label it is seen by shows its health; a trainee of the training grounds,
  // while their panel is shown, shows its training bar instead of its experience.
  bool showHealth = hero && ReviveTimingManager::IsHealingLabel(hero->CurrHealthLabel());
  const bool trainingGroundsShown = std::ranges::any_of(presentedPanels, [](const Weak<PartyMgmtPanel>& panel) {
    return panel && panel->Status() == CharacterWorldStatus::TrainingGrounds;
  });
  bool showExperience = !(hero && hero->Status() == CharacterWorldStatus::TrainingGrounds && trainingGroundsShown);
  if (hero && inventory && inventory->IsActive() && inventory->isItemSelected()) {
    const InventoryCellInfo info = inventory->GetCharacterInfo(hero.Get());
    cell.SetInfo(info.caption, info.color);
    cell.SetHighlighted(info.highlight);
    showHealth = info.showHealth;
    showExperience = info.showExperience;
  }
  cell.SetBars(showHealth, showExperience);
}

void PartyMgmtManager::OpenInventorySubscreen(InventoryCategory category) {
  const Weak<PresentableScreen>& screen = category == InventoryCategory::Book ? bookOfHeroes : backpack;
  if (screen) screen->Show();
}

void PartyMgmtManager::ShowBackpack(std::optional<BackpackTabs> tab) {
  if (!backpack) return;
  backpack->Show();
  if (tab) backpack->ShowTab(*tab);
}

void PartyMgmtManager::SetSelectedCharacterToCell(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Character> hero = selectedHeroesPanel->GetCharacter();
  if (!hero) return;
  if (hero.Get() == cell.GetCharacter().Get()) return;
  PlaceHero(hero, panel, cell.Position());
}

void PartyMgmtManager::PlaceHero(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position) {
  if (panel.IsReserves()) return MoveInReserves(hero, panel, position);
  if (panel.Status() == CharacterWorldStatus::TrainingGrounds) {
    // A hero trains on a place of its own, and only once it has left its training.
    if (hero->Status() == CharacterWorldStatus::TrainingGrounds) {
      return ShowErrorAlert(*hero, "My lord, please assign me to a different area");
    }
    if (const Ref<Character> trainee = panel.HeroAt(position)) {
      return ShowErrorAlert(*hero, trainee->IsCurrentlyBusy() ? "Let's not interrupt my friend's training"
                                                              : "I need an empty spot to begin training");
    }
  }
  PlaceInPanel(hero, panel, position, false);
}

void PartyMgmtManager::ShowErrorAlert(const Character& hero, const std::string& text) {
  SetAlertDialog(alerts->LoadDefaultDialog(hero.BaseId(), text));
}

bool PartyMgmtManager::shouldCellAllowDismissHero(const PartyMgmtPanel& panel, const PartyMgmtCell& cell) const {
  const Ref<Character>& hero = cell.GetCharacter();
  if (!hero || panel.IsReserves()) return false;
  if (LocalPlayer()->IsCharacterLockedInStatus(*hero)) return false;
  return cell.IsSelected() || selectedHeroesPanel->isMultipleSelectionEnabled();
}

void PartyMgmtManager::CharacterDismissPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Character> hero = cell.GetCharacter();
  if (!hero) return;
  selectedHeroesPanel->RemoveCharacter(hero);
  SetAssignmentPanel(Weak<PartyMgmtPanel>(&panel), cell.Position());
  Dismiss(hero);
}

void PartyMgmtManager::PlaceInPanel(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position,
                                    bool displacedToReserves) {
  const Ref<Player> player = LocalPlayer();
  const CellLimit limit = panel.GetCellLimit(position);
  const PlacementPermission permission =
      player->AllowSettingCharacterToStatus(*hero, panel.Status(), panel.Location(), limit.type, limit.value);
  if (!permission.allowed) return ShowErrorAlert(*hero, permission.message);
  const int32_t originPosition = hero->Position();
  const CharacterWorldStatus originStatus = hero->Status();
  const OverworldLocation originLocation = hero->UniqueAssignmentLocation();
  const bool sameWork = originStatus == panel.Status() && originLocation == panel.Location();
  Ref<Character> displaced = panel.HeroAt(position);
  if (displaced.Get() == hero.Get()) displaced = {};
  if (originStatus == CharacterWorldStatus::TrainingGrounds) hero->StopTrainingGrounds();
  player->UpdateCharacterInfo(hero, position, panel.Status(), panel.Location());
  if (panel.Status() == CharacterWorldStatus::TrainingGrounds) hero->StartTrainingGrounds(true);
  if (displaced) {
    // Within one work the two change places; else the displaced hero takes the mover's old place where it may.
    const CellLimit originLimit = OriginCellLimit(*player, originStatus, originLocation, originPosition);
    const bool takesOrigin = sameWork || (!displacedToReserves && originStatus != CharacterWorldStatus::Reserves &&
                                          player
                                              ->AllowSettingCharacterToStatus(*displaced, originStatus, originLocation,
                                                                              originLimit.type, originLimit.value)
                                              .allowed);
    if (displaced->Status() == CharacterWorldStatus::TrainingGrounds && !sameWork) displaced->StopTrainingGrounds();
    if (takesOrigin) {
      player->UpdateCharacterInfo(displaced, originPosition, originStatus, originLocation);
    } else {
      player->AddCharacterToReserves(displaced);
    }
  }
  StoreAssignments(panel.Status(), panel.Location());
  if (!sameWork) StoreAssignments(originStatus, originLocation);
  RefreshPanels();
  panel.HighlightEmptyPosition();
  RefreshRequirements();
}

void PartyMgmtManager::Dismiss(const Ref<Character>& hero) {
  if (isChallengeMode) {
    selection.Remove(hero->SerialId());
    highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
    RefreshRequirements();
    return;
  }
  const CharacterWorldStatus originStatus = hero->Status();
  const OverworldLocation originLocation = hero->UniqueAssignmentLocation();
  if (originStatus == CharacterWorldStatus::TrainingGrounds) hero->StopTrainingGrounds();
  LocalPlayer()->AddCharacterToReserves(hero);
  StoreAssignments(originStatus, originLocation);
  RefreshPanels();
  if (currAssignmentPanel) currAssignmentPanel->HighlightEmptyPosition();
  RefreshRequirements();
}

void PartyMgmtManager::StoreAssignments(CharacterWorldStatus status, const OverworldLocation& location) {
  // The arena defence goes on by itself once started; nothing here waits for it.
  [[maybe_unused]] const auto task = assignmentManager->UpdateAssignmentByStatusAndLocation(status, location);
  if (status == CharacterWorldStatus::Exploring) LocalPlayer()->GetExpeditionManager().UpdateExploreCharacters();
  saveGameService->RequestSaveGame(false);
}

void PartyMgmtManager::OnExplainRequested(const std::string& text) {
  SetAlertDialog(alerts->LoadDefaultDialog(EXPLAINING_SPEAKER, text));
}

}  // namespace velmora
