/*
 * Saves and restores where a zoomable board stands, and keeps one such position per episode in
 * memory. Position takes a snapshot that SetPosition can later apply; a position given before the
 * view starts also stops OnStarted from resetting the zoom.
 */
#include "screens/maps_view/episode/camera/pinchable_scroll_rect.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/templates/binder.h"

namespace velmora {

void PinchableScrollRect::Bind(engine::Binder& b) {
  ScrollView::Bind(b);
  b("defaultZoom", defaultZoom);
  b("maxZoom", maxZoomLimit);
}

void PinchableScrollRect::OnStarted() {
  ScrollView::OnStarted();
  // A view whose place was given back keeps its zoom.
  if (!wasSpecificCameraPositionSet) Content().SetScale(defaultZoom > 0 ? defaultZoom : maxZoomLimit);
}

CameraPosition PinchableScrollRect::Position() const {
  const Vector2 world = Content().WorldPosition();
  const Vector2 local = Content().LocalPosition();
  const Vector2 scale = Content().Scale();
  return {.position = {world.x, world.y, 0},
          .scale = {scale.x, scale.y, 0},
          .localPosition = {local.x, local.y, 0},
          .zoom = Zoom()};
}

// Only scale and local position are applied; the world position and zoom in the snapshot are not
// read. The flag is not cleared again, so it must be set before OnStarted to have an effect.
void PinchableScrollRect::SetPosition(const CameraPosition& position) {
  Content().SetScale(Vector2{position.scale.x, position.scale.y});
  Content().SetLocalPosition({position.localPosition.x, position.localPosition.y});
  wasSpecificCameraPositionSet = true;
}

// A linear search on the key half of each pair. An unknown episode gives nullopt, a known one a
// copy of its position.
std::optional<CameraPosition> EpisodeCameraPositionManager::GetPositionForEpisode(const KeyAndEpisodeIndex& key) const {
  const auto found =
      std::ranges::find(cameraPositionPerEpisode, key, &std::pair<KeyAndEpisodeIndex, CameraPosition>::first);
  return found == cameraPositionPerEpisode.end() ? std::nullopt : std::optional(found->second);
}

void EpisodeCameraPositionManager::SetPositionForEpisode(const KeyAndEpisodeIndex& key,
                                                         const CameraPosition& position) {
  const auto found =
      std::ranges::find(cameraPositionPerEpisode, key, &std::pair<KeyAndEpisodeIndex, CameraPosition>::first);
  // Overwriting a found entry keeps keys unique, so the search in GetPositionForEpisode cannot
  // meet an outdated position.
  if (found == cameraPositionPerEpisode.end()) {
    cameraPositionPerEpisode.emplace_back(key, position);
  } else {
    found->second = position;
  }
}

}  // namespace velmora
