#pragma once

#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/view.h"
#include "screens/ui/animated_popups/animated_popup_service.h"

namespace velmora {

class IAnnouncementFlyTarget;
class IAudioManager;
class ISceneNavigationService;
class FlyToTargetAnimation;
struct AnimatedPopupData;
struct AnnouncementsPopupData;
enum class LoadMode : int32_t;

// A banner over everything: a line of text and, if any, a picture that flies into the HUD once the banner has stood
// for a moment. It ends at a tap, when another scene loads, or when its picture has landed (without one, when its exit
// has played), whichever comes first.
class AnnouncementPopup : public Component, public IAnimatedPopup {
 public:
  static constexpr char MASK_SCENE[] = "MaskScene";
  static constexpr char GO_OUT[] = "GoOut";

  void Bind(Binder& b) override;
  Task<> Play() override;
  void OnPopupEntryDone();
  void OnPopupExitDone();

  float waitSeconds = 1.5f;

 protected:
  void OnInjected() override;
  void OnDestroyed() override;

 private:
  Task<> StandThenLeave();
  void Finish();
  void OnSceneLoaded(const std::string& sceneName, LoadMode mode);
  bool HasPicture() const;

  Weak<Text> message;
  Weak<Button> background;
  Weak<Image> itemImage;
  Weak<Animator> animator;
  Weak<FlyToTargetAnimation> flyToTarget;
  std::string announcementInSound = "ui/announcement";
  TaskCompletionSource<> showPopupPromise;
  Ref<AnnouncementsPopupData> announcementPopup;
  bool withFlight = false;
  Inject<Ref<AnimatedPopupData>> popupData;
  Inject<IAnnouncementFlyTarget> announcementFlyTarget;
  Inject<IAudioManager> audioManager;
  Inject<ISceneNavigationService> sceneNavigationService;
};

// Makes each announcement's data, with the template of the announcement banner.
void InstallAnnouncements(Container& container, std::string announcementsPrefab = "ui/animated_popups/announcement");

}  // namespace velmora
