#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "core/collections/ordered_map.h"
#include "core/di/inject.h"
#include "core/time/date_time.h"
#include "core/time/time_provider.h"

namespace velmora {

// An empty `filePath` is the default file in the data folder.
class IMixPanelScratchFile {
 public:
  virtual ~IMixPanelScratchFile() = default;

  // Drops the entries that are both older than `discardOlderThan` and under one of the prefixes. A file that cannot be
  // read is deleted.
  virtual void Load(TimeSpan discardOlderThan, const std::vector<std::string>& prefixesToDiscard,
                    const std::filesystem::path& filePath = {}) = 0;
  virtual void Save(const std::filesystem::path& filePath = {}) = 0;
};

template <class T>
struct ValueAndTimestamp {
  T value{};
  int64_t timestamp = 0;
};

// Where the product analytics keep their state between runs. A key holds a text or a number. Safe on any thread.
class MixPanelScratchFile : public IMixPanelScratchFile {
 public:
  static constexpr char DEFAULT_FILE_NAME[] = "mixpanel_scratch.dat";

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, const std::string& value);

  void Load(TimeSpan discardOlderThan, const std::vector<std::string>& prefixesToDiscard,
            const std::filesystem::path& filePath = {}) override;
  void Save(const std::filesystem::path& filePath = {}) override;

 private:
  Inject<ITimeProvider> timeProvider;
  OrderedMap<std::string, ValueAndTimestamp<std::string>> stringDict;
  OrderedMap<std::string, ValueAndTimestamp<int32_t>> intDict;
  mutable std::mutex mutex;
};

}  // namespace velmora
