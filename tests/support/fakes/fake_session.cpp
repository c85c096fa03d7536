/*
 * Makes local players, either new or from a save, and hands each to the code that waits for one.
 * Both ways publish the save through the located provider and end in `Adopt`, which decides
 * between the ready callbacks and the replaced event. The remaining methods count requests or
 * raise an event when a flag is set.
 */
#include "support/fakes/fake_session.h"

#include <utility>

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/player/player.h"
#include "game/player/saved_data_provider.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

void Publish(const Ref<PlayerSaveData>& save) { ProjectServicesLocator::Locate<IMutableSavedDataProvider>().Set(save); }

}  // namespace

void FakeSession::Install(Container& container) {
  container.Bind<FakeSession>().As<ILocalPlayerProvider, ISaveGameService, IGameFlow>();
}

Player& FakeSession::StartNewGame() {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  const auto player = MakeRef<Player>();
  player->Data().armySizeCapData.cap = economy.armyCapData.initialArmyCap;
  player->SavedData()->InitPlayerEnergy(economy.energyConfigurationDataHolder.Data());
  Publish(player->SavedData());
  return Adopt(player);
}

Player& FakeSession::LoadGame(Ref<PlayerSaveData> save) {
  // The save is published before the player is built on it, so the provider already holds it while
  // the constructor runs.
  Publish(save);
  const auto player = MakeRef<Player>(save);
  player->userId = userId;
  return Adopt(player);
}

// Needs a local player. The deep copy keeps the new player's save apart from the old one's.
Player& FakeSession::Reload() { return LoadGame(MakeRef<PlayerSaveData>(DeepCopy(*localPlayer->SavedData()))); }

Player& FakeSession::Adopt(Ref<Player> player) {
  localPlayer = player;
  // `isReady` turns true before any callback runs, so a callback that registers another has it run
  // at once instead of queued. The queue is emptied by the same kind of exchange, so each waiting
  // callback runs once.
  if (std::exchange(isReady, true)) {
    onLocalPlayerReplaced(*player);
  } else {
    for (const auto& onReady : std::exchange(waiting, {})) onReady(*player);
  }
  return *player;
}

void FakeSession::RunWhenLocalPlayerReady(std::function<void(Player&)> onReady) {
  if (isReady) {
    onReady(*localPlayer);
  } else {
    waiting.push_back(std::move(onReady));
  }
}

Task<Ref<Player>> FakeSession::LocalPlayerAsync() {
  co_await WaitUntil([this] { return static_cast<bool>(localPlayer); });
  co_return localPlayer;
}

void FakeSession::RequestSaveGame(bool saveInNextUpdate) {
  ++saveRequests;
  // The flag adds 0 or 1: calls with false, true, false leave 3 requests, 1 of them urgent.
  urgentSaveRequests += saveInNextUpdate;
}

bool FakeSession::DidGameBegin() const { return localPlayer && !localPlayer->AllCharacters().empty(); }

void FakeSession::CheckAllQuestUpdates() {
  ++questChecks;
  if (!localPlayer->GetOverworldLocation().IsZero()) localPlayer->SideQuestManager().RefreshActiveSideQuestProgress();
}

void FakeSession::SetAllowGuildInteractions(bool allow) {
  allowGuildInteractions = allow;
  onAllowGuildInteractionsChanged();
}

void FakeSession::SetGameRestartRequested(bool requested) {
  // Raised only on the change from false to true: true, true raises it once, and true, false, true
  // twice.
  if (!std::exchange(gameRestartRequested, requested) && requested) onGameRestartRequested();
}

}  // namespace velmora
