/*
 * Plays an announcement banner and decides when it is over. `OnInjected` fills in the text and
 * picture, `Play` hands out the task of a promise, and the possible endings all go through
 * `Finish`, which completes it. The entry's end starts the timed part, `StandThenLeave`.
 */
#include "screens/ui/animated_popups/announcement_popup.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_scene_navigation_service.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/i_announcement_fly_target.h"
#include "screens/ui/motion/fly_to_target_animation.h"

namespace velmora {

void AnnouncementPopup::Bind(Binder& b) {
  Component::Bind(b);
  b("message", message);
  b("background", background);
  b("itemImage", itemImage);
  b("animator", animator);
  b("waitSeconds", waitSeconds);
  b("flyToTarget", flyToTarget);
  b("announcementInSound", announcementInSound);
  // The template reaches these handlers by name, so the names have to match those it uses.
  b("OnPopupEntryDone", &AnnouncementPopup::OnPopupEntryDone);
  b("OnPopupExitDone", &AnnouncementPopup::OnPopupExitDone);
  b("Tapped", &AnnouncementPopup::Finish);
}

bool AnnouncementPopup::HasPicture() const { return announcementPopup && !announcementPopup->Icon.empty(); }

void AnnouncementPopup::OnInjected() {
  Component::OnInjected();
  if (const Ref<AnimatedPopupData>* data = popupData.TryGet()) {
    // Data of another type casts to null; the banner then has an empty text and no picture.
    announcementPopup = Ref<AnnouncementsPopupData>(std::dynamic_pointer_cast<AnnouncementsPopupData>(data->Shared()));
  }
  message->SetText(announcementPopup ? announcementPopup->Message : "");
  if (HasPicture()) {
    itemImage->SetSprite(announcementPopup->Icon);
    itemImage->SetColor(Color::WHITE);
  } else {
    // Fully transparent, so that no blank image shows where the picture would be.
    itemImage->SetColor(Color{1, 1, 1, 0});
  }
  UntilDestroyed().Add(background->onClick, &AnnouncementPopup::Finish);
  if (auto* navigation = sceneNavigationService.TryGet())
    navigation->OnSceneLoaded.Add(this, &AnnouncementPopup::OnSceneLoaded);
  if (HasPicture()) {
    flyToTarget->Init(announcementFlyTarget.TryGet());
    withFlight = true;
  }
}

void AnnouncementPopup::OnSceneLoaded(const std::string& sceneName, LoadMode) {
  // The tutorial's mask goes over the announcement, and so does the announcement's own scene.
  if (sceneName == MASK_SCENE || sceneName == AnimatedPopupService::POPUP_SCENE_ID) return;
  Finish();
}

Task<> AnnouncementPopup::Play() {
  // Sound is optional: without an audio manager the banner plays silently.
  if (auto* audio = audioManager.TryGet()) audio->PlayEffect(announcementInSound);
  return showPopupPromise.GetTask();
}

void AnnouncementPopup::Finish() {
  // Several endings can come for one banner, such as a tap and then its destruction; the first
  // completes the promise and the rest do nothing.
  if (!showPopupPromise.IsDone()) showPopupPromise.SetResult();
}

void AnnouncementPopup::OnPopupEntryDone() { StartRoutine(StandThenLeave()); }

// With the default `waitSeconds` of 1.5, the exit starts 1.5 seconds after the entry is done, and
// the picture sets off at the same moment. Without a picture this leaves the ending to
// `OnPopupExitDone`.
Task<> AnnouncementPopup::StandThenLeave() {
  co_await WaitSeconds(waitSeconds);
  if (animator) animator->SetBool(GO_OUT, true);
  if (!HasPicture() || !flyToTarget) co_return;
  co_await flyToTarget->FlyTo();
  Finish();
}

void AnnouncementPopup::OnPopupExitDone() {
  // With a picture the exit may be over before the flight is, and ending here would cut the flight
  // short.
  if (!withFlight) Finish();
}

void AnnouncementPopup::OnDestroyed() {
  // Releases whoever awaits `Play`, who would otherwise wait for a banner that no longer exists.
  Finish();
  Component::OnDestroyed();
}

// Transient, so each request gets data of its own and one announcement's text cannot turn up in
// another.
void InstallAnnouncements(Container& container, std::string announcementsPrefab) {
  container
      .BindMethod<AnnouncementsPopupData>([announcementsPrefab](Container&) {
        auto data = MakeRef<AnnouncementsPopupData>();
        data->PopupTemplate = announcementsPrefab;
        return data;
      })
      .Transient();
}

}  // namespace velmora
