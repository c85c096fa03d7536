/*
 * Plays through the settings popup on the home scene and the badge on the profile's button,
 * tapping labels as a player would and then reading the outcome from the preferences, the engine,
 * the audio manager or the saver. SettingsTest opens the popup and fills the cloud save;
 * ProfileBadgeTest builds on it but loads KingdomScene instead. Stored choices and the cloud save
 * are put in place before the popup is opened or reopened. Tests that provoke a failure call
 * TakeErrors after it.
 */
#include <filesystem>

#include "core/di/container.h"
#include "core/json/archive.h"
#include "core/text/string_functions.h"
#include "engine/assets/assets.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_manager.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/player/player.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_save_data.h"
#include "game/services/audio/audio_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "screens/arena/profile/arena_profile_visuals.h"
#include "screens/home/settings/player_settings_cells.h"
#include "screens/home/settings/settings.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/top_bar/profile_notification_visuals.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class SettingsTest : public ScreenTest {
 protected:
  // Needs a started player. HomeScene stays the active scene afterwards, which Screen() relies on
  // to find the settings.
  void OpenSettings() {
    LoadScene("HomeScene");
    driver.Tap("\"Settings\"");
    driver.Wait("\"Frame rate\"");
    driver.Run(1);
  }
  home::Settings& Screen() const {
    return *driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<home::Settings>(Search::IncludeInactive);
  }
  // Puts this text in the player's cloud save, as another device would.
  void PutInCloud(const std::string& text) {
    // Stays empty until the upload answers, so the check below fails both on a refused upload and
    // on one that has not answered after the two seconds.
    std::optional<bool> done;
    // The text is packed here whatever it holds: tests pass plain JSON or base64 of JSON already
    // packed, and the settings can read back either.
    GetContainer().Resolve<IFirebaseStorageManager>().UploadSaveFile(
        DataLoader::Zip(text), FileMetadata{{"actions", "999999"}}, false, [&](bool ok) { done = ok; });
    driver.Run(2);
    ASSERT_EQ(done, true);
  }
  std::string MySaveJson() const { return ToJson(*Me().SavedData()); }
  DataSaver& Saver() const { return GetContainer().Resolve<DataSaver>(); }
};

TEST_F(SettingsTest, SwitchesAndFrameRateKeepTheirPreferences) {
  StartNewPlayer();
  Preferences::SetInt(FPSSettingsCell::FPS_SETTING_NAME, 45);  // no longer offered: the default's entry stands in
  OpenSettings();
  driver.Wait("\"60 FPS\"");
  driver.Tap("\"60 FPS\"");
  driver.Wait("\"30 FPS\"");
  EXPECT_EQ(Preferences::GetInt(FPSSettingsCell::FPS_SETTING_NAME), 30);
  EXPECT_EQ(driver.GetEngine().targetFrameRate, 30);
  driver.Tap("\"30 FPS\"");
  driver.Wait("\"60 FPS\"");
  EXPECT_EQ(driver.GetEngine().targetFrameRate, 60);

  IAudioManager& audio = GetContainer().Resolve<IAudioManager>();
  ASSERT_TRUE(audio.AllowMusic());
  driver.Tap("musicToggle");
  driver.Run(0.5);
  EXPECT_FALSE(audio.AllowMusic());
  driver.Tap("soundToggle");
  driver.Run(0.5);
  EXPECT_FALSE(audio.AllowSfx());
  EXPECT_FALSE(
      driver.GetEngine().Scenes().ActiveScene()->Root().Find("settingsPopup")->GetInChildren<Toggle>()->IsOn());
}

TEST_F(SettingsTest, AChoiceWhoseValueAndDefaultAreBothUnknownStartsOnTheFirst) {
  StartNewPlayer();
  Preferences::SetInt("quality", 45);
  driver.GetEngine().GetAssets().Provide("scenes/cell_test.xml", R"(<Scene><Canvas>
      <Node component="FPSSettingsCell" SettingsKeyName="quality" titles="Low|High" values="30 60"
            defaultValueToUse="45" valueTitle="#title" valuesButton="#button">
        <Text id="title"/><Button id="button" size="100"/>
      </Node></Canvas></Scene>)");
  driver.GetEngine().Scenes().Load("CellTest");
  driver.Run(0.2);
  const auto cell = driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<PlayerSettingsMultiValueCell>();
  // 45 is neither 30 nor 60, so the stored value and the default both find no entry. The cell
  // falls back to index 0 and writes that entry's value, 30, over the stored 45.
  EXPECT_EQ(cell->CurrentChoice(), 0);
  EXPECT_EQ(Preferences::GetInt("quality"), 30);
}

TEST_F(SettingsTest, ThePagesOfTheGameAreOfferedOnlyWhereTheSettingsGiveTheirAddresses) {
  StartNewPlayer();
  OpenSettings();
  // As shipped, the game has no page of these to open.
  for (const char* link : {"\"Community\"", "\"Wiki\"", "\"News\""}) EXPECT_FALSE(driver.Sees(link)) << link;
  // Shows that the popup is open, without which the missing links above would prove nothing.
  EXPECT_TRUE(driver.Sees("\"Terms\""));
}

TEST_F(SettingsTest, ALinkThatCannotBeOpenedTellsThePlayerWhereThePageIs) {
  StartNewPlayer();
  // Set before the popup opens, since the address decides whether the link is offered. News is
  // given none and stays away.
  velmora::Settings::Set("wikiUrl", "file:///wiki");
  OpenSettings();
  EXPECT_FALSE(driver.Sees("\"News\""));
  driver.Tap("\"Wiki\"");
  driver.Wait("\"My lord, I could not open the page. You will find it at*file:///wiki\"");
  TakeErrors();
}

TEST_F(SettingsTest, ASupportMailThatCannotBeOpenedTellsThePlayerWhereToWrite) {
  StartNewPlayer();
  OpenSettings();
  // The tab makes this an address that cannot be opened as mail. The closing * in the expected
  // text takes in the tab and what follows it.
  velmora::Settings::Set("supportEmail", "help@velmora.example\tcc");
  driver.Tap("\"Support\"");
  driver.Wait("\"My lord, I could not open your mail. Write to us at*help@velmora.example*\"");
  driver.Wait("\"Support\"");
  TakeErrors();
}

TEST_F(SettingsTest, ADamagedCloudSaveIsRefusedWithItsReason) {
  StartNewPlayer();
  OpenSettings();
  const std::string valid = MySaveJson();
  // Each case breaks a different step of reading: the first is not packed, the second unpacks to
  // text that is not JSON, the third is valid JSON without a save's content.
  const struct {
    std::string cloud;
    std::string error;
  } cases[] = {
      {ToBase64("not packed at all"), "Cloud save is corrupted."},
      {ToBase64(DataLoader::Zip("{not json")), "Cloud save is corrupted."},
      {ToBase64(DataLoader::Zip("{}")), "Cloud save is corrupted."},
  };
  for (const auto& [cloud, error] : cases) {
    PutInCloud(cloud);
    // Closing and reopening the popup makes it fetch the new cloud save, and the two seconds let
    // the answer arrive.
    driver.Back();
    driver.Tap("\"Settings\"");
    driver.Run(2);
    const auto record = Screen().GetFirebasePlayerData();
    EXPECT_EQ(record.data, nullptr);
    EXPECT_EQ(record.error, error);
  }
  PutInCloud(ToBase64(DataLoader::Zip(valid)));
  driver.Back();
  driver.Tap("\"Settings\"");
  driver.Run(2);
  EXPECT_NE(Screen().GetFirebasePlayerData().data, nullptr);
  TakeErrors();
}

TEST_F(SettingsTest, ARestoreCountsAndStopsSavingOnlyAfterTheFileIsWritten) {
  StartNewPlayer();
  PutInCloud(MySaveJson());
  // One restore short of the limit of 3: the dialog offers 3 - 2 = 1 more, and the restore that
  // succeeds below uses it up.
  Preferences::SetInt(home::Settings::CLOUD_RESTORE_USED, 2);
  OpenSettings();
  ASSERT_TRUE(Screen().ShouldAllowRestore().allowed);

  // The file cannot be replaced: nothing is counted and saving goes on.
  const auto path = DataLoader::UserDataFilePath();
  // A directory with something in it cannot be replaced by a file. The old file goes first,
  // because no directory can be created where a file stands.
  std::filesystem::remove(path);
  std::filesystem::create_directories(path / "blocked");
  driver.Tap("\"Restore\"");
  driver.Wait("\"*1 times left\"");
  driver.Tap("\"Yes\"");
  driver.Wait("\"Found saved data with 1 heroes*\"");
  driver.Tap("\"Yes\"");
  driver.Wait("\"Could not restore data*\"");
  EXPECT_EQ(Preferences::GetInt(home::Settings::CLOUD_RESTORE_USED), 2);
  EXPECT_TRUE(Saver().EnabledSaving());
  TakeErrors();
  std::filesystem::remove_all(path);
  // The saves that went on were refused by the same file, and are written once it is free. The advisor says both, in
  // an order that depends on when the saves end, and the restore's answer stands among those words.
  const std::string savedAgain = "\"My lord, your progress is safely saved again.\"";
  bool toldSavedAgain = false;
  // Runs for up to 30 rounds, until the message has been seen and no dialog is left. The text is
  // looked for before the tap that dismisses it, and |= keeps an earlier sighting when a later
  // dialog says something else.
  for (int second = 0; second < 30 && !(toldSavedAgain && !driver.Sees("alert/DialogTransform/Row/AcceptButton"));
       ++second) {
    if (driver.Sees("alert/DialogTransform/Row/AcceptButton")) {
      toldSavedAgain |= driver.Sees(savedAgain);
      driver.Tap("alert/DialogTransform/Row/AcceptButton");
    }
    driver.Run(1);
  }
  ASSERT_TRUE(toldSavedAgain);

  driver.Tap("\"Restore\"");
  driver.Tap("\"Yes\"");
  driver.Wait("\"Found saved data*\"");
  driver.Tap("\"Yes\"");
  driver.Wait("\"Cloud save restored my lord!*\"");
  EXPECT_EQ(Preferences::GetInt(home::Settings::CLOUD_RESTORE_USED), 3);
  // Saving has to stay off now, or the running game would write its own progress over the restored
  // file.
  EXPECT_FALSE(Saver().EnabledSaving());
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_FALSE(Screen().ShouldAllowRestore().allowed);
  EXPECT_THAT(Screen().ShouldAllowRestore().message, HasSubstr("max number of times"));
}

// The profile's badge invites a player with ten heroes or more to link the account: once in the life of the button,
// and never a player with fewer heroes or whose account is linked.
class ProfileBadgeTest : public SettingsTest {
 protected:
  static constexpr int32_t TEN = ProfileNotificationVisuals::HEROES_WORTH_LINKING;

  bool BadgeShown() {
    driver.Run(1);
    // A hidden button shows no badge either, so this throws rather than let a check for a missing
    // badge pass for that reason.
    if (!Button().IsActive()) throw std::runtime_error("the profile's button is not shown");
    return driver.Sees("profile/profileMark/badgeBackground");
  }
  SceneObject& Button() const {
    return driver.GetEngine()
        .Scenes()
        .ActiveScene()
        ->Root()
        .GetInChildren<ProfileNotificationVisuals>(Search::IncludeInactive)
        ->Object();
  }
};

TEST_F(ProfileBadgeTest, GoesOnceTheProfileHasBeenOpened) {
  StartFromSampleSave(TEN + 2);
  LoadScene("KingdomScene");
  // The badge has to be seen first, or its absence after the profile closes would prove nothing.
  ASSERT_TRUE(BadgeShown());
  MapScreensManager::NullableInstance()->ShowProfile();
  driver.Run(1);
  const Weak<ArenaProfileVisuals> profile =
      driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<ArenaProfileVisuals>();
  ASSERT_TRUE(profile);
  profile->Close();
  EXPECT_FALSE(BadgeShown());
}

TEST_F(ProfileBadgeTest, AnArmyUnderTenIsNotAskedToLink) {
  StartFromSampleSave(TEN - 2);
  LoadScene("KingdomScene");
  ASSERT_LT(std::ssize(Me().AllCharacters()), TEN);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(ProfileBadgeTest, AnUnlinkedArmyOfTenIsAskedOnceAndALinkedOneNever) {
  StartFromSampleSave(TEN + 2);
  LoadScene("KingdomScene");
  ASSERT_GE(std::ssize(Me().AllCharacters()), TEN);
  EXPECT_TRUE(BadgeShown());
  // Switching the button off and on keeps the same object, whose one invitation is already spent.
  Button().SetActive(false);
  Button().SetActive(true);
  EXPECT_FALSE(BadgeShown()) << "once in the life of the button";

  std::optional<bool> linked;
  GetContainer().Resolve<GameFacebookAuthProvider>().SignIn([&](bool ok) { linked = ok; });
  driver.Run(2);
  ASSERT_EQ(linked, true);
  // Loading the scene again makes a new button that has not invited yet, so the linked account is
  // what keeps the badge away.
  LoadScene("KingdomScene");
  EXPECT_FALSE(BadgeShown()) << "a linked account";
}

}  // namespace
}  // namespace velmora
