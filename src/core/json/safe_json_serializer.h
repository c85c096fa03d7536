#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/ownership/tracked.h"

namespace velmora {

// Gets one background thread the JSON of a record that only the main thread may touch.
class ISafeJsonSerializer {
 public:
  virtual ~ISafeJsonSerializer() = default;

  // Runs `toJson` on the main thread: at once when called there, or else in its next frame while the caller blocks.
  // A blocked caller gets `TaskCancelled` after `Cancel`.
  virtual std::string SafeToJson(std::function<std::string()> toJson) = 0;
  // Releases the waiting caller, or the next one if none is waiting.
  virtual void Cancel() = 0;
  // Withdraws a `Cancel` that no caller has met.
  virtual void ClearCancel() = 0;
};

class SafeJsonSerializer : public ISafeJsonSerializer, public Tracked {
 public:
  SafeJsonSerializer();

  std::string SafeToJson(std::function<std::string()> toJson) override;
  void Cancel() override;
  void ClearCancel() override;

 private:
  void SerializeParked();

  std::mutex mutex;
  std::condition_variable changed;
  std::thread::id mainThreadId = std::this_thread::get_id();
  bool cancelWaitRequested = false;
  std::function<std::string()> deferredData;
  std::optional<std::string> deferredResult;
};

}  // namespace velmora
