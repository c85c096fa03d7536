#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "game/backend/i_mines_backend.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/items/consumable_item_data.h"

namespace velmora {

// One of the fake server's answers. A call waits for it until the test gives it; once given, it answers every later
// call at once, until the test gives another or holds the calls again.
template <class T>
class FakeAnswer {
 public:
  Task<T> Next() const { return source.GetTask(); }
  void Give(T value) {
    if (source.IsDone()) source = {};
    source.SetResult(std::move(value));
  }
  void Hold() { source = {}; }

 private:
  TaskCompletionSource<T> source;
};

// The server's side of the places on the tournaments' maps: it keeps what each call asked, and the calls that change
// a place wait for the answer that the test gives.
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
    collectionsAsked.push_back(location);
    co_return co_await collectAnswer.Next();
  }
  Task<std::optional<int64_t>> StartTileBattle(const ArenaLeague&, const OverworldLocation&,
                                               const EnergyUsageLog& log) override {
    battleLogs.push_back(log);
    co_return co_await battleAnswer.Next();
  }
  Task<bool> UpgradeTile(const ArenaLeague&, const OverworldLocation& location) override {
    upgradesAsked.push_back(location);
    co_return co_await upgradeAnswer.Next();
  }
  Task<bool> UseItemWithTile(const ArenaLeague&, const OverworldLocation& location,
                             const ConsumableItemData& item) override {
    itemsUsed.emplace_back(location, item.itemID);
    co_return co_await itemAnswer.Next();
  }
  Task<bool> AbandonMine(const ArenaLeague&, const OverworldLocation& location, const EnergyUsageLog& log) override {
    abandonsAsked.push_back(location);
    abandonLogs.push_back(log);
    co_return co_await abandonAnswer.Next();
  }
  Task<BackendResult<int32_t>> ValidateMineBeforeMatch(const ArenaLeague&, const OverworldLocation&,
                                                       const std::string&) override {
    co_return 0;
  }

  void RefuseCollection(std::string message) {
    collectAnswer.Give(BackendResult<int32_t>(ErrorData{.message = std::move(message)}, ResultErrorReportMode::None));
  }

  std::vector<OverworldLocation> collectionsAsked;
  FakeAnswer<BackendResult<int32_t>> collectAnswer;
  std::vector<EnergyUsageLog> battleLogs;
  // The dice of the battle that it opens, or none when it refuses.
  FakeAnswer<std::optional<int64_t>> battleAnswer;
  std::vector<OverworldLocation> upgradesAsked;
  FakeAnswer<bool> upgradeAnswer;
  // Where each item went, and which.
  std::vector<std::pair<OverworldLocation, int32_t>> itemsUsed;
  FakeAnswer<bool> itemAnswer;
  std::vector<OverworldLocation> abandonsAsked;
  std::vector<EnergyUsageLog> abandonLogs;
  FakeAnswer<bool> abandonAnswer;
};

}  // namespace velmora
