#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "engine/scene/scene.h"
#include "engine/view.h"

namespace velmora {

class IAnimatedPopup;
class PrefabFactory;
struct AnimatedPopupData;
namespace engine {
class Assets;
}

// Makes the popup of the scene's data, from the template that the data names, under the popup canvas; the scene's
// container then serves it as its `IAnimatedPopup`.
class AnimatedPopupFactory {
 public:
  AnimatedPopupFactory(Container& container, Ref<AnimatedPopupData> popupData, Weak<SceneObject> popupCanvas)
      : container(&container), popupData(std::move(popupData)), popupCanvas(std::move(popupCanvas)) {}

  IAnimatedPopup* Create();

 private:
  Weak<Container> container;
  Ref<AnimatedPopupData> popupData;
  Weak<SceneObject> popupCanvas;
};

// In the animated popup scene: makes its popup when the scene's container starts. The popup draws in the screen's
// own space, over every scene, so there is no camera of its own to place.
class AnimatedPopoupManager : public IInitializable, public Tracked {
 public:
  explicit AnimatedPopoupManager(AnimatedPopupFactory popupFactory) : popupFactory(std::move(popupFactory)) {}

  void Initialize() override;
  Task<> WaitUntilReady();
  bool IsReady() const { return isReady; }
  IAnimatedPopup* Popup() const { return popup; }

 private:
  AnimatedPopupFactory popupFactory;
  IAnimatedPopup* popup = nullptr;
  bool isReady = false;
};

// The animated popup scene's own bindings. Its root carries this, and its canvas is `popupCanvas`.
class AnimatedPopupInstaller : public engine::SceneInstaller {
 public:
  void Bind(Binder& b) override;
  void InstallBindings(Container& container) override;

 private:
  Weak<SceneObject> popupCanvas;
};

}  // namespace velmora
