#pragma once

#include "core/async/task.h"

namespace velmora {

// What the cloud client needs of the device. A connection is not part of it.
class ICloudDependencies {
 public:
  virtual ~ICloudDependencies() = default;

  virtual Task<bool> Check() = 0;
  virtual Task<> Fix() = 0;
};

// The client has to be able to remember its user in the data folder.
class CloudDependencies final : public ICloudDependencies, public Tracked {
 public:
  Task<bool> Check() override;
  Task<> Fix() override;
};

}  // namespace velmora
