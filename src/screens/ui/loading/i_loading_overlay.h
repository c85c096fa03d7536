#pragma once

#include <string>

#include "core/async/task.h"

namespace velmora {

// Covers the screen and keeps input off until every start has had its stop.
class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;

  virtual void StartLoading() = 0;
  virtual void StopLoading() = 0;
};

class ILoadingProgressOverlay : public ILoadingOverlay {
 public:
  virtual void SetLoadingDescription(const std::string& description) = 0;
  // From 0 to 1; ignored while the overlay is hidden.
  virtual void UpdateProgress(float progress) = 0;
  virtual bool IsDisplaying() const = 0;

  // Work that must end before the next scene shows. A task that fails counts as false.
  virtual void PushTaskToWaitFor(Task<bool> task) = 0;
  // Ends at the first task that gives false, and forgets them all.
  virtual Task<bool> WaitForTasks() = 0;
  virtual bool HasPendingTasks() const = 0;
};

}  // namespace velmora
