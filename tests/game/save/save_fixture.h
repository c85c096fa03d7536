/*
 * Gives each test a started container with the core, fake services and the save code, a manual
 * clock and a captured log, and short ways to write, read and load the save file. The helpers use
 * `DataLoader`'s own path, so a test can put raw bytes on disk and see what loading makes of them.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/di/container.h"
#include "core/install_core.h"
#include "core/runtime/runtime.h"
#include "core/time/manual_clock.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/install_save.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "platform/files.h"
#include "support/fakes/fake_services.h"
#include "support/log_capture.h"
#include "support/sample_save.h"

namespace velmora {

// A device with a data folder of its own and no static data.
class SaveFixture : public testing::Test {
 protected:
  SaveFixture() {
    InstallCore(container);
    InstallFakeServices(container);
    InstallSave(container);
    container.Start();
  }

  DataSaver& Saver() { return container.Resolve<DataSaver>(); }
  static std::string SaveFile() { return Files::Read(DataLoader::UserDataFilePath()).ValueOr("no file"); }
  static void PutSaveFile(std::string_view bytes) {
    Files::WriteAtomically(DataLoader::UserDataFilePath(), bytes).OrThrow();
  }

  static Ref<PlayerSaveData> SaveWithGold(int64_t gold) {
    const Ref<PlayerSaveData> save = MakeSampleSave(2);
    save->playerData->gold = gold;
    return save;
  }

  // -1 when no save loads.
  static int64_t GoldOnDisk() {
    const Ref<PlayerSaveData> save = DataLoader::LoadPlayerData();
    return save ? save->playerData->gold : -1;
  }

  // Members are built in this order and destroyed in reverse, so the runtime, log and clock exist
  // before the container and outlast it.
  Runtime runtime;
  LogCapture log;
  ManualClock clock{DateTime(2027, 3, 1, 12)};
  Container container;
};

}  // namespace velmora
