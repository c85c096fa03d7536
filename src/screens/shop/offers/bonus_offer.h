#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class IInAppPurchaseService;
class ILocalPlayerProvider;
struct PurchaseGrant;

// The mark of a player's first purchase on a panel sold for money: it shows while the panel allows it and the local
// player has never bought anything, and goes with the first purchase that goes through while it is on screen.
class BonusOffer : public Component {
 public:
  void Bind(Binder& b) override;
  bool AllowBonuses() const { return allowBonuses; }
  void SetAllowBonuses(bool value);
  // Looks again after every purchase that the store grants while the mark exists.
  void Init(IInAppPurchaseService& store);
  bool IsShown() const;

 protected:
  void OnCreated() override;

 private:
  void Refresh();
  void OnPurchaseSucceeded(const PurchaseGrant&) { Refresh(); }

  bool allowBonuses = false;
  // The mark itself, a child: this object stays active, so that it hears the purchases while the mark is hidden.
  Weak<SceneObject> badge;
  IInAppPurchaseService* store = nullptr;
  Subscriptions heardOfStore{*this, Subscriptions::Until::Destroyed};
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
