/*
 * Passes events, user identity and properties on to the product sink, and mirrors the super
 * properties into the scratch file as one JSON object. Start reads that object back and registers
 * its entries again through SetSuperProperty, so restored and new properties take the same path.
 */
#include "game/services/analytics/product_analytics.h"

#include <nlohmann/json.hpp>

#include "game/services/analytics/mix_panel_scratch_file.h"

namespace velmora {

namespace {

constexpr char SUPER_PROPERTIES_KEY[] = "SuperProperties";
constexpr char SET_ONCE_PREFIX[] = "SetOnce.";

}  // namespace

void ProductAnalytics::Start() {
  // The flag goes up before the restore, because SetSuperProperty returns early while it is false
  // and nothing would be registered.
  isInitialized = true;
  // With exceptions off, text that does not parse gives a discarded value, which is not an object,
  // so the run starts without restored properties.
  const auto stored = nlohmann::json::parse(store->GetString(SUPER_PROPERTIES_KEY), nullptr, false);
  if (!stored.is_object()) return;
  // Each SetSuperProperty call rewrites the stored text, but the loop walks a parsed copy and is
  // not disturbed.
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) SetSuperProperty(key, value.get<std::string>());
  }
}

void ProductAnalytics::Track(const std::string& eventName, const LogFields& properties) {
  if (isInitialized) sink->Track(eventName, properties);
}

void ProductAnalytics::Identify(const std::string& userId) {
  if (isInitialized) sink->Identify(userId);
}

void ProductAnalytics::SetUserProperty(const std::string& key, const AnalyticsValue& value) {
  if (isInitialized && value.Text()) sink->SetUserProperty(key, *value.Text());
}

void ProductAnalytics::SetUserPropertyOnce(const std::string& key, const AnalyticsValue& value) {
  if (!isInitialized || store->HasKey(SET_ONCE_PREFIX + key)) return;
  // The mark belongs to the key, not the value: a later call with another value for the same key
  // sends nothing.
  store->SetInt(SET_ONCE_PREFIX + key, 1);
  SetUserProperty(key, value);
}

void ProductAnalytics::SetSuperProperty(const std::string& key, const AnalyticsValue& value) {
  if (!isInitialized || !value.Text()) return;
  sink->Register(key, *value.Text());
  superProperties[key] = *value.Text();
  StoreSuperProperties();
}

void ProductAnalytics::RemoveSuperProperty(const std::string& key) {
  if (!isInitialized) return;
  sink->Unregister(key);
  superProperties.erase(key);
  StoreSuperProperties();
}

void ProductAnalytics::SetSuperAndUserProperty(const std::string& key, const AnalyticsValue& value) {
  SetSuperProperty(key, value);
  SetUserProperty(key, value);
}

void ProductAnalytics::StoreSuperProperties() {
  const nlohmann::json properties = superProperties;
  // By default dump throws on invalid UTF-8; the replace handler writes a replacement character
  // instead, so a bad byte can't stop the save.
  store->SetString(SUPER_PROPERTIES_KEY, properties.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace velmora
