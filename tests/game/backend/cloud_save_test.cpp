/*
 * Tests saves and battle replays in cloud storage against a fake server whose operations can be
 * made to fail one by one. Each helper starts an operation, lets the loop settle, and returns what
 * its callback received. A save goes up with a count of actions, which is compared with the stored
 * one before anything is replaced. Replays are stored under their match, and the last tests cover
 * their cache and the match keys that are turned down.
 */
#include "game/arena/arena_match.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/battle/records/battle_data.h"
#include "game/save/file/save_files.h"
#include "support/backend_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char SAVE_PATH[] = "UserSaveFiles/me/data.sd";

class CloudSaveTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    SignInAndLogIn();
  }

  IFirebaseStorageManager& Storage() { return Client().StorageManager(); }

  // What the operation called back with, if it did.
  std::optional<bool> Outcome(const std::function<void(IFirebaseStorageManager::BoolCallback)>& operation) {
    // Stays empty if the callback never comes, which the tests tell apart from a callback with
    // false.
    std::optional<bool> outcome;
    operation([&](bool success) { outcome = success; });
    Settle();
    return outcome;
  }

  std::optional<bool> Upload(const std::string& text, int actions) {
    return Outcome([&](auto done) {
      Storage().UploadSaveFile(DataLoader::Zip(text), FileMetadata{{"actions", std::to_string(actions)}}, true, done);
    });
  }

  std::optional<std::string> Download() {
    // Empty both when no save was found and when the callback did not come.
    std::optional<std::string> text;
    Storage().GetSaveDataFromCloud([&](const auto& downloaded) { text = downloaded; });
    Settle();
    return text;
  }

  static Ref<ArenaMatch> Match(const std::string& key, const std::string& attacker = "me") {
    const auto match = MakeRef<ArenaMatch>();
    match->matchKey = key;
    match->attackerId = attacker;
    return match;
  }
};

TEST_F(CloudSaveTest, OnlyMoreProgressReplacesTheCloudSave) {
  EXPECT_EQ(Upload("first", 300), true);
  // An equal count is not more progress: the upload is dropped without calling back.
  EXPECT_EQ(Upload("same", 300), std::nullopt);
  server->Break(CloudOps::STORAGE_GET_METADATA, CloudErrorCode::Internal);
  // When the stored count cannot be read, the upload fails with false instead of overwriting a
  // save it could not compare with.
  EXPECT_EQ(Upload("unchecked", 1), false);
  EXPECT_EQ(Download(), "first");

  server->Mend(CloudOps::STORAGE_GET_METADATA);
  EXPECT_EQ(Upload("later", 1000), true);
  EXPECT_EQ(Download(), "later");
}

// The driver's clock runs ahead of the server's, so that a monkey's saves, spaced by the game's clock, came faster
// than the server's pace for uploads: it refused them and the game logged each as an error. A refusal for the pace
// keeps the save on the device and the next goes up, as a full storage or a lost connection does.
TEST_F(CloudSaveTest, AnUploadRefusedForThePaceIsNoErrorAndTheNextGoesUp) {
  EXPECT_EQ(Upload("first", 300), true);
  server->Break(CloudOps::STORAGE_PUT, CloudErrorCode::PermissionDenied, TOO_FAST_MESSAGE);
  // 400 is more than the stored 300, so the upload passes the comparison and reaches the write
  // that is refused.
  EXPECT_EQ(Upload("too soon", 400), false);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(Download(), "first");

  server->Mend(CloudOps::STORAGE_PUT);
  EXPECT_EQ(Upload("later", 500), true);
  EXPECT_EQ(Download(), "later");
}

TEST_F(CloudSaveTest, AMissingOrDamagedSaveDownloadsAsNothing) {
  EXPECT_EQ(Download(), std::nullopt);
  // A damaged save gives the same result as a missing one, but it alone is logged.
  server->files[SAVE_PATH].bytes = "not zipped";
  EXPECT_EQ(Download(), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not unzip online data")));
}

TEST_F(CloudSaveTest, DeletingSucceedsOnlyWhenNoSaveIsLeft) {
  const auto remove = [&](auto done) { Storage().DeletePlayerData(done); };
  Upload("save", 1);
  server->Break(CloudOps::STORAGE_DELETE, CloudErrorCode::Internal);
  EXPECT_EQ(Outcome(remove), false);
  server->Mend(CloudOps::STORAGE_DELETE);
  EXPECT_EQ(Outcome(remove), true);
  EXPECT_FALSE(server->files.contains(SAVE_PATH));
  // Deleting again with nothing stored counts as success, since no save is left.
  EXPECT_EQ(Outcome(remove), true);
}

TEST_F(CloudSaveTest, AReplayIsUploadedWithItsMatchAndCachedOnceDownloaded) {
  const auto download = [&](auto done) { Storage().DownloadMatchBattleData(Match("m1"), done); };
  EXPECT_EQ(Outcome(download), false);
  // One failed download asks for the address four times before it gives up.
  EXPECT_EQ(server->Requests(CloudOps::STORAGE_GET_DOWNLOAD_URL).size(), 4u);

  // The match starts without a key. The server's reply supplies "m1", and the replay can then be
  // downloaded under that key.
  const Ref<ArenaMatch> played = Match("");
  played->battleData = MakeRef<BattleData>();
  server->Reply("matches-addUsersMatch", {{"matchKey", "m1"}});
  Client().AddArenaMatch(played);
  Settle();
  EXPECT_EQ(Outcome(download), true);
  // With the server's files gone, the second download can only be answered from the copy kept by
  // the first.
  server->files.clear();
  EXPECT_EQ(Outcome(download), true);
}

TEST_F(CloudSaveTest, AMatchCannotNameAnotherFile) {
  // The key and attackerId are both checked: three keys are bad by themselves, and the last match
  // has a good key with a bad attackerId.
  for (const Ref<ArenaMatch>& match : {Match("../data.sd"), Match(".."), Match(""), Match("m", "me/..")}) {
    // With battle data present, the upload is not turned down merely for having nothing to send.
    match->battleData = MakeRef<BattleData>();
    EXPECT_EQ(Outcome([&](auto done) { Storage().DownloadMatchBattleData(match, done); }), false);
    EXPECT_EQ(Outcome([&](auto done) { Storage().UploadMatchBattleData(match, done); }), false);
    EXPECT_EQ(TakeErrors().size(), 2u);
  }
  // None of the refused uploads left a file behind.
  EXPECT_TRUE(server->files.empty());
}

}  // namespace
}  // namespace velmora
