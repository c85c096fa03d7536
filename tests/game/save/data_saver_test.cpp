/*
 * Checks how DataSaver writes, replaces and refuses saves, with real files that DataLoader reads
 * back. The common rule is that the disk holds a complete save, old or new, whether a write runs
 * out of space, the process is killed or a text is refused. Texts cached under a key are stored
 * separately and must not reach the save.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/build_info.h"
#include "core/json/archive.h"
#include "core/ownership/scope_guard.h"
#include "core/time/timestamps.h"
#include "game/save/save_fixture.h"

namespace velmora {

namespace {

using testing::Contains;
using testing::HasSubstr;
using Saving = SaveFixture;

TEST_F(Saving, StampsTheVersionAndTheDevicesTime) {
  const Ref<PlayerSaveData> save = SaveWithGold(5);
  // The clock moves on after the save was made, so the stamp must be the time of saving.
  clock.Advance(TimeSpan::FromHours(1));

  EXPECT_TRUE(Saver().SavePlayerData(save, false));

  const Ref<PlayerSaveData> loaded = DataLoader::LoadPlayerData();
  EXPECT_TRUE(loaded->Equals(*save));
  EXPECT_EQ(loaded->version, BuildInfo::APP_VERSION);
  EXPECT_EQ(loaded->playerData->lastSaveTime, ToTimestamp(clock.Now()));
  EXPECT_EQ(Saver().CachedZippedBase64SaveString(), SaveFile());
}

TEST_F(Saving, DoesNothingWhileSwitchedOff) {
  const Ref<PlayerSaveData> save = SaveWithGold(5);
  // Compared as JSON because a refusal must come before the stamping, leaving version and time
  // untouched too.
  const std::string before = ToJson(save);
  Saver().SetEnabledSaving(false);

  EXPECT_FALSE(Saver().SavePlayerData(save, false));
  Saver().SavePlayerData(save, true);
  EXPECT_FALSE(Saver().SaveLocally("text"));

  EXPECT_EQ(ToJson(save), before);
  EXPECT_FALSE(DataLoader::HasLocalSavedData());
  EXPECT_TRUE(log.breadcrumbs.empty());
}

TEST_F(Saving, AFullDiskLeavesTheOldSave) {
  Saver().SavePlayerData(SaveWithGold(1), false);
  const std::string cached = Saver().CachedZippedBase64SaveString();
  {
    rlimit limit{};
    // A file size limit of 100 bytes acts as the full disk. Crossing it raises SIGXFSZ, which ends
    // the process by default; ignored, it lets the write fail with an error instead.
    getrlimit(RLIMIT_FSIZE, &limit);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Restores both at the end of the block, even after an exception, so the later save has room
    // again. Only the soft limit is lowered, as an unprivileged process could not raise the hard
    // one back.
    const ScopeGuard restore([&] { setrlimit(RLIMIT_FSIZE, &limit), std::signal(SIGXFSZ, handler); });
    const rlimit almostFull{100, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &almostFull);

    EXPECT_FALSE(Saver().OverwriteSavedData(ToJson(SaveWithGold(2))));
    EXPECT_EQ(Saver().CachedZippedBase64SaveString(), cached);
    EXPECT_FALSE(Saver().SavePlayerData(SaveWithGold(3), false));
    EXPECT_EQ(Saver().SaveFailure(), Files::WriteFailure::DiskFull);
  }
  EXPECT_EQ(GoldOnDisk(), 1);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("Could not save: ")));
  EXPECT_TRUE(Saver().SavePlayerData(SaveWithGold(4), false));
  EXPECT_EQ(Saver().SaveFailure(), Files::WriteFailure::None);
  // Nothing of the failed writes is left beside the save.
  const std::filesystem::directory_iterator files(DataLoader::DataPath());
  EXPECT_EQ(std::distance(begin(files), end(files)), 1);
}

TEST_F(Saving, BeingKilledAtAnyMomentLeavesTheOldSaveOrTheNew) {
  // The texts differ in size, so a cut or mixed file equals neither. One is saved first, because a
  // child may be killed before finishing a single write.
  const std::string texts[] = {Saver().GetSavedString(*MakeSampleSave(40)),
                               Saver().GetSavedString(*MakeSampleSave(200))};
  Saver().SaveLocally(texts[0]);
  std::mt19937 random(7);

  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (size_t turn = 0;; ++turn) Saver().SaveLocally(texts[turn % 2]);
    }
    // Waits 0 to 7999 microseconds, so the kills land at different moments of a write. waitpid
    // then ensures the child is gone before the file is read.
    usleep(random() % 8000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const std::string file = SaveFile();
    ASSERT_TRUE(file == texts[0] || file == texts[1]) << "round " << round;
  }
}

// A killed write leaves "<name>.XXXXXX" beside whatever file it was replacing.
TEST_F(Saving, TheCopiesThatKilledWritesLeftAreRemovedForEveryFileWrittenByReplacement) {
  namespace fs = std::filesystem;
  const fs::path data = DataLoader::DataPath();
  // Each leftover is the name of a file written by replacement plus a dot and six letters or
  // digits.
  const std::vector<fs::path> left = {
      data / "PlayerSavedData.sd.a1B2c3",           data / "preferences.json.x9Y8z7",
      data / "notifications.json.Qw3rty",           data / "cloud_session.json.abcdef",
      data / "mixpanel_scratch.dat.0aZ9zz",         data / "Battles" / "won.json.zzzzzz",
      DataLoader::CachePath() / "banner.png.k2L3m4"};
  // Near misses that must survive: the files themselves, a suffix of another shape, and
  // notes.txt.abcdef, whose suffix fits but whose base name is not a known one.
  const std::vector<fs::path> kept = {
      data / "PlayerSavedData.sd", data / "preferences.json", data / "preferences.json.refused-0badf00d",
      data / "server.db",          data / "notes.txt.abcdef", DataLoader::CachePath() / "banner.png"};
  for (const auto& file : left) Files::WriteAtomically(file, "half").OrThrow();
  for (const auto& file : kept) Files::WriteAtomically(file, "whole").OrThrow();

  DataLoader::RemoveUnfinishedWrites();

  for (const auto& file : left) EXPECT_FALSE(fs::exists(file)) << file;
  for (const auto& file : kept) EXPECT_EQ(Files::Read(file).ValueOr(""), "whole") << file;
}

TEST_F(Saving, ACloudCopyReplacesTheSaveInEitherForm) {
  EXPECT_TRUE(Saver().OverwriteSavedData(DataLoader::ZipBase64(ToJson(SaveWithGold(1)))));
  EXPECT_EQ(GoldOnDisk(), 1);
  EXPECT_TRUE(log.breadcrumbs.empty());

  EXPECT_EQ(Saver().OverwriteSavedData(ToJson(SaveWithGold(2)))->version, BuildInfo::APP_VERSION);
  EXPECT_EQ(GoldOnDisk(), 2);
  EXPECT_THAT(log.breadcrumbs, Contains("Recovery (OverwriteSavedData): recovered save file which wasn't base64."));
}

TEST_F(Saving, ACloudCopyThatIsRefusedOrNotWrittenIsNoSuccess) {
  Saver().SavePlayerData(SaveWithGold(1), false);
  const Ref<PlayerSaveData> old = SaveWithGold(2);
  old->version = "5.0";

  // Empty text, an empty object and an old version give an empty result, while text that cannot be
  // unpacked throws; callers meet both.
  EXPECT_FALSE(Saver().OverwriteSavedData(""));
  EXPECT_FALSE(Saver().OverwriteSavedData("{}"));
  EXPECT_FALSE(Saver().OverwriteSavedData(ToJson(old)));
  EXPECT_THROW(Saver().OverwriteSavedData("AAAA"), std::runtime_error);
  // Switched off last, so the refusals above are not owed to the switch.
  Saver().SetEnabledSaving(false);
  EXPECT_FALSE(Saver().OverwriteSavedData(ToJson(SaveWithGold(3))));

  EXPECT_EQ(GoldOnDisk(), 1);
  EXPECT_THAT(log.breadcrumbs, Contains("IsSavedDataVersionValid: Invalid version '5.0', origin: 'overwrite'"));
}

TEST_F(Saving, TheDiskCacheKeepsTextsByKey) {
  Saver().SaveToDiskCache("match-1", "replay");
  EXPECT_EQ(DataLoader::GetCacheFileFromDisk("match-1"), "replay");

  DataSaver::DeleteFromDiskCache("match-1");
  DataSaver::DeleteFromDiskCache("match-1");
  EXPECT_FALSE(DataLoader::GetCacheFileFromDisk("match-1"));

  std::ofstream(DataLoader::CachePath() / "blank").close();
  EXPECT_FALSE(DataLoader::GetCacheFileFromDisk("blank"));
}

TEST_F(Saving, ACacheKeyCannotLeadOutOfTheCache) {
  Saver().SavePlayerData(SaveWithGold(1), false);
  Saver().SaveToDiskCache("match", "replay");
  // As paths, these keys would name the save, a folder or nothing; joining an absolute path
  // discards the folder before it. The last needs its length of 7, since otherwise the string
  // would end at the NUL and equal the valid key.
  const std::string keys[] = {std::filesystem::relative(DataLoader::UserDataFilePath(), DataLoader::CachePath()),
                              DataLoader::UserDataFilePath(),
                              ".",
                              "..",
                              "",
                              "a\\b",
                              std::string("match\0x", 7)};

  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    Saver().SaveToDiskCache(key, "forged");
    EXPECT_FALSE(DataLoader::GetCacheFileFromDisk(key));
    DataSaver::DeleteFromDiskCache(key);
  }
  EXPECT_EQ(GoldOnDisk(), 1);
  EXPECT_EQ(DataLoader::GetCacheFileFromDisk("match"), "replay");
}

}  // namespace

}  // namespace velmora
