/*
 * Keeps a table of texts and a table of integers in memory and stores both in one compressed file.
 * Save serialises the tables, deflates the bytes and writes them; Load inflates the file and reads
 * the tables in the same order, dropping stale entries on the way. The Write and Read helpers
 * mirror each other, so a change to one needs its counterpart and can make existing files
 * unreadable. One mutex guards both tables in every public method.
 */
#include "game/services/analytics/mix_panel_scratch_file.h"

#include <zlib.h>
#include <array>
#include <concepts>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr double LOAD_TOO_LONG_THRESHOLD_SECONDS = 2;
// 16,777,216 bytes. Pump checks its output against this after each block, so a small file that
// expands enormously is stopped early.
constexpr size_t MAX_UNPACKED_BYTES = size_t{16} << 20;
// A negative window size asks for a bare stream, without header or checksum.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
// A length is written in groups of seven bits, the lowest first.
constexpr uint8_t MORE_GROUPS = 0x80;
constexpr int GROUP_BITS = 7;

// The same type as the class's two dictionaries, so the helpers take them directly.
template <class T>
using Table = OrderedMap<std::string, ValueAndTimestamp<T>>;

// Runs a prepared stream over the whole input.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string input) {
  stream.next_in = reinterpret_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 4096> block;
  // A full block ends a step with Z_OK, and the next step continues into an emptied block. Input
  // that stops before the stream's end yields Z_BUF_ERROR, which throws instead of looping
  // forever.
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error(zError(status));
    // `avail_out` is the space left over, so only the filled part of the block is copied.
    output.append(block.data(), block.size() - stream.avail_out);
    if (output.size() > MAX_UNPACKED_BYTES) throw std::runtime_error("The file is too large");
  }
  return output;
}

std::string Deflate(std::string bytes) {
  z_stream stream{};
  // The window bits must match those in Inflate, since a raw stream has no header to tell them.
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RAW_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  // Frees zlib's state even when Pump throws.
  const ScopeGuard release([&stream] { deflateEnd(&stream); });
  return Pump(stream, deflate, Z_FINISH, std::move(bytes));
}

std::string Inflate(std::string bytes) {
  z_stream stream{};
  inflateInit2(&stream, RAW_WINDOW_BITS);
  const ScopeGuard release([&stream] { inflateEnd(&stream); });
  return Pump(stream, inflate, Z_NO_FLUSH, std::move(bytes));
}

template <std::integral Integer>
void Write(std::string& out, Integer value) {
  // Lowest byte first, whatever the machine's own order: an int32_t of 258 becomes 02 01 00 00.
  for (size_t i = 0; i < sizeof(value); ++i) out += static_cast<char>(value >> (8 * i));
}

void Write(std::string& out, const std::string& text) {
  size_t length = text.size();
  // A length of 300 gives AC 02: the low seven bits are 2C, marked with 80, and 300 >> 7 leaves 2.
  // A length below 128 takes one byte, and an empty text is a single 0.
  for (; length >= MORE_GROUPS; length >>= GROUP_BITS) out += static_cast<char>(length | MORE_GROUPS);
  out += static_cast<char>(length);
  out += text;
}

template <class T>
void WriteTable(std::string& out, const Table<T>& table) {
  Write(out, static_cast<int32_t>(table.size()));
  for (const auto& [key, entry] : table) {
    Write(out, key);
    Write(out, entry.value);
    Write(out, entry.timestamp);
  }
}

// Moves the cursor `in` forward and returns a view into the same buffer, so that buffer must
// outlive the result.
std::string_view Take(std::string_view& in, size_t count) {
  if (count > in.size()) throw std::runtime_error("The file ends too early");
  const std::string_view taken = in.substr(0, count);
  in.remove_prefix(count);
  return taken;
}

template <std::integral Integer>
void Read(std::string_view& in, Integer& value) {
  uint64_t bits = 0;
  for (size_t i = 0; i < sizeof(value); ++i) bits |= uint64_t{static_cast<uint8_t>(Take(in, 1)[0])} << (8 * i);
  value = static_cast<Integer>(bits);
}

void Read(std::string_view& in, std::string& text) {
  size_t length = 0;
  uint8_t group = MORE_GROUPS;
  for (int shift = 0; group & MORE_GROUPS; shift += GROUP_BITS) {
    // Admits the shifts 0, 7, 14, 21 and 28, so a length has at most five groups.
    if (shift > 32) throw std::runtime_error("A text's length is malformed");
    Read(in, group);
    length |= static_cast<size_t>(group & ~MORE_GROUPS) << shift;
  }
  text = Take(in, length);
}

template <class T, class Keep>
void ReadTable(std::string_view& in, Table<T>& table, const Keep& keep) {
  int32_t count = 0;
  Read(in, count);
  table.clear();
  for (int32_t i = 0; i < count; ++i) {
    std::string key;
    ValueAndTimestamp<T> entry;
    Read(in, key);
    Read(in, entry.value);
    Read(in, entry.timestamp);
    // A dropped entry has still been read in full, because the next one starts right after it.
    if (keep(key, entry.timestamp)) table[key] = std::move(entry);
  }
}

template <class T>
T ValueOr(const Table<T>& table, const std::string& key, const T& defaultValue) {
  const auto entry = table.find(key);
  return entry == table.end() ? defaultValue : entry->second.value;
}

fs::path OrDefault(const fs::path& filePath) {
  return filePath.empty() ? Folders::Data() / MixPanelScratchFile::DEFAULT_FILE_NAME : filePath;
}

// The breadcrumbs go first, since the error that follows refers to them.
void ReportSlowLoad(double seconds, uintmax_t fileSize, int32_t discardCount) {
  ErrorReportWrapper::Breadcrumb(Format("MixPanelScratchFile time took = {0} seconds.", seconds));
  ErrorReportWrapper::Breadcrumb(Format("MixPanelScratchFile file size = {0} bytes.", fileSize));
  ErrorReportWrapper::Breadcrumb(Format("MixPanelScratchFile discard count = {0}.", discardCount));
  VortisanLogger::LogReportedError("MixPanelScratchFile.Load is too long, see breadcrumbs!");
}

}  // namespace

bool MixPanelScratchFile::HasKey(const std::string& key) const {
  const std::scoped_lock lock(mutex);
  return stringDict.contains(key) || intDict.contains(key);
}

// A key that holds a text gives the default, as only the integers are searched.
int32_t MixPanelScratchFile::GetInt(const std::string& key, int32_t defaultValue) const {
  const std::scoped_lock lock(mutex);
  return ValueOr(intDict, key, defaultValue);
}

std::string MixPanelScratchFile::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::scoped_lock lock(mutex);
  return ValueOr(stringDict, key, defaultValue);
}

void MixPanelScratchFile::SetInt(const std::string& key, int32_t value) {
  const std::scoped_lock lock(mutex);
  // Keeps a key in one table only. Otherwise GetString would still return the old text after the
  // key became a number.
  stringDict.erase(key);
  intDict[key] = {value, ToTimestamp(timeProvider->Now())};
}

void MixPanelScratchFile::SetString(const std::string& key, const std::string& value) {
  const std::scoped_lock lock(mutex);
  intDict.erase(key);
  stringDict[key] = {value, ToTimestamp(timeProvider->Now())};
}

void MixPanelScratchFile::Load(TimeSpan discardOlderThan, const std::vector<std::string>& prefixesToDiscard,
                               const fs::path& filePath) {
  // Held during the file access too, so other calls wait. The mutex is not recursive, so the code
  // below uses the tables directly and not the public methods.
  const std::scoped_lock lock(mutex);
  const fs::path file = OrDefault(filePath);
  std::error_code error;
  const uintmax_t fileSize = fs::file_size(file, error);
  // A missing or empty file leaves the tables as they were.
  if (error || fileSize == 0) return;

  const DateTime start = timeProvider->Now();
  const int64_t oldestKept = ToTimestamp(start - discardOlderThan);
  int32_t discardCount = 0;
  const auto keep = [&](const std::string& key, int64_t timestamp) {
    // With a limit of seven days, an eight-day-old entry goes only if a prefix matches, and one
    // exactly at the limit stays.
    const bool isStale = timestamp < oldestKept &&
                         Exists(prefixesToDiscard, [&](const std::string& prefix) { return key.starts_with(prefix); });
    discardCount += isStale;
    return !isStale;
  };
  try {
    const std::string bytes = Inflate(Files::Read(file).Value());
    std::string_view in = bytes;
    // Texts before integers, the order in which Save writes them.
    ReadTable(in, stringDict, keep);
    ReadTable(in, intDict, keep);
  } catch (const std::exception& failure) {
    // Passing `error` keeps a failed deletion from throwing out of the handler.
    fs::remove(file, error);
    ErrorReportWrapper::Breadcrumb(Format("Failed loading MixPanel Scratch File, exception: {0}", failure.what()));
  }
  const double seconds = (timeProvider->Now() - start).TotalSeconds();
  if (seconds > LOAD_TOO_LONG_THRESHOLD_SECONDS) ReportSlowLoad(seconds, fileSize, discardCount);
}

void MixPanelScratchFile::Save(const fs::path& filePath) {
  const std::scoped_lock lock(mutex);
  try {
    std::string bytes;
    WriteTable(bytes, stringDict);
    WriteTable(bytes, intDict);
    // OrThrow turns a failed write into an exception, so it is logged below like any other
    // failure. The tables stay in memory, and a later Save can write them again.
    Files::WriteAtomically(OrDefault(filePath), Deflate(std::move(bytes))).OrThrow();
  } catch (const std::exception& failure) {
    VortisanLogger::LogReportedError(Format("Failed saving MixPanel Scratch File, exception: {0}", failure.what()));
  }
}

}  // namespace velmora
