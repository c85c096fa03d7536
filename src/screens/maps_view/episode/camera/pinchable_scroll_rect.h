#pragma once

#include <map>
#include <optional>

#include "engine/controls/scroll_view.h"
#include "game/progress/story/saga_progress_data.h"
#include "screens/maps_view/episode/camera/i_pinchable_scroll_rect.h"

namespace velmora {

// The scroll view of a large board: it pans, zooms by pinch or wheel between its limits, centres on a point, and
// hands out and takes back where it stands.
class PinchableScrollRect : public engine::ScrollView, public IPinchableScrollRect {
 public:
  void Bind(engine::Binder& b) override;

  void FocusOnChild(Vector3 childPosition) override { CenterOn({childPosition.x, childPosition.y}); }
  bool Enabled() const override { return IsEnabled(); }
  void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
  CameraPosition Position() const override;
  void SetPosition(const CameraPosition& position) override;

 protected:
  void OnStarted() override;

 private:
  float defaultZoom = 0;  // the largest zoom when not above 0
  float maxZoomLimit = 1;
  bool wasSpecificCameraPositionSet = false;
};

// Where the player left each episode's map, while the game runs.
class EpisodeCameraPositionManager {
 public:
  std::optional<CameraPosition> GetPositionForEpisode(const KeyAndEpisodeIndex& key) const;
  void SetPositionForEpisode(const KeyAndEpisodeIndex& key, const CameraPosition& position);

 private:
  std::vector<std::pair<KeyAndEpisodeIndex, CameraPosition>> cameraPositionPerEpisode;
};

}  // namespace velmora
