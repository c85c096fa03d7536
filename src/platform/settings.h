#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Addresses, keys, links and switches that can change without a new build. They come from the data folder's
// settings.json, one flat object; a key that it lacks has the default that the caller gives.
namespace velmora::Settings {

std::string GetString(std::string_view key, std::string_view defaultValue = "");
int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);

// Overrides a setting for this run. Numbers and booleans are given as their text.
void Set(std::string_view key, std::string_view value);

}  // namespace velmora::Settings
