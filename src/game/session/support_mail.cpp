/*
 * Builds a plain-text letter, tries to upload the save when the request asks for it, and hands a
 * `mailto:` link to the desktop. Control runs from `SendSupportEmail` through `ComposeBody` and,
 * with an upload, through chained storage callbacks; both routes end in `Open`, which adds the
 * outcome to the body. The class keeps no state between calls: the letter travels inside the
 * callback, which holds the sender only weakly.
 */
#include "game/session/support_mail.h"

#include "core/build_info.h"
#include "core/log/custom_game_log_manager.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/i_game_flow.h"
#include "platform/device/desktop.h"
#include "platform/device/device_info.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace velmora {
namespace {

constexpr char DEFAULT_SUPPORT_ADDRESS[] = "support@velmora.example";

// Turns an absent file and a failed read into the same empty result, so callers have one case to
// handle. The error code picks the overload of `exists` that does not throw on a file system
// error.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return std::nullopt;
  auto text = Files::Read(path);
  return text.HasValue() ? std::optional<std::string>(std::move(text).Value()) : std::nullopt;
}

}  // namespace

std::string SupportMailSender::MyEscapeURL(std::string_view text) {
  std::string escaped = EscapeUrlComponent(text);
  // Writes spaces as %20, because a mail program may show a plus sign in a `mailto:` link
  // literally: "a+b" becomes "a%20b". The search resumes at the replaced position, which now holds
  // a percent sign.
  for (size_t at = escaped.find('+'); at != escaped.npos; at = escaped.find('+', at)) escaped.replace(at, 1, "%20");
  return escaped;
}

std::string SupportMailSender::ComposeBody(const SupportMail& mail) const {
  const Ref<PlayerSaveData> record = DataLoader::LoadPlayerData();
  const std::string name =
      record && record->playerData && !record->playerData->name.empty() ? record->playerData->name : "-";
  std::string backend = "FirebaseID: " + firebaseManager->UserId();
  if (const auto failure = firebaseManager->FirebaseInitExecption()) backend += "Exception: " + *failure;

  std::string body =
      "Please Enter your message here\n\n\n\n________\n\nPlayer Information (don't modify)\n\nVersion and userId: ";
  body += Format("{0}\nVersion {1} ({2})", gameFlow->UserId(), BuildInfo::APP_VERSION, BuildInfo::BUILD_VERSION);
  body += name + "\n\n" + backend;
  body += " \nSource: " + mail.source;
  body += "\n\nModel: " + DeviceInfo::Model();
  body += "\n\nOS: " + DeviceInfo::OperatingSystem();
  body += "\n\nSignedIn: " + std::string(EnumName(SignInPreferences::SignInStatus()));
  body += "\n\nLog: " + CustomGameLogManager::GetCustomLog(CustomGameLogManager::TRNASACTION_LOG_STRING);
  body += "\n\nArena Log:" + CustomGameLogManager::GetCustomLog(CustomGameLogManager::ARENA_LOG_STRING);
  body += "\n\n________";
  if (!mail.topData.empty()) body = mail.topData + "\n\n" + body;
  if (!mail.bottomData.empty()) body += "\n\n" + mail.bottomData;
  return body;
}

void SupportMailSender::SendSupportEmail(SupportMail mail) {
  std::string body = ComposeBody(mail);
  const bool shouldUpload = mail.shouldUploadSaveFile && gameFlow->AllowOnlineInteractions();
  // Without an upload the letter opens at once, marked as not uploaded, whether no upload was
  // requested or online interactions are not allowed.
  if (!shouldUpload) return Open(mail, std::move(body), false);
  const Weak<SupportMailSender> self(this);
  // The lambda owns the letter until the upload answers; `mutable` is what lets the body be moved
  // out of it.
  Upload([self, mail = std::move(mail), body = std::move(body)](bool uploaded) mutable {
    if (self) self->Open(mail, std::move(body), uploaded);
  });
}

void SupportMailSender::Upload(std::function<void(bool)> onDone) {
  const Ref<PlayerSaveData> record = DataLoader::LoadPlayerData();
  std::string text;
  // A save that loads is serialized from its record. Otherwise the raw text of the file is sent,
  // with empty metadata, so a save that cannot be loaded can still reach support.
  if (record) {
    text = dataSaver->GetSavedString(*record);
  } else if (const auto raw = ReadFile(DataLoader::DataPath() / DataLoader::PLAYER_DATA_FILE_NAME)) {
    text = *raw;
  }
  if (text.empty()) return onDone(false);
  const FileMetadata metadata = record ? FirebaseStorageManager::GetMetaData(record) : FileMetadata{};
  const Weak<SupportMailSender> self(this);
  firebaseManager->StorageManager().UploadSupportSaveFile(DataLoader::Zip(text), metadata, false,
                                                          [self, onDone](bool uploaded) {
                                                            // The backup goes up only after the save did, and
                                                            // its result then becomes the overall one, so true
                                                            // means that neither upload failed.
                                                            if (!uploaded || !self) return onDone(false);
                                                            self->UploadMigrationBackupFile(onDone);
                                                          });
}

// A player who never had a migration has no backup, and the save itself is up: that is no failure.
void SupportMailSender::UploadMigrationBackupFile(std::function<void(bool)> onDone) {
  const auto backup = ReadFile(DataLoader::DataPath() / DataLoader::PLAYER_MIGRATION_BACKUP_FILE_NAME);
  if (!backup) return onDone(true);
  firebaseManager->StorageManager().UploadMigrationBackupSaveFile(DataLoader::Zip(*backup), onDone);
}

void SupportMailSender::Open(const SupportMail& mail, std::string body, bool uploaded) {
  body += uploaded ? "\n<Uploaded Saved Data Successfully>"
                   : "\n<Could not upload saved data>\n\n\nSaved Data, do not change...\n\n";
  const std::string address = Settings::GetString("supportEmail", DEFAULT_SUPPORT_ADDRESS);
  const bool opened =
      desktop->OpenUrl("mailto:" + address + "?subject=" + MyEscapeURL(mail.subject) + "&body=" + MyEscapeURL(body));
  // Runs whether or not the link opened, and before `onCannotOpen`, which also receives the
  // address.
  if (mail.onReadyToSend) mail.onReadyToSend();
  if (!opened && mail.onCannotOpen) mail.onCannotOpen(address);
}

}  // namespace velmora
