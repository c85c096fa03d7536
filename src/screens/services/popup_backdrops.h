#pragma once

#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/view.h"
#include "game/services/ads/i_popup_backdrops.h"

namespace velmora {

class PopupBackdrops : public IPopupBackdrops {
 public:
  // The tag of a popup's dark background.
  static constexpr char POPUP_BLOCKS[] = "ModalPopupBG";

  void Hide() override;
  void Restore() override;

 private:
  Inject<SceneManager> scenes;
  std::vector<Weak<SceneObject>> disabledPopups;
};

}  // namespace velmora
