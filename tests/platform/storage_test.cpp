/*
 * Checks the file layer and what is stored through it: atomic writes, names kept inside a folder,
 * preferences, settings and dotenv text. The tests write below Folders::Data() and read the result
 * back through Files or the class under test. Where a restart matters, an inner block holds a
 * Runtime whose end stands for the end of a run. Disk errors come from a hook that returns an
 * errno value for a path.
 */
#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "platform/dotenv.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::Pair;

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const fs::path folder = Folders::Data() / "saves";
  ASSERT_TRUE(Files::WriteAtomically(folder / "taken" / "a", "first"));
  // The explicit length keeps the zero byte, which a plain literal would lose, so this checks that
  // content is written by size and not up to a terminator.
  ASSERT_TRUE(Files::WriteAtomically(folder / "taken" / "a", std::string("2\0", 2)));
  EXPECT_EQ(*Files::Read(folder / "taken" / "a"), std::string("2\0", 2));
  // The limit of one byte is below the file's two, so the read fails instead of giving a shortened
  // text.
  EXPECT_FALSE(Files::Read(folder / "taken" / "a", 1));
  // A file cannot take the place of a folder, so the write fails at its last step. The count of
  // one below is the folder "taken" alone: no half-written copy lies beside it.
  EXPECT_FALSE(Files::WriteAtomically(folder / "taken", "a folder is in the way"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(Files, OnlyTheCopiesOfWritesCutShortAreRemoved) {
  const fs::path folder = Folders::Data() / "saves";
  // A leftover is a name with the given ending, then a dot and exactly six letters or digits.
  const std::vector<std::string> left = {"Save.sd.a1B2c3", "backup.sd.XXXXXX", "Save.sd.0aZ9zz"};
  // Each name misses that pattern in one way, such as a hyphen, five or seven characters, another
  // ending or nothing before .sd. The last one puts a folder under a matching name, and the folder
  // must survive with its content.
  const std::vector<std::string> kept = {
      "Save.sd",          "backup.sd",       "Save.sd.refused-0badf00d",  "Save.sd.refused-unreadable",
      ".sd.abcdef",       "Save.sd.abc-ef",  "Save.sd.abcdefg",           "Save.sd.abcde",
      "Save.json.abcdef", "Save.sdx.abcdef", "folder.sd.abcdef/inside.sd"};
  for (const std::string& name : left) Files::WriteAtomically(folder / name, "half").OrThrow();
  for (const std::string& name : kept) Files::WriteAtomically(folder / name, "whole").OrThrow();
  // A link with a matching name is not a regular file of its own and stays.
  fs::create_symlink(folder / "Save.sd", folder / "link.sd.abcdef");

  Files::RemoveUnfinishedWrites(folder, {".sd"});

  for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(Files::Read(folder / name).ValueOr(""), "whole") << name;
  EXPECT_TRUE(fs::is_symlink(folder / "link.sd.abcdef"));
  Files::RemoveUnfinishedWrites(folder / "missing", {".sd"});
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
  // The path is resolved before it is judged: a/../b.txt stays inside, while a/.. comes out as the
  // folder itself and is refused.
  EXPECT_EQ(*Files::Within("/data", "a/../b.txt"), "/data/b.txt");
  for (const char* name : {"../x", "a/../../x", "/etc/passwd", "", "a/.."})
    EXPECT_FALSE(Files::Within("/data", name)) << name;
}

TEST(Folders, TheTemporaryOneGoesWithItsRuntime) {
  fs::path folder;
  {
    const Runtime run;
    // Left unsaved on purpose: if the end of the run wrote it after the folder was removed, the
    // folder would be back.
    Preferences::SetInt("unsaved", 1);
    folder = Folders::Data();
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST(Preferences, SurviveARestart) {
  const fs::path folder = Folders::Data();
  {
    const Runtime firstRun;
    // Points the inner run at the outer folder, so that its files are still there after it ends.
    // No Save is called, so the end of the run has to write the values.
    Folders::Use(folder);
    // INT64_MAX survives only if it is kept as an integer, since a double would round it up to
    // 2^63.
    PlayerPrefsHelper::SetLong("long", INT64_MAX);
    PlayerPrefsHelper::SetBool("deleted", true);
    Preferences::DeleteKey("deleted");
    Preferences::SetString("empty", "");
    Preferences::SetFloat("volume", 0.1f);
  }
  EXPECT_EQ(PlayerPrefsHelper::GetLong("long"), INT64_MAX);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  // A value stored as another type counts as absent, so the float under "volume" gives the default
  // 7 when read as an int.
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
  EXPECT_EQ(PlayerPrefsHelper::GetLong("empty", 7), 7);
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST(Settings, ComeFromTheirFileAndDamageIsOnlyAWarning) {
  LogCapture log;
  Files::WriteAtomically(Folders::Data() / "settings.json", R"({"link":"x","count":3,"on":false})").OrThrow();
  // The outer brace is never closed. Reading such a file gives no keys and one warning, even for
  // the part that is well formed.
  Files::WriteAtomically(Folders::Data() / "preferences.json", R"({"a":{"int":1},)").OrThrow();
  EXPECT_EQ(Settings::GetString("link") + Settings::GetString("missing", "y"), "xy");
  EXPECT_EQ(Settings::GetInt("count"), 3);
  EXPECT_FALSE(Settings::GetBool("on", true));
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(log.warnings.size(), 1u);
}

// The ids in a damaged file are the player's: the defaults that replace it must not be all that is left.
TEST(Preferences, ADamagedFileIsKeptAsideBeforeItIsReplaced) {
  LogCapture log;
  const fs::path file = Folders::Data() / "preferences.json";
  // Only the closing brace is missing, so both ids can still be read from the copy.
  const std::string damaged = R"({"userId":{"string":"u-41"},"advertisingId":{"string":"ad-7"})";
  Files::WriteAtomically(file, damaged).OrThrow();
  Preferences::SetInt("volume", 3);
  Preferences::Save();
  std::vector<std::string> keptAside;
  for (const auto& entry : fs::directory_iterator(Folders::Data())) {
    if (entry.path().filename().string().starts_with("preferences.json.refused-"))
      keptAside.push_back(*Files::Read(entry.path()));
  }
  EXPECT_THAT(keptAside, testing::ElementsAre(damaged));
  EXPECT_NE(*Files::Read(file), damaged);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_THAT(log.warnings[0], testing::HasSubstr("kept as preferences.json.refused-"));
}

TEST(Files, ASimulatedDiskRefusesWritesAndSaysWhy) {
  const fs::path file = Folders::Data() / "a.json";
  Files::SimulateWriteErrors([](const fs::path&) { return ENOSPC; });
  EXPECT_FALSE(Files::WriteAtomically(file, "x"));
  EXPECT_EQ(Files::LastWriteFailure(), Files::WriteFailure::DiskFull);
  Files::SimulateWriteErrors([](const fs::path&) { return EROFS; });
  EXPECT_FALSE(Files::CanWriteIn(Folders::Data()));
  EXPECT_EQ(Files::LastWriteFailure(), Files::WriteFailure::NotWritable);
  // An empty function ends the simulation, and the next write that succeeds clears the last
  // failure.
  Files::SimulateWriteErrors({});
  EXPECT_TRUE(Files::CanWriteIn(Folders::Data()));
  EXPECT_TRUE(Files::WriteAtomically(file, "x"));
  EXPECT_EQ(Files::LastWriteFailure(), Files::WriteFailure::None);
  // Only a.json is there, so CanWriteIn leaves no trial file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folders::Data()), {}), 1);
}

TEST(Dotenv, ParsesQuotesAndSkipsNonsense) {
  LogCapture log;
  EXPECT_THAT(Dotenv::ParseEnvironmentFile("A=\"a\\\\nb\"\nB='x'\n K = old\nno key\n K = y "),
              testing::ElementsAre(Pair("A", "a\nb"), Pair("B", "x"), Pair("K", "y")));
  // The one warning is for the line without an equals sign; a repeated key is no fault, and its
  // later value wins.
  EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace velmora
