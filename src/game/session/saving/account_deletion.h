#pragma once

#include <optional>
#include <string>

#include "core/async/task.h"
#include "platform/cloud/cloud_storage.h"

namespace velmora {

class DataSaver;
class IFirebaseStorageManager;
class ISignInBackend;
class Player;

// The deletion of the player's account, which the settings offer to start a new adventure: the save is kept aside in
// the cloud's backups before the cloud copy goes, so that support can still bring it back.
namespace AccountDeletion {

// What is kept aside: the save's text as the save writer last produced it (the Base64 of the packed save), and the
// metadata of the local save record.
struct Backup {
  std::string savedText;
  std::optional<FileMetadata> metadata;
};

// `Deleted`: the backup is kept and the cloud save is gone. `NotBackedUp`: the backup did not reach the cloud, so its
// cloud save was left as it was. `NotDeleted`: the backup is kept but the cloud save could not be deleted. Only after
// the last may the device keep its data: a new game would meet the old save in the cloud at its next start.
enum class Outcome { Deleted, NotBackedUp, NotDeleted };

// The text last written, or, before the first save, the text of the player's record made now. Without a player there
// is no record to take metadata from.
Backup TakeBackup(DataSaver& saver, const Player* player);

// Takes every sign-in provider off the account, whether each lets go or not, uploads the backup, and once it is kept
// deletes the cloud save. Both services outlive the task.
Task<Outcome> DeleteAccount(ISignInBackend& signIn, IFirebaseStorageManager& storage, Backup backup);

}  // namespace AccountDeletion
}  // namespace velmora
