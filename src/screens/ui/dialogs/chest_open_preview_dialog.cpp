/*
 * Fills and runs the preview of one chest. ShowWithUnlockableChest stores the chest and the close
 * callback, works out whether the treasury is full, fills the window, shows it and then sets the
 * currency bar. Starting the timer, claiming and leaving end in Finish, which closes the window
 * and tells the callback whether the chest was opened. The full-treasury flag steers the texts,
 * the button groups, the close path and the reports, so it is set before they run. Key and diamond
 * payments come back through callbacks, which first check that the dialog still holds the same
 * chest.
 */
#include "screens/ui/dialogs/chest_open_preview_dialog.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/time_formatter.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/player/player.h"
#include "game/rewards/generation/chests/chest_rewards_provider.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/shop/treasury/player_chest_helper.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/possible_loot.h"
#include "screens/ui/notifications/chest_stats_dialog_view_model.h"
#include "screens/ui/rewards/chest_level_view.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

constexpr char BLUE_BUTTON[] = "ui/button@ui_blue";

}  // namespace

void ButtonsWithHeaderGroup::Bind(Binder& b) {
  b("header", header);
  b("firstButton", firstButton);
  b("firstButtonText", firstButtonText);
  // A template with a single button leaves these two out, so every use of them below tests for
  // null first.
  b.Optional("secondButton", secondButton);
  b.Optional("secondButtonText", secondButtonText);
}

// Collects the bound parts at first use and keeps them, so it must not be called before Bind. The
// second button is already bound as a scene object, while the header and the first button give
// theirs through Object().
const std::vector<Weak<SceneObject>>& ButtonsWithHeaderGroup::AllObjects() {
  if (_allObjects.empty()) {
    if (header) _allObjects.push_back(&header->Object());
    if (firstButton) _allObjects.push_back(&firstButton->Object());
    if (secondButton) _allObjects.push_back(secondButton);
  }
  return _allObjects;
}

// Switches the parts one by one as well as the group itself. SetActive(true) therefore brings back
// a header hidden by HideHeader and a second button switched off earlier, so callers hide single
// parts after this call, not before it.
void ButtonsWithHeaderGroup::SetActive(bool value) {
  Component::SetActive(value);
  for (const Weak<SceneObject>& part : AllObjects())
    if (part) part->SetActive(value);
}

void ButtonsWithHeaderGroup::SetButtonText(const std::string& text) {
  if (firstButtonText) firstButtonText->SetText(text);
}

void ButtonsWithHeaderGroup::SetSecondButtonText(const std::string& text) {
  if (secondButtonText) secondButtonText->SetText(text);
}

void ButtonsWithHeaderGroup::SetSecondButtonActive(bool value) {
  if (secondButton) secondButton->SetActive(value);
}

void ButtonsWithHeaderGroup::SetHeader(const std::string& text) {
  if (header) header->SetText(text);
}

void ButtonsWithHeaderGroup::HideHeader() {
  if (header) header->SetActive(false);
}

void ButtonsWithHeaderGroup::SetButtonColoring(ButtonColoring coloring) {
  switch (coloring) {
    // Green has no sprite path here: it takes the look that SetButtonState gives to a gold
    // purchase. Blue loads its sprite by path.
    case ButtonColoring::Green:
      SetButtonState(*firstButton, PurchaseCurrency::Gold);
      return;
    case ButtonColoring::Blue:
      firstButton->SetSprites({.normal = GetEngine().GetAssets().LoadSprite(BLUE_BUTTON)});
      return;
  }
  throw std::out_of_range("coloring");
}

bool ButtonsWithHeaderGroup::IsMainButtonActive() const { return header && header->IsActiveAndEnabled(); }

// Asks the second button's label, not the button, so a group without that label answers false.
// SetupTopBar uses this to choose the currencies.
bool ButtonsWithHeaderGroup::IsSecondaryButtonActive() const {
  return secondButtonText && secondButtonText->IsActiveAndEnabled();
}

void ChestOpenPreviewDialog::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b.Optional("clockImage", clockImage);
  b("PossibleLoot", possibleLoot);
  // The window's own heading carries the chest's name.
  b("chestTitle", title);
  b("treasuryFullTitle", treasuryFullTitle);
  b("chestImage", chestImage);
  b("tapToCollectTitle", tapToCollectTitle);
  b("chestLevelView", chestLevelView);
  b("chestLevelTitle", chestLevelTitle);
  b("topPanelController", topPanelController);
  // The window's own cross stands in when the template names no other.
  b.Optional("closeButton", closeButton);
  b.Optional("chestStatsDialog", chestStatsDialog);
  // The list is indexed by ComponentGroups, so the template must give the groups in the order
  // StartUnlock, InstantOpenChest, TreasuryFull.
  b("actionButtons", actionButtons);
  b("StartUnlockPressed", &ChestOpenPreviewDialog::StartUnlockPressed);
  b("UnlockWithKeysPressed", &ChestOpenPreviewDialog::UnlockWithKeysPressed);
  b("UnlockWithDiamondsPressed", &ChestOpenPreviewDialog::UnlockWithDiamondsPressed);
  b("ClosePressed", &ChestOpenPreviewDialog::ClosePressed);
  b("OnInfoPressed", &ChestOpenPreviewDialog::OnInfoPressed);
}

// The enum's value is the index, and a value beyond the list gives an empty Weak. The Setup
// methods and SetupTopBar dereference the result at once, so they rely on all three groups being
// bound.
Weak<ButtonsWithHeaderGroup> ChestOpenPreviewDialog::Group(ComponentGroups group) const {
  const auto index = static_cast<size_t>(group);
  return index < actionButtons.size() ? actionButtons[index] : Weak<ButtonsWithHeaderGroup>{};
}

void ChestOpenPreviewDialog::ShowWithUnlockableChest(Ref<UnlockableChest> chest, CloseCallback callback,
                                                     const std::string& chestOrigin, bool newChest,
                                                     const std::string& gameSource) {
  unlockableChest = std::move(chest);
  onCloseCallback = std::move(callback);
  origin = chestOrigin;
  isNewChest = newChest;
  analyticsGameSource = gameSource;

  // This is the player's own progress for the chest's type, which is separate from the level of
  // the chest itself; SetupChestLevel shows both.
  const auto [playerChestLevel, playerChestXp] =
      LocalPlayer()->ChestLevelsManager()->ChestLevelAndTotalXp(unlockableChest->Chest()->type);
  const bool startUnlockAvailable = playerChestManager->CanStartUnlockChest(unlockableChest);
  // Three cases come out of these two lines. If the timer can start, the treasury is not full. If
  // it cannot and the chest already lies in the treasury, the flag is still false, but diamonds
  // are offered. If it cannot and the chest is not in the treasury, there was no room for it and
  // the flag is true.
  isTreasuryFull = !startUnlockAvailable && !playerChestManager->IsInTreasury(unlockableChest);

  if (closeButton) closeButton->SetActive(true);
  SetupTexts();
  SetupStartUnlock(startUnlockAvailable);
  SetupInstantOpen(!startUnlockAvailable);
  // Must follow the two group setups above, because their SetActive(true) would show again the
  // headers hidden here.
  SetupTreasuryFull();
  SetupChestAndLoot();
  SetupChestLevel(playerChestLevel, playerChestXp);
  Show();
  // Comes after Show because OnEnabled gives the bar an empty state, which would wipe out this
  // one, and because the choice depends on whether the second button's label is active.
  SetupTopBar();
}

// Whole seconds, with the rest cut off: 90500 ms gives 90, and 999 ms gives 0.
int64_t ChestOpenPreviewDialog::RemainingSeconds() const {
  return unlockableChest->GetRemainingTimeToUnlockMs() / 1000;
}

void ChestOpenPreviewDialog::SetupTexts() {
  const PlayerChest& chest = *unlockableChest->Chest();
  title->SetText(PlayerChestProvider::CreateChestName(chest.rarity, chest.type));
  // The two titles exclude each other. With room in the treasury the collect title is active, but
  // its text is blank unless the chest is new.
  treasuryFullTitle->SetActive(isTreasuryFull);
  tapToCollectTitle->SetActive(!isTreasuryFull);
  tapToCollectTitle->SetText(isNewChest ? "TAP TO COLLECT" : "");
}

void ChestOpenPreviewDialog::SetupStartUnlock(bool startUnlockAvailable) {
  ButtonsWithHeaderGroup& group = *Group(ComponentGroups::StartUnlock);
  group.SetActive(startUnlockAvailable);
  if (!startUnlockAvailable) return;
  const auto [count, unit] = TimeFormatter::GetSecondsDescription(RemainingSeconds());
  group.SetButtonText(Format("{0} {1}", count, unit));
}

// Diamonds are offered just when the timer cannot be started. The key button is then blue, with
// the diamond button beside it; otherwise it is green and stands alone.
void ChestOpenPreviewDialog::SetupInstantOpen(bool diamondsOffered) {
  ButtonsWithHeaderGroup& group = *Group(ComponentGroups::InstantOpenChest);
  group.SetActive(true);
  const int32_t keys = unlockableChest->GetKeysToUnlock();
  // A price of zero keys reads as a word instead of "0".
  group.SetButtonText(keys == 0 ? "FREE" : ToGameString(keys));
  group.SetButtonColoring(diamondsOffered ? ButtonColoring::Blue : ButtonColoring::Green);
  // Follows SetActive(true), which has just switched the second button on along with the other
  // parts.
  group.SetSecondButtonActive(diamondsOffered);
  if (diamondsOffered)
    group.SetSecondButtonText(
        ToGameString(unlockableChest->GetDiamondsToUnlock(), GameStringShortenFormatCondition::From100K));
}

void ChestOpenPreviewDialog::SetupTreasuryFull() {
  ButtonsWithHeaderGroup& full = *Group(ComponentGroups::TreasuryFull);
  if (isTreasuryFull) {
    full.SetActive(true);
    Group(ComponentGroups::StartUnlock)->HideHeader();
    Group(ComponentGroups::InstantOpenChest)->HideHeader();
  } else {
    // The group itself stays as the template left it; only its line goes.
    full.HideHeader();
  }
}

void ChestOpenPreviewDialog::SetupChestAndLoot() {
  const PlayerChest& chest = *unlockableChest->Chest();
  chestImage->SetSprite(PrefabeStoreManager::Instance().chests.GetClosedSprite(chest.rarity, chest.type));

  const Ref<IChestRewardsStatsProvider> stats = NewChestStatsRewardsProvider(chest);
  // A hero counts as held when any entry in any slot of the evolution items has a rarity equal to
  // the hero's charValue; the first match ends the search.
  const auto heldByStats = [&](const CharacterBaseData& hero) {
    for (const auto& slot : stats->EvolutionItems())
      for (const GenericChestItemStats& entry : slot)
        if (entry.rarity == hero.charValue) return true;
    return false;
  };
  std::vector<Ref<CharacterBaseData>> heroes;
  // A hero must pass both tests: its orbs suit the chest's type, and the chest's stats hold its
  // rarity. The loot view is set up only if at least one hero is left.
  for (const Ref<CharacterBaseData>& hero : DataLoader::GetAvailableCharactersForChests())
    if (AreCharacterOrbsRelevantForChest(*hero, chest.type) && heldByStats(*hero)) heroes.push_back(hero);
  if (possibleLoot && !heroes.empty()) possibleLoot->InitPossibleCharacterOrbs(std::move(heroes));
}

void ChestOpenPreviewDialog::SetupChestLevel(int32_t playerChestLevel, int32_t playerChestXp) {
  const PlayerChest& chest = *unlockableChest->Chest();
  chestLevelTitle->SetText(Format("{0} {1}", "Level", chest.level));
  // A chest for all factions has no single faction whose progress could be shown, so the level
  // view is switched off for it and not initialised.
  const bool hasFaction = chest.type != ChestFaction::All;
  if (chestLevelView) {
    chestLevelView->SetActive(hasFaction);
    if (hasFaction) chestLevelView->Init(chest.type, playerChestLevel, playerChestXp);
  }
}

void ChestOpenPreviewDialog::OnEnabled() {
  ModalPopup::OnEnabled();
  // Clears the bar's currencies until SetupTopBar chooses them for the chest at hand.
  if (topPanelController) topPanelController->SetState(std::vector<TopPanelCurrency>{}, {}, false);
}

void ChestOpenPreviewDialog::OnDisabled() {
  // The bar's keys, brought in front of everything for this dialog, go with it: the controller's own object is never
  // switched on, so nothing else would take its state back, and the bar would stay over the treasury's close button.
  if (topPanelController) topPanelController->Hide();
  ModalPopup::OnDisabled();
}

void ChestOpenPreviewDialog::SetupTopBar() {
  if (!topPanelController) return;
  // With diamonds on offer, keys go in the first list and diamonds in the second; without them,
  // keys take the second list and the first is empty.
  if (Group(ComponentGroups::InstantOpenChest)->IsSecondaryButtonActive())
    topPanelController->SetState(std::vector{TopPanelCurrency::Key}, {TopPanelCurrency::Diamond}, false);
  else
    topPanelController->SetState(std::vector<TopPanelCurrency>{}, {TopPanelCurrency::Key}, false);
}

// Reports the player's choice for a newly won chest only; for one opened from the treasury it does
// nothing, so callers need not check.
void ChestOpenPreviewDialog::ReportRewardedAction(const std::string& action) {
  if (!isNewChest) return;
  const PlayerChest& chest = *unlockableChest->Chest();
  analyticsManager->ReportLockedChestRewardedAction(chest.rarity, chest.type, chest.level, isTreasuryFull, action);
}

// Unlike ReportRewardedAction, this reports old and new chests alike. It reads the time still
// left, so it has to run before the chest is opened.
void ChestOpenPreviewDialog::ReportSkip(const std::string& skippedUsing, int32_t amount) {
  const PlayerChest& chest = *unlockableChest->Chest();
  analyticsManager->ReportLockedChestSkipped(chest.rarity, chest.type, chest.level, RemainingSeconds(), skippedUsing,
                                             amount, analyticsGameSource, isTreasuryFull);
}

void ChestOpenPreviewDialog::StartUnlockPressed() {
  if (!unlockableChest) return;
  // Asked again at the press, since the answer may have changed after the buttons were set up. A
  // refusal is logged, and the dialog closes either way, with false because nothing was opened.
  if (playerChestManager->CanStartUnlockChest(unlockableChest)) {
    ReportRewardedAction("Start Unlocking");
    unlockableChest->StartUnlocking();
    if (unlockableChest->IsAllowedForNotifications())
      playerChestHelper->RegisterChestUnlockNotification(*unlockableChest);
  } else {
    VortisanLogger::LogError("Trying to unlock a chest, but is not allowed to start unlocking");
  }
  Finish(false);
}

void ChestOpenPreviewDialog::UnlockWithKeysPressed() {
  if (!unlockableChest) return;
  const Weak<ChestOpenPreviewDialog> self(this);
  const Ref<UnlockableChest> chest = unlockableChest;
  // The price is read once at the press, so the report carries that amount even if the remaining
  // time changes before the callback runs.
  const int32_t keys = chest->GetKeysToUnlock();
  const auto claimWithKeys = [self, chest, keys] {
    // The dialog may be gone by now, or may have been shown again for another chest. Without this
    // check the claim would open whichever chest the dialog holds at that moment.
    if (!self || self->unlockableChest != chest) return;
    self->ReportRewardedAction("Instant Open Using Keys");
    self->ReportSkip("Chest Keys", keys);
    self->Claim();
  };
  // The same callback is given for both outcomes that the helper takes, so either one reports and
  // claims.
  playerChestHelper->AttemptOpenChestWithKeys(*chest, claimWithKeys, claimWithKeys);
}

void ChestOpenPreviewDialog::UnlockWithDiamondsPressed() {
  if (!unlockableChest) return;
  const Weak<ChestOpenPreviewDialog> self(this);
  const Ref<UnlockableChest> chest = unlockableChest;
  const int32_t diamonds = chest->GetDiamondsToUnlock();
  playerChestHelper->AttemptOpenChestsWithDiamonds(
      *chest,
      [self, chest, diamonds] {
        // The same check as for keys: the payment belongs to the captured chest, while Claim works
        // on the dialog's current one.
        if (!self || self->unlockableChest != chest) return;
        self->ReportRewardedAction(GameConsts::Treasury::Analytics::LockedChestRewarded::ACTION_INSTANT_DIAMONDS);
        self->ReportSkip("Diamonds", diamonds);
        self->Claim();
      },
      "instantOpenWithDiamonds");
}

void ChestOpenPreviewDialog::Claim() {
  // Opening comes before Finish, whose callback may put another chest and origin into these
  // fields.
  playerChestHelper->OpenUnlockableChest(unlockableChest, origin);
  Finish(true);
}

void ChestOpenPreviewDialog::ClosePressed() {
  // With no chest there is nothing to report or decide, so the window just closes and the callback
  // is not called.
  if (!unlockableChest) {
    Close();
    return;
  }
  // When there is room, leaving needs no question: the chest is not opened, and the callback gets
  // false.
  if (!isTreasuryFull) {
    ReportRewardedAction("Move to Treasury");
    Finish(false);
    return;
  }
  const Weak<CharacterAlertDialog> dialog =
      CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                        .dialogText = GameConsts::Treasury::GIVE_UP_CHEST_CONFIRM_TEXT,
                                        .okStringLeft = "GIVE UP",
                                        .cancelStringLeft = "BACK",
                                        .isAcceptButtonRed = true});
  if (!dialog) return;
  const Weak<ChestOpenPreviewDialog> self(this);
  const Ref<UnlockableChest> chest = unlockableChest;
  // Only accepting gives the chest up and finishes. Going back leaves this dialog as it was, with
  // its callback still waiting.
  dialog->onAccept.Add(this, [self, chest] {
    if (!self || self->unlockableChest != chest) return;
    self->ReportRewardedAction("Give Up");
    self->Finish(false);
  });
  SetAlertDialog(dialog);
}

void ChestOpenPreviewDialog::OnInfoPressed() {
  if (!unlockableChest || !chestStatsDialog) return;
  const PlayerChest& chest = *unlockableChest->Chest();
  // The stats are made anew for each press, and the temporary Ref to them lasts only until this
  // statement ends.
  chestStatsDialog->LoadDialog(ChestStatsDialogViewModel(chest, *NewChestStatsRewardsProvider(chest)));
}

void ChestOpenPreviewDialog::Finish(bool opened) {
  // The callback may show the dialog again for another chest, so it is taken before it runs.
  CloseCallback callback = std::move(onCloseCallback);
  // A moved-from std::function may still hold something, so it is emptied by hand; a second Finish
  // then has nothing to call.
  onCloseCallback = nullptr;
  Close();
  // Runs last, after Close, so that a dialog shown again from the callback is not closed by this
  // call.
  if (callback) callback(opened);
}

}  // namespace velmora
