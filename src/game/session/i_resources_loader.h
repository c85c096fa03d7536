#pragma once

#include "core/ownership/event.h"

namespace velmora {

// Loads the pictures and templates that all scenes share.
class IResourcesLoader {
 public:
  virtual ~IResourcesLoader() = default;

  virtual void Load() = 0;
  virtual bool DidFinishLoading() const = 0;

  Event<float> onProgress;
};

}  // namespace velmora
