/*
 * Answers the treasury when a chest is opened or diamonds are asked for. Opened contents go to the
 * victory presentation or, without one, straight to the local player; the two questions open a
 * merchant dialog and hand the caller's callback to it.
 */
#include "screens/shop/treasury/treasury_chest_screens.h"

#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/chests/player_chest.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

namespace {

// Runs onPaid when the dialog reports acceptance. If no dialog could be loaded, nothing is
// attached and onPaid does not run, so the caller must not count on an answer.
void OnAccepted(const Weak<CharacterAlertDialog>& dialog, std::function<void()> onPaid) {
  if (dialog) dialog->onAccept.Add([onPaid = std::move(onPaid)] { onPaid(); });
}

}  // namespace

void TreasuryChestScreens::PresentChestOpened(PlayerRewards rewards, Ref<PlayerChest> chest,
                                              const std::string& origin) {
  const auto presentation = victoryAnimations->Get();
  if (!presentation.IsOk()) {
    // The chest has already left its slot: its contents go to the player unseen rather than nowhere.
    if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
      for (const Ref<PlayerReward>& reward : rewards) {
        // Empty entries are skipped, so one missing reward does not keep the others from the
        // player.
        if (reward) player->CollectReward(*reward, origin);
      }
    }
    return;
  }
  presentation.Value()->PresentChestOpened(std::move(rewards), std::move(chest), 1, false, origin);
}

void TreasuryChestScreens::AskToBuyMissingKeys(int32_t diamonds, std::function<void()> onPaid) {
  OnAccepted(CharacterAlertDialog::LoadChestInstantOpenPurchaseDialog(diamonds), std::move(onPaid));
}

void TreasuryChestScreens::AskToOpenWithDiamonds(int32_t diamonds, const std::string& usageDescription,
                                                 std::function<void()> onPaid) {
  OnAccepted(CharacterAlertDialog::LoadChestInstantOpenWithDiamondsDialog(diamonds, usageDescription),
             std::move(onPaid));
}

}  // namespace velmora
