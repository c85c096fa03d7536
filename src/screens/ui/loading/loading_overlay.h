#pragma once

#include "engine/render/sorting.h"
#include "engine/view.h"
#include "game/session/i_blocking_loader.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/motion/event_system_util.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

// Keeps input off from the first Acquire until the last Release.
class InputHold {
 public:
  void Acquire();
  // One too many frees nobody else's hold.
  void Release();
  bool IsHeld() const { return count > 0; }
  bool IsLast() const { return count == 1; }

 private:
  Inject<IEventSystemUtil> eventSystemUtil;
  int32_t count = 0;
};

// The plain overlay: a spinner over a shade.
class LoadingOverlay : public Component, public ILoadingOverlay, public IBlockingLoader {
 public:
  // Runs an action that reports whether it succeeded.
  using LoadingAction = IBlockingLoader::Action;

  void StartLoading() override;
  void StopLoading() override;
  // Covers the screen while the action runs. After a failure the advisor offers to try again; giving up reports the
  // failure to `onComplete`.
  void Load(LoadingAction loadingAction, std::function<void(bool)> onComplete) override;
  // Stops one loading and reports the flag.
  void Dismiss(const std::function<void(bool)>& onComplete, bool isSuccessful);

 protected:
  void OnDestroyed() override { isDestroyed = true; }

 private:
  void OfferRetry(LoadingAction loadingAction, std::function<void(bool)> onComplete);

  InputHold hold;
  bool isDestroyed = false;
};

// Covers one screen's own content while it waits for data; input stays on elsewhere. Within a screen it is drawn over
// everything of that screen and under the screens shown above it; elsewhere it takes its own layer and order.
class LocalLoadingOverlay : public Component, public ILoadingOverlay {
 public:
  void Bind(Binder& b) override;
  void StartLoading() override;
  void StopLoading() override;

 protected:
  void OnCreated() override;

 private:
  void FollowScreen(UpdateCanvasesArgs args);

  Weak<Canvas> canvas;
  Weak<PresentableScreen> screen;
  bool referenceCounted = false;
  SortingLayer sortingLayerName = SortingLayer::UICharacters;
  int32_t sortingOrder = 2;
  int32_t refCount = 0;
};

}  // namespace velmora
