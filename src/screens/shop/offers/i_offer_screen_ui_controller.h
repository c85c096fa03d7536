#pragma once

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

class IOfferPanelViewModel;
struct LiveSaleData;

// Opens the popup of one offer or one sale, from the shop's bubbles and from a get-more popup that suggests an offer.
class IOfferScreenUIController : public IUIController<> {
 public:
  // After any tutorial that plays.
  virtual Task<> ShowOffer(Ref<IOfferPanelViewModel> viewModel) = 0;
  // After any tutorial that plays, once no screen is open.
  virtual Task<> ShowSale(Ref<LiveSaleData> sale) = 0;
  virtual bool IsShowing() const = 0;
};

}  // namespace velmora
