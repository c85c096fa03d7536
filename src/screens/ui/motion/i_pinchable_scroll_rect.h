#pragma once

#include "core/math/vector2.h"
#include "core/math/vector3.h"

namespace velmora {

// Where a board's scroll view stood: enough to put it back exactly.
struct CameraPosition {
  Vector3 position;
  Vector3 scale;
  Vector2 pivot;
  Vector3 localPosition;
  float zoom = 1;
};

// A scroll view over a large board that pans, zooms and centres on a point.
class IPinchableScrollRect {
 public:
  virtual ~IPinchableScrollRect() = default;

  // Centres the view on a world point.
  virtual void FocusOnChild(Vector3 childPosition) = 0;
  // Centres on the first point, or between the two when the view holds both.
  virtual void FocusOnChild(Vector3 childPosition, Vector3 /*alsoInView*/) { FocusOnChild(childPosition); }
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual CameraPosition Position() const = 0;
  virtual void SetPosition(const CameraPosition& position) = 0;
};

}  // namespace velmora
