/*
 * Carries out one system message by its sysType, changing the player's record directly or through
 * Player. The message's fields serve as the order's arguments: `rewards` hold levels or balances
 * to set, and `infoPath` holds a stage id. Orders that cannot be applied are logged or skipped
 * rather than thrown, and a save is requested all the same. Only the clock reset takes another way
 * out, with its own save and a restart.
 */
#include "game/social/inbox/system_messages.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_message.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/player/chests/chest_xp_per_faction.h"
#include "game/player/player.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/file/data_saver.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

namespace {

using ProjectServicesLocator::Locate;

// The order matters: the timers are reset, then written in the foreground, and only then is the
// restart requested, so that the restarted game loads the reset timers.
void ResetClock(Player& player) {
  PlayerSaveData::ResetAllTimersForPlayer(player);
  Locate<DataSaver>().SavePlayerData(player.SavedData(), /*shouldDoInBackground=*/false);
  Locate<IGameFlow>().SetGameRestartRequested(true);
}

// Here the reward is no gift: `itemId` names the faction and `amount` the level to set. Only an
// entry that exists is changed; a missing one is logged, not created.
void SetChestLevel(PlayerData& data, const PlayerReward& order) {
  if (!order.IsSetChestLevelDataValid()) return;
  const auto faction = static_cast<ChestFaction>(order.itemId);
  if (const auto entry = Find(data.chestXpLevels, [&](const auto& other) { return other->faction == faction; })) {
    entry->level = order.amount;
    return;
  }
  VortisanLogger::LogError(Format("Could not update {0} to level {1} - Did not find xp chest level in data",
                                  ToString(faction), order.amount));
}

// Sets the balance rather than adding to it: an amount of 500 leaves gold at 500 and goldSpent at
// 0, whatever they were. Both are written before the event, so listeners read the new values.
// Other reward types change nothing.
void ResetCurrency(Player& player, const PlayerReward& order) {
  if (!order.IsCurrencyResetValueValid()) return;
  PlayerData& data = player.Data();
  if (order.rewardType == RewardType::gold) {
    data.gold = order.amount;
    data.goldSpent = 0;
    player.onPlayerGoldChanged();
  } else if (order.rewardType == RewardType::diamond) {
    data.diamonds = order.amount;
    data.diamondsSpent = 0;
    player.onPlayerDiamondsChanged();
  }
}

// Reuses the stage's progress where there is some, so that unlocking does not replace it with a
// blank record, and hands it back for further marking.
Ref<StageProgress> UnlockStage(SagaProgressData& saga, const std::string& stageId) {
  Ref<StageProgress> progress = saga.GetStageProgress(stageId);
  if (!progress) progress = MakeRef<StageProgress>(stageId);
  progress->MarkAsUnlocked();
  saga.CreateOrUpdateStageProgress(progress);
  return progress;
}

std::vector<int32_t> RecruitsOf(LightStageData& stage) {
  // Holds its own Ref to the definition, which is still read after the stage object is released.
  const Ref<StageData> definition = stage.GetStageObject()->stageData;
  stage.ReleaseStageObject();
  if (!definition->HasRecruit()) return {};
  return {definition->recruitCharacterId};
}

// An unknown stage changes nothing. A known one is unlocked and completed; what follows it is
// unlocked only if there is a next main stage.
void HandleCompleteStageMessage(PlayerData& data, const std::string& stageId) {
  auto& episodeMaps = Locate<IEpisodeMapLookupService>();
  const std::optional<StageDescriptor> stage = episodeMaps.GetDescriptorByStageId(stageId);
  if (!stage) return VortisanLogger::LogError(Format("Unable to find stageId ({0}) for completion", stageId));

  SagaProgressData& saga = *data.GetSagaProgressData(SagaDifficulty::Normal);
  UnlockStage(saga, stageId)->MarkAsCompleted(StarsFlags::StageCompleted, RecruitsOf(*stage->lightStageData));

  const std::string nextId = episodeMaps.GetNextMainStageId(stageId);
  if (nextId.empty()) return;
  for (const Ref<LightStageData>& linked : stage->lightStageData->next) UnlockStage(saga, linked->StageId());
  UnlockStage(saga, nextId);
  // A side stage unlocks its successors but does not move the current episode.
  if (stage->lightStageData->IsSideStage()) return;

  const std::optional<StageDescriptor> next = episodeMaps.GetDescriptorByStageId(nextId);
  if (!next) return VortisanLogger::LogError(Format("Unable to find stageId ({0}) for unlock", stageId));
  // Only entries of the next stage's episode type move: with that stage in episode 4, an index of
  // 3 becomes 4 and an index of 6 stays 6.
  for (KeyAndEpisodeIndex& current : saga.currentEpisodeIndexes) {
    // Completing an early stage must not take later episodes away.
    if (current.episodeType == next->episodeType)
      current.episodeIndex = std::max(current.episodeIndex, next->episodeNumber);
  }
}

}  // namespace

void HandlePlayerSystemMessage(Player& player, const ArenaMessage& message) {
  PlayerData& data = player.Data();
  switch (message.sysType) {
    // Returns past the save request at the end, having saved already.
    case SystemMessageTypes::ResetClock:
      return ResetClock(player);
    case SystemMessageTypes::ResetRandomArea:
      break;
    case SystemMessageTypes::Refund:
      player.RefundRewards(message.refundRewards);
      break;
    case SystemMessageTypes::NameChane:
      data.nameChanges = 0;
      player.SetName("RenameMe");
      break;
    case SystemMessageTypes::ResetLeagues:
      data.currLeagues.clear();
      break;
    case SystemMessageTypes::SetChestLevels:
      for (const Ref<PlayerReward>& order : message.rewards) SetChestLevel(data, *order);
      break;
    case SystemMessageTypes::ResetCurrencies:
      for (const Ref<PlayerReward>& order : message.rewards) ResetCurrency(player, *order);
      break;
    case SystemMessageTypes::CompleteStage:
      HandleCompleteStageMessage(data, message.infoPath);
      break;
    default:
      VortisanLogger::LogWarning("Unsupported system message, ignoring");
  }
  // Reached by unsupported messages too, which only log a warning.
  Locate<ISaveGameService>().RequestSaveGame(/*saveInNextUpdate=*/true);
}

}  // namespace velmora
