#include <pthread.h>

#include "core/async/task.h"
#include "core/json/safe_json_serializer.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/save/file/data_saver.h"

namespace velmora {

void DataSaver::RequestBackgroundSave() {
  if (!saveThread.joinable()) {
    workerSerializer = safeJsonSerializer.TryGet();
    if (!workerSerializer) return VortisanLogger::LogReportedError("Unexpected! safeJsonSerializer is null!!!");
    ErrorReportWrapper::Breadcrumb("Starting save thread...");
    keepThreadRunning = true;
    saveThread = std::thread(&DataSaver::RunWorker, this);
  }
  const std::scoped_lock lock(requestMutex);
  ++saveRequests;
  requestsChanged.notify_one();
}

void DataSaver::FinalizeSaveThread() {
  if (!saveThread.joinable()) return;
  ErrorReportWrapper::Breadcrumb("Requesting finalization of save thread.");
  {
    const std::scoped_lock lock(requestMutex);
    keepThreadRunning = false;
    requestsChanged.notify_one();
  }
  // The worker may be waiting for a frame, and none comes while this thread waits for the worker.
  workerSerializer->Cancel();
  saveThread.join();
  // An idle worker has left the cancellation standing, where it would void the next worker's first save.
  workerSerializer->ClearCancel();
  DropRequests();
}

void DataSaver::RunWorker() {
  pthread_setname_np(pthread_self(), "Vortisan5Save");
  while (const int64_t count = TakeRequests()) {
    try {
      SaveInBackground();
    } catch (const TaskCancelled&) {
      // Whoever stops the worker saves in the foreground.
    } catch (...) {
      VortisanLogger::LogException(std::current_exception());
      ErrorReportWrapper::Breadcrumb(Format("save requests count: {0}", count));
      VortisanLogger::LogReportedError("Save exception, see breadcrumbs!");
    }
  }
  ErrorReportWrapper::Breadcrumb("Save thread finalized.");
}

int64_t DataSaver::TakeRequests() {
  std::unique_lock lock(requestMutex);
  requestsChanged.wait(lock, [this] { return saveRequests > 0 || !keepThreadRunning; });
  return keepThreadRunning ? std::exchange(saveRequests, 0) : 0;
}

void DataSaver::DropRequests() {
  const std::scoped_lock lock(requestMutex);
  saveRequests = 0;
}

void DataSaver::SaveInBackground() {
  SaveText json;
  json.text = workerSerializer->SafeToJson([this, &json]() -> std::string {
    // This text also serves every request that came while the worker waited for the frame.
    DropRequests();
    if (!saveData) return {};
    SaveText made = Serialize(*saveData);
    json.sequence = made.sequence;
    return std::move(made.text);
  });
  const bool wasCleared = json.sequence == 0;
  if (wasCleared) return;
  if (json.text.empty()) return VortisanLogger::LogError("Could not save data! JSON is an empty string");
  Write(json.sequence, Pack(json).text);
}

}  // namespace velmora
