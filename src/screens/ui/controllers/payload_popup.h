#pragma once

#include "screens/ui/controllers/i_ui_controller.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

// A controller's popup, whose `payload` is always the latest: it only has to draw it in ReloadScreenData.
template <class TPayload, class Popup = ModalPopup>
class PayloadPopup : public Popup, public IUIControllerView<TPayload> {
 public:
  void UpdatePayload(TPayload value) override {
    payload.Set(MakeRef<TPayload>(std::move(value)));
    if (this->IsDisplayedInStack()) this->ReloadScreenData();
  }

 protected:
  Inject<TPayload> payload{BindingIds::UIControlller::PAYLOAD};
};

}  // namespace velmora
