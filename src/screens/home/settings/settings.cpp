/*
 * Runs the settings popup: account information, outside links, support mail, restoring the cloud
 * save and deleting the account. Enabling the screen asks for the cloud save, and the reply is
 * kept as text that decides whether a restore is allowed and later supplies its data. A restore
 * passes through two questions before anything is written, and ends by quitting the game. Deletion
 * takes a backup first, then waits for the backend before clearing the device. Callbacks that may
 * outlive the screen hold it weakly and do nothing once it is gone.
 */
#include "screens/home/settings/settings.h"

#include <algorithm>
#include <map>

#include "core/build_info.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/data/consts/system_consts.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/player.h"
#include "game/save/file/data_saver.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/services/ads/advertiser_id_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/game_flow.h"
#include "game/session/i_support_mail.h"
#include "game/session/saving/account_deletion.h"
#include "game/session/saving/cloud_restore.h"
#include "game/session/saving/game_data_manager.h"
#include "platform/device/desktop.h"
#include "platform/device/rate_prompt.h"
#include "platform/preferences.h"
#include "screens/ui/dialogs/base_dialog.h"

namespace velmora::home {
namespace {

constexpr char SUPPORT[] = "Support";
constexpr char PREPARING[] = "Preparing...";

// Looks for the label among the button's children, and leaves a button without one as it is.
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
  // Set from what is known so far; the cloud's reply sets it again through ReloadScreenData.
  restoreFromCloud->SetInteractable(ShouldAllowRestore().allowed);
  // A button with no page to open would only point at nowhere.
  communityButton->SetActive(!GameConsts::SocialValues::DISCORD_INVITE_URL().empty());
  wikiButton->SetActive(!GameConsts::SocialValues::WIKI_URL().empty());
  newsButton->SetActive(!GameConsts::SocialValues::SOCIAL_PAGE_LIKE_URL().empty());
  // Must follow the three calls above, since it reads their result: the row stays while at least
  // one link is shown.
  linksRow->SetActive(communityButton->IsActiveSelf() || wikiButton->IsActiveSelf() || newsButton->IsActiveSelf());
  // A player who looks at the settings gets what the operators serve now, and the advertising id is asked for again.
  (void)remoteConfig->FetchAgain();
  AdvertiserIdManager::RefreshAdsvertiserID();
  RefreshCloudStatus();
}

void Settings::RefreshCloudStatus() {
  storage->GetSaveDataFromCloud([self = Weak<Settings>(this)](const std::optional<std::string>& text) {
    if (!self) return;
    // A missing or empty reply keeps the text of an earlier one rather than wiping it.
    if (text && !text->empty()) self->cloudJson = *text;
    // Marks that the request has finished, even when it brought no save, so the restore check can
    // tell an answer of nothing from no answer yet.
    self->didLoadFirebaseData = true;
    self->ReloadScreenData();
  });
}

void Settings::ReloadScreenData() {
  // The user id must stay alone on the first line, because CopyInfo cuts the text at the first
  // line break.
  infoText->SetText(
      Format("{0}\nVersion {1} ({2})", gameFlow->UserId(), BuildInfo::APP_VERSION, BuildInfo::BUILD_VERSION));
  restoreFromCloud->SetInteractable(ShouldAllowRestore().allowed);
}

// The button's state and the explanation for a disabled button both come from this one check, so
// they rest on the same three inputs: whether the cloud answered, what it sent and how many
// restores were used.
Settings::RestoreCheck Settings::ShouldAllowRestore() const {
  return CloudRestore::ShouldAllow(didLoadFirebaseData, cloudJson, Preferences::GetInt(CLOUD_RESTORE_USED, 0));
}

void Settings::Advise(const std::string& text) {
  openDialog = dialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, text);
}

// Explains why a restore is refused, in the check's own words, and stays silent when one is
// allowed.
void Settings::RestoreCloudDisabled() {
  const RestoreCheck check = ShouldAllowRestore();
  if (check.allowed) return;
  openDialog = dialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, check.message);
  if (openDialog) openDialog->onDismissed.Add(this, [this] { openDialog = nullptr; });
}

void Settings::RestoreCloudSave() {
  // Read once and carried through both questions, so the number shown to the player and the one
  // handed to the restore agree.
  const int32_t used = Preferences::GetInt(CLOUD_RESTORE_USED, 0);
  openDialog = dialogs->LoadQuestion(
      IAlertDialogs::ADVISOR,
      Format("Overwrite current progress with data from the cloud?\n{0} times left", CloudRestore::MAX_RESTORES - used),
      "Yes", "Cancel", [self = Weak<Settings>(this), used] {
        if (!self) return;
        // The cloud text is read only after the first yes. A record without data goes no further,
        // and its error, if it has one, is told to the player.
        CloudRecord record = self->GetFirebasePlayerData();
        if (record.data) {
          self->RestoreSelectedData(record.data, used);
        } else {
          self->Advise("Could not restore data\n" + record.error.value_or("") + "\nPlease press the support button.");
        }
      });
}

Settings::CloudRecord Settings::GetFirebasePlayerData() { return CloudRestore::Read(cloudJson); }

// The second question shows what the save holds, so the player can compare it with the current
// progress. Nothing is written until this one is accepted too; the callback keeps the data until
// then.
void Settings::RestoreSelectedData(Ref<PlayerSaveData> data, int32_t used) {
  const std::string text = Format("Found saved data with {0} heroes and {1} quests completed. Restore?",
                                  data->playerData->characters.size(), CloudRestore::ClaimedQuests(*data));
  openDialog =
      dialogs->LoadQuestion(IAlertDialogs::ADVISOR, text, "Yes", "Cancel", [self = Weak<Settings>(this), data, used] {
        if (!self) return;
        // When the restore fails the game stays open and the player is told, instead of being
        // asked to leave.
        if (!CloudRestore::Restore(*self->dataSaver, *self->analyticsManager, data, used)) {
          self->Advise("Could not restore data\nThe save file could not be written.\nPlease press the support button.");
          return;
        }
        // The confirmation closes itself once its accept has run.
        const auto restored = self->dialogs->LoadDefaultDialog(
            IAlertDialogs::ADVISOR, "Cloud save restored my lord!\nPlease re-open the game.");
        // Quitting waits until the message is dismissed, or happens at once if no dialog could be
        // loaded. The callback holds the quitter and not the screen, so it does not depend on the
        // popup still being there.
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
  const Ref<Player> player = LocalPlayer();
  // The backup is an argument, so it is taken before the routine starts and before any request to
  // delete is made.
  StartRoutine(DeleteAccount(AccountDeletion::TakeBackup(*dataSaver, player.Get())));
}

// A backup that did not reach the cloud leaves the cloud save as it was, and the device starts anew all the same.
Task<> Settings::DeleteAccount(AccountDeletion::Backup backup) {
  // Only NotDeleted stops here and leaves the device's data alone; every other outcome goes on to
  // start a new game.
  if (co_await AccountDeletion::DeleteAccount(*firebase, *storage, std::move(backup)) ==
      AccountDeletion::Outcome::NotDeleted) {
    Advise("My Lord,\nWe've encountered a connection error,\nPlease restart the game and try again.");
  } else {
    RestartForNewGame();
  }
}

void Settings::RestartForNewGame() {
  // The device's data goes before the restart is requested, so the restart does not begin with it.
  gameDataManager->DeleteDataForNewGame();
  gameFlow->RestartGame(true, true);
  quitter->GameQuit();
}

void Settings::SendEmail() {
  SetButtonLabel(*supportButton, PREPARING);
  // Stays disabled while the mail is prepared, so a second press cannot start another one; the
  // ready callback restores both label and state.
  supportButton->SetInteractable(false);
  supportMail->SendSupportEmail({.source = "settings",
                                 .subject = "Velmora Support",
                                 .shouldUploadSaveFile = true,
                                 .onReadyToSend =
                                     [button = supportButton] {
                                       // The button is held weakly, since the screen may be
                                       // destroyed during the preparation.
                                       if (!button) return;
                                       SetButtonLabel(*button, SUPPORT);
                                       button->SetInteractable(true);
                                     },
                                 .onCannotOpen =
                                     [self = Weak<Settings>(this)](const std::string& address) {
                                       // The address comes with the callback, so the player can
                                       // still write by other means.
                                       if (self)
                                         self->Advise("My lord, I could not open your mail. Write to us at\n" +
                                                      address);
                                     }});
}

void Settings::RateUs() { ratePrompt->Show(true); }

void Settings::CopyInfo() {
  const std::string& text = infoText->GetText();
  // Copies the user id alone: "abc\nVersion 1.2 (34)" gives "abc". Text without a line break is
  // copied whole, since find then returns npos.
  desktop->SetClipboardText(text.substr(0, text.find('\n')));
}

// Without a browser to open it in, the player is told where the page is, rather than nothing at all.
void Settings::OpenLink(const std::string& url) {
  if (!desktop->OpenUrl(url)) Advise("My lord, I could not open the page. You will find it at\n" + url);
}

// This page and the next two are the ones whose buttons OnEnabled hides when their address is
// empty.
void Settings::DiscordPressed() { OpenLink(GameConsts::SocialValues::DISCORD_INVITE_URL()); }
void Settings::WikiPressed() { OpenLink(GameConsts::SocialValues::WIKI_URL()); }
void Settings::FacebookLikePressed() { OpenLink(GameConsts::SocialValues::SOCIAL_PAGE_LIKE_URL()); }
void Settings::TermsOfUsePressed() { OpenLink(GameConsts::System::SYSTEM_AGREEMENT_TERMS_URL()); }
void Settings::PrivacyPolicy() { OpenLink(GameConsts::System::SYSTEM_AGREEMENT_PRIVACY_URL()); }

// Passes the switch's value straight to the audio manager; this class stores nothing itself.
void Settings::ApplySoundEffects(bool allow) { audio->SetAllowSfx(allow); }

}  // namespace velmora::home
