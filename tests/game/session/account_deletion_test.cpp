/*
 * Deletes a signed-in player's account on the test server and checks what remains of its
 * providers, its cloud save and its backup. The fixture signs in and stores a cloud save, Delete
 * runs the deletion to its outcome, and the tests then read the server's files directly. The
 * backup is stored before the cloud save is removed, so a step that fails leaves at least one
 * copy. The last test covers TakeBackup alone, which gathers the text and metadata to keep.
 */
#include "game/session/saving/account_deletion.h"

#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/player/player.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "support/backend_test.h"

namespace velmora {
namespace {

constexpr char SAVE_PATH[] = "UserSaveFiles/me/data.sd";
constexpr char BACKUP_PATH[] = "UserSaveFiles/me/backup.sd";

class AccountDeletionTest : public BackendTest {
 protected:
  void SetUp() override {
    server->providers = {AuthProviderIds::SOCIAL};
    BackendTest::SetUp();
    SignInAndLogIn();
    server->files[SAVE_PATH].bytes = DataLoader::Zip("the cloud save");
  }

  AccountDeletion::Outcome Delete() {
    const auto deletion = AccountDeletion::DeleteAccount(
        Client(), Client().StorageManager(), {.savedText = "the last save", .metadata = FileMetadata{{"gold", "5"}}});
    Settle();
    return Loop().Await(deletion);
  }
};

// Whatever happens to the cloud save, the account has no provider left and the backup is kept wherever it could be.
TEST_F(AccountDeletionTest, TheCloudSaveGoesOnlyOnceItsBackupIsKept) {
  using enum AccountDeletion::Outcome;
  // A failed upload ends the deletion before the cloud save is touched, leaving that save alone. A
  // failed delete comes after the upload, so both files remain.
  const struct {
    const char* broken;
    AccountDeletion::Outcome outcome;
    bool backedUp;
    bool cloudSaveLeft;
  } cases[] = {
      {"", Deleted, true, false},
      {CloudOps::STORAGE_PUT, NotBackedUp, false, true},
      {CloudOps::STORAGE_DELETE, NotDeleted, true, true},
  };
  for (const auto& [broken, outcome, backedUp, cloudSaveLeft] : cases) {
    SCOPED_TRACE(broken);
    // Each case needs a fresh start: the first one leaves a backup, which the failed upload would
    // otherwise seem to have made, and removes the cloud save.
    server->files.erase(BACKUP_PATH);
    server->files[SAVE_PATH].bytes = DataLoader::Zip("the cloud save");
    if (*broken) server->Break(broken, CloudErrorCode::Internal);
    EXPECT_EQ(Delete(), outcome);
    if (*broken) server->Mend(broken);
    EXPECT_TRUE(server->providers.empty());
    // Stops here on a mismatch, since indexing a missing path below would add an empty file.
    ASSERT_EQ(server->files.contains(BACKUP_PATH), backedUp);
    if (backedUp) {
      // The text is handed over plain and stored zipped.
      EXPECT_EQ(DataLoader::Unzip(server->files[BACKUP_PATH].bytes), "the last save");
      EXPECT_EQ(server->files[BACKUP_PATH].metadata.at("gold"), "5");
    }
    EXPECT_EQ(server->files.contains(SAVE_PATH), cloudSaveLeft);
  }
  TakeErrors();
}

// Before the saver's first write the backup is the player's record packed now, which later backups find as the last.
TEST_F(AccountDeletionTest, TheBackupIsTheLastSaveOrTheRecordPackedNowAndHasNoMetadataWithoutAPlayer) {
  const Ref<Player> player = Get<FakeSession>().LocalPlayer();
  // A new saver has written nothing, so TakeBackup has to pack the player's record itself.
  DataSaver saver;
  ASSERT_TRUE(saver.CachedZippedBase64SaveString().empty());
  const AccountDeletion::Backup made = AccountDeletion::TakeBackup(saver, player.Get());
  ASSERT_FALSE(made.savedText.empty());
  EXPECT_EQ(made.savedText, saver.CachedZippedBase64SaveString());
  ASSERT_TRUE(made.metadata);
  EXPECT_EQ(made.metadata->at(FirebaseStorageManager::META_DATA_CHARACTERS_KEY),
            std::to_string(player->SavedData()->playerData->characters.size()));

  // Without a player the text can only come from what the first call left in the saver, so the
  // order of the two calls matters.
  const AccountDeletion::Backup none = AccountDeletion::TakeBackup(saver, nullptr);
  EXPECT_EQ(none.savedText, made.savedText);
  EXPECT_EQ(none.metadata, std::nullopt);
}

}  // namespace
}  // namespace velmora
