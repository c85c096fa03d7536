#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The key-value store in the data folder's preferences.json. A key holds one kind of value: asking for another kind
// gives the default. Changes reach the disk with `Save`, and when the runtime ends.
namespace Preferences {

int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// A failure is logged, and the next call tries again.
void Save();

}  // namespace Preferences

// Further kinds of value on top of the store. Setting one saves at once.
namespace PlayerPrefsHelper {

bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool valueToSet);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
void SetLong(std::string_view key, int64_t value);

}  // namespace PlayerPrefsHelper
}  // namespace velmora
