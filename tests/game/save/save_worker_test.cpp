/*
 * Checks how background saves behave next to frames, saves on the calling thread, clearing and
 * shutdown. A background request is served by a worker that asks the serializer for JSON, needs a
 * step of the frame loop to get it, and then writes the file. HoldingSerializer counts both ends
 * of that wait and can stop the worker before the write, which lets a test place another call at
 * an exact moment. Await steps the frames while it polls, and a held worker has to be released
 * before the save thread is finalized.
 */
#include <chrono>
#include <semaphore>
#include <thread>

#include "core/async/frame_loop.h"
#include "core/json/safe_json_serializer.h"
#include "game/save/save_fixture.h"

namespace velmora {

namespace {

using namespace std::chrono_literals;
using testing::Contains;

// Can hold the worker at the point where it has its JSON and has written nothing yet.
class HoldingSerializer : public SafeJsonSerializer {
 public:
  std::string SafeToJson(std::function<std::string()> toJson) override {
    ++asked;
    // The exchange clears the flag, so one call fails and the next succeeds. The throw comes after
    // asked is raised and before served, and the cleared flag tells the waiting test that the
    // failure has happened.
    if (shouldFail.exchange(false)) throw std::runtime_error("out of memory");
    const std::string json = SafeJsonSerializer::SafeToJson(std::move(toJson));
    const bool isHeld = shouldHold.exchange(false);
    // Raised before the worker blocks, because HoldWorkerWith waits for this count to know that
    // the JSON is taken.
    ++served;
    if (isHeld) release.acquire();
    return json;
  }

  std::atomic<int> asked = 0;
  std::atomic<int> served = 0;
  std::atomic<bool> shouldHold = false;
  std::atomic<bool> shouldFail = false;
  // Starts at 0, so acquire blocks until a test releases it. A release that arrives before the
  // acquire is kept, so the order of the two threads does not matter.
  std::binary_semaphore release{0};
};

class SaveWorker : public SaveFixture {
 protected:
  SaveWorker() { container.BindInstance(serializer).As<ISafeJsonSerializer>(); }

  // The worker runs in real time, whatever the frames say.
  bool Await(const std::function<bool()>& condition, bool runFrames = true) {
    // A worker that gets stuck fails the test after 20 real seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (runFrames) runtime.Loop().Step();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  bool AwaitGold(int64_t gold) {
    return Await([=] { return GoldOnDisk() == gold; });
  }

  void HoldWorkerWith(const Ref<PlayerSaveData>& save) {
    // Set before the request, or the worker could pass the check without stopping.
    serializer->shouldHold = true;
    Saver().SavePlayerData(save, true);
    ASSERT_TRUE(Await([this] { return serializer->served == 1; }));
  }

  void LetWorkerFinish() {
    // The release comes first, since a worker blocked in acquire could not finish.
    serializer->release.release();
    Saver().FinalizeSaveThread();
  }

  const Ref<HoldingSerializer> serializer = MakeRef<HoldingSerializer>();
};

TEST_F(SaveWorker, ABurstOfRequestsIsOneWriteOfTheLatestState) {
  const Ref<PlayerSaveData> save = SaveWithGold(0);
  for (int request = 0; request < 5; ++request) {
    Saver().SavePlayerData(save, true);
    // Gold changes after the last request too, yet 5 is expected on disk: the JSON is made from
    // the live object when a frame runs, not when the save is requested.
    ++save->playerData->gold;
  }
  EXPECT_FALSE(DataLoader::HasLocalSavedData());

  ASSERT_TRUE(AwaitGold(5));
  // Leaves time for an unwanted second save to show up in asked.
  std::this_thread::sleep_for(20ms);
  Saver().FinalizeSaveThread();

  EXPECT_EQ(serializer->asked, 1);
  EXPECT_THAT(log.breadcrumbs,
              testing::ElementsAre("Starting save thread...", "Requesting finalization of save thread.",
                                   "Save thread finalized."));
}

TEST_F(SaveWorker, ARequestDuringASaveLeadsToOneMore) {
  HoldWorkerWith(SaveWithGold(1));
  Saver().SavePlayerData(SaveWithGold(2), true);
  serializer->release.release();

  ASSERT_TRUE(AwaitGold(2));
  EXPECT_EQ(serializer->asked, 2);
}

TEST_F(SaveWorker, AnOlderTextNeverReplacesANewerOne) {
  HoldWorkerWith(SaveWithGold(1));
  // This writes 2 at once while the worker still holds the JSON with 1, which it has to drop when
  // released.
  EXPECT_TRUE(Saver().SavePlayerData(SaveWithGold(2), false));
  LetWorkerFinish();

  EXPECT_EQ(GoldOnDisk(), 2);
  EXPECT_EQ(Saver().CachedZippedBase64SaveString(), SaveFile());
}

TEST_F(SaveWorker, ClearingVoidsTheSaveInFlightButNotTheNextOne) {
  HoldWorkerWith(SaveWithGold(1));
  // Deleting the file alone would not be enough, as the held worker could write it again once
  // released.
  Saver().ClearData();
  DataLoader::DeletePlayerData();
  LetWorkerFinish();

  EXPECT_FALSE(DataLoader::HasLocalSavedData());
  EXPECT_EQ(Saver().CachedZippedBase64SaveString(), "");
  Saver().SavePlayerData(SaveWithGold(2), true);
  EXPECT_TRUE(AwaitGold(2));
}

TEST_F(SaveWorker, ClearingWhileItWaitsForAFrameWritesNothing) {
  Saver().SavePlayerData(SaveWithGold(1), true);
  // No frames run here, so the worker has asked for its JSON and cannot have received it when the
  // data is cleared.
  ASSERT_TRUE(Await([this] { return serializer->asked == 1; }, false));
  Saver().ClearData();
  ASSERT_TRUE(Await([this] { return serializer->served == 1; }));
  Saver().FinalizeSaveThread();

  EXPECT_FALSE(DataLoader::HasLocalSavedData());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveWorker, StopsWithoutAFrameAndSavesAgainAfterEveryResume) {
  Saver().FinalizeSaveThread();
  EXPECT_TRUE(log.breadcrumbs.empty());

  Saver().SavePlayerData(SaveWithGold(1), true);
  ASSERT_TRUE(Await([this] { return serializer->asked == 1; }, false));
  // Has to return although no frame will come to serve the worker, and the waiting save is given
  // up.
  Saver().FinalizeSaveThread();
  EXPECT_FALSE(DataLoader::HasLocalSavedData());

  for (const int64_t gold : {2, 3, 4}) {
    Saver().SavePlayerData(SaveWithGold(gold), true);
    ASSERT_TRUE(AwaitGold(gold));
    Saver().FinalizeSaveThread();
  }
}

TEST_F(SaveWorker, GoesOnAfterAnError) {
  serializer->shouldFail = true;
  Saver().SavePlayerData(SaveWithGold(1), true);
  ASSERT_TRUE(Await([this] { return !serializer->shouldFail; }));

  Saver().SavePlayerData(SaveWithGold(2), true);
  ASSERT_TRUE(AwaitGold(2));
  Saver().FinalizeSaveThread();

  EXPECT_THAT(log.breadcrumbs, Contains("save requests count: 1"));
  EXPECT_THAT(log.reports, Contains("Save exception, see breadcrumbs!"));
}

TEST_F(SaveWorker, TheFileOnlyMovesForwardWhileBothThreadsSave) {
  const Ref<PlayerSaveData> save = SaveWithGold(0);
  int64_t onDisk = -1;
  for (int64_t gold = 1; gold <= 150; ++gold) {
    save->playerData->gold = gold;
    const bool inBackground = gold % 3 != 0;
    EXPECT_EQ(Saver().SavePlayerData(save, inBackground), !inBackground);
    DataLoader::Zip(Saver().CachedZippedBase64SaveString());
    if (gold % 20 == 0) DataLoader::ClearZipCache();
    if (gold % 50 == 0) Saver().FinalizeSaveThread();
    runtime.Loop().Step();

    const int64_t now = GoldOnDisk();
    // A save on this thread must be on disk at once, while a background one may lag but not go
    // back. After 3 is saved directly, the check for 4 accepts 3 or 4 but not 2.
    ASSERT_GE(now, inBackground ? onDisk : gold);
    onDisk = now;
  }
}

}  // namespace

}  // namespace velmora
