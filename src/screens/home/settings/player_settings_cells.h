#pragma once

#include <string>
#include <vector>

#include "engine/controls/toggle.h"
#include "engine/view.h"

namespace velmora {

class IAudioManager;
class IDeviceNotificationsHelper;
class IUsersBackend;
namespace engine {
class Engine;
}  // namespace engine

// A switch of the settings screen, kept as a preference of the device or, for an online one, of the player's account.
// A local one is wired to `UpdatePref` by its template.
class PlayerSettingsCell : public Component {
 public:
  void Bind(Binder& b) override;
  virtual void UpdatePref(bool pref);

  bool isOnlinePref = false;
  bool defaultValueToUse = false;
  std::string SettingsKeyName;
  bool isNotificationSetting = true;
  Weak<Toggle> toggle;
  Event<bool> onPrefChangeEvent;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

  Inject<IDeviceNotificationsHelper> notifications;
  Inject<IUsersBackend> firebase;

 private:
  void ShowValue(bool value);
  Task<> ReadOnlinePref();
};

// The music switch, which also starts or stops the music at once.
class PlayerMusicSettingsCell : public PlayerSettingsCell {
 public:
  void UpdatePref(bool pref) override;

 private:
  Inject<IAudioManager> audio;
};

// A choice among a few values, stepped through by one button.
class PlayerSettingsMultiValueCell : public Component {
 public:
  void Bind(Binder& b) override;
  virtual void UpdatePref();
  int32_t CurrentChoice() const { return currChoice; }

  std::string SettingsKeyName;
  std::vector<std::string> titles;
  std::vector<int32_t> values;
  int32_t defaultValueToUse = 0;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void ButtonPressed();

  int32_t currChoice = 0;
  Weak<Text> valueTitle;
  Weak<Button> valuesButton;
};

// The frame rate, applied as soon as it is chosen and at every start.
class FPSSettingsCell : public PlayerSettingsMultiValueCell {
 public:
  static constexpr char FPS_SETTING_NAME[] = "fpsSettings";
  static constexpr int32_t DEFAULT_FPS = 60;

  static void UpdateFramerate(engine::Engine& engine);
  void UpdatePref() override;

 private:
  Inject<engine::Engine> engine;
};

// Shows one picture or the other, for a switch's state.
class PlayerSettingsSprite : public Component {
 public:
  void Bind(Binder& b) override;
  void ChangeSprite(bool isEnabled);

 private:
  SpriteRef enabledSprite;
  SpriteRef disabledSprite;
  Weak<Image> image;
};

}  // namespace velmora
