/*
 * Keeps settings rows in step with stored values: a row reads its preference when it is enabled,
 * shows it, and writes it back when the player changes it. Switches read and write either the
 * device's preferences or the player's online ones, and report the value through an event that
 * other parts of the row can follow. Rows with several values hold an index into two parallel
 * lists, one of labels and one of numbers, and store the number. Subclasses extend the update step
 * to act on the new value at once, always after the base has stored it.
 */
#include "screens/home/settings/player_settings_cells.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/backend/i_users_backend.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "platform/preferences.h"

namespace velmora {

void PlayerSettingsCell::Bind(Binder& b) {
  Component::Bind(b);
  b("isOnlinePref", isOnlinePref);
  b("defaultValueToUse", defaultValueToUse);
  b("SettingsKeyName", SettingsKeyName);
  b("isNotificationSetting", isNotificationSetting);
  b("toggle", toggle);
  b("onPrefChangeEvent", onPrefChangeEvent);
  b("UpdatePref", &PlayerSettingsCell::UpdatePref);
}

void PlayerSettingsCell::OnCreated() {
  Component::OnCreated();
  // Only an online switch subscribes here; a local one is already wired by its template, and a
  // second subscription would run the update twice for each flip.
  if (isOnlinePref) toggle->onValueChanged.Add(this, &PlayerSettingsCell::UpdatePref);
}

void PlayerSettingsCell::OnEnabled() {
  Component::OnEnabled();
  // Without the device's permission the switch shows off, but the stored choice is left untouched
  // and shows again once permission is given.
  if (isNotificationSetting && !notifications->AreNotificationsAllowed()) {
    ShowValue(false);
    return;
  }
  if (isOnlinePref) {
    StartRoutine(ReadOnlinePref());
    return;
  }
  const bool value = PlayerPrefsHelper::GetBool(SettingsKeyName, defaultValueToUse);
  toggle->SetOnWithoutNotify(isNotificationSetting ? notifications->AllowLocalNotification(SettingsKeyName) : value);
  onPrefChangeEvent(value);
}

Task<> PlayerSettingsCell::ReadOnlinePref() {
  ShowValue(co_await firebase->GetPlayerPref(SettingsKeyName, defaultValueToUse));
}

void PlayerSettingsCell::ShowValue(bool value) {
  // Setting the toggle without notifying keeps a mere display from reaching UpdatePref and being
  // written back as a choice.
  toggle->SetOnWithoutNotify(value);
  onPrefChangeEvent(value);
}

void PlayerSettingsCell::UpdatePref(bool pref) {
  // Asking for permission does not hold up the change: the preference is stored below whatever the
  // player answers.
  if (pref && isNotificationSetting && !notifications->AreNotificationsAllowed())
    notifications->AskUserPermissions({}, true);
  if (isOnlinePref) {
    firebase->SetPlayerPref(SettingsKeyName, pref);
  } else {
    PlayerPrefsHelper::SetBool(SettingsKeyName, pref);
  }
  onPrefChangeEvent(pref);
}

void PlayerMusicSettingsCell::UpdatePref(bool pref) {
  PlayerSettingsCell::UpdatePref(pref);
  if (audio->AllowMusic()) {
    audio->PlayCurrentMusic();
  } else {
    audio->StopPlaying();
  }
}

void PlayerSettingsMultiValueCell::Bind(Binder& b) {
  Component::Bind(b);
  b("SettingsKeyName", SettingsKeyName);
  b("titles", titles);
  b("values", values);
  b("defaultValueToUse", defaultValueToUse);
  b("valueTitle", valueTitle);
  b("valuesButton", valuesButton);
}

void PlayerSettingsMultiValueCell::OnCreated() {
  Component::OnCreated();
  valuesButton->onClick.Add(this, &PlayerSettingsMultiValueCell::ButtonPressed);
}

void PlayerSettingsMultiValueCell::OnEnabled() {
  Component::OnEnabled();
  const int32_t stored = Preferences::GetInt(SettingsKeyName, 0);
  const auto indexOf = [this](int32_t value) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int32_t>(found - values.begin());
  };
  // A missing key reads as 0. With values 30, 60, 120 and default 60, 0 is not found, so the
  // default gives index 1.
  currChoice = indexOf(stored);
  if (currChoice < 0) currChoice = indexOf(defaultValueToUse);
  // Neither is among the values: the first one stands in, rather than reading before the list.
  if (currChoice < 0) currChoice = 0;
  UpdatePref();
}

void PlayerSettingsMultiValueCell::ButtonPressed() {
  if (titles.empty()) return;
  // Wraps round: with three titles the index goes 0, 1, 2, then 0 again.
  currChoice = (currChoice + 1) % static_cast<int32_t>(titles.size());
  UpdatePref();
}

void PlayerSettingsMultiValueCell::UpdatePref() {
  // The lists may differ in length: with three titles and two values, index 2 changes neither
  // label nor preference.
  if (currChoice < 0 || currChoice >= static_cast<int32_t>(std::min(titles.size(), values.size()))) return;
  valueTitle->SetText(titles[currChoice]);
  Preferences::SetInt(SettingsKeyName, values[currChoice]);
  Preferences::Save();
}

void FPSSettingsCell::UpdateFramerate(engine::Engine& engine) {
  engine.targetFrameRate = Preferences::GetInt(FPS_SETTING_NAME, DEFAULT_FPS);
}

void FPSSettingsCell::UpdatePref() {
  // The base must store first, since UpdateFramerate reads the rate back from the preferences.
  PlayerSettingsMultiValueCell::UpdatePref();
  UpdateFramerate(*engine);
}

void PlayerSettingsSprite::Bind(Binder& b) {
  Component::Bind(b);
  b("enabledSprite", enabledSprite);
  b("disabledSprite", disabledSprite);
  b("image", image);
  b("ChangeSprite", &PlayerSettingsSprite::ChangeSprite);
}

void PlayerSettingsSprite::ChangeSprite(bool isEnabled) {
  image->SetSprite(isEnabled ? enabledSprite : disabledSprite);
}

}  // namespace velmora
