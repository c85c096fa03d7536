#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace velmora {

using LogFields = std::map<std::string, std::string>;

// A file of JSON lines in the data folder's logs/. When it is full it replaces its one predecessor, so it never takes
// much more than twice `MAX_BYTES`. Safe on any thread; a line that cannot be written is lost.
class LocalLogFile {
 public:
  static constexpr uintmax_t MAX_BYTES = 256 * 1024;

  explicit LocalLogFile(std::string_view name);

  void Append(std::string_view event, const LogFields& fields);
  const std::filesystem::path& Path() const { return path; }

 private:
  std::mutex mutex;
  std::filesystem::path path;
};

}  // namespace velmora
