#include "screens/services/device_views.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "platform/notifications/notification_center.h"

namespace velmora {

void AdvertPanel::Bind(Binder& b) {
  b("progress", progress);
  b("countdownText", countdownText);
  b("Skip", &AdvertPanel::Skip);
}

Task<bool> AdvertPanel::Play(double seconds) {
  // The back key skips the advert, as its button does, and never reaches the screen beneath, which waits for the end.
  const ScopeGuard backKey = GetInput().TakeBackKey([self = Weak<AdvertPanel>(this)] {
    if (self) self->Skip();
  });
  const FrameLoop& loop = FrameLoop::Current();
  const double end = loop.RealTime() + seconds;
  while (!wasSkipped && loop.RealTime() < end) {
    const double left = end - loop.RealTime();
    progress->SetValue(static_cast<float>(1 - left / seconds));
    countdownText->SetText(Format("Reward in {0}", static_cast<int32_t>(std::ceil(left))));
    co_await NextFrame();
  }
  co_return !wasSkipped;
}

void NotificationBanner::Bind(Binder& b) {
  b("icon", icon);
  b("titleText", titleText);
  b("bodyText", bodyText);
  b("seconds", seconds);
  b("Open", &NotificationBanner::Open);
}

Task<> NotificationBanner::Show(LocalNotification notification) {
  notificationId = notification.id;
  // A notification without a picture of its own keeps the banner's.
  if (const SpriteRef sprite = GetEngine().GetAssets().FindSprite(notification.largeIcon)) icon->SetSprite(sprite);
  titleText->SetText(notification.title);
  bodyText->SetText(notification.text);
  co_await WaitRealSeconds(seconds);
  Object().Destroy();
}

void NotificationBanner::Open() {
  center->Open(notificationId);
  Object().Destroy();
}

}  // namespace velmora
