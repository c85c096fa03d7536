/*
 * Hands a serializing function from a background thread to the main thread, and its text back,
 * through one slot guarded by a mutex. SafeToJson parks the function and blocks until
 * SerializeParked, run in the Update stage of a frame, stores the result and wakes it. The object
 * must be created on the main thread, as construction records that thread's id.
 */
#include "core/json/safe_json_serializer.h"

#include "core/async/frame_loop.h"

namespace velmora {

SafeJsonSerializer::SafeJsonSerializer() {
  FrameLoop::Current().Subscribe(FrameStage::Update, *this, [this] { SerializeParked(); });
}

std::string SafeJsonSerializer::SafeToJson(std::function<std::string()> toJson) {
  if (std::this_thread::get_id() == mainThreadId) return toJson();
  std::unique_lock lock(mutex);
  deferredData = std::move(toJson);
  changed.wait(lock, [this] { return cancelWaitRequested || deferredResult; });
  // After a cancel the function may still be parked, and the main thread must not run it once its
  // caller has gone.
  deferredData = nullptr;
  std::optional<std::string> result = std::exchange(deferredResult, std::nullopt);
  if (std::exchange(cancelWaitRequested, false)) throw TaskCancelled();
  return std::move(*result);
}

void SafeJsonSerializer::Cancel() {
  const std::scoped_lock lock(mutex);
  cancelWaitRequested = true;
  changed.notify_all();
}

void SafeJsonSerializer::ClearCancel() {
  const std::scoped_lock lock(mutex);
  cancelWaitRequested = false;
}

// A failure is logged by the frame loop and leaves the record parked for the next frame.
void SafeJsonSerializer::SerializeParked() {
  const std::scoped_lock lock(mutex);
  if (!deferredData) return;
  deferredResult = deferredData();
  deferredData = nullptr;
  changed.notify_all();
}

}  // namespace velmora
