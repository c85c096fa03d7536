/*
 * Keeps typed values by key in memory and mirrors them in one JSON file. The free functions go
 * through a single `Store` that the runtime holds: it reads the file when it is built, and writes
 * it on a save or on destruction if something has changed. The helpers at the end lay booleans
 * over the integer kind and 64-bit numbers over the string kind.
 */
#include "platform/preferences.h"

#include <map>
#include <optional>

#include "core/runtime/runtime.h"
#include "core/text/string_functions.h"
#include "platform/folders.h"
#include "platform/json_file.h"

namespace velmora {
namespace {

// The setters fill exactly one of the three, so a new kind drops the old one: after SetInt("a", 1)
// and SetString("a", "x"), GetInt("a") gives its default.
struct Entry {
  std::optional<int32_t> integer;
  std::optional<float> real;
  std::optional<std::string> text;

  bool operator==(const Entry&) const = default;

  void Fields(Archive& a) {
    a.Optional("int", integer);
    a.Optional("float", real);
    a.Optional("string", text);
  }
};

class Store {
 public:
  Store() { ReadJsonFile(file, entries); }

  ~Store() { Save(); }

  Entry Get(std::string_view key) const {
    const auto found = entries.find(std::string(key));
    return found == entries.end() ? Entry() : found->second;
  }

  void Set(std::string_view key, Entry entry) {
    // Setting the value that is already there leaves the store unchanged, so the next save writes
    // nothing.
    if (Get(key) == entry) return;
    entries[std::string(key)] = std::move(entry);
    isDirty = true;
  }

  // `|=` keeps an earlier unsaved change when the key is not found.
  void Delete(std::string_view key) { isDirty |= entries.erase(std::string(key)) > 0; }

  void DeleteAll() {
    entries.clear();
    isDirty = true;
  }

  void Save() {
    // A failed write leaves the flag set, so a later save or the destructor tries again.
    if (isDirty) isDirty = !WriteJsonFile(file, entries);
  }

 private:
  const std::filesystem::path file = Folders::Data() / "preferences.json";
  std::map<std::string, Entry> entries;
  bool isDirty = false;
};

Store& TheStore() { return Runtime::State<Store>(); }

}  // namespace

namespace Preferences {

int32_t GetInt(std::string_view key, int32_t defaultValue) {
  return TheStore().Get(key).integer.value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) { return TheStore().Get(key).real.value_or(defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return TheStore().Get(key).text.value_or(std::string(defaultValue));
}

void SetInt(std::string_view key, int32_t value) { TheStore().Set(key, {.integer = value}); }

void SetFloat(std::string_view key, float value) { TheStore().Set(key, {.real = value}); }

void SetString(std::string_view key, std::string_view value) { TheStore().Set(key, {.text = std::string(value)}); }

// Absent keys read as an empty entry, so an entry that holds none of the three kinds also counts
// as missing.
bool HasKey(std::string_view key) { return TheStore().Get(key) != Entry(); }

void DeleteKey(std::string_view key) { TheStore().Delete(key); }

void DeleteAll() { TheStore().DeleteAll(); }

void Save() { TheStore().Save(); }

}  // namespace Preferences

namespace PlayerPrefsHelper {

// The default passes through as 0 or 1. A stored integer other than 1, such as 2, reads as false.
bool GetBool(std::string_view key, bool defaultValue) { return Preferences::GetInt(key, defaultValue) == 1; }

void SetBool(std::string_view key, bool valueToSet) {
  Preferences::SetInt(key, valueToSet);
  Preferences::Save();
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
  // Kept as text because the integer kind has only 32 bits. Text that does not parse gives the
  // default.
  return ParseLong(Preferences::GetString(key)).value_or(defaultValue);
}

void SetLong(std::string_view key, int64_t value) {
  Preferences::SetString(key, std::to_string(value));
  Preferences::Save();
}

}  // namespace PlayerPrefsHelper
}  // namespace velmora
