/*
 * Builds the popup of a freshly loaded popup scene and lets the loader wait for it. The installer
 * takes the data bound for the scene and registers the manager to start with the container; the
 * manager's `Initialize` has the factory make the popup and bind it there, and `WaitUntilReady`
 * then lets the caller go on to resolve it.
 */
#include "screens/ui/animated_popups/animated_popup_manager.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/stack/prefab_factory.h"

namespace velmora {

IAnimatedPopup* AnimatedPopupFactory::Create() {
  if (!container || !popupData) return nullptr;
  const TemplateRef prefab = container->Resolve<engine::Assets>().LoadTemplate(popupData->PopupTemplate);
  const Weak<SceneObject> made = container->Resolve<PrefabFactory>().Create(*container, prefab, popupCanvas);
  if (!made) return nullptr;
  IAnimatedPopup* popup = nullptr;
  // The first component that is an `IAnimatedPopup` is taken; `popup` is null after the loop if
  // none is.
  for (const auto& component : made->Components()) {
    if ((popup = dynamic_cast<IAnimatedPopup*>(component.Get()))) break;
  }
  if (!popup) {
    VortisanLogger::LogError("The template " + popupData->PopupTemplate + " has no animated popup");
    return nullptr;
  }
  container->BindReference<IAnimatedPopup>(*popup);
  return popup;
}

void AnimatedPopoupManager::Initialize() {
  popup = popupFactory.Create();
  // Set even when no popup was made, or whoever awaits `WaitUntilReady` would wait forever.
  isReady = true;
}

Task<> AnimatedPopoupManager::WaitUntilReady() {
  co_await WaitUntil([this] { return isReady; });
}

void AnimatedPopupInstaller::Bind(Binder& b) {
  engine::SceneInstaller::Bind(b);
  b("popupCanvas", popupCanvas);
}

void AnimatedPopupInstaller::InstallBindings(Container& container) {
  Ref<AnimatedPopupData> data;
  // Without bound data the reference stays null, and the factory then makes no popup.
  if (const auto* bound = container.TryResolve<Ref<AnimatedPopupData>>()) data = *bound;
  container.Bind<AnimatedPopoupManager>(AnimatedPopupFactory(container, data, popupCanvas)).NonLazy();
}

}  // namespace velmora
