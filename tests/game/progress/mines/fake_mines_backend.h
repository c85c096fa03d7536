/*
 * Lets a test look at a request to the mines backend and choose the moment of its answer.
 * Collection, battle and upgrade each record what was asked and then suspend on their
 * TaskCompletionSource; the caller goes on once the test completes it. The remaining calls have no
 * such control: they do nothing or finish at once with an empty, false or zero result.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "game/backend/i_mines_backend.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

// The server's side of a tournament place's upgrade, collection and battle, which answers when the test says.
struct FakeMinesBackend : IMinesBackend {
  bool GetMapOnlineTileData(Ref<ArenaLeague>, int32_t) override { return false; }
  void StopMapRefresh() override {}
  void ListenToLeagueOwnerTiles(Ref<ArenaLeague>) override {}
  Task<OnlineTile> RefreshMine(Ref<ArenaLeague>, Ref<Mine>) override { co_return OnlineTile{}; }
  Task<OnlineTile> SaveCharactersToOnlineTile(Ref<ArenaLeague>, const OverworldLocation&,
                                              const std::vector<CharacterDTO>&) override {
    co_return OnlineTile{};
  }
  Task<BackendResult<int32_t>> NotifyCollectedMine(const ArenaLeague&, const OverworldLocation& location) override {
    // The location is copied before the coroutine suspends, so a test can check the request while
    // the answer is open, and nothing reads the reference after the wait.
    collectionsAsked.push_back(location);
    co_return co_await collectAnswer.GetTask();
  }
  Task<std::optional<int64_t>> StartTileBattle(const ArenaLeague&, const OverworldLocation&,
                                               const EnergyUsageLog& log) override {
    // Only the energy log is kept; the league and the location are not recorded.
    battleLogs.push_back(log);
    co_return co_await battleAnswer.GetTask();
  }
  Task<bool> UpgradeTile(const ArenaLeague&, const OverworldLocation& location) override {
    upgradesAsked.push_back(location);
    co_return co_await upgradeAnswer.GetTask();
  }
  Task<bool> UseItemWithTile(const ArenaLeague&, const OverworldLocation&, const ConsumableItemData&) override {
    co_return false;
  }
  Task<bool> AbandonMine(const ArenaLeague&, const OverworldLocation&, const EnergyUsageLog&) override {
    co_return false;
  }
  Task<BackendResult<int32_t>> ValidateMineBeforeMatch(const ArenaLeague&, const OverworldLocation&,
                                                       const std::string&) override {
    co_return 0;
  }

  // Completes the collection with an error instead of a value, which the caller can tell from a
  // successful collection of 0.
  void RefuseCollection(std::string message) {
    collectAnswer.SetResult(
        BackendResult<int32_t>(ErrorData{.message = std::move(message)}, ResultErrorReportMode::None));
  }

  std::vector<OverworldLocation> upgradesAsked;
  TaskCompletionSource<bool> upgradeAnswer;
  std::vector<OverworldLocation> collectionsAsked;
  TaskCompletionSource<BackendResult<int32_t>> collectAnswer;
  std::vector<EnergyUsageLog> battleLogs;
  // The dice of the battle that it opens, or none when it refuses.
  TaskCompletionSource<std::optional<int64_t>> battleAnswer;
};

}  // namespace velmora
