#pragma once

#include "core/di/inject.h"
#include "game/shop/store/iap_base.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class CharacterAlertDialog;
class IAnalyticsManager;
class IInAppPurchaseService;
class IRemoteConfigManager;
class ISaveGameService;
class IVictoryAnimationManager;
class IVictoryAnimationManagerProvider;
struct PurchaseGrant;

// The base of every popup that sells store products: for money through the store, with the merchant waiting for its
// answer, or for gold or diamonds after the player approves the price.
class IAPModalPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "IAPModalPopup"; }
  static constexpr char WAITING_SUFFIX[] = ", be right back.";
  static constexpr char FAILED_TEXT[] = "Sorry, my lord. The purchase failed, please try again later. Error #{0}.";
  static constexpr char APPROVE_TEXT[] = "Purchase {0} ?";
  static constexpr char DONE[] = "Done";

  void PurchaseIAP(Ref<IAPBase> item);
  // True, after the merchant has said so, while purchases are switched off.
  bool IsPurchasingBlocked();
  void ShowPurchaseStartMessage(const std::string& text);
  void ShowPurchaseEndMessage(const std::string& text);
  void ShowSuccessDialog(const IAPBase::Rewards& rewards);
  void ReportRecruits(const IAPBase::Rewards& rewards);

 protected:
  void OnEnabled() override;
  // Called with true once something was bought; subclasses refresh what it changed.
  virtual void PurchaseProcessCompleted(bool /*didPurchase*/) {}

  Inject<IInAppPurchaseService> purchases;
  Inject<ISaveGameService> saveGameService;

 private:
  void HandleInAppFiatCurrencyPurchase(Ref<IAPBase> item);
  void HandleInAppCurrencyPurchase(Ref<IAPBase> item);
  void OnPurchaseSucceeded(const PurchaseGrant& grant);
  void OnPurchaseFailed(int32_t reasonCode);
  // An approval is the price put to the player; its closing ends the purchase.
  void Attach(Weak<CharacterAlertDialog> dialog, bool isApproval = false);
  void AttachedClosed();
  IVictoryAnimationManager* Presentation() const;

  Inject<IAnalyticsManager> analyticsManager;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<IVictoryAnimationManagerProvider> victoryAnimations;
  Weak<CharacterAlertDialog> attached;
  // The dismissal of the dialog attached last, until another is attached or a purchase closes it.
  Subscriptions heardOfAttached{*this, Subscriptions::Until::Destroyed};
  bool attachedIsApproval = false;
  Ref<IAPBase> selectedIAP;
  bool didIAPPurchaseFinished = true;
};

}  // namespace velmora
