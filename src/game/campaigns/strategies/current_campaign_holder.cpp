/*
 * Carries the result of an explored tile into the campaign, the player's progress and analytics. A
 * victory goes through the player's area manager, then perhaps a reveal of the map, and last the
 * party's location. Giving up a tile goes through the strategy, whose answer arrives in a
 * callback. The strategy is chosen by the area's type at each use, so the same steps serve guild
 * and offline campaigns.
 */
#include "game/campaigns/strategies/current_campaign_holder.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_base_random_areas_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Lets a report go on with a fallback value when a piece of it is missing, leaving a warning in
// the log.
template <class T>
bool IsPresent(const Ref<T>& source, const char* warning) {
  if (!source) VortisanLogger::LogWarning(warning);
  return static_cast<bool>(source);
}

// Null entries are logged and not counted: a party of one living hero, one dead hero and one null
// gives 1.
int32_t CountFallen(const std::vector<Ref<Character>>& party) {
  return std::ranges::count_if(party, [](const auto& hero) {
    return IsPresent(hero, "Unexpected null character in campaign report!") && !hero->IsAlive();
  });
}

}  // namespace

// Has no default case, so a value outside the enum falls out of the switch and throws. None maps
// to None, which ReportCampaignOutcome takes as nothing to report.
CampaignHexAction CurrentCampaignHolder::ExploreResultToCampaignAction(ExploreSceneResult result) {
  switch (result) {
    case ExploreSceneResult::None:
      return CampaignHexAction::None;
    case ExploreSceneResult::Victory:
      return CampaignHexAction::Complete;
    case ExploreSceneResult::Defeat:
      return CampaignHexAction::Defeat;
    case ExploreSceneResult::Abandon:
      return CampaignHexAction::Abandon;
  }
  throw std::out_of_range("Unmatched explore result " + ToString(result));
}

Ref<ICampaignLogicStrategy> CurrentCampaignHolder::CurrentCampaignStrategy() const {
  // A holder without an area is treated as offline play.
  return strategySelector->GetCampaignLogicStrategy(area ? area->data->areaType : AreaType::Offline);
}

// Only the goal hex decides this; other hexes may still be open. A goal that is not on the map
// counts as not completed.
bool CurrentCampaignHolder::IsCampaignCompleted() const {
  const Ref<CampaignMapHexData> goal = campaign->GetHex(campaign->HexMap()->goal);
  return goal && goal->IsDone();
}

void CurrentCampaignHolder::SetCurrentPartyLocation(bool setTileInProgress) {
  if (!tile) return;
  campaign->HexMap()->lastPartyLocation = tile->location;
  // Set together with the location, since a coordinate alone cannot tell whether it was ever set.
  campaign->HexMap()->didSetLastPartyLocation = true;
  CurrentCampaignStrategy()->SetInProgress(*tile, setTileInProgress);
}

void CurrentCampaignHolder::PlayerAbandonedHex(std::function<void()> callAfterAbandon) {
  // Everything the answer needs is captured by value, and the references keep the campaign and
  // tile alive until it comes. Capturing this instead would tie the callback to the holder's
  // lifetime.
  const auto onAnswer = [player = localPlayerProvider->LocalPlayer(), mapId = area->Id(), campaign = campaign,
                         tile = tile, callAfterAbandon](bool isAllowed, const TileOperationResultDto* reply) {
    // A reply wins over isAllowed, because it carries the tile's actual state even after a
    // refusal. With permission but no reply the tile is freed locally, and with neither it stays
    // as it was.
    if (reply) {
      player->GetRandomAreaManager(mapId).UpdateTileDataFromDynamicDto(*campaign, reply->tile);
    } else if (isAllowed) {
      tile->state = CampaignHexState::Available;
    }
    // Runs after a refusal too, so the caller can continue in each case, and sees the tile already
    // updated.
    if (callAfterAbandon) callAfterAbandon();
  };
  CurrentCampaignStrategy()->AttemptAbandonTile(*area, tile->location, onAnswer);
}

void CurrentCampaignHolder::ExploreSceneSuccessfullyFinished(bool isEnded) {
  if (isEnded) return;
  AfterTileCompleted();
  if (campaign->IsGuildCampaign())
    localPlayerProvider->LocalPlayer()->SideQuestManager().PlayerCompletedGuildCampaign();
}

// Needs both an area and a tile, unlike SetCurrentPartyLocation, which accepts an empty tile.
void CurrentCampaignHolder::AfterTileCompleted() {
  localPlayerProvider->LocalPlayer()
      ->GetRandomAreaManager(area->Id())
      .PlayerCompletedCampaignStage(*area, *campaign, *tile);
  // Checked after the manager has processed the stage, so that a goal finished by this very tile
  // counts.
  if (IsCampaignCompleted()) {
    // The strategy decides whether the map opens up. The callback holds the map itself, so it does
    // not depend on the holder.
    CurrentCampaignStrategy()->AttemptRevealNeighbors([map = campaign->HexMap()](bool shouldReveal) {
      if (!shouldReveal) return;
      for (const auto& hex : map->hexes) map->RevealNeighbors(hex->location);
    });
  }
  SetCurrentPartyLocation(false);
}

void CurrentCampaignHolder::ReportCampaignOutcome(const ExploreSceneOutputDto& output) {
  if (!campaign) {
    VortisanLogger::LogReportedError("Could not report campaign outcome - Campaign is null");
    return;
  }
  const CampaignHexAction action = ExploreResultToCampaignAction(output.result);
  // Leaves before the heroes are counted, since CountCurrent also overwrites the kept count and
  // raises its event.
  if (action == CampaignHexAction::None) return;

  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const bool hasArea = IsPresent(campaign->areaData, "Unexpected this.campaign.areaData is null!");
  // Each missing piece is replaced on its own by 0 or "NA", so one gap does not lose the whole
  // report.
  analytics->ReportCampaignHexAction(
      action, hasArea ? campaign->areaData->areaName : "NA", hasArea ? campaign->areaData->baseMapId : 0,
      IsPresent(campaign->data, "Unexpected this.campaign.data is null!") ? campaign->data->mapLevel : 0,
      IsPresent(tile, "Unexpected this.Tile is null!") ? tile->level : 0,
      IsPresent(campaign->progress, "Unexpected this.campaign.progress is null!") ? campaign->SelectedDifficulty() : 0,
      IsPresent(player, "Unexpected this.LocalPlayer or this.characterFilteredCounter are null!")
          ? characterFilteredCounter->CountCurrent(player->AllCharacters())
          : 0,
      CountFallen(output.playerParty), output.didUseAutoExplore, output.didTryFasterExplore);
}

}  // namespace velmora
