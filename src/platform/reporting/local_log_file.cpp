/*
 * Writes each event as one JSON line stamped with Unix milliseconds, after making the folder or
 * moving a full file aside where needed.
 */
#include "platform/reporting/local_log_file.h"

#include <chrono>
#include <fstream>

#include "core/json/archive.h"
#include "platform/folders.h"

namespace velmora {
namespace {

struct Line {
  int64_t time;
  std::string event;
  LogFields fields;

  void Fields(Archive& a) {
    a("time", time);
    a("event", event);
    a("fields", fields);
  }
};

}  // namespace

LocalLogFile::LocalLogFile(std::string_view name) : path(Folders::Data() / "logs" / (std::string(name) + ".jsonl")) {}

void LocalLogFile::Append(std::string_view event, const LogFields& fields) {
  const int64_t now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  const std::scoped_lock lock(mutex);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // On the first write there is no file to measure. The folder is made here, and the stream below
  // creates the file.
  if (error) {
    std::filesystem::create_directories(path.parent_path(), error);
  } else if (size >= MAX_BYTES) {
    // The size is checked before the line is added, so a file of 262143 bytes still takes one more
    // line and is moved aside at the next call.
    std::filesystem::rename(path, path.string() + ".old", error);
  }
  std::ofstream(path, std::ios::app) << ToJson(Line{now, std::string(event), fields}) << '\n';
}

}  // namespace velmora
