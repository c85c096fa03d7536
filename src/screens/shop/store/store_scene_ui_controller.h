#pragma once

#include <string>

#include "screens/ui/controllers/abstract_ui_controller.h"

namespace velmora {

// The controller of a screen of the store that stands in a scene of its own: loaded when first asked for, and shown
// once however often it is asked for while it shows.
template <class View, class Interface, const char* Scene>
class StoreSceneUIController : public AbstractUIController<View, Interface> {
 public:
  static constexpr const char* SCENE_NAME = Scene;

 protected:
  std::string SceneName() const override { return Scene; }
  void Present() {
    if (!this->IsShowing()) (void)this->Show();
  }
};

}  // namespace velmora
