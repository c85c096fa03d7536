/*
 * Turns a quest's target into a screen to open. For a stage it looks for one that is unlocked and
 * not completed, falls back to replaying the story's latest, then sets the shared difficulty and
 * fires a signal with the stage's episode and id. For a hero to rescue it searches the campaigns
 * in the player's areas, and for a faction it uses fixed area ids; both hand the area to the
 * campaigns controller.
 */
#include "screens/ui/map_screens/map_destinations.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/data/enums/character_faction.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stage_progress.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/map_screens/stage_popup_signals.h"

namespace velmora {

std::optional<StageDescriptor> MapDestinations::GetAvailableStageInDifficulty(EpisodeType episodeType,
                                                                              SagaDifficulty difficulty) {
  const auto isOpen = [&](const LightStageData& stage) {
    const auto progress = gameProgressManager->GetOrCreateStageProgress(stage.StageId(), difficulty);
    return progress->unlocked && !progress->DidComplete();
  };
  // Main stages go first: an open side stage is passed over while any main stage of that episode
  // type is open.
  if (auto main = episodeMapLookup->FindStageInGame(
          [&](const LightStageData& stage) { return !stage.IsSideStage() && isOpen(stage); }, episodeType)) {
    return main;
  }
  // No main stage matched, so what this can still find is an open side stage.
  return episodeMapLookup->FindStageInGame(isOpen, episodeType);
}

bool MapDestinations::TryOpenAvailableStage(EpisodeType episodeType, std::optional<SagaDifficulty> specificDifficulty) {
  SagaDifficulty difficulty = specificDifficulty.value_or(SagaDifficulty::Normal);
  std::optional<StageDescriptor> stage;
  if (specificDifficulty) {
    stage = GetAvailableStageInDifficulty(episodeType, difficulty);
  } else {
    // The easiest difficulty with an open stage wins: with Normal finished and stages open on Hard
    // and Brutal, Hard is taken. `difficulty` keeps the value that matched, for use below.
    for (const auto tried :
         {SagaDifficulty::Normal, SagaDifficulty::Hard, SagaDifficulty::Brutal, SagaDifficulty::Nightmare}) {
      difficulty = tried;
      if ((stage = GetAvailableStageInDifficulty(episodeType, tried))) break;
    }
  }
  if (!stage) {
    // Everything is played: the story's last stage so far is played again.
    const int32_t episode = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, difficulty);
    // This is a story stage whichever episode type was asked for. When no difficulty was given,
    // the loop has left `difficulty` at Nightmare, so both the episode and the completion check
    // are read there. A stage not completed at that difficulty is not opened.
    stage = episodeMapLookup->GetLastStageInEpisode(EpisodeType::Story, episode);
    if (!stage || !gameProgressManager->GetOrCreateStageProgress(stage->StageId(), difficulty)->DidComplete()) {
      VortisanLogger::LogWarning("Should open available stage, but none found.");
      return false;
    }
  }
  // Set before the signal fires, since the signal itself carries no difficulty.
  if (sagaDifficultyHolder) sagaDifficultyHolder->SetDifficulty(difficulty);
  sceneSignalBus->Fire(RequestOpenStagePopupInfoSignal{stage->episodeType, stage->episodeNumber, stage->StageId()});
  return true;
}

void MapDestinations::NavigateToRescue(int32_t rescueId) {
  const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
  // Heroes sit three levels down: special level, dynamic tile, then the tile's characters, where
  // null entries are skipped.
  const auto holdsHero = [rescueId](const CampaignData& campaign) {
    for (const Ref<RandomAreaSpecialLevel>& level : campaign.specialLevels) {
      for (const Ref<OverworldDynamicTileData>& tile : level->dynamicTiles) {
        for (const Ref<CharacterData>& hero : tile->characters) {
          if (hero && hero->baseId == rescueId) return true;
        }
      }
    }
    return false;
  };
  // The hero may wait in any campaign of the player's, the guild's among them.
  if (player) {
    PlayerBaseRandomAreasManager& own = player->RandomAreasManager();
    PlayerBaseRandomAreasManager& guild = player->DetachedRandomAreasManager();
    // The player's own areas are searched before the guild's and the first match returns, so a
    // hero held in both is shown in the player's own.
    for (PlayerBaseRandomAreasManager* manager : {&own, &guild}) {
      for (const auto& [id, area] : manager->Areas()) {
        const Ref<Campaign>& campaign = area->GetCampaign();
        if (!campaign || !campaign->data || !holdsHero(*campaign->data)) continue;
        return campaignsUIController->ShowAreaCampaigns(area->Id(), campaign->data->mapLevel, true);
      }
    }
  }
  // Reached without a player or when no campaign holds the hero: the campaigns open with no area
  // picked out.
  campaignsUIController->ShowCampaigns(false);
}

// Each supported faction maps to one area id: Pirates give 12, which opens that area's campaigns
// with no map level chosen. Another faction leaves `area` empty, which logs an error and closes
// the popups instead.
void MapDestinations::NavigateToDefeatFaction(CharacterFaction faction) {
  std::optional<int32_t> area;
  switch (faction) {
    case CharacterFaction::Skeletons:
      area = 6;
      break;
    case CharacterFaction::Pirates:
      area = 12;
      break;
    case CharacterFaction::Cannibals:
      area = 23;
      break;
    case CharacterFaction::Goblins:
      area = 24;
      break;
    case CharacterFaction::Tainted:
      area = 30;
      break;
    default:
      break;
  }
  if (!area) {
    VortisanLogger::LogError("Unsupported faction to defeat");
    return screens.HidePopups();
  }
  campaignsUIController->ShowAreaCampaigns(*area, std::nullopt, true);
}

}  // namespace velmora
