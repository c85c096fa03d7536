#pragma once

#include <any>

#include "core/di/binding_ids.h"
#include "game/session/i_scene_navigation_service.h"

namespace velmora {

// For a screen that is opened with nothing.
struct VoidPayload {
  bool operator==(const VoidPayload&) const = default;
};

// On the project bus: every controller dismisses its view.
struct CloseAllAdditiveUIControllersSignal {};

struct ShowOptions {
  bool shouldOnlyLoad = false;
  LoadingScreenMode loadingScreenMode = LoadingScreenMode::None;
  // For the view's LoadState.
  std::any state = {};
};

// Opens one feature's screen. Each feature derives its own interface from this.
template <class TPayload = VoidPayload>
class IUIController {
 public:
  using Payload = TPayload;

  virtual ~IUIController() = default;

  virtual Task<> Show(TPayload payload = {}, ShowOptions options = {}) = 0;
  virtual void Dismiss() = 0;
};

// A controller's view is a PresentableScreen with an `onClosed` event, as every ModalPopup has. It is injected with its
// first payload and is handed the later ones here; a view of a VoidPayload can do without this interface.
template <class TPayload>
class IUIControllerView {
 public:
  virtual ~IUIControllerView() = default;
  virtual void UpdatePayload(TPayload payload) = 0;
};

}  // namespace velmora
