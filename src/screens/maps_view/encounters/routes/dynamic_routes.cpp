/*
 * Builds a stage's dynamic routes by name and plays a side story in two steps: a talk with a
 * resident, then knocks at a house until a fight starts. ShouldAddToStage decides whether the
 * story takes part; after that IsRelevant and Handler pass a visit on to the step at
 * currentStepIndex. Only a step that returns true moves the index on, so the house does nothing
 * special before the talk. The last knock hands over to the shared routeEnemy, which opens the
 * battle dialog.
 */
#include "screens/maps_view/encounters/routes/dynamic_routes.h"

#include "core/log/vortisan_logger.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

// A new story needs its own line here; for a null result CreateExploreRoutes logs the name and
// goes on without it.
std::unique_ptr<DynamicEventRouteObject> DynamicEventRouteObject::Create(std::string_view name) {
  if (name == "RouteEasterSkeletonKingPJs") return std::make_unique<RouteEasterSkeletonKingPJs>();
  return nullptr;
}

// The knock step keeps a reference to routeEnemy, so routeEnemy must stay declared before
// stepRoutes: it is then built first and destroyed last.
RouteEasterSkeletonKingPJs::RouteEasterSkeletonKingPJs()
    : stepRoutes{std::make_unique<RouteStepTalkToNpc>(), std::make_unique<RouteStepKnock>(routeEnemy)} {}

bool RouteEasterSkeletonKingPJs::ShouldAddToStage() {
  if (!gameProgressManager) {
    VortisanLogger::LogWarning(
        "RouteEasterSkeletonKingPJs.ShouldAddToStage: gameProgressManager is null! returning false");
    return false;
  }
  const ExploreSceneMessage* message = intraSceneMessage.TryGet();
  if (!message || !message->input || !message->input->player) {
    VortisanLogger::LogWarning(
        "RouteEasterSkeletonKingPJs.ShouldAddToStage: player party from intra-scene-message is null! returning false");
    return false;
  }
  const Ref<Player> saved = localPlayerProvider->LocalPlayer();
  if (!saved) {
    VortisanLogger::LogWarning("RouteEasterSkeletonKingPJs.ShouldAddToStage: localPlayer is null! returning false");
    return false;
  }
  if (gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story) < 3) return false;
  // Exactly five heroes, each at rank 6 and level 210: a party of four, or a single hero at level
  // 209, keeps the story out.
  const auto& party = message->input->player->Party();
  if (party.size() != 5) return false;
  for (const Ref<Character>& hero : party)
    if (hero->Rank() != 6 || hero->Level() != 210) return false;
  // The party comes from the scene message, but the heroes already known come from the local
  // player.
  return !saved->DoesPlayerKnowHero(PJKING_CHAR_ID);
}

bool RouteEasterSkeletonKingPJs::IsRelevant(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                                            PresentedEventRefBundle& refBundle) {
  // After both steps the index is 2, the size of the array, so the route stays silent from then on
  // and at() in Handler is not reached with a bad index.
  if (currentStepIndex >= std::ssize(stepRoutes)) return false;
  return stepRoutes.at(static_cast<size_t>(currentStepIndex))->IsRelevant(playerLocation, currentTile, refBundle);
}

bool RouteEasterSkeletonKingPJs::Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                                         PresentedEventRefBundle& refBundle) {
  if (stepRoutes.at(static_cast<size_t>(currentStepIndex))->Handler(playerLocation, currentTile, refBundle))
    ++currentStepIndex;
  // The visit counts as handled even when the step is unfinished; the step's own result only tells
  // whether to move on.
  return true;
}

bool RouteEasterSkeletonKingPJs::RouteStepTalkToNpc::IsRelevant(const OverworldLocation& playerLocation,
                                                                OverworldTile& currentTile, PresentedEventRefBundle&) {
  return playerLocation == NPC_LOCATION && currentTile.HasCharacters();
}

bool RouteEasterSkeletonKingPJs::RouteStepTalkToNpc::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                                             PresentedEventRefBundle& refBundle) {
  refBundle.SayAsCharacter(currentTile.Location(),
                           "One of the residents is really loud at night... can you take care of it?");
  return true;
}

bool RouteEasterSkeletonKingPJs::RouteStepKnock::IsRelevant(const OverworldLocation& playerLocation,
                                                            OverworldTile& currentTile, PresentedEventRefBundle&) {
  return playerLocation == HOUSE_LOCATION && currentTile.HasStructure();
}

// Visits with knockCount 0 to 4 only show a line and return false. The sixth arrives with 5,
// starts the fight and leaves 6, so 6 > 5 ends the step, whatever the player then chooses in the
// dialog.
bool RouteEasterSkeletonKingPJs::RouteStepKnock::Handler(const OverworldLocation& playerLocation,
                                                         OverworldTile& currentTile,
                                                         PresentedEventRefBundle& refBundle) {
  switch (knockCount) {
    case 0:
      refBundle.SayOverParty("*Knock* *Knock*");
      break;
    case 1:
      refBundle.SayOverParty("Nothing...");
      break;
    case 2:
      refBundle.SayOverParty("*Knock* *Knock* *Knock*");
      break;
    case 3:
      refBundle.SayOverParty("Silence! I'm sleeping here!");
      break;
    case 4:
      refBundle.SayOverParty("If you knock one more time...");
      break;
    case 5: {
      // The enemy route reads its characters, rules and battlefield from the tile's dynamic data,
      // so fresh data is set before the king is placed.
      const auto content = MakeRef<OverworldDynamicTileData>(currentTile.Location());
      currentTile.UpdateDynamicData(content);
      const auto king = MakeRef<CharacterData>(PJKING_CHAR_ID, 210, 6, 0);
      // Points are spent before the enemy route builds its party from the tile's characters.
      Character(king, true).AutoSpendPoints();
      currentTile.SetCharacters({king});
      routeEnemy.Handler(playerLocation, currentTile, refBundle);
      break;
    }
    default:
      break;
  }
  ++knockCount;
  return knockCount > 5;
}

}  // namespace velmora
