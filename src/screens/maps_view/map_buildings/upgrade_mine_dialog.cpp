/*
 * Runs the dialog in which a mine, an expedition or the training grounds is inspected and
 * upgraded. A Load method clears the previous building, picks the matching view of statistics and
 * refreshes; from then on the view in currStats answers for price, level and texts. An offline
 * upgrade is paid, levelled, rewarded and saved on the spot, whereas an online one is paid first
 * and then left to the server, with a message if it is refused. For online mines the info state
 * also offers capture and abandonment, both paid in tournament energy.
 */
#include "screens/maps_view/map_buildings/upgrade_mine_dialog.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "engine/audio/audio.h"
#include "engine/controls/slider.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/backend/i_mines_backend.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/maps/expeditions/expedition.h"
#include "game/player/economy/gold_system.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/player/energy/energy_data.h"
#include "game/player/player.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/progress/mines/mine.h"
#include "game/progress/mines/mine_abandoning.h"
#include "game/progress/mines/mine_energy.h"
#include "game/progress/mines/mine_upgrade.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/scenes/scene_names.h"
#include "screens/maps_view/encounters/get_more_energy_popup.h"
#include "screens/maps_view/map_buildings/building_signals.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/maps_view/map_buildings/upgrade_building_stats.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

constexpr int32_t DIAMONDS_ADVISOR_ID = 201;
// The price turns this colour when the player cannot afford it.
const Color PRICE_SHORT = {1, 0, 0, 1};

// The sergeant says that the mine could not be abandoned, whenever the server refuses it.
Task<> SayIfRefused(Task<bool> abandoned) {
  if (!co_await abandoned) CharacterAlertDialog::LoadGeneralErrorDialog(CharacterAlertDialog::SERGEANT_ID);
}

// Decides which view LoadWithMine uses: these four types get the tower view, and everything else
// is shown as a gold mine.
bool IsTower(OverworldObject type) {
  return type == OverworldObject::ForestArenaTower || type == OverworldObject::MidlandPitsShip ||
         type == OverworldObject::OasisCamp || type == OverworldObject::IronTourneyMine;
}

// Compares the exact dynamic type, so an object of a class derived from T is passed over. That
// match is also what makes the static_cast valid. Empty entries are skipped, and the result is
// empty when no view fits.
template <class T>
Weak<T> FirstOfExactly(const std::vector<Weak<UpgradeGeneralBuildingStats>>& all) {
  for (const Weak<UpgradeGeneralBuildingStats>& stats : all) {
    if (!stats) continue;
    const UpgradeGeneralBuildingStats& view = *stats;
    if (typeid(view) == typeid(T)) return static_cast<T*>(stats.Get());
  }
  return {};
}

}  // namespace

// ---- The views of statistics ----

void UpgradeStatsManager::Bind(Binder& b) {
  Component::Bind(b);
  b("allStats", allStats);
}

Weak<UpgradeMineStats> UpgradeStatsManager::MineStats() const { return FirstOfExactly<UpgradeMineStats>(allStats); }

Weak<UpgradeArenaTowerStats> UpgradeStatsManager::TowerStats() const {
  return FirstOfExactly<UpgradeArenaTowerStats>(allStats);
}

Weak<UpgradeExplorationStats> UpgradeStatsManager::ExplorationStats() const {
  return FirstOfExactly<UpgradeExplorationStats>(allStats);
}

Weak<UpgradeTrainingGroundsBuildingStats> UpgradeStatsManager::TrainingGroundsStats() const {
  return FirstOfExactly<UpgradeTrainingGroundsBuildingStats>(allStats);
}

// Views are told apart by address, so passing null hides the rows of every view.
void UpgradeStatsManager::SelectStats(const UpgradeGeneralBuildingStats* selected) {
  for (const Weak<UpgradeGeneralBuildingStats>& stats : allStats) {
    if (stats) stats->SetStatsVisible(stats.Get() == selected);
  }
}

// ---- The dialog ----

void UpgradeMineDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("upgImage", upgImage);
  // The scenery and the top panel may be absent from a layout, which is why both are tested before
  // use.
  b.Optional("pictureScenery", pictureScenery);
  b("infoButton", infoButton);
  b("progressMineLevel", progressMineLevel);
  b("progressDiamondBonus", progressDiamondBonus);
  b("progressDiamondContainer", progressDiamondContainer);
  b("progressBonusImage", progressBonusImage);
  b("progressNextBonus", progressNextBonus);
  b("goldPrice", goldPrice);
  b("upgradeSlider", upgradeSlider);
  b("upgradeSliderFrame", upgradeSliderFrame);
  b("infoDescription", infoDescription);
  b("infoDescriptionFrame", infoDescriptionFrame);
  b("upgradeButton", upgradeButton);
  b("upgradeCurrencyImage", upgradeCurrencyImage);
  b("doneButton", doneButton);
  b("captureButton", captureButton);
  b("captureEnergyPriceText", captureEnergyPriceText);
  b("abandonButton", abandonButton);
  b("abandonEnergyPriceText", abandonEnergyPriceText);
  b("upgradeLockedButton", upgradeLockedButton);
  b("purchaseBG", purchaseBG);
  b("mainContentBG", mainContentBG);
  b("statsManager", statsManager);
  b.Optional("topPanelController", topPanelController);
  b("upgradeMineSFX", upgradeMineSFX);
  b("arenaPurchaseBG", arenaPurchaseBG);
  b("regularPurchaseBG", regularPurchaseBG);
  b("regularStatBG", regularStatBG);
  b("arenaStatBG", arenaStatBG);
  b("regularAllStatsBG", regularAllStatsBG);
  b("arenaAllStatsBG", arenaAllStatsBG);
  b("OnUpgradeClickedHandler", &UpgradeMineDialog::OnUpgradeClickedHandler);
  b("OnUpgradeLockedClickedHandler", &UpgradeMineDialog::OnUpgradeLockedClickedHandler);
  b("InfoPressed", &UpgradeMineDialog::InfoPressed);
  b("OnCapturePressed", &UpgradeMineDialog::OnCapturePressed);
  b("OnAbandonPressed", &UpgradeMineDialog::OnAbandonPressed);
}

// Each Load method starts here, so that at most one of mine, expedition and kingdom structure is
// set; PurchaseSuccess and IsUpgradeUnlocked choose by testing them in turn. Ending the
// subscription keeps an earlier mine from refreshing the dialog after another building has been
// loaded.
void UpgradeMineDialog::ClearLoaded() {
  heardOfMine.End();
  mine = nullptr;
  expedition = nullptr;
  isKingdomStructureLoaded = false;
  currStats.Reset();
}

// The info state, chosen by the caller, makes the whole dialog an information panel. The info
// toggle only swaps row names for explanations, and it starts switched off for each building.
// currStats is assigned first because SetOnlineColors paints the rows of the current view.
void UpgradeMineDialog::UseStats(UpgradeGeneralBuildingStats& stats, bool isInfoState, bool isOnline) {
  currStats = &stats;
  stats.SetInfoState(isInfoState);
  stats.SetInfoShown(false);
  SetOnlineColors(isOnline);
}

void UpgradeMineDialog::LoadWithMine(Ref<Mine> loaded, bool isInfoState) {
  ClearLoaded();
  mine = std::move(loaded);
  if (IsTower(mine->MineType())) {
    const auto stats = statsManager->TowerStats();
    stats->mine = mine;
    // A tower's online data can change while the dialog is open, so each change redraws the
    // dialog.
    heardOfMine.Add(mine->onOnlineRelatedDataChanged, &UpgradeMineDialog::Refresh);
    UseStats(*stats, isInfoState, mine->IsOnlineMine());
  } else {
    // A type that is neither tower nor gold mine is logged but still opens, using the gold mine
    // rows.
    if (!GameConsts::Tiles::Mines::IsGoldMine(mine->MineType()))
      VortisanLogger::LogWarning(
          Format("No statistics of their own for {0}, shown as a gold mine", EnumName(mine->MineType())));
    const auto stats = statsManager->MineStats();
    stats->mine = mine;
    UseStats(*stats, isInfoState, mine->IsOnlineMine());
  }
  // Must precede Refresh, which writes this cost beside the capture and abandon buttons.
  energyCost = MineEnergy::CostOf(*mine);
  Show();
  Refresh();
}

void UpgradeMineDialog::LoadWithExpedition(Ref<Expedition> loaded, bool isInfoState) {
  ClearLoaded();
  expedition = std::move(loaded);
  const auto stats = statsManager->ExplorationStats();
  stats->expedition = expedition;
  UseStats(*stats, isInfoState, false);
  Show();
  Refresh();
}

void UpgradeMineDialog::LoadWithKingdomStructure(KingdomStructureType type, bool isInfoState) {
  ClearLoaded();
  kingdomStructureType = type;
  isKingdomStructureLoaded = true;
  // Any other structure leaves currStats empty and the dialog is not shown from here.
  if (type != KingdomStructureType::TrainingGrounds) {
    VortisanLogger::LogError(Format("Unsupported Kingdom Structure. {0} is not upgradeable.", EnumName(type)));
    return;
  }
  UseStats(*statsManager->TrainingGroundsStats(), isInfoState, false);
  Show();
  Refresh();
}

void UpgradeMineDialog::SetOnlineColors(bool isOnline) {
  purchaseBG->SetSprite(isOnline ? arenaPurchaseBG : regularPurchaseBG);
  mainContentBG->SetSprite(isOnline ? arenaAllStatsBG : regularAllStatsBG);
  // The rows belong to the view, so it has to pass their background on; the two panels belong to
  // the dialog.
  if (currStats) currStats->SetBackground(isOnline ? arenaStatBG : regularStatBG);
}

void UpgradeMineDialog::OnScreenStart() {
  ModalPopup::OnScreenStart();
  // Ending first means that a second start without a closing in between does not attach the
  // handlers twice, which would make one tap count as two.
  heardWhileOpen.End();
  heardWhileOpen.Add(upgradeButton->onClick, &UpgradeMineDialog::OnUpgradeClickedHandler);
  heardWhileOpen.Add(upgradeLockedButton->onClick, &UpgradeMineDialog::OnUpgradeLockedClickedHandler);
}

// Back from a dialog or the shop: the price may have turned affordable.
void UpgradeMineDialog::OnGainedFocus() {
  ModalPopup::OnGainedFocus();
  if (currStats) UpdateCostText();
}

void UpgradeMineDialog::OnScreenClosing() {
  ModalPopup::OnScreenClosing();
  heardWhileOpen.End();
  // After closing, a change to the mine no longer redraws the dialog; loading a building
  // subscribes again where needed.
  heardOfMine.End();
}

int32_t UpgradeMineDialog::UpgradeCost() const { return currStats ? currStats->UpgradeCost() : 0; }

int32_t UpgradeMineDialog::CurrLevel() const { return currStats ? currStats->Level() : 0; }

// True only for a loaded online mine. Expeditions and kingdom structures are upgraded locally, so
// code behind this check may use mine.
bool UpgradeMineDialog::RemoteUpgrade() const { return mine && mine->IsOnlineMine(); }

// Needs a current view; it is false in the info state even if the building itself allows an
// upgrade.
bool UpgradeMineDialog::CanUpgrade() const { return currStats->ShouldShowUpgrade(); }

void UpgradeMineDialog::Refresh() {
  if (!currStats) return;
  // Selection switches on all rows of the current view, and the refresh after it hides those that
  // do not apply, such as the energy row of an offline mine. In the opposite order the hidden rows
  // would come back.
  statsManager->SelectStats(currStats.Get());
  currStats->Refresh();
  upgImage->SetSprite(currStats->Image());
  if (pictureScenery) pictureScenery->ShowBackground(currStats->Scenery());
  UpdateCostText();
  UpdateLayout();
  UpdateTopPanel();
}

void UpgradeMineDialog::UpdateCostText() {
  const UpgradeGeneralBuildingStats& stats = *currStats;
  const int32_t level = stats.Level();
  // A building whose milestones are not set counts every level as one.
  const int32_t every = std::max(1, stats.BonusEveryXLevel());
  const bool canUpgrade = CanUpgrade();
  // The bonus box shows for a diamond bonus while an upgrade is offered, and at any time for views
  // that ask for it, as the training grounds do for their next slot.
  progressDiamondContainer->SetActive((canUpgrade && stats.HasUpgradeBonus()) || stats.ShowUpgradeBonus());

  // Integer division finds the milestone span around the level. With a milestone every 10 levels,
  // level 13 gives 13 / 10 * 10 = 10 and a slider from 10 to 20. Level 20 already opens the next
  // span, 20 to 30.
  const int32_t low = level / every * every;
  const int32_t high = low + every;
  upgradeSlider->SetRange(static_cast<float>(low), static_cast<float>(high));
  // Setting the value without notifying keeps listeners from taking it for a player's move. When
  // no upgrade is offered the slider is drawn full.
  upgradeSlider->SetValueWithoutNotify(static_cast<float>(canUpgrade ? level : high));
  progressMineLevel->SetText(std::to_string(level));
  progressNextBonus->SetText(Format("{0} {1}", stats.ProgressAction(), high));
  progressBonusImage->SetSprite(stats.ProgressBonusSprite());

  const Ref<Player> player = LocalPlayer();
  const int32_t cost = stats.UpgradeCost();
  goldPrice->SetText(canUpgrade ? Format("{0:n0}", cost) : "MAX");
  // "MAX" is never coloured as unaffordable. Without a local player a real price counts as
  // unaffordable.
  const bool affordable =
      !canUpgrade || (player && GoldSystem::HasEnoughStandardCurrency(*player, cost, stats.UpgradeCurrency()));
  goldPrice->SetColor(affordable ? Color::WHITE : PRICE_SHORT);
  // The bonus equals the number of the coming milestone: at level 13 with a step of 10 it is 20 /
  // 10, shown as "x2". PurchaseSuccess grants the same amount when level 20 is reached.
  progressDiamondBonus->SetText(stats.HasUpgradeBonus() ? "x" + std::to_string(high / every) : "");

  SetButtonState(*upgradeButton, stats.UpgradeCurrency());
  SetSpriteState(*upgradeCurrencyImage, stats.UpgradeCurrency());
  captureEnergyPriceText->SetText(std::to_string(energyCost));
  abandonEnergyPriceText->SetText(std::to_string(energyCost));
  // The button is blocked while an online mine waits for the server, and is opened again by a
  // later call once the flag is down.
  upgradeButton->SetInteractable(!(RemoteUpgrade() && mine->waitingForOnlineUpdates));
}

// Mines and expeditions are checked by building type and present level; a kingdom structure has no
// such condition here and counts as unlocked.
bool UpgradeMineDialog::IsUpgradeUnlocked() const {
  if (mine) return unlockConditionsManager->IsBuildingUpgradeUnlocked(BuildingType::Mine, mine->Level());
  if (expedition)
    return unlockConditionsManager->IsBuildingUpgradeUnlocked(BuildingType::Expedition, expedition->AutoExploreLevel());
  return true;
}

void UpgradeMineDialog::UpdateLayout() {
  const UpgradeGeneralBuildingStats& stats = *currStats;
  const bool isOnline = RemoteUpgrade();
  // The info state has no upgrade controls. An offline building gets the done button, an online
  // mine the capture button, or the abandon button if the player owns it, so exactly one button
  // shows.
  if (stats.InfoState()) {
    title->SetText(stats.Title() + " Lv." + std::to_string(stats.Level()));
    infoDescription->SetText(stats.InfoDescription());
    infoDescriptionFrame->SetActive(true);
    upgradeSliderFrame->SetActive(false);
    upgradeButton->Object().SetActive(false);
    doneButton->Object().SetActive(!isOnline);
    const bool owned = isOnline && mine->IsPlayerOwned();
    captureButton->Object().SetActive(isOnline && !owned);
    abandonButton->Object().SetActive(owned);
    upgradeLockedButton->Object().SetActive(false);
    return;
  }
  title->SetText("Upgrade " + stats.Title());
  infoDescriptionFrame->SetActive(false);
  upgradeSliderFrame->SetActive(true);
  const bool canUpgrade = CanUpgrade();
  // A building that cannot be upgraded counts as unlocked, which spares the lookup. Exactly one of
  // three buttons then shows: upgrade, locked, or done when no upgrade is possible.
  const bool unlocked = !canUpgrade || IsUpgradeUnlocked();
  upgradeButton->Object().SetActive(canUpgrade && unlocked);
  upgradeLockedButton->Object().SetActive(canUpgrade && !unlocked);
  doneButton->Object().SetActive(!canUpgrade);
  captureButton->Object().SetActive(false);
  abandonButton->Object().SetActive(false);
}

// Shows the balance that the visible buttons draw on: tournament energy for capturing or
// abandoning, diamonds or gold for upgrading. With nothing to pay for, both lists stay empty.
void UpgradeMineDialog::UpdateTopPanel() {
  if (!topPanelController) return;
  std::vector<TopPanelCurrency> ltr;
  std::vector<TopPanelCurrency> rtl;
  if (currStats->InfoState()) {
    if (RemoteUpgrade()) ltr.push_back(TopPanelCurrency::TournamentEnergy);
  } else if (CanUpgrade()) {
    rtl.push_back(currStats->UpgradeCurrency() == PurchaseCurrency::Diamonds ? TopPanelCurrency::Diamond
                                                                             : TopPanelCurrency::Gold);
  }
  topPanelController->SetState(ltr, rtl, false);
}

void UpgradeMineDialog::Say(const std::string& text) {
  SetAlertDialog(CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, text));
}

// ---- Upgrading ----

void UpgradeMineDialog::OnUpgradeClickedHandler() {
  if (!currStats) return;
  // Diamonds are asked about first; any other currency is spent on the first tap.
  if (currStats->UpgradeCurrency() != PurchaseCurrency::Diamonds) return UpgradeConfirmed();
  const int32_t cost = UpgradeCost();
  const auto dialog =
      CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                        .dialogText = Format("My lord, shall we upgrade the {0} for {1} diamond{2}?",
                                                             currStats->DisplayName(), cost, AddSIfNeeded(cost)),
                                        .okStringLeft = "Ok",
                                        .cancelStringLeft = "Cancel"});
  if (!dialog) return;
  dialog->onAccept.Add(this, &UpgradeMineDialog::UpgradeConfirmed);
  SetAlertDialog(dialog);
}

// Payment comes before everything else, and its result picks the path: finish locally, send to the
// server, refund when offline, or offer a way to get the missing currency. Needs a current view
// and a local player.
void UpgradeMineDialog::UpgradeConfirmed() {
  UpgradeGeneralBuildingStats& stats = *currStats;
  // The refresh after a purchase should show the new numbers, not the explanations.
  stats.SetInfoShown(false);
  const Ref<Player> player = LocalPlayer();
  const int32_t cost = stats.UpgradeCost();
  const PurchaseCurrency currency = stats.UpgradeCurrency();
  if (MineUpgrade::Pay(*player, cost, currency, stats.AnalyticsName())) {
    if (!RemoteUpgrade()) {
      PurchaseSuccess();
      gameFlow->CheckAllQuestUpdates();
    } else if (gameFlow->AllowOnlineInteractions()) {
      const Ref<ArenaLeague> league = arenaManager->GetLeague(mine->Location().mapID);
      // The call returns before the server answers, so the dialog may be gone by then; that is why
      // it is handed over as a weak reference. The local PurchaseSuccess is not run on this path.
      SayIfRefunded(MineUpgrade::UpgradeOnline(*firebaseManager, league, mine, player, cost), this);
    } else {
      // The price has already been taken at this point, so it has to be returned.
      Refund("Not connected");
    }
  } else if (currency == PurchaseCurrency::Diamonds) {
    // This dialog takes the diamonds itself once the player has them, so its accept completes a paid upgrade.
    const auto dialog = CharacterAlertDialog::LoadDiamondsSpendDialog(
        cost, DIAMONDS_ADVISOR_ID, "My lord, we need more diamonds to upgrade the " + stats.DisplayName(),
        stats.AnalyticsName());
    if (dialog) {
      // Goes straight to PurchaseSuccess, since passing through UpgradeConfirmed would charge a
      // second time. Among the views the dialog loads, only the training grounds cost diamonds, so
      // no online mine comes this way.
      dialog->onAccept.Add(this, [this] {
        PurchaseSuccess();
        gameFlow->CheckAllQuestUpdates();
      });
      SetAlertDialog(dialog);
    }
  } else {
    // This one turns diamonds into the missing gold; the upgrade is then paid as usual.
    const auto dialog = CharacterAlertDialog::LoadGoldNeededDialog(stats.AnalyticsName(), cost);
    if (dialog) {
      // Here the upgrade is still unpaid, so accepting starts the purchase again from the top,
      // including the check of the balance.
      dialog->onAccept.Add(this, &UpgradeMineDialog::OnUpgradeClickedHandler);
      SetAlertDialog(dialog);
    }
  }
  // An online upgrade now waits for the server, and its button with it, so that a second tap cannot pay twice.
  UpdateCostText();
  UpdateLayout();
}

void UpgradeMineDialog::Refund(const std::string& reason) {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  // The cost is asked for again and not passed in, so this must run before the level changes;
  // after a level-up it would return the price of the next level.
  MineUpgrade::Refund(*player, UpgradeCost(), reason);
  SayRefunded(reason, this);
}

// With the dialog still there, the message is attached to it as its alert; otherwise it is shown
// on its own, so the player hears of the refund either way.
void UpgradeMineDialog::SayRefunded(const std::string& reason, Weak<UpgradeMineDialog> self) {
  if (self) {
    self->Say(REFUND_TEXT + reason);
  } else {
    CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, REFUND_TEXT + reason);
  }
}

// Completes an upgrade that is already paid and takes nothing itself. The order matters: raise the
// level, redraw from it, grant the milestone bonus for the level just reached, and only then
// request the save and tell the listeners.
void UpgradeMineDialog::PurchaseSuccess() {
  if (!upgradeMineSFX.empty()) GetAudio().PlayEffect(upgradeMineSFX);
  const Ref<Player> player = LocalPlayer();
  if (mine) {
    MineUpgrade::LevelUp(*player, *mine, *analyticsManager);
    signalBus->Fire(MineUpgradedSignal{mine});
  } else if (expedition) {
    MineUpgrade::LevelUp(*player, *expedition, *analyticsManager);
    signalBus->Fire(ExpeditionUpgradedSignal{expedition});
  } else if (isKingdomStructureLoaded) {
    // The raised level returned here is the one reported to analytics.
    const int32_t level = kingdomStructureUpgradeManager->IncrementStructureLevel(kingdomStructureType, 1);
    analyticsManager->ReportStructureUpgrade(kingdomStructureType, level);
  }
  Refresh();

  const UpgradeGeneralBuildingStats& stats = *currStats;
  const int32_t every = std::max(1, stats.BonusEveryXLevel());
  const int32_t level = stats.Level();
  // With a step of 10, reaching level 20 gives 20 % 10 = 0 and 20 / 10 = 2 diamonds, while level
  // 21 gives nothing. The last test excludes level 0, which also divides evenly. The training
  // grounds report no such bonus and skip this.
  if (stats.HasUpgradeBonus() && level % every == 0 && level / every > 0) {
    if (const auto presentation = victoryAnimation->Get(); presentation.IsOk()) {
      presentation.Value()->PresentReward(MakeRef<PlayerReward>(RewardType::diamond, level / every), "MineUpgrade");
    } else {
      // Without a presentation in the scene the bonus is still the player's.
      player->CollectReward(PlayerReward(RewardType::diamond, level / every), "MineUpgrade");
    }
  }
  // Requested after the bonus, so that a directly collected reward is part of the state to be
  // saved.
  saveGameService->RequestSaveGame(false);
  onUpgraded();
}

void UpgradeMineDialog::OnUpgradeLockedClickedHandler() {
  const auto dialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                                        .dialogText = LOCKED_UPGRADE_TEXT,
                                                        .okStringLeft = "To Castle",
                                                        .cancelStringLeft = "Cancel"});
  if (!dialog) return;
  dialog->onAccept.Add(this, &UpgradeMineDialog::ShowCastle);
  SetAlertDialog(dialog);
}

void UpgradeMineDialog::ShowCastle() {
  BackgroundTapped();
  // When the kingdom scene is already loaded, only the castle screen has to be opened. Otherwise
  // the scene is loaded with a request to start on the castle overview, and nothing here waits for
  // that load.
  if (sceneManager->IsLoaded(KINGDOM_SCENE)) {
    if (const auto screens = MapScreensManager::Instance()) screens->ShowCastleScreen();
    return;
  }
  [[maybe_unused]] const auto load = gameSceneManager->LoadKingdomScene(
      KingdomSceneInputDto{.screenToShow = KingdomScreenToShow::CastleOverview}, LoadingCanvasMode::ShowAndHideAuto);
}

void UpgradeMineDialog::InfoPressed() {
  if (!currStats) return;
  // Refreshing the rows is enough: the picture, price and buttons depend on the info state, which
  // this toggle leaves alone.
  currStats->SetInfoShown(!currStats->InfoShown());
  currStats->Refresh();
}

// ---- Online mines ----

void UpgradeMineDialog::UseEnergyAndDo(int32_t amount, const std::string& source, const std::function<void()>& then) {
  if (!MineEnergy::Spend(*LocalPlayer(), *mine, amount, source, *analyticsManager)) {
    if (const auto screens = MapScreensManager::Instance())
      GetMoreEnergyPopup::Show(*screens, EnergyType::Tournament, GetMoreEnergyPopup::ViewState::OutOfEnergy);
    return;
  }
  then();
}

void UpgradeMineDialog::OnCapturePressed() {
  if (!mine) return;
  const Ref<Player> player = LocalPlayer();
  // Checked before any energy is spent, so reaching the limit costs nothing. For a gold mine the
  // message speaks of "the max gold mines".
  if (!player->IsAllowedToCaptureMoreOfMine(*mine)) {
    Say("My lord, we have captured the max " + ToLower(currStats->DisplayName()) + "s in this area.");
    return;
  }
  // A separate reference keeps the mine alive for the action, whatever happens to the dialog's
  // own.
  const Ref<Mine> target = mine;
  UseEnergyAndDo(energyCost, MineEnergy::CAPTURE_SOURCE, [this, target] {
    if (const auto mines = sceneManager->FindFirst<MinesManager>()) mines->AttemptCaptureMine(target, {});
    Close();
  });
}

void UpgradeMineDialog::OnAbandonPressed() {
  if (!mine) return;
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = CharacterAlertDialog::SERGEANT_ID,
       .dialogText = GameConsts::ArenaValues::ARENA_ABANDON_MINE_CONFIRM(currStats->DisplayName()),
       .okStringLeft = "Abandon",
       .cancelStringLeft = "Cancel",
       .isAcceptButtonRed = true});
  if (!dialog) return;
  const Ref<Mine> target = mine;
  // Energy is taken only after the player accepts, so cancelling is free. The dialog then closes
  // without waiting for the server, and SayIfRefused reports a refusal on its own.
  dialog->onAccept.Add(this, [this, target] {
    UseEnergyAndDo(energyCost, MineEnergy::ABANDON_SOURCE, [this, target] {
      const Ref<ArenaLeague> league = arenaManager->GetLeague(target->Location().mapID);
      SayIfRefused(MineAbandoning::Abandon(*firebaseManager, league, target, LocalPlayer(), energyCost));
      Close();
    });
  });
  SetAlertDialog(dialog);
}

// Says nothing on success. It works through the weak reference because the dialog may be destroyed
// during the wait.
Task<> UpgradeMineDialog::SayIfRefunded(Task<bool> upgrade, Weak<UpgradeMineDialog> self) {
  if (co_await upgrade) co_return;
  SayRefunded(MineUpgrade::REFUSED_REASON, self);
  // Rechecks the price colour against the balance and lets the button follow the mine's waiting
  // flag. The view is tested as well, because another load may have cleared it in the meantime.
  if (self && self->currStats) self->UpdateCostText();
}

}  // namespace velmora
