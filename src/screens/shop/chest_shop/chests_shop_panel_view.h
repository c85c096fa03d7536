#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/rewards/records/player_reward.h"
#include "screens/shop/chest_shop/chests_shop_panel_view_model.h"

namespace velmora {

struct AbstractPlayerChest;
class BackgroundsManager;
class ChanceStatsDialog;
class ChestLevelView;
class ConfirmPurchase;
class IVictoryAnimationManagerProvider;
class ShopItem;

// The heroes whose orbs the chests of a tavern's faction may hold, over that tavern's scenery.
class FactionOrbDisplayView : public Component {
 public:
  static constexpr int32_t POOL_SIZE = 4;

  void Bind(Binder& b) override;
  void Init(TavernType tavernType);

 protected:
  void OnCreated() override;

 private:
  void Redraw();

  Inject<FactionOrbDisplayViewModel> viewModel;
  Weak<Text> titleText;
  Weak<Image> tavernIcon;
  Weak<BackgroundsManager> backgroundsManager;
  Weak<SceneObject> content;
  TemplateRef orbPrefab;
  std::vector<Weak<SceneObject>> orbs;
};

// The shop's chests panel: the three chests of the moment, the faction's chest level, the heroes whose orbs they may
// hold and the odds of each chest.
class ChestsShopPanelView : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh();
  void RefreshShopItems();
  void SetItemBackground(ShopItem& cell, size_t index);
  void OnInfoButtonClickedHandler();
  void ReloadScreenData() { Refresh(); }
  ChestsShopPanelViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ItemClicked(ShopItem& cell, const Ref<IPurchaseableItem>& item);
  void AlreadyPurchasedClicked(ShopItem& cell, const Ref<IPurchaseableItem>& item);
  void ShowConfirmation(const Ref<PlayerFortItemData>& item);
  void PurchaseConfirmed(const Ref<IPurchasableConsumableItem>& item);
  void OnRewardReceived(const Ref<AbstractPlayerChest>& chest, const PlayerRewards& rewards, bool isFreeChest,
                        bool isFromAd);

  Inject<ChestsShopPanelViewModel> viewModel;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  std::vector<Weak<ShopItem>> shopItems;
  std::vector<Weak<SceneObject>> badges;
  Weak<SceneObject> specialOverlay;
  Weak<Text> specialOverlayText;
  Weak<ChestLevelView> chestLevelView;
  Weak<FactionOrbDisplayView> factionOrbDisplay;
  Weak<ConfirmPurchase> confirmPurchase;
  Weak<ChanceStatsDialog> chanceStatsDialog;
};

}  // namespace velmora
