#pragma once

#include "core/di/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/view.h"
#include "platform/adverts/rewarded_advert_service.h"

namespace velmora {

class INotificationCenter;
class RateDialogHelper;
struct LocalNotification;

// Shows what a phone would show over the game: adverts, the rate prompt and notifications. They outlast scene loads.
class DeviceOverlays : public IAdvertPanel, public IInitializable, public Tracked {
 public:
  void Initialize() override;
  Task<bool> Play(double seconds) override;

 private:
  void ShowNotification(const LocalNotification& notification);

  Inject<SceneManager> scenes;
  Inject<INotificationCenter> notifications;
  Inject<RateDialogHelper> rateDialog;
  Weak<SceneObject> banner;
};

}  // namespace velmora
