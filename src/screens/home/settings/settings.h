#pragma once

#include <optional>
#include <string>

#include "core/ownership/ref.h"
#include "game/session/saving/account_deletion.h"
#include "game/session/saving/cloud_restore.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class DataSaver;
class GameDataManager;
class GameFlow;
class IAlertDialogs;
class IAudioManager;
class IDesktop;
class IFirebaseStorageManager;
class IGameQuitter;
class IRatePrompt;
class IRemoteConfigManager;
class ISignInBackend;
class ISupportMail;
struct PlayerSaveData;

// The settings screen lives in its own namespace, beside the `Settings` of the data folder.
namespace home {

// The settings popup: the player's id and the version, the switches and choices kept as preferences, the links, the
// support mail, and a restore of the cloud save, at most three times on one device.
class Settings : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "Settings"; }
  static constexpr const char* CLOUD_RESTORE_USED = CloudRestore::USED_KEY;

  using RestoreCheck = CloudRestore::Check;
  using CloudRecord = CloudRestore::Record;

  void Bind(Binder& b) override;
  void ReloadScreenData() override;

  RestoreCheck ShouldAllowRestore() const;
  CloudRecord GetFirebasePlayerData();

  void DeleteAccountPressed();
  void RestoreCloudSave();
  void RestoreCloudDisabled();
  void SendEmail();
  void RateUs();
  void CopyInfo();
  void DiscordPressed();
  void WikiPressed();
  void FacebookLikePressed();
  void TermsOfUsePressed();
  void PrivacyPolicy();

 protected:
  void OnEnabled() override;

 private:
  void RefreshCloudStatus();
  void RestoreSelectedData(Ref<PlayerSaveData> data, int32_t used);
  void DeleteAccountApproved();
  // Deletes the account, then starts a new game, unless the cloud save stayed.
  Task<> DeleteAccount(AccountDeletion::Backup backup);
  void RestartForNewGame();
  void ApplySoundEffects(bool allow);
  void OpenLink(const std::string& url);
  void Advise(const std::string& text);

  Weak<Text> infoText;
  Weak<Button> supportButton;
  Weak<Button> restoreFromCloud;
  // The pages of the game's own, each shown only where the settings give its address.
  Weak<SceneObject> communityButton;
  Weak<SceneObject> wikiButton;
  Weak<SceneObject> newsButton;
  Weak<SceneObject> linksRow;
  std::string cloudJson;
  bool didLoadFirebaseData = false;
  Weak<IAlertDialog> openDialog;

  Inject<GameDataManager> gameDataManager;
  Inject<GameFlow> gameFlow;
  Inject<DataSaver> dataSaver;
  Inject<ISignInBackend> firebase;
  Inject<IFirebaseStorageManager> storage;
  Inject<IAlertDialogs> dialogs;
  Inject<IAudioManager> audio;
  Inject<IDesktop> desktop;
  Inject<IRatePrompt> ratePrompt;
  Inject<ISupportMail> supportMail;
  Inject<IGameQuitter> quitter;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IRemoteConfigManager> remoteConfig;
};

}  // namespace home
}  // namespace velmora
