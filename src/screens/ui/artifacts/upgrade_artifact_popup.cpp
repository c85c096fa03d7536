/*
 * Lets the player give up artifacts for points until one artifact can go up a level, then has
 * ArtifactUpgrade carry it out. The filter lists inventory and worn artifacts, the grid shows them
 * less what is already picked, and the popup turns the picks into progress, cost and button state.
 * Control comes back through events: a changed filter refreshes the grid, a changed selection
 * reloads the popup, and the popup tells the grid whether more picks are allowed. LoadScreenData
 * must set the artifact before ReloadScreenData can show it, and a successful upgrade runs it
 * again with the next level.
 */
#include "screens/ui/artifacts/upgrade_artifact_popup.h"

#include <numeric>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/text_order.h"
#include "engine/controls/slider.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/artifacts/artifact_upgrade.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};

std::string Shortened(int64_t value) { return ToGameString(value, GameStringShortenFormatCondition::From100K); }

// Searches the whole artifact table for the id that this artifact names as its next level. The
// result is empty when no entry has that id, and UpgradeArtifactPressed then does nothing.
Ref<ArtifactData> NextLevelOf(const ArtifactData& artifact) {
  for (const Ref<ArtifactData>& candidate : DataLoader::GetAllArtifactsData()) {
    if (candidate->itemID == artifact.NextLevelArtifactID()) return candidate;
  }
  return {};
}

// Gives the order of the options in the rarity list. GetArtifactsList also looks the chosen name
// up here, so a rarity offered to the player has to be in this list.
const std::vector<ObjectRarity> RARITY_ORDER{ObjectRarity::Common, ObjectRarity::Uncommon, ObjectRarity::Rare,
                                             ObjectRarity::Epic, ObjectRarity::Legendary};

}  // namespace

void UpgradeArtifactsFilter::Bind(Binder& b) {
  b("statusesFilterButton", statusesFilterButton);
  b("typesFilterButton", typesFilterButton);
  b("rarityFilterButton", rarityFilterButton);
  b("clearFilterButton", clearFilterButton);
  b("filterSelection", filterSelection);
  b("blockingPanel", blockingPanel);
  b.Optional("coveredWhileOpen", coveredWhileOpen);
  b("SelectDefaultFilter", &UpgradeArtifactsFilter::SelectDefaultFilter);
  b("HideFilterSelectionAndBlocking", &UpgradeArtifactsFilter::HideFilterSelectionAndBlocking);
}

void UpgradeArtifactsFilter::OnCreated() {
  statusesFilterButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenStatusFilterOptions(); });
  typesFilterButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenTypeFilterOptions(); });
  rarityFilterButton->onClick.Add(this, [this](const std::string&, int32_t) { OpenRarityFilterOptions(); });
  filterSelection->onButtonPressed.Add(this, &UpgradeArtifactsFilter::FilterSelectionButtonPressed);
  HideFilterSelectionAndBlocking();
  RefreshButtons();
}

void UpgradeArtifactsFilter::OpenStatusFilterOptions() {
  OpenFilterOptions(AllHeroesFilterSelectionTypes::ArtifactsStatusFilter, *statusesFilterButton);
}

void UpgradeArtifactsFilter::OpenTypeFilterOptions() {
  OpenFilterOptions(AllHeroesFilterSelectionTypes::ArtifactsTypesFilter, *typesFilterButton);
}

void UpgradeArtifactsFilter::OpenRarityFilterOptions() {
  OpenFilterOptions(AllHeroesFilterSelectionTypes::ArtifactsRarityFilter, *rarityFilterButton);
}

namespace {
constexpr float LIST_GAP = 8;
constexpr float BUTTONS_LIST_WIDTH = 320;
constexpr float TILES_LIST_WIDTH = 660;
}  // namespace

void UpgradeArtifactsFilter::OpenFilterOptions(AllHeroesFilterSelectionTypes kind,
                                               AllHeroesFilterSelectionButton& button) {
  using Types = AllHeroesFilterSelectionTypes;
  // The three filters share one selection object. Asking again for the kind that is open closes
  // it, while asking for another kind refills the same object.
  if (filterSelection->Object().IsActiveSelf() && filterSelection->Type() == kind) {
    HideFilterSelectionAndBlocking();
    return;
  }
  std::vector<FilterOption> options;
  switch (kind) {
    case Types::ArtifactsStatusFilter:
      for (int32_t i = 0; i < static_cast<int32_t>(std::size(FILTER_STATUS_OPTIONS)); ++i) {
        options.push_back({.id = i, .text = FILTER_STATUS_OPTIONS[i]});
      }
      filterSelection->InitWithButtons(kind, options);
      break;
    case Types::ArtifactsRarityFilter:
      // An option's id is its index: 0 for all rarities, then 1 for Common up to 5 for Legendary.
      // FilterSelectionButtonPressed ignores the id and goes by the text, so the text must be the
      // enum name that GetArtifactsList compares with.
      options.push_back({.id = 0, .text = FILTER_ALL_RARITY});
      for (const ObjectRarity rarity : RARITY_ORDER) {
        options.push_back({.id = static_cast<int32_t>(options.size()), .text = std::string(EnumName(rarity))});
      }
      filterSelection->InitWithButtons(kind, options);
      break;
    default:
      filterSelection->InitWithArtifactTypes(FILTER_ALL_TYPES);
      break;
  }
  // Its top just below the lower row of buttons, in line with the button pressed; the tiles of the types take the
  // filter's whole width.
  SceneObject& list = filterSelection->Object();
  list.SetWidth(kind == Types::ArtifactsTypesFilter ? TILES_LIST_WIDTH : BUTTONS_LIST_WIDTH);
  const SceneObject& under = kind == Types::ArtifactsTypesFilter ? Object() : button.Object();
  const SceneObject& lowest = typesFilterButton->Object();
  // The position is set in world space, so both the button's lower edge and the gap, given in the
  // space of the list's parent, are converted first. The height comes from the types button for
  // all three kinds; only the horizontal centre depends on the button pressed.
  const Vector2 bottom = lowest.LocalToWorld().Point(lowest.LocalRect().min);
  const Vector2 gap = list.Parent()->LocalToWorld().Direction({0, -LIST_GAP});
  const Vector2 centre = under.LocalToWorld().Point(under.LocalRect().Center());
  list.SetWorldPosition({centre.x, bottom.y + gap.y});
  blockingPanel->SetActive(true);
  // HideFilterSelectionAndBlocking undoes this, so each way of closing the list has to go through
  // it, or what lies under the list would go on ignoring taps.
  if (coveredWhileOpen) coveredWhileOpen->SetBlocksTaps(false);
}

void UpgradeArtifactsFilter::HideFilterSelectionAndBlocking() {
  filterSelection->Object().SetActive(false);
  blockingPanel->SetActive(false);
  if (coveredWhileOpen) coveredWhileOpen->SetBlocksTaps(true);
}

void UpgradeArtifactsFilter::FilterSelectionButtonPressed(AllHeroesFilterSelectionTypes kind,
                                                          const std::string& selection, int32_t /*id*/) {
  using Types = AllHeroesFilterSelectionTypes;
  // Any choice closes the list, even one that repeats the current value and so changes nothing in
  // Select.
  HideFilterSelectionAndBlocking();
  switch (kind) {
    case Types::ArtifactsStatusFilter:
      // The number tells Select which field to set: 0 is the status, 1 the type and 2 the rarity.
      return Select(0, selection);
    case Types::ArtifactsTypesFilter:
      return Select(1, selection);
    case Types::ArtifactsRarityFilter:
      return Select(2, selection);
    default:
      return;
  }
}

// A reset sends onFilterChanged from inside this call, and the listener then asks for the list, so
// the player has to be stored first. At the defaults no event is sent and the caller must refresh
// by itself, as ArtifactSelectionGrid::Init does.
void UpgradeArtifactsFilter::Init(Ref<Player> owner) {
  player = std::move(owner);
  if (!IsAtDefaults()) SelectDefaultFilter();
  RefreshButtons();
}

bool UpgradeArtifactsFilter::IsAtDefaults() const {
  return selectedStatusFilter == FILTER_STATUS_OPTIONS[0] && selectedTypeFilter == FILTER_ALL_TYPES &&
         selectedRarityFilter == FILTER_ALL_RARITY;
}

// Unlike Select, this sends the event even when the filters stood at their defaults already.
void UpgradeArtifactsFilter::SelectDefaultFilter() {
  selectedStatusFilter = FILTER_STATUS_OPTIONS[0];
  selectedTypeFilter = FILTER_ALL_TYPES;
  selectedRarityFilter = FILTER_ALL_RARITY;
  RefreshButtons();
  onFilterChanged();
}

void UpgradeArtifactsFilter::Select(int32_t kind, const std::string& text) {
  std::string& chosen = kind == 0 ? selectedStatusFilter : kind == 1 ? selectedTypeFilter : selectedRarityFilter;
  // Choosing the current value again sends no event, which spares the grid a rebuild.
  if (chosen == text) return;
  chosen = text;
  RefreshButtons();
  onFilterChanged();
}

void UpgradeArtifactsFilter::RefreshButtons() {
  statusesFilterButton->Init(selectedStatusFilter, {}, -1);
  rarityFilterButton->Init(selectedRarityFilter, {}, -1);
  // A chosen type shows its icon alone.
  SpriteRef typeIcon;
  if (selectedTypeFilter != FILTER_ALL_TYPES) {
    for (const ArtifactTypes candidate : EnumValues<ArtifactTypes>()) {
      if (EnumName(candidate) == selectedTypeFilter) {
        typeIcon = PrefabeStoreManager::Instance().artifactsGeneralSprites.artifactTypes.At(candidate);
      }
    }
  }
  // The name is the fallback: it is shown for all types, and also when no icon was found for the
  // chosen one.
  typesFilterButton->Init(typeIcon ? std::string() : selectedTypeFilter, typeIcon, -1);
  clearFilterButton->SetInteractable(!IsAtDefaults());
}

std::vector<ArtifactEntry> UpgradeArtifactsFilter::GetArtifactsList() const {
  std::vector<ArtifactEntry> list;
  if (!player) return list;
  // The filter keeps its choices as the texts shown on the buttons, so the type is found again by
  // its enum name. It stays empty while all types are wanted.
  std::optional<ArtifactTypes> type;
  if (selectedTypeFilter != FILTER_ALL_TYPES) {
    for (const ArtifactTypes candidate : EnumValues<ArtifactTypes>()) {
      if (EnumName(candidate) == selectedTypeFilter) type = candidate;
    }
  }
  PlayerArtifactsManager& artifacts = player->ArtifactsManager();
  const bool all = selectedStatusFilter == FILTER_STATUS_OPTIONS[FILTER_STATUS_OPTIONS_ALL];
  const bool unequipped = selectedStatusFilter == FILTER_STATUS_OPTIONS[FILTER_STATUS_OPTIONS_UNEQUIPPED];
  const bool equipped = selectedStatusFilter == FILTER_STATUS_OPTIONS[FILTER_STATUS_OPTIONS_EQUIPPED];
  // With all statuses chosen both blocks run, so the inventory comes first and the worn artifacts
  // follow. Only the worn ones carry a hero, which is how the grid tells them apart later.
  if (all || unequipped) {
    for (const auto& stored : artifacts.GetInventoryArtifacts(type, true))
      list.push_back({stored.item, stored.artifact, {}, ArtifactPositions::Head});
  }
  if (all || equipped) {
    for (const auto& worn : artifacts.GetEquippedArtifacts(type))
      list.push_back({worn.item, worn.artifact, worn.hero, worn.position});
  }
  if (selectedRarityFilter != FILTER_ALL_RARITY) {
    // A name that is not in RARITY_ORDER is logged, and the list is then narrowed to this starting
    // value.
    ObjectRarity rarity = ObjectRarity::Uncommon;
    bool found = false;
    for (const ObjectRarity candidate : RARITY_ORDER) {
      if (EnumName(candidate) == selectedRarityFilter) {
        rarity = candidate;
        found = true;
      }
    }
    if (!found) VortisanLogger::LogReportedError("Could not find rarity for selected filter: " + selectedRarityFilter);
    std::erase_if(list, [rarity](const ArtifactEntry& entry) { return entry.artifact->rarity != rarity; });
  }
  return list;
}

void ArtifactSelectionGrid::Bind(Binder& b) {
  b("cellTemplate", cellTemplate);
  b("cellsContainer", cellsContainer);
  b("artifactsFilter", artifactsFilter);
}

void ArtifactSelectionGrid::OnCreated() { artifactsFilter->onFilterChanged.Add(this, &ArtifactSelectionGrid::Refresh); }

void ArtifactSelectionGrid::Init(Ref<Player> owningPlayer, Ref<ArtifactData> toUpgrade, Ref<Character> wearer,
                                 ArtifactPositions slot) {
  player = std::move(owningPlayer);
  artifact = std::move(toUpgrade);
  owner = std::move(wearer);
  position = slot;
  // Picks belong to one artifact and one visit, so they are dropped here. Picking is open again
  // until the popup has counted the points and calls SetAllowSelection.
  selectedArtifacts.clear();
  allowSelection = true;
  // If the filter has to reset itself, its event runs Refresh within this call, so the fields
  // above must be set by now. The Refresh below serves the case in which the filter was at its
  // defaults and sent nothing.
  artifactsFilter->Init(player);
  Refresh();
}

void ArtifactSelectionGrid::Refresh() {
  playerArtifactsCopy = artifactsFilter->GetArtifactsList();
  // Items are copies here, so that the counts shown can leave out what is taken. An entry is matched by its slot too:
  // one hero may wear the same artifact twice.
  for (ArtifactEntry& entry : playerArtifactsCopy) entry.item = MakeRef<PlayerConsumableItem>(*entry.item);
  // The artifact being upgraded counts as taken too, so that it cannot be spent on itself. From an
  // inventory stack of three that holds it, with one more picked, the cell shows x1. An entry that
  // falls to zero stays in the list, so its pick can still be put back. A pick that the filter
  // hides matches no entry here and stays picked.
  std::vector<ArtifactPick> taken = selectedArtifacts;
  if (artifact) taken.push_back({artifact, owner, position});
  for (const ArtifactPick& pick : taken) {
    for (ArtifactEntry& entry : playerArtifactsCopy) {
      if (entry.item->itemID == pick.artifact->itemID && entry.owner == pick.owner && entry.position == pick.position) {
        --entry.item->itemAmount;
        break;
      }
    }
  }
  // Artifacts that nobody wears come first, then rarity, name and the higher star count decide.
  // Full ties keep the order in which the filter listed them.
  StableSort(playerArtifactsCopy, [](const ArtifactEntry& a, const ArtifactEntry& b) {
    if (static_cast<bool>(a.owner) != static_cast<bool>(b.owner)) return !a.owner;
    if (const int32_t rarity = CompareToRarity(a.artifact->rarity, b.artifact->rarity); rarity != 0) return rarity > 0;
    if (const int32_t name = CompareForReading(a.artifact->itemName, b.artifact->itemName); name != 0) return name < 0;
    return a.artifact->Stars() > b.artifact->Stars();
  });
  for (size_t i = 0; i < playerArtifactsCopy.size(); ++i) {
    // Cells are made once and then reused: when a list of 40 shrinks to 25, the last 15 are only
    // hidden. The events are connected at creation alone, since connecting them on each Refresh
    // would make one press count several times.
    if (i >= cells.size()) {
      const Weak<SelectionGridArtifactCell> made = Instantiate<SelectionGridArtifactCell>(cellTemplate, cellsContainer);
      made->onCellPressed.Add(this, &ArtifactSelectionGrid::CellPressed);
      made->onDeselectPressed.Add(this, &ArtifactSelectionGrid::CellDeselectPressed);
      cells.push_back(made);
    }
    const ArtifactEntry& entry = playerArtifactsCopy[i];
    // Two picks from one stack are two equal entries in `selectedArtifacts`, and one of them is
    // enough to mark the cell as selected.
    const bool selected = std::ranges::find(selectedArtifacts, ArtifactPick{entry.artifact, entry.owner,
                                                                            entry.position}) != selectedArtifacts.end();
    cells[i]->SetActive(true);
    cells[i]->Init(entry.item, entry.artifact, entry.owner, entry.position, selected);
  }
  for (size_t i = playerArtifactsCopy.size(); i < cells.size(); ++i) cells[i]->SetActive(false);
}

void ArtifactSelectionGrid::SelectionChanged() {
  Refresh();
  onSelectionChanged();
}

// Three refusals are tested in turn, each telling its reason at the cell: the artifact is unique,
// the points suffice already, or none is left. A press that passes them adds an unworn artifact at
// once and a worn one only after the player has agreed.
void ArtifactSelectionGrid::CellPressed(SelectionGridArtifactCell& cell) {
  const Ref<ArtifactData>& pressed = cell.Artifact();
  if (pressed->isUnique) {
    QuickAlertDialog::LoadQuickAlert("Unique", RED, &cell.Object());
    return;
  }
  if (!allowSelection) {
    QuickAlertDialog::LoadQuickAlert("Target reached", RED, &cell.Object());
    return;
  }
  // This is the amount of the grid's own copy, from which Refresh has subtracted the picks, so
  // zero means that the whole stack is used and not that the player owns none.
  if (!cell.Item() || cell.Item()->itemAmount <= 0) {
    QuickAlertDialog::LoadQuickAlert("Used all", RED, &cell.Object());
    return;
  }
  // Taken as a value before the question is asked, because a Refresh may have given the cell
  // another artifact by the time the answer comes.
  const ArtifactPick pick{pressed, cell.Owner(), cell.Position()};
  if (!cell.Owner()) return AddPick(pick, &cell.Object());
  auto* dialogs = ProjectServicesLocator::TryLocate<IAlertDialogs>();
  if (!dialogs) return;
  // Grid and cell are captured weakly, so an answer that comes after the grid is gone adds
  // nothing.
  alert = dialogs->LoadQuestion(
      cell.Owner()->BaseId(),
      Format("My lord, {0} is currently using the {1}. Should we use it anyway?", cell.Owner()->DisplayName(),
             pressed->itemName),
      "Ok", "Cancel", [grid = Weak<ArtifactSelectionGrid>(this), pick, at = Weak<SceneObject>(&cell.Object())] {
        if (grid) grid->AddPick(pick, at);
      });
  // Forgetting the dialog once it is dismissed lets UpgradeArtifactPopup::BackgroundTapped act on
  // the popup again.
  if (alert) alert->onDismissed.Add(this, [this] { alert = {}; });
}

// Adds a single piece, not the stack: three presses on one stack leave three equal entries, each
// counted for its points.
void ArtifactSelectionGrid::AddPick(const ArtifactPick& pick, const Weak<SceneObject>& at) {
  selectedArtifacts.push_back(pick);
  QuickAlertDialog::LoadQuickAlert("+" + Shortened(PlayerArtifactsManager::ArtifactUpgradePointsValue(*pick.artifact)),
                                   GREEN, at);
  SelectionChanged();
}

void ArtifactSelectionGrid::CellDeselectPressed(SelectionGridArtifactCell& cell) {
  const ArtifactPick pick{cell.Artifact(), cell.Owner(), cell.Position()};
  // Finds the first of the equal picks, so of three pieces picked from one stack two stay picked.
  // Without a match there is nothing to put back, and no event is sent.
  const auto found = std::ranges::find(selectedArtifacts, pick);
  if (found == selectedArtifacts.end()) return;
  QuickAlertDialog::LoadQuickAlert("-" + Shortened(PlayerArtifactsManager::ArtifactUpgradePointsValue(*pick.artifact)),
                                   RED, &cell.Object());
  selectedArtifacts.erase(found);
  SelectionChanged();
}

void UpgradeArtifactPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("artifactCell", artifactCell);
  b("paramsList", paramsList);
  b("artifactsFilter", artifactsFilterObject);
  b("progressSliderContainer", progressSliderContainer);
  b("artifactSelectionContainer", artifactSelectionContainer);
  b("artifactSelection", artifactSelection);
  b("upgradeProgress", upgradeProgress);
  b("upgradeProgressDetails", upgradeProgressDetails);
  b("upgradeButton", upgradeButton);
  b("doneViewingButton", doneViewingButton);
  b("upgradeCost", upgradeCost);
  b("UpgradeArtifactPressed", &UpgradeArtifactPopup::UpgradeArtifactPressed);
}

void UpgradeArtifactPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  UntilDisabled().Add(upgradeButton->onDisabledClick, &UpgradeArtifactPopup::UpgradeArtifactDisabledPressed);
  UntilDisabled().Add(artifactSelection->onSelectionChanged, &UpgradeArtifactPopup::ReloadScreenData);
}

void UpgradeArtifactPopup::OnDisabled() {
  ModalPopup::OnDisabled();
  // Sent whenever the popup is disabled, so listeners hear of it whether or not an upgrade took
  // place.
  onUpgradeClosed();
}

void UpgradeArtifactPopup::LoadWithArtifact(Ref<Player> player, Ref<ArtifactData> shown, Ref<Character> wearer,
                                            ArtifactPositions slot, bool isViewOnly) {
  // A popup that is already in the stack is refilled in place and not shown a second time.
  if (!IsDisplayedInStack()) Show();
  LoadScreenData(std::move(player), std::move(shown), std::move(wearer), slot, isViewOnly);
}

void UpgradeArtifactPopup::LoadScreenData(Ref<Player> player, Ref<ArtifactData> shown, Ref<Character> wearer,
                                          ArtifactPositions slot, bool isViewOnly) {
  owningPlayer = std::move(player);
  viewOnly = isViewOnly;
  artifact = std::move(shown);
  owner = std::move(wearer);
  position = slot;
  if (!artifact) return;
  // Looked up before the parameters are listed, since they are shown against the next level. At
  // the last level it is empty and the list is given a null pointer instead.
  upgradedArtifact = NextLevelOf(*artifact);
  // The cell shows a single artifact, so it gets an item made for the purpose with an amount of 1,
  // and its count is hidden below. No owner is passed, which keeps the wearer's badge off even
  // when a hero wears the artifact.
  artifactCell->Init(MakeRef<PlayerConsumableItem>(PurchaseableItemTypes::Artifact, artifact->itemID, 1), artifact, {},
                     ArtifactPositions::Head, false);
  artifactCell->AmountText()->SetActive(false);
  title->SetText(IsUpgradeMode() ? "Upgrade Artifact" : "View Artifact");
  const bool upgrading = IsUpgradeMode();
  progressSliderContainer->SetActive(upgrading);
  upgradeButton->SetActive(upgrading);
  artifactSelectionContainer->SetActive(upgrading);
  artifactsFilterObject->SetActive(upgrading);
  doneViewingButton->SetActive(!upgrading);
  // The maximum has to be in place before ReloadScreenData, which sets the slider's value and at
  // the top tier reads the maximum back.
  upgradeProgress->SetMaxValue(static_cast<float>(PlayerArtifactsManager::ArtifactUpgradePointsNeeded(*artifact)));
  // This clears the picks, so it must come before ReloadScreenData counts them. After an upgrade
  // it is also what removes the spent artifacts from the selection.
  if (!viewOnly) artifactSelection->Init(owningPlayer, artifact, owner, position);
  ReloadScreenData();
}

int32_t UpgradeArtifactPopup::Progress() const {
  return owningPlayer ? ArtifactUpgrade::Progress(*owningPlayer, artifactSelection->SelectedArtifacts()) : 0;
}

void UpgradeArtifactPopup::ReloadScreenData() {
  if (!artifact) return;
  const int32_t cost = PlayerArtifactsManager::ArtifactUpgradeGoldCost(*artifact);
  upgradeCost->SetText(Shortened(cost));
  // The layout's own colour is read once, before the text can first turn red. Read on a later
  // pass, it might be the red itself, and the price would not change back when the player has
  // enough gold.
  if (!costColorRead) {
    costColorRead = true;
    costColor = upgradeCost->GetColor();
  }
  upgradeCost->SetColor(owningPlayer && owningPlayer->Gold() < cost ? RED : costColor);
  paramsList->LoadWithArtifact(*artifact, upgradedArtifact.Get());
  const int32_t needed = PlayerArtifactsManager::ArtifactUpgradePointsNeeded(*artifact);
  int32_t progress = 0;
  // At the top tier the picks are not counted: the bar is full, the text reads MAX and `progress`
  // stays 0 for the test below.
  if (artifact->Stars() >= ArtifactData::MAX_ARTIFACT_TIER) {
    upgradeProgress->SetValueWithoutNotify(upgradeProgress->MaxValue());
    upgradeProgressDetails->SetText("MAX");
  } else {
    progress = Progress();
    // The bar stops at its end while the text keeps the true sum: 120 points where 100 are needed
    // fill the bar and read "120 / 100".
    upgradeProgress->SetValueWithoutNotify(static_cast<float>(std::min(progress, needed)));
    upgradeProgressDetails->SetText(Format("{0} / {1}", progress, needed));
  }
  // Exactly the needed points are enough. The button is enabled at the same moment as the grid
  // stops taking picks, and putting back a pick that brings the sum below the need reverses both.
  const bool reached = progress >= needed;
  upgradeButton->SetInteractable(reached);
  artifactSelection->SetAllowSelection(!reached);
}

void UpgradeArtifactPopup::UpgradeArtifactPressed() {
  if (!artifact || !owningPlayer || !upgradedArtifact) return;
  const int32_t cost = PlayerArtifactsManager::ArtifactUpgradeGoldCost(*artifact);
  // Gold is tested before the upgrade is tried. Accepting the dialog runs this method again from
  // the top, so the price is compared anew and a player who is still short is asked once more.
  if (owningPlayer->Gold() < cost) {
    const Weak<CharacterAlertDialog> dialog =
        CharacterAlertDialog::LoadGoldNeededDialog(ArtifactUpgrade::GOLD_USAGE, cost);
    if (dialog) dialog->onAccept.Add(this, &UpgradeArtifactPopup::UpgradeArtifactPressed);
    SetAlertDialog(dialog);
    return;
  }
  // When the upgrade is refused the method ends here, leaving the screen and the picks as they
  // were.
  if (!ArtifactUpgrade::Upgrade(*owningPlayer, artifact, upgradedArtifact, owner, position,
                                artifactSelection->SelectedArtifacts(), *analyticsManager))
    return;
  // The next level takes the old artifact's place with the same wearer and slot, and the level
  // after it is looked up in turn. The arguments are passed by value, because the call overwrites
  // the very members they come from.
  LoadScreenData(owningPlayer, upgradedArtifact, owner, position, false);
}

// Answers a press while the points do not suffice. Missing gold leaves the button enabled and is
// dealt with in UpgradeArtifactPressed.
void UpgradeArtifactPopup::UpgradeArtifactDisabledPressed() {
  SetAlertDialog(CharacterAlertDialog::LoadDefaultDialog(Character::FOREST_BLACKSMITH_ID,
                                                         "We must select more artifacts to salvage"));
}

void UpgradeArtifactPopup::BackgroundTapped() {
  // While a wearer is asked for its artifact, a tap beside the popup answers the question, not the popup: closed
  // under it, the popup would take a pick that nothing shows.
  if (const Weak<IAlertDialog> question = artifactSelection ? artifactSelection->Alert() : Weak<IAlertDialog>()) {
    // A question whose panel does not accept taps at the moment still swallows this one, so the
    // popup stays open either way.
    if (question->IsBlockingPanelInteractable()) question->BackgroundTapped();
    return;
  }
  ModalPopup::BackgroundTapped();
}

}  // namespace velmora
