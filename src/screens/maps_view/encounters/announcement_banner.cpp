#include "screens/maps_view/encounters/announcement_banner.h"

#include "core/di/container.h"
#include "core/ownership/scope_guard.h"
#include "engine/assets/assets.h"
#include "screens/ui/motion/animation_utils.h"
#include "screens/ui/stack/prefab_factory.h"

namespace velmora {

void AnnouncementBanner::Bind(Binder& b) {
  Component::Bind(b);
  b("message", message);
  b("itemImage", itemImage);
  b("banner", banner);
  b("Tapped", &AnnouncementBanner::Tapped);
}

Task<> AnnouncementBanner::Play(std::string text, std::string icon) {
  message->SetText(text);
  if (!icon.empty()) {
    itemImage->SetSprite(icon);
    itemImage->SetActive(true);
  }
  co_await AnimationHelper::SmoothObjectScale(0.2f, 1, banner, 4);
  double stood = 0;
  while (!isTapped && stood < WAIT_SECONDS) {
    co_await NextFrame();
    stood += DeltaTime();
  }
  if (!isTapped) co_await AnimationHelper::SmoothObjectScale(1, 0, banner, 4);
}

Task<> AnnouncementPopups::RaiseAnnouncement(std::string message) {
  co_await WaitUntil([this] { return !isShowing; });
  if (!container) co_return;
  isShowing = true;
  const ScopeGuard done([this] { isShowing = false; });
  const Weak<AnnouncementBanner> banner = prefabs->Create<AnnouncementBanner>(
      *container, container->Resolve<engine::Assets>().LoadTemplate("encounters/announcement"));
  if (!banner) co_return;
  const Weak<SceneObject> object = &banner->Object();
  co_await banner->Play(std::move(message), "");
  if (const auto shown = object.Lock()) shown->Destroy();
}

}  // namespace velmora
