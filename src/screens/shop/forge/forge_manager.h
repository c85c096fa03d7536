#pragma once

#include <array>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/data/consts/tile_consts.h"
#include "game/player/economy/i_purchaseable.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/timers/hud_timers.h"

namespace velmora {

class BackgroundsManager;
class CharacterAlertDialog;
class ConfirmPurchase;
class IPlayerViewingContextManager;
class ISaveGameService;
class ISceneContextSignalBus;
class IVictoryAnimationManagerProvider;
class LoadCharacterAvatar;
class Player;
class PlayerForgeData;
class PlayerFortItemData;
class ShopItem;
class TextTimerVisuals;

// The forge: its blacksmiths and the merchant over the village, and the four anvils of the period, each forged as
// soon as it is bought. Locked until a blacksmith serves it.
class ForgeManager : public Component {
 public:
  static constexpr int32_t MERCHANT_ID = 1002;
  static constexpr Color SILHOUETTE = {0, 0, 0, 1};

  void Bind(Binder& b) override;

  // The local player's, or none.
  PlayerForgeData* forgeData() const;
  void ReloadScreenData();
  void RefreshBlacksmiths();
  void RefershShopItems();
  void SetItemBackground(ShopItem& cell);
  void ChangeHeroDisplay(LoadCharacterAvatar& avatar, bool shouldShow, bool shouldAnimate);
  void shopItemClicked(ShopItem& cell, const Ref<IPurchaseableItem>& item);
  void OnShopItemAlreadyPurchasedClickedHandler(ShopItem& cell, const Ref<IPurchaseableItem>& item);
  void onPurchaseComplete(const Ref<IPurchasableConsumableItem>& item);
  void onBlacksmithPressed(LoadCharacterAvatar& avatar);
  // A tap outside: an attached alert first, then the confirmation, then the forge itself.
  void backgroundTapped(ModalPopup& source);
  bool IsPartOfScreensStack() const { return false; }

  // The colour of a cell's tray for its slot.
  static Color BackgroundFor(const PlayerFortItemData& slot);
  bool IsLocked() const;

  std::vector<int32_t> possibleBlacksmiths{GameConsts::NPCs::blacksmiths.begin(), GameConsts::NPCs::blacksmiths.end()};

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void LoadAvatars();
  void OnTreasuryTick(const TreasuryTickSignal&) { RefershShopItems(); }

  Inject<TreasuryTimerHandler> treasuryTimerHandler;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  Inject<ISaveGameService> saveGameService;

  Weak<TextTimerVisuals> timeForRefresh;
  Weak<BackgroundsManager> backgroundsManager;
  std::vector<Weak<LoadCharacterAvatar>> blacksmithContainer;
  Weak<LoadCharacterAvatar> merchantContainer;
  // The veil over the anvils and the words that say why.
  std::vector<Weak<SceneObject>> lockedOverlay;
  Weak<SceneObject> saleOverlay, countdown;
  Weak<Text> specialDayTitle;
  std::vector<Weak<ShopItem>> shopItems;
  Weak<ConfirmPurchase> confirmPurchase;
  Weak<CharacterAlertDialog> attachedAlert;
};

// The popup that the kingdom's forge opens, with the forge inside it.
class ForgeScreenView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ForgeScreenView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  // Closes the popup itself, past the forge's own taps.
  void CloseForge() { ModalPopup::BackgroundTapped(); }
  Weak<ForgeManager> Forge() const { return forgeManager; }

 private:
  Weak<ForgeManager> forgeManager;
};

}  // namespace velmora
