#include "screens/home/settings/settings.h"

#include <algorithm>
#include <map>

#include "core/build_info.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/data/consts/system_consts.h"
#include "game/player/player.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/save/file/caching_zip_provider.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/game_flow.h"
#include "game/session/i_support_mail.h"
#include "game/session/saving/game_data_manager.h"
#include "platform/device/desktop.h"
#include "platform/device/rate_prompt.h"
#include "platform/preferences.h"
#include "screens/ui/dialogs/base_dialog.h"

namespace velmora::home {
namespace {

constexpr int32_t MAX_CLOUD_RESTORES = 3;
constexpr char SUPPORT[] = "Support";
constexpr char PREPARING[] = "Preparing...";

void SetButtonLabel(Button& button, const std::string& text) {
  if (const auto label = button.Object().GetInChildren<Text>()) label->SetText(text);
}

}  // namespace

void Settings::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("infoText", infoText);
  b("supportButton", supportButton);
  b("restoreFromCloud", restoreFromCloud);
  b("communityButton", communityButton);
  b("wikiButton", wikiButton);
  b("newsButton", newsButton);
  b("linksRow", linksRow);
  b("DeleteAccountPressed", &Settings::DeleteAccountPressed);
  b("RestoreCloudSave", &Settings::RestoreCloudSave);
  b("RestoreCloudDisabled", &Settings::RestoreCloudDisabled);
  b("SendEmail", &Settings::SendEmail);
  b("RateUs", &Settings::RateUs);
  b("CopyInfo", &Settings::CopyInfo);
  b("DiscordPressed", &Settings::DiscordPressed);
  b("WikiPressed", &Settings::WikiPressed);
  b("FacebookLikePressed", &Settings::FacebookLikePressed);
  b("TermsOfUsePressed", &Settings::TermsOfUsePressed);
  b("PrivacyPolicy", &Settings::PrivacyPolicy);
  b("ApplySoundEffects", &Settings::ApplySoundEffects);
}

void Settings::OnEnabled() {
  ModalPopup::OnEnabled();
  restoreFromCloud->SetInteractable(ShouldAllowRestore().allowed);
  // A button with no page to open would only point at nowhere.
  communityButton->SetActive(!GameConsts::SocialValues::DISCORD_INVITE_URL().empty());
  wikiButton->SetActive(!GameConsts::SocialValues::WIKI_URL().empty());
  newsButton->SetActive(!GameConsts::SocialValues::SOCIAL_PAGE_LIKE_URL().empty());
  linksRow->SetActive(communityButton->IsActiveSelf() || wikiButton->IsActiveSelf() || newsButton->IsActiveSelf());
  RefreshCloudStatus();
}

void Settings::RefreshCloudStatus() {
  storage->GetSaveDataFromCloud([self = Weak<Settings>(this)](const std::optional<std::string>& text) {
    if (!self) return;
    if (text && !text->empty()) self->cloudJson = *text;
    self->didLoadFirebaseData = true;
    self->ReloadScreenData();
  });
}

void Settings::ReloadScreenData() {
  infoText->SetText(
      Format("{0}\nVersion {1} ({2})", gameFlow->UserId(), BuildInfo::APP_VERSION, BuildInfo::BUILD_VERSION));
  restoreFromCloud->SetInteractable(ShouldAllowRestore().allowed);
}

Settings::RestoreCheck Settings::ShouldAllowRestore() const {
  if (!didLoadFirebaseData) return {false, "We are still looking for your save, please try again in a few seconds"};
  if (cloudJson.empty()) return {false, "Please connect to facebook to enable manual cloud restore"};
  if (Preferences::GetInt(CLOUD_RESTORE_USED, 0) < MAX_CLOUD_RESTORES) return {true, ""};
  return {false, "You reached the max number of times for game restore, please press the support button"};
}

void Settings::Advise(const std::string& text) {
  openDialog = dialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, text);
}

void Settings::RestoreCloudDisabled() {
  const RestoreCheck check = ShouldAllowRestore();
  if (check.allowed) return;
  openDialog = dialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, check.message);
  if (openDialog) openDialog->onDismissed.Add(this, [this] { openDialog = nullptr; });
}

void Settings::RestoreCloudSave() {
  const int32_t used = Preferences::GetInt(CLOUD_RESTORE_USED, 0);
  openDialog = dialogs->LoadQuestion(
      IAlertDialogs::ADVISOR,
      Format("Overwrite current progress with data from the cloud?\n{0} times left", MAX_CLOUD_RESTORES - used), "Yes",
      "Cancel", [self = Weak<Settings>(this), used] {
        if (!self) return;
        CloudRecord record = self->GetFirebasePlayerData();
        if (record.data) {
          self->RestoreSelectedData(record.data, used);
        } else {
          self->Advise("Could not restore data\n" + record.error.value_or("") + "\nPlease press the support button.");
        }
      });
}

Settings::CloudRecord Settings::GetFirebasePlayerData() {
  if (cloudJson.empty()) return {nullptr, "Unable to load save file from cloud."};
  std::string json;
  try {
    if (const std::optional<std::string> zipped = FromBase64(cloudJson)) {
      json = DataLoader::MainZipProvider().Unzip(*zipped);
    } else {
      ErrorReportWrapper::Breadcrumb("Recovery: recovered save file which wasn't base64.");
      json = cloudJson;
    }
  } catch (const std::exception& error) {
    // Base64 that holds no packed save.
    ErrorReportWrapper::BreadcrumbException("Recovery: the cloud save does not unpack", error);
    return {nullptr, "Cloud save is corrupted."};
  }
  auto data = MakeRef<PlayerSaveData>();
  if (!ReadJson(json, *data)) return {nullptr, "Cloud save is corrupted."};
  if (!PlayerSaveData::IsSavedDataValid(data)) return {nullptr, "Cloud save is corrupted."};
  if (!PlayerSaveData::IsSavedDataVersionValid(*data, "restore"))
    return {nullptr, "Saves from version " + data->version + " are no longer supported."};
  return {data, std::nullopt};
}

void Settings::RestoreSelectedData(Ref<PlayerSaveData> data, int32_t used) {
  const auto& quests = data->playerData->sideQuestsProgress;
  const auto claimed = std::count_if(quests.begin(), quests.end(), [](const Ref<SideQuestProgress>& quest) {
    return quest && quest->status == QuestStatus::Claimed;
  });
  const std::string text = Format("Found saved data with {0} heroes and {1} quests completed. Restore?",
                                  data->playerData->characters.size(), claimed);
  openDialog =
      dialogs->LoadQuestion(IAlertDialogs::ADVISOR, text, "Yes", "Cancel", [self = Weak<Settings>(this), data, used] {
        if (!self) return;
        // A queued background save must not land on the restored file, so the worker stops before the write.
        self->dataSaver->FinalizeSaveThread();
        if (!self->dataSaver->SavePlayerData(data, false)) {
          self->Advise("Could not restore data\nThe save file could not be written.\nPlease press the support button.");
          return;
        }
        Preferences::SetInt(CLOUD_RESTORE_USED, used + 1);
        Preferences::Save();
        // The confirmation closes itself once its accept has run.
        self->analyticsManager->ReportGenericEvent("CloudSaveRestoreRequested", {{"CloudRestoreUsed", used}},
                                                   {.backend = true, .product = true, .attribution = false});
        self->dataSaver->SetEnabledSaving(false);
        const auto restored = self->dialogs->LoadDefaultDialog(
            IAlertDialogs::ADVISOR, "Cloud save restored my lord!\nPlease re-open the game.");
        if (restored) {
          restored->onDismissed.Add([quitter = self->quitter] { quitter->GameQuit(); });
        } else {
          self->quitter->GameQuit();
        }
      });
}

void Settings::DeleteAccountPressed() {
  openDialog =
      dialogs->LoadQuestion(IAlertDialogs::ADVISOR, "Delete data and start a new adventure?\nThis cannot be undone.",
                            "Yes", "Cancel", [self = Weak<Settings>(this)] {
                              if (self) self->DeleteAccountApproved();
                            });
}

void Settings::DeleteAccountApproved() {
  openDialog = dialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, "Restarting game...");
  // Nothing may close it: the game restarts under it.
  if (auto* dialog = dynamic_cast<BaseDialog*>(openDialog.Get())) dialog->cannotBeDismissed = true;
  std::string saved = dataSaver->CachedZippedBase64SaveString();
  const Ref<Player> player = LocalPlayer();
  if (saved.empty() && player) saved = dataSaver->GetSavedString(*player->SavedData());
  std::optional<FileMetadata> metadata;
  if (player) metadata = FirebaseStorageManager::GetMetaData(player->SavedData());
  StartRoutine(DeleteAccount(std::move(saved), std::move(metadata)));
}

Task<> Settings::DeleteAccount(std::string saved, std::optional<FileMetadata> metadata) {
  // Whether each provider let go or not, the account goes: its save is kept aside first.
  co_await firebase->UnlinkAllCloudProviders();
  storage->UploadBackupSaveFile(DataLoader::Zip(saved), metadata, [self = Weak<Settings>(this)](bool uploaded) {
    if (!self) return;
    if (!uploaded) {
      self->RestartForNewGame();
      return;
    }
    self->StartRoutine(self->storage->DeletePlayerData([self](bool deleted) {
      if (!self) return;
      if (deleted) {
        self->RestartForNewGame();
      } else {
        self->Advise("My Lord,\nWe've encountered a connection error,\nPlease restart the game and try again.");
      }
    }));
  });
}

void Settings::RestartForNewGame() {
  gameDataManager->DeleteDataForNewGame();
  gameFlow->RestartGame(true, true);
  quitter->GameQuit();
}

void Settings::SendEmail() {
  SetButtonLabel(*supportButton, PREPARING);
  supportButton->SetInteractable(false);
  supportMail->SendSupportEmail({.source = "settings",
                                 .subject = "Velmora Support",
                                 .shouldUploadSaveFile = true,
                                 .onReadyToSend =
                                     [button = supportButton] {
                                       if (!button) return;
                                       SetButtonLabel(*button, SUPPORT);
                                       button->SetInteractable(true);
                                     },
                                 .onCannotOpen =
                                     [self = Weak<Settings>(this)](const std::string& address) {
                                       if (self)
                                         self->Advise("My lord, I could not open your mail. Write to us at\n" +
                                                      address);
                                     }});
}

void Settings::RateUs() { ratePrompt->Show(true); }

void Settings::CopyInfo() {
  const std::string& text = infoText->GetText();
  desktop->SetClipboardText(text.substr(0, text.find('\n')));
}

// Without a browser to open it in, the player is told where the page is, rather than nothing at all.
void Settings::OpenLink(const std::string& url) {
  if (!desktop->OpenUrl(url)) Advise("My lord, I could not open the page. You will find it at\n" + url);
}

void Settings::DiscordPressed() { OpenLink(GameConsts::SocialValues::DISCORD_INVITE_URL()); }
void Settings::WikiPressed() { OpenLink(GameConsts::SocialValues::WIKI_URL()); }
void Settings::FacebookLikePressed() { OpenLink(GameConsts::SocialValues::SOCIAL_PAGE_LIKE_URL()); }
void Settings::TermsOfUsePressed() { OpenLink(GameConsts::System::SYSTEM_AGREEMENT_TERMS_URL()); }
void Settings::PrivacyPolicy() { OpenLink(GameConsts::System::SYSTEM_AGREEMENT_PRIVACY_URL()); }

void Settings::ApplySoundEffects(bool allow) { audio->SetAllowSfx(allow); }

}  // namespace velmora::home
