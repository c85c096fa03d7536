#pragma once

#include <cstdint>
#include <string>

#include "core/async/task.h"
#include "core/json/archive.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

// Single reads and writes of the realtime database. Each waits up to a minute for the database to open.
// A read or a conversion that fails throws.
class IDatabaseServices {
 public:
  enum class SetDataMode { ToPath = 0, ToPathAppendKey = 1 };

  virtual ~IDatabaseServices() = default;

  // Writes a JSON text as structured data. A failure is told by the value false.
  virtual Task<BackendResult<bool>> SetData(std::string path, std::string json, SetDataMode mode) = 0;
  // 0 where nothing is stored.
  virtual Task<BackendResult<int32_t>> GetDataInt(std::string path) = 0;
  // A stored text as it is, any other value as its JSON, and the empty text where nothing is stored.
  virtual Task<BackendResult<std::string>> GetDataText(std::string path) = 0;

  template <class T>
    requires(!std::is_convertible_v<T, std::string>)
  Task<BackendResult<bool>> SetData(std::string path, const T& data, SetDataMode mode) {
    return SetData(std::move(path), ToJson(data), mode);
  }

  // A default record where nothing is stored.
  template <class T>
  Task<BackendResult<T>> GetDataJson(std::string path) {
    return ReadRecord<T>(GetDataText(std::move(path)));
  }

 private:
  template <class T>
  static Task<BackendResult<T>> ReadRecord(Task<BackendResult<std::string>> read) {
    const BackendResult<std::string> text = co_await read;
    if (!text.IsOk()) co_return BackendResult<T>(text.Error(), ResultErrorReportMode::None);
    co_return text.Value().empty() ? T() : *FromJson<T>(text.Value());
  }
};

}  // namespace velmora
