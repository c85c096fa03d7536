/*
 * Takes the backup and then deletes the account in a fixed order: providers unlinked, backup
 * uploaded, cloud save deleted. A failed upload ends the task before the deletion.
 */
#include "game/session/saving/account_deletion.h"

#include "game/backend/i_sign_in_backend.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/player/player.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"

namespace velmora::AccountDeletion {

Backup TakeBackup(DataSaver& saver, const Player* player) {
  Backup backup{.savedText = saver.CachedZippedBase64SaveString()};
  if (backup.savedText.empty() && player) backup.savedText = saver.GetSavedString(*player->SavedData());
  if (player) backup.metadata = FirebaseStorageManager::GetMetaData(player->SavedData());
  return backup;
}

Task<Outcome> DeleteAccount(ISignInBackend& signIn, IFirebaseStorageManager& storage, Backup backup) {
  co_await signIn.UnlinkAllCloudProviders();
  // The upload answers through a callback; the completion source turns that answer into something
  // to await.
  const TaskCompletionSource<bool> uploaded;
  storage.UploadBackupSaveFile(DataLoader::Zip(backup.savedText), std::move(backup.metadata),
                               [uploaded](bool success) { uploaded.SetResult(success); });
  if (!co_await uploaded.GetTask()) co_return Outcome::NotBackedUp;
  // Stays false unless the callback reports success, so a deletion that gives no answer counts as
  // NotDeleted.
  bool deleted = false;
  co_await storage.DeletePlayerData([&deleted](bool success) { deleted = success; });
  co_return deleted ? Outcome::Deleted : Outcome::NotDeleted;
}

}  // namespace velmora::AccountDeletion
