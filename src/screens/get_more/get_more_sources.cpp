/*
 * Builds the entries for two kinds of source, chest hunting and stages to complete, and carries
 * out the taps on them. What an entry leads to travels in its payload: an episode number for story
 * chests, a stage with its difficulty for stages. A tap on a chest entry loads the home scene at
 * that episode. A tap on a stage entry either opens the stage on the home scene already loaded,
 * after waiting for the episode map, or loads the home scene with the stage as input.
 */
#include "screens/get_more/get_more_sources.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/data/consts/get_more_consts.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/episode_unlock_state.h"
#include "game/progress/story/stage_progress.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

namespace {

using namespace GameConsts::GetMore;

bool IsMatch(ChestFaction asked, ChestFaction row) {
  // All matches on either side: a request for All takes every row, and a row marked All would suit
  // every request. Otherwise Forest matches Forest alone.
  return asked == ChestFaction::All || row == ChestFaction::All || asked == row;
}

// The picture that leads to a stage of each difficulty.
std::string StageSprite(SagaDifficulty difficulty) {
  switch (difficulty) {
    case SagaDifficulty::Normal:
      return "icons/symbols/swords";
    case SagaDifficulty::Hard:
      return "icons/symbols/skull";
    default:
      return "icons/symbols/crown";
  }
}

}  // namespace

// Chest hunting.

void GetMoreChestsItemViewModelsProvider::AddItemViewModels(std::vector<GetMoreGenericListItemViewModel>& entries,
                                                            ChestFaction faction) {
  // The rows open by the current story episode on Normal, whatever difficulty is being played. At
  // episode 3 a request for All gives the Forest, Midlands and Barbarians rows, plus Duviris once
  // its unlock stage is complete. IronCity waits for episode 4.
  const int32_t episode = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, SagaDifficulty::Normal);
  // The last argument becomes the entry's payload, which HandleGetMoreClicked reads back as the
  // episode to show. It need not differ between rows: Barbarians and Duviris both lead to episode
  // 3.
  const auto add = [&](ChestFaction row, bool condition, const char* title, GetMoreSourceType type,
                       GetMorePayload payload) {
    if (!IsMatch(faction, row) || !condition) return;
    entries.emplace_back(type, std::string(title),
                         PrefabeStoreManager::Instance().chests.GetFactionSpriteForChestFaction(row),
                         std::move(payload));
  };
  add(ChestFaction::Forest, episode >= 1, ITEM_TITLE_FOREST_CHEST, GetMoreSourceType::StoryEpisode, 1);
  add(ChestFaction::Midlands, episode >= 2, ITEM_TITLE_MIDLAND_CHEST, GetMoreSourceType::StoryEpisode, 2);
  add(ChestFaction::Barbarians, episode >= 3, ITEM_TITLE_BARBARIAN_CHEST, GetMoreSourceType::StoryEpisode, 3);
  const bool duviriOpen =
      episode >= 3 &&
      gameProgressManager->GetOrCreateStageProgress(gameProgressManager->DuviriUnlockStageId(), SagaDifficulty::Normal)
          ->DidComplete();
  add(ChestFaction::Duviris, duviriOpen, ITEM_TITLE_DUVIRI_CHEST, GetMoreSourceType::StoryEpisode, 3);
  add(ChestFaction::IronCity, episode >= 4, ITEM_TITLE_IRON_CITY_CHEST, GetMoreSourceType::StoryEpisode, 4);
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const auto arenaPlayer = localArenaPlayerProvider ? localArenaPlayerProvider->LocalArenaPlayer() : nullptr;
  // The Hive row depends on the guild and not on the episode. The order of the tests matters, as
  // the player and the arena player can each be null.
  const bool inGuild = player && player->AreGuildsUnlocked() && arenaPlayer && arenaPlayer->HasGuild();
  add(ChestFaction::Hive, inGuild, ITEM_TITLE_HIVE_CHEST, GetMoreSourceType::GuildEpisode, {});
}

bool GetMoreChestsItemViewModelsProvider::HandleGetMoreClicked(GetMoreSourceType type, const GetMorePayload& payload) {
  // Takes story rows alone. For the GuildEpisode row it returns false, and
  // GetMoreGenericViewModel::HandleGetMoreClick has a route for that type.
  if (type != GetMoreSourceType::StoryEpisode || !std::holds_alternative<int32_t>(payload)) return false;
  (void)gameSceneManager->LoadHomeScene(HomeSceneInputDto{.episodeIdToShow = std::get<int32_t>(payload)},
                                        LoadingCanvasMode::ShowAndHideAuto, {}, true);
  return true;
}

// Stages.

GetMoreGenericListItemViewModel GetMoreCompleteStageProvider::CreateViewModel(const StageAndDifficulty& stage) {
  const auto descriptor = episodeMapLookupService->GetDescriptorByStageId(stage.stageId);
  // Normal is passed as no difficulty, so the description receives one just for the harder stages.
  const std::optional<SagaDifficulty> difficulty =
      stage.difficulty == SagaDifficulty::Normal ? std::nullopt : std::optional(stage.difficulty);
  // A stage without a descriptor is shown by its id. The stage itself goes along as the payload,
  // which HandleClick needs to find its way back.
  return {GetMoreSourceType::CompleteStage,
          CompleteStageDescription(descriptor ? descriptor->DisplayName() : stage.stageId, difficulty),
          SpriteAt(StageSprite(stage.difficulty)), stage};
}

bool GetMoreCompleteStageProvider::HandleClick(const GetMorePayload& payload) {
  if (!std::holds_alternative<StageAndDifficulty>(payload)) return false;
  const StageAndDifficulty& stage = std::get<StageAndDifficulty>(payload);
  // The flag must be down before the wait below begins, or a map loaded for an earlier tap would
  // end it at once. Dropping the old subscription first keeps repeated taps from adding up.
  isEpisodeMapLoaded = false;
  signalBus->UnsubscribeAll<EpisodeLoadedSignal>(this);
  signalBus->Subscribe<EpisodeLoadedSignal>(this, &GetMoreCompleteStageProvider::OnEpisodeLoaded);
  // Set after subscribing, so an EpisodeLoadedSignal fired during this call is still noticed.
  sagaDifficultyHolder->SetDifficulty(stage.difficulty);
  const auto descriptor = episodeMapLookupService->GetDescriptorByStageId(stage.stageId);
  if (!descriptor) return true;
  const int32_t episode = descriptor->episodeNumber;
  // The unlock state is asked for on Normal, whatever difficulty the stage has. For a locked
  // episode 4 the dialog speaks of completing episode 3, and the tap still counts as taken.
  if (sagaProgressManager->GetEpisodeUnlockStateInDifficulty(descriptor->episodeType, episode,
                                                             SagaDifficulty::Normal) != EpisodeUnlockState::Unlocked) {
    CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, CompleteEpisodeDescription(episode - 1));
    return true;
  }
  if (sceneManager && sceneManager->IsLoaded(HOME_SCENE)) {
    screensStackManager->CloseAllScreens();
    const Weak<GetMoreCompleteStageProvider> self = this;
    // The lambda captures nothing and gets its values as parameters, because a coroutine keeps
    // copies of its parameters while captures would vanish with the temporary lambda. The weak
    // reference is tested again after each frame, so the loop ends without firing if the provider
    // is destroyed.
    waitingForMap = [](Weak<GetMoreCompleteStageProvider> provider, int32_t episodeNumber,
                       std::string stageId) -> Task<> {
      while (provider && !provider->isEpisodeMapLoaded) co_await NextFrame();
      if (provider)
        provider->signalBus->Fire(RequestOpenStagePopupInfoSignal{EpisodeType::Story, episodeNumber, stageId});
    }(self, episode, stage.stageId);
    return true;
  }
  (void)gameSceneManager->LoadHomeScene(
      HomeSceneInputDto{
          .screenToShow = HomeScreenToShow::StagePopup, .stageIdToShow = stage.stageId, .episodeIdToShow = episode},
      LoadingCanvasMode::ShowAndHideAuto, {}, true);
  return true;
}

void GetMoreCompleteStageProvider::OnEpisodeLoaded(const EpisodeLoadedSignal& /*signal*/) {
  isEpisodeMapLoaded = true;
  // One signal is enough, so the handler takes itself off the bus until the next tap subscribes it
  // again.
  signalBus->SafeUnsubscribe<EpisodeLoadedSignal>(this, &GetMoreCompleteStageProvider::OnEpisodeLoaded);
}

}  // namespace velmora
