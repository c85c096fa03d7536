#include <thread>

#include "core/build_info.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/system_consts.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/waypoints_data.h"
#include "game/player/energy/energy_data.h"
#include "game/player/player.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "game/session/install_session.h"
#include "game/session/saving/cloud_save_comparison.h"
#include "game/session/saving/save_on_quit.h"
#include "game/session/saving/unsaved_progress_watch.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/fakes/fake_device_notifications_helper.h"
#include "support/fakes/fake_disk.h"
#include "support/fakes/fake_session.h"
#include "support/fakes/fake_shell.h"
#include "support/fakes/scripted_server.h"
#include "support/sample_save.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SessionTest : public TestGame {
 protected:
  SessionTest() {
    Settings::Set("cloudStorageUrl", "files://bucket");
    container.Unbind<FakeSession>();
    InstallSession(container);
    container.BindReference(shell).As<ISessionScreens, IResourcesLoader>();
    container.BindInstance(server).As<ICloudEndpoint>();
    server->Put("users/me", {{"name", "Tester"}});
    StaticData().waypointsData->waypoints = {MakeRef<Waypoint>(Waypoint{.waypointId = 1, .location = {2, 3, 1}})};
  }

  void StartUp() {
    const Task<> loading = Loader().StartLoading();
    Get<IFirebaseManager>().AuthenticateAnonymously();
    Loop().Await(loading);
    Get<DataSaver>().SetEnabledSaving(true);
  }

  void BeginGame() {
    StartUp();
    Flow().SetSelectedHero(MakeRef<Character>(1, 1));
    Flow().SaveOnCurrentThreadNow();
    Settle();
  }

  // Leaves the device a save with 100 gold, and the cloud a later one with 900.
  void FallBehindTheCloud() {
    BeginGame();
    Data().gold = 100;
    Flow().SaveOnCurrentThreadNow();
    const std::string earlier = *Files::Read(DataLoader::UserDataFilePath());
    Data().gold = 900;
    Data().actionsCounter += 10;
    Flow().SaveOnCurrentThreadNow();
    // Its upload waits out the spacing since the last.
    Wait(GameConsts::System::SYSTEM_CLOUD_SAVE_SPACING);
    Get<DataSaver>().FinalizeSaveThread();
    Files::WriteAtomically(DataLoader::UserDataFilePath(), earlier).OrThrow();
  }

  bool Restore(bool shouldAskPlayer = false) {
    return Loop().Await(Get<GameDataManager>().UpdateFromFirebaseStorage(shouldAskPlayer));
  }
  void Settle() { Loop().RunFrames(20); }
  // A background save is written by the worker, which the frames do not wait for.
  bool SettleUntil(const std::function<bool()>& isDone) {
    for (int frame = 0; frame < 2000 && !isDone(); ++frame) {
      Wait(0.5);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return isDone();
  }
  void Wait(double seconds) {
    clock.Advance(TimeSpan::FromSeconds(seconds));
    Settle();
  }
  GameFlow& Flow() { return Get<GameFlow>(); }
  GameLoader& Loader() { return Get<GameLoader>(); }
  PlayerData& Data() { return Flow().LocalPlayer()->Data(); }
  ScriptedServer::File& CloudSave() { return server->files.at(server->files.begin()->first); }
  static int64_t GoldOnDisk() { return DataLoader::LoadPlayerData()->playerData->gold; }

  FakeShell shell;
  Ref<ScriptedServer> server = MakeRef<ScriptedServer>();
};

TEST_F(SessionTest, ANewGameIsSavedOnlyOnceItHasAHeroAndComesBackAfterARestart) {
  std::string order;
  EXPECT_FALSE(Loader().RunWhenGameReady([&] { order += "a"; }));
  Loader().RunWhenLocalPlayerReady([&](Player&) { order += "b"; });
  Loader().onLocalPlayerReplaced.Add([&](Player&) { order += "r"; });
  StartUp();
  Get<SaveOnQuit>().OnApplicationFocus(false);
  EXPECT_FALSE(DataLoader::HasLocalSavedData());

  Flow().SetSelectedHero(MakeRef<Character>(2, 1));
  EXPECT_EQ(shell.scene, "Home");
  Data().gold = 777;
  Get<SaveOnQuit>().OnApplicationQuit();
  Flow().RestartGame(false, true);
  EXPECT_EQ(order, "abr");
  EXPECT_EQ(Data().gold, 777);
  EXPECT_EQ(Flow().LocalPlayer()->AllCharacters().at(0)->BaseId(), 2);

  Flow().RestartGame(true, false);
  EXPECT_FALSE(Flow().DidGameBegin());
}

TEST_F(SessionTest, ProgressMadeWhileTheDiskRefusesSavesIsSavedOnceItTakesThemAndThePlayerIsTold) {
  BeginGame();
  const std::string notWritable = Format(UnsavedProgressWatch::NOT_WRITABLE, DataLoader::DataPath().string());
  for (const auto& [refuse, told] : {std::pair{&FakeDisk::Fill, std::string(UnsavedProgressWatch::DISK_FULL)},
                                     std::pair{&FakeDisk::MakeReadOnly, notWritable}}) {
    shell.told.clear();
    FakeDisk disk;
    (disk.*refuse)();
    Data().gold += 100;
    const int64_t earned = Data().gold;
    Flow().RequestSaveGame(true);
    // Told once, however often the save is tried again.
    EXPECT_TRUE(SettleUntil([&] { return disk.Refused() >= 3; }));
    EXPECT_THAT(shell.told, ElementsAre(told));
    EXPECT_TRUE(Get<UnsavedProgressWatch>().IsProgressUnsaved());
    EXPECT_NE(GoldOnDisk(), earned);

    disk.Free();
    EXPECT_TRUE(SettleUntil([&] { return shell.told.size() == 2; }));
    EXPECT_THAT(shell.told, ElementsAre(told, UnsavedProgressWatch::SAVED_AGAIN));
    EXPECT_EQ(GoldOnDisk(), earned);
    EXPECT_FALSE(Get<UnsavedProgressWatch>().IsProgressUnsaved());
  }
}

// One bad number costs the player neither the save nor a crash later on.
TEST_F(SessionTest, ValuesThatNoPlayMakesAreBroughtIntoRangeAsTheSaveLoadsAndTheFileAsItWasIsKept) {
  BeginGame();
  Flow().SetSelectedHero(MakeRef<Character>(2, 1));
  Data().gold = -5;
  Data().diamonds = -3;
  Data().level = -2;
  Data().characters.at(0)->level = 2'000'000'000;
  Data().characters.at(1)->rank = 0;
  Data().characters.at(1)->experienceTowardsNextLevel = -10;
  Data().worldEnergyData->energyRemaining = -4;
  Get<DataSaver>().SavePlayerData(Flow().LocalPlayer()->SavedData(), false, false);
  Data().lastSaveTime = ToTimestamp(DateTime(5138, 1, 1));
  Get<DataSaver>().SavePlayerData(Flow().LocalPlayer()->SavedData(), false, false);
  const std::string original = *Files::Read(DataLoader::UserDataFilePath());

  Flow().RestartGame(false, true);

  EXPECT_EQ(Data().gold, 0);
  EXPECT_EQ(Data().diamonds, 0);
  EXPECT_EQ(Data().level, 1);
  EXPECT_EQ(Data().characters.at(0)->level, GameConsts::Characters::PLAYER_MAX_LEVEL);
  EXPECT_EQ(Data().characters.at(1)->rank, GameConsts::Characters::MIN_RANK);
  EXPECT_EQ(Data().characters.at(1)->experienceTowardsNextLevel, 0);
  EXPECT_EQ(Data().worldEnergyData->energyRemaining, 0);
  EXPECT_EQ(Data().lastSaveTime, ToTimestamp(clock.Now().AddDays(1)));
  // Still ahead of the clock, which the session's start reports.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("We stopped blocking player from playing")));
  EXPECT_THAT(log.warnings,
              Contains(AllOf(HasSubstr("gold: -5 -> 0"), HasSubstr("characters[0].level: 2000000000 -> 210"),
                             HasSubstr("kept as PlayerSavedData.sd.out-of-range-"))));
  std::vector<std::string> keptAside;
  for (const auto& entry : std::filesystem::directory_iterator(DataLoader::DataPath())) {
    if (entry.path().string().find(".out-of-range-") != std::string::npos)
      keptAside.push_back(*Files::Read(entry.path()));
  }
  EXPECT_THAT(keptAside, ElementsAre(original));

  // A sound save loads as it is, with no word.
  Get<SaveOnQuit>().OnApplicationQuit();
  log.warnings.clear();
  Flow().RestartGame(false, true);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(SessionTest, SavesAreSpacedByTheDelayCountedFromTheLastDueTime) {
  BeginGame();
  Flow().ConfigureSaveDelay(60);
  const auto& saves = Get<GameDataManager>();
  Wait(10);
  Flow().RequestSaveGame();
  Wait(49);
  EXPECT_EQ(saves.SecondsSinceLastSave(), 59);
  Wait(1);
  EXPECT_EQ(saves.SecondsSinceLastSave(), 0);

  // Long after, a request is due at once, and so is each next one until the delays it missed are made up.
  Wait(150);
  for (int request = 0; request < 2; ++request) {
    Flow().RequestSaveGame();
    Wait(0);
    EXPECT_EQ(saves.SecondsSinceLastSave(), 0);
    Wait(1);
  }
  Flow().RequestSaveGame();
  Wait(27);
  EXPECT_EQ(saves.SecondsSinceLastSave(), 28);
  Wait(1);
  EXPECT_EQ(saves.SecondsSinceLastSave(), 0);
}

TEST_F(SessionTest, AnUploadCarriesTheTextOfItsOwnSaveAndOnlyOfOneThatIsWritten) {
  BeginGame();
  const auto earn = [&](int64_t gold) {
    Data().gold = gold;
    ++Data().actionsCounter;
    Flow().RequestSaveGame(true);
    Settle();
    return CloudSave().metadata.at("gold");
  };
  Wait(120);
  EXPECT_EQ(earn(500), "500");
  Wait(119);
  EXPECT_EQ(earn(600), "500");
  Wait(1);
  Get<DataSaver>().SetEnabledSaving(false);
  EXPECT_EQ(earn(700), "500");

  Get<DataSaver>().FinalizeSaveThread();
  Get<DataSaver>().SetEnabledSaving(true);
  DataLoader::DeletePlayerData();
  ASSERT_TRUE(Restore());
  EXPECT_EQ(GoldOnDisk(), 500);
}

// The server takes a player's uploads no faster than one every two seconds once a burst is spent, and refused the
// rest, which the game logged as errors: saves written faster wait, the newest in place of the one waiting.
TEST_F(SessionTest, SavesWrittenFasterThanTheServerTakesUploadsGoUpSpacedTheNewestLast) {
  BeginGame();
  Wait(120);
  const auto save = [&](int64_t gold) {
    Data().gold = gold;
    ++Data().actionsCounter;
    Flow().SaveOnCurrentThreadNow();
    Settle();
    return CloudSave().metadata.at("gold");
  };
  EXPECT_EQ(save(500), "500");
  EXPECT_EQ(save(600), "500");
  EXPECT_EQ(save(700), "500");
  Wait(2);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "700");
}

// A save that the server refused for its pace stayed on the device until the next save asked for an upload, up to
// two minutes later in the background. It goes up again once the spacing from its own upload has passed, one upload
// at a time, and a newer save asked for meanwhile goes up in its place.
TEST_F(SessionTest, ASaveRefusedForTheServersPaceGoesUpAgainOnceThePaceAllowsAndNeverOverANewerOne) {
  BeginGame();
  Wait(120);
  const auto uploads = [&] { return server->Requests(CloudOps::STORAGE_PUT).size(); };
  const auto save = [&](int64_t gold) {
    Data().gold = gold;
    ++Data().actionsCounter;
    Flow().SaveOnCurrentThreadNow();
    Settle();
  };
  save(500);
  ASSERT_EQ(CloudSave().metadata.at("gold"), "500");
  const size_t before = uploads();

  Wait(2);
  server->Break(CloudOps::STORAGE_PUT, CloudErrorCode::PermissionDenied, TOO_FAST_MESSAGE);
  save(600);
  server->Mend(CloudOps::STORAGE_PUT);
  EXPECT_EQ(uploads(), before + 1);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "500");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  Wait(1);
  EXPECT_EQ(uploads(), before + 1);
  Wait(1);
  EXPECT_EQ(uploads(), before + 2);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "600");
  Wait(10);
  EXPECT_EQ(uploads(), before + 2);

  // Refused again, the save waits for the spacing; a newer one asked for meanwhile goes up alone.
  server->Break(CloudOps::STORAGE_PUT, CloudErrorCode::PermissionDenied, TOO_FAST_MESSAGE);
  save(700);
  server->Mend(CloudOps::STORAGE_PUT);
  save(800);
  Wait(2);
  EXPECT_EQ(uploads(), before + 4);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "800");
  Wait(10);
  EXPECT_EQ(uploads(), before + 4);

  // A save sent up now, which the arena's defence waits for, ends once it has gone up again.
  server->Break(CloudOps::STORAGE_PUT, CloudErrorCode::PermissionDenied, TOO_FAST_MESSAGE);
  Data().gold = 900;
  ++Data().actionsCounter;
  const Task<> upload = Flow().SaveAndUploadNow();
  Settle();
  server->Mend(CloudOps::STORAGE_PUT);
  Wait(1);
  EXPECT_TRUE(upload.IsRunning());
  Wait(1);
  EXPECT_TRUE(upload.HasSucceeded());
  EXPECT_EQ(uploads(), before + 6);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "900");
}

// A save sent up now goes up within the interval that spaces the others, and is in the cloud once the wait ends.
TEST_F(SessionTest, ASaveSentUpNowIsInTheCloudWhenItsWaitEndsWithinTheInterval) {
  BeginGame();
  Wait(120);
  Data().gold = 500;
  ++Data().actionsCounter;
  Flow().RequestSaveGame(true);
  Settle();
  ASSERT_EQ(CloudSave().metadata.at("gold"), "500");
  Wait(10);
  Data().gold = 600;
  ++Data().actionsCounter;
  const Task<> upload = Flow().SaveAndUploadNow();
  Loop().Await(upload);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "600");
  EXPECT_EQ(GoldOnDisk(), 600);
}

// A save that falls due while the game is still signing in goes up as soon as the sign-in is ready, and a game
// started from a save on the device has uploaded it by the time it has been played past the interval.
TEST_F(SessionTest, AGamePlayedPastTheIntervalHasUploadedItsSave) {
  Files::WriteAtomically(DataLoader::UserDataFilePath(), Get<DataSaver>().GetSavedString(*MakeSampleSave(2))).OrThrow();
  StartUp();
  ASSERT_TRUE(Flow().DidGameBegin());
  const auto play = [&](int32_t seconds) {
    for (int32_t played = 0; played < seconds; played += 10) {
      ++Data().actionsCounter;
      Flow().RequestSaveGame();
      Wait(10);
    }
  };
  play(130);
  ASSERT_FALSE(server->files.empty());

  Get<IFirebaseManager>().SignOutOfFirebase();
  server->files.clear();
  play(130);
  EXPECT_TRUE(server->files.empty());
  Loop().Await(Get<IFirebaseManager>().AuthenticateAnonymously());
  Settle();
  ASSERT_FALSE(server->files.empty());
  EXPECT_EQ(CloudSave().metadata.at("actions"), std::to_string(Data().actionsCounter));
}

TEST_F(SessionTest, ThePlayerChoosesBetweenTheLocalSaveAndANewerCloudCopy) {
  FallBehindTheCloud();
  shell.accepts = true;
  EXPECT_TRUE(Restore(true));
  EXPECT_EQ(GoldOnDisk(), 900);
}

// The local save that the player keeps becomes the cloud's copy, though it has fewer actions, so that the comparison
// that asks nobody does not bring the other back over it.
TEST_F(SessionTest, ALocalSaveThatThePlayerKeepsBecomesTheCloudCopy) {
  FallBehindTheCloud();
  const std::string kept = *Files::Read(DataLoader::UserDataFilePath());
  EXPECT_FALSE(Restore(true));
  Wait(GameConsts::System::SYSTEM_CLOUD_SAVE_SPACING);
  EXPECT_EQ(GoldOnDisk(), 100);
  EXPECT_EQ(CloudSave().metadata.at("gold"), "100");
  EXPECT_EQ(DataLoader::Unzip(CloudSave().bytes), kept);
  EXPECT_FALSE(Restore());
  EXPECT_EQ(GoldOnDisk(), 100);
}

TEST_F(SessionTest, AForcedRestoreStaysDueUntilItHasWorked) {
  FallBehindTheCloud();
  CloudSave().metadata["shouldForceLoadSupport"] = "true";
  const std::string sound = std::exchange(CloudSave().bytes, DataLoader::Zip("bm90IGEgc2F2ZQ=="));
  EXPECT_FALSE(Restore());
  Settle();
  EXPECT_EQ(GoldOnDisk(), 100);
  EXPECT_EQ(CloudSave().metadata["shouldForceLoadSupport"], "true");

  CloudSave().bytes = sound;
  EXPECT_TRUE(Restore());
  Settle();
  EXPECT_EQ(CloudSave().metadata["shouldForceLoadSupport"], "false");
}

TEST_F(SessionTest, TheCloudCopyWinsOnlyWithMoreActionsAndNothingLost) {
  BeginGame();
  const Ref<PlayerSaveData> local = DataLoader::LoadPlayerData();
  local->version = "5.2.9";
  local->playerData->actionsCounter = 400;
  local->playerData->gold = 1200;
  using enum MetadataEquality;
  const std::vector<std::pair<FileMetadata, MetadataEquality>> cases = {
      {{}, Newer},
      {{{"actions", "500"}, {"gold", "1200"}}, Newer},
      {{{"actions", "500"}, {"gold", "1000"}}, Older},
      {{{"actions", "400"}, {"gold", "9000"}}, Older},
      {{{"actions", "many"}}, Older},
      {{{"actions", "500"}, {"gold", "?"}}, Older},
      {{{"actions", "500"}, {"version", "4.9.9"}}, Older},
      {{{"actions", "500"}, {"version", "soon"}}, Older},
      {{{"actions", "500"}, {"version", BuildInfo::APP_VERSION}}, Newer},
      {{{"actions", "500"}, {"version", "99.0.0"}}, Block},
      {{{"shouldForceLoadSupport", "true"}, {"version", "99.0.0"}}, Newer},
  };
  for (const auto& [metaData, expected] : cases) {
    EXPECT_EQ(ValidateRemoteMetaDataState(metaData, CloudFileStatus::HasFile, local), expected)
        << testing::PrintToString(metaData);
  }
  EXPECT_EQ(ValidateRemoteMetaDataState(std::nullopt, CloudFileStatus::Unknown, nullptr), Older);
}

TEST_F(SessionTest, ADayOfPlayIsCountedOnceHoweverOftenTheGameResumes) {
  BeginGame();
  Data().lastSaveTime = ToTimestamp(clock.Now());
  for (const int32_t days : {2, 3}) {
    Wait(24 * 3600);
    Get<SaveOnQuit>().OnApplicationPause(false);
    Get<SaveOnQuit>().OnApplicationPause(false);
    EXPECT_EQ(Data().numOfDaysPlaying, days);
  }
}

// Brought back from the background, the game tests its connection again unless it did so within the last minute.
TEST_F(SessionTest, AResumedGameTestsItsConnectionOnceAMinuteHasPassedSinceTheLastTest) {
  BeginGame();
  int32_t pings = 0;
  Get<LocalTransport>().LoseRequests([&pings](const std::string& request) {
    if (request.find(Format("\"{0}\"", CloudOps::PING)) != std::string::npos) ++pings;
    return false;
  });
  for (const auto& [seconds, tested] : {std::pair{30, 0}, {40, 1}, {10, 1}, {61, 2}}) {
    SCOPED_TRACE(Format("resumed {0} seconds later", seconds));
    clock.Advance(TimeSpan::FromSeconds(seconds));
    Get<SaveOnQuit>().OnApplicationPause(true);
    Get<SaveOnQuit>().OnApplicationPause(false);
    Loop().RunFrames(2);
    EXPECT_EQ(pings, tested);
  }
}

// A save from the past is what a returning player has, and a few hours ahead of the clock are a device's time zone or
// drift; only a save further ahead tells of a clock turned back, which is reported and does not stop the player.
TEST_F(SessionTest, AGameResumedOnASaveFromAheadOfTheClockReportsTheClockTurnedBackAndOnlyThen) {
  BeginGame();
  const struct {
    double hoursAhead;
    bool isReported;
  } cases[] = {{-24 * 90, false}, {-1, false}, {3, false}, {4, false}, {5, true}, {24 * 30, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(Format("a save {0} hours ahead", each.hoursAhead));
    Data().lastSaveTime = ToTimestamp(clock.Now() + TimeSpan::FromHours(each.hoursAhead));
    Get<SaveOnQuit>().OnApplicationPause(false);
    const std::vector<std::string> errors = TakeErrors();
    if (each.isReported) {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("We stopped blocking player from playing")));
    } else {
      EXPECT_THAT(errors, testing::IsEmpty());
    }
  }
}

// A notification stays the one the game was last opened with until another is tapped, so each tap leads once.
TEST_F(SessionTest, ATappedNotificationLeadsWhereItPointsOnceAsTheGameStartsOrResumes) {
  auto& device = Get<FakeDeviceNotificationsHelper>();
  device.tapped = DeviceNotification{"7", "ln_chest"};
  BeginGame();
  EXPECT_THAT(shell.deepLinks, ElementsAre("ln_chest"));

  Get<SaveOnQuit>().OnApplicationPause(false);
  EXPECT_THAT(shell.deepLinks, ElementsAre("ln_chest"));

  device.tapped = DeviceNotification{"8", "ln_summon"};
  Get<SaveOnQuit>().OnApplicationPause(false);
  EXPECT_THAT(shell.deepLinks, ElementsAre("ln_chest", "ln_summon"));
}

TEST_F(SessionTest, TimersAreToldAsEachSecondOfTheClockBeginsHoweverFarApartTheFramesAre) {
  BeginGame();
  int told = 0;
  const Tracked listener;
  Flow().onPerformTimerUpdate.Add(&listener, [&told] { ++told; });
  // Frames a twelfth of a second apart, as on a screen whose only motion is its ambient loops.
  int missed = 0;
  for (int frame = 0; frame < 48; ++frame) {
    const int64_t second = ToTimestamp(clock.Now()) / 1000;
    const int before = told;
    clock.Advance(TimeSpan::FromSeconds(1.0 / 12));
    Loop().Step(1.0 / 12);
    if (ToTimestamp(clock.Now()) / 1000 != second && told == before) ++missed;
  }
  EXPECT_EQ(missed, 0);
}

}  // namespace
}  // namespace velmora
