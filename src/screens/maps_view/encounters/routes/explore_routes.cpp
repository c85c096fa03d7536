/*
 * Decides what happens when the party enters a tile of the explore map. CreateExploreRoutes builds
 * an ordered list of routes; a relevant route handles the tile, and its result tells whether the
 * visit ends there (true) or later routes still get a look (false). Tiles with characters go
 * through a second router with its own ordered list, which shares the same
 * PresentedEventRefBundle. Battles and campaign exits finish later, in callbacks that use state
 * the route stored or captured beforehand.
 */
#include "screens/maps_view/encounters/routes/explore_routes.h"

#include "core/collections/list_functions.h"
#include "core/collections/ref_lists.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_base_random_areas_manager.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/explore/explore_heroes.h"
#include "game/maps/explore/explore_potions.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/configuration/game_configuration.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/encounters/routes/character_routes.h"
#include "screens/maps_view/encounters/routes/dynamic_routes.h"
#include "screens/maps_view/encounters/routes/place_routes.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"

namespace velmora {

namespace {

// Only the first character's intent counts, for the whole group. The tile must have dynamic data
// and at least one character; RouteCharactersExplore checks HasCharacters before the character
// routes run.
CharacterIntent IntentOf(const OverworldTile& tile) { return tile.DynamicData()->characters.front()->intent; }

}  // namespace

// Order is priority here. Dynamic routes come first, so a side story can claim a tile before the
// ordinary character or structure routes do. A null stage simply has no dynamic routes.
std::vector<std::unique_ptr<IEventRoute>> CreateExploreRoutes(const StageData* stage) {
  std::vector<std::unique_ptr<IEventRoute>> routes;
  for (const std::string& name : stage ? stage->dynamicRoutes : std::vector<std::string>{}) {
    std::unique_ptr<DynamicEventRouteObject> route = DynamicEventRouteObject::Create(name);
    if (!route) {
      VortisanLogger::LogWarning("Unknown dynamic route " + name);
      continue;
    }
    // Asked once, while the list is built: a route that declines is destroyed here and is not
    // asked again for this list.
    if (route->ShouldAddToStage()) routes.push_back(std::move(route));
  }
  // RouteDefault is relevant everywhere and must stay last, or the routes after it would never
  // run. Characters come before loose treasure because their router collects the tile's reward
  // itself.
  for (auto& route :
       MakeRoutes<RouteTileRequirement, RouteCampaignSpecialVictoryConditionCheck, RouteCharactersExplore,
                  RouteCollectTreasure, RouteStructure, RouteBoardVehicle, RouteDisembarkVehicle, RouteDefault>())
    routes.push_back(std::move(route));
  return routes;
}

// ---- The exit of a campaign stage ----

bool RouteCampaignSpecialVictoryConditionCheck::IsRelevant(const OverworldLocation& playerLocation, OverworldTile&,
                                                           PresentedEventRefBundle& refBundle) {
  // This check also has a side effect: whenever the tile is not the exit, it is stored as
  // previousLocation, the place to which a refused party returns. On the exit tile the old value
  // is kept, so the way back never points at the exit itself.
  const auto& input = exploreSceneMessage->input;
  const bool isCampaign =
      input && input->stageData && input->stageData->CurrentTypedStageData().As<CampaignStageData>();
  const Ref<StageState> state = refBundle.exploreStateManager ? refBundle.exploreStateManager->CurrentState() : nullptr;
  // All must hold: a campaign stage, a state labelled as the exit stage, and a special victory
  // condition at this very location.
  if (isCampaign && state && state->label == GameConsts::StageString::EXIT_STAGE_LABEL &&
      Exists(state->victoryConditions, [&](const OverworldVictoryCondition& condition) {
        return condition.type == StageConditionType::SpecialCondition && condition.location == playerLocation;
      }))
    return true;
  previousLocation = playerLocation;
  return false;
}

// Relies on IsRelevant having found the input and its campaign stage, and so reads them without
// checks. It returns false on every path, so the later routes still handle the exit tile while the
// campaign's answer is pending.
bool RouteCampaignSpecialVictoryConditionCheck::Handler(const OverworldLocation& playerLocation, OverworldTile&,
                                                        PresentedEventRefBundle& refBundle) {
  const Ref<CampaignStageData> stage =
      exploreSceneMessage->input->stageData->CurrentTypedStageData().As<CampaignStageData>();
  const Ref<ICampaignLogicStrategy> strategy = strategySelector->GetCampaignLogicStrategy(stage->area->data->areaType);
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!strategy || !player) return false;
  PlayerBaseRandomAreasManager& areas = player->GetRandomAreaManager(exploreSceneMessage->input->stageData->mapId);
  ISceneContextSignalBus* signalBus = refBundle.signalBus;
  // The callback may run after this call, so it takes copies of the send-back function, the stage
  // and previousLocation, which a later step may overwrite. The areas manager and this route are
  // held by reference and pointer and must still exist when the answer comes.
  const auto sendBack = refBundle.sendPartyBack;
  strategy->AttemptCompleteTile(*stage->area, stage->tile->location,
                                [&areas, stage, signalBus, sendBack, playerLocation, back = previousLocation, this](
                                    bool success, const TileOperationResultDto* result) {
                                  // Tile data that comes with the answer is applied on success and
                                  // on refusal alike; the result may also be null.
                                  if (result) areas.UpdateTileDataFromDynamicDto(*stage->campaign, result->tile);
                                  if (success) {
                                    if (signalBus) signalBus->Fire(SpecialConditionReachedSignal{playerLocation});
                                    return;
                                  }
                                  // A refusal switches auto explore off before the party is moved
                                  // back.
                                  autoExploreManager->SetAutoExploreToggleState(false, false);
                                  if (sendBack) sendBack(back);
                                });
  return false;
}

// ---- Characters ----

RouteCharactersExplore::RouteCharactersExplore()
    : characterRouter(MakeRoutes<CharRouteCollectTreasure, CharRouteScriptedEnemyBattle, CharRouteEnemy,
                                 CharRouteRecruit, CharRouteAddToKnown, CharRouteRescue, CharRouteDefault>()) {}

bool RouteCharactersExplore::IsRelevant(const OverworldLocation&, OverworldTile& currentTile,
                                        PresentedEventRefBundle&) {
  return currentTile.HasCharacters();
}

// Inside the character router the reward is taken first, and that route returns false so the
// meeting goes on. Then come scripted battle, enemy, recruit, add-to-known and rescue, with the
// plain chat last. The tile is finished afterwards whatever the inner routes did.
bool RouteCharactersExplore::Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                                     PresentedEventRefBundle& refBundle) {
  // The bundle's character is built on a copy of the tile's entry, so it does not depend on the
  // tile keeping its characters. It must be set before routing, as CharRouteRescue reads it.
  const auto entry = MakeRef<CharacterData>(*currentTile.DynamicData()->characters.front());
  refBundle.character = MakeRef<Character>(entry, false);
  characterRouter.Route(playerLocation, refBundle);
  return true;
}

bool CharRouteCollectTreasure::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                       PresentedEventRefBundle& refBundle) {
  // A smith who joins the kingdom is worth a banner.
  refBundle.CollectSingleReward(currentTile, [](const PlayerReward& reward) -> std::optional<std::string> {
    // An empty result means no banner. Only an npc reward whose id is in the blacksmiths list gets
    // one.
    if (reward.rewardType != RewardType::npc || !Contains(GameConsts::NPCs::blacksmiths, reward.itemId)) return {};
    return ToUpper(GameConsts::Rewards::QuickAlertForNpc(reward.itemId));
  });
  return false;
}

bool CharRouteEnemy::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return IntentOf(currentTile) == CharacterIntent::Fight;
}

// Prepares the battle and opens the preview, then returns before the player has chosen. The rest
// happens in HandlePlayerBattleChoice, so this route and the bundle it points to must outlive the
// dialog. The scene message must carry an input.
bool CharRouteEnemy::Handler(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& bundle) {
  refBundle = &bundle;
  const OverworldDynamicTileData& content = *currentTile.DynamicData();
  const auto enemy = MakeRef<Player>(CopiesOf(content.characters), false);
  // The enemies enter the fight healed, whatever health their entries on the tile had.
  enemy->HealParty();
  const auto battle = MakeRef<BattleInfo>(bundle.localPlayer, enemy, bundle.Map().GetTile(currentTile.Location()),
                                          bundle.Map().GetBattleScenery(), CreateConfigForBattle(currentTile),
                                          CreateEnvironmentEffectsConfigForBattle(currentTile));
  battle->isEffectingHeroHealth = true;
  battle->battleContext = bundle.exploreStateManager->StageDisplayName();
  AddRange(battle->activeBattleRules, content.battleRules);
  // Rewards of the stage lie on the board, to be picked up on the way.
  const ExploreSceneInputDto& input = *exploreSceneMessage->input;
  // Two difficulties are in play: the battle takes the one from the player's viewing context,
  // while the stage rewards below are looked up by input.difficulty.
  battle->difficulty = input.playerViewingContextDifficulty;
  battle->byNight = input.stageData && input.stageData->isShroudEnabled;
  if (input.stageData)
    battle->AddInBattleRewards(*rewardDataContainer,
                               *input.stageData->GetStageRewardsForDifficulty(input.difficulty, *stageDataMutator));
  // The orchestrator must have the battle before the preview opens, because the choice handler
  // gets it back through the orchestrator, possibly while PresentBattlePreview is still running.
  battleOrchestrator->PlayerPotentialBattle(battle);
  // The choice gives the map back its taps; under auto explore it comes before the preview returns.
  if (bundle.setTileClicksEnabled) bundle.setTileClicksEnabled(false);
  bundle.battleDialog->PresentBattlePreview(battle,
                                            [this](PlayerBattleChoice choice) { HandlePlayerBattleChoice(choice); });
  return true;
}

// The tile's own battlefield, its gaps filled from the stage's and then from the game's.
BattleMapConfig CharRouteEnemy::CreateConfigForBattle(const OverworldTile& tile) const {
  // Works on a copy, so filling gaps does not change the tile. The order sets the priority: a
  // value set by both tile and stage stays the tile's, and the game default only reaches fields
  // that both left open. Handler must have stored refBundle first.
  BattleMapConfig config = tile.DynamicData()->battleMapConfig;
  const Ref<StageData>& stage = refBundle->exploreStateManager->GetStageData();
  if (stage && stage->battleMapConfig) config.ApplyToUninitialized(*stage->battleMapConfig);
  config.ApplyToUninitialized(GameConsts::BattleMap::DEFAULT_MAP_CONFIG());
  return config;
}

// Unlike the battlefield, the environment effects have no fallback: what the tile holds is used as
// it is.
EnvironmentEffectsConfig CharRouteEnemy::CreateEnvironmentEffectsConfigForBattle(const OverworldTile& tile) const {
  return tile.DynamicData()->environmentEffectsConfig;
}

// Taps come back first, for every choice, flight included. The battle may be null afterwards; only
// a quick battle is finished here.
void CharRouteEnemy::HandlePlayerBattleChoice(PlayerBattleChoice choice) {
  if (refBundle->setTileClicksEnabled) refBundle->setTileClicksEnabled(true);
  const Ref<BattleInfo> battle = TakeRouteBattleChoice(*battleOrchestrator, choice, *refBundle->battleDialog);
  if (battle && choice == PlayerBattleChoice::QuickBattle) QuickBattleEnded(battle);
}

// No fight is played out here: the result already held by the battle is passed on as it stands.
// The start is reported before that, and the closing animation runs only if the bundle provides
// one.
void CharRouteEnemy::QuickBattleEnded(const Ref<BattleInfo>& battle) {
  analyticsManager->ReportBattleStart(*battle);
  battleOrchestrator->UpdateBattleResult(battle->result);
  if (refBundle->animateBattleEnded) refBundle->animateBattleEnded(battle);
}

// A prisoner who could be recruited is left out here, so that recruiting takes precedence over a
// plain rescue.
bool CharRouteRescue::IsRelevant(const OverworldLocation&, OverworldTile& currentTile,
                                 PresentedEventRefBundle& refBundle) {
  return !refBundle.IsPotentialRecruit() && IntentOf(currentTile) == CharacterIntent::Rescue;
}

bool CharRouteRescue::Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                              PresentedEventRefBundle& refBundle) {
  ExploreHeroes::Rescue(*refBundle.localPlayer, *refBundle.character);
  const OverworldLocation location = currentTile.Location();
  if (IExploreMapVisualUtils* utils = refBundle.mapVisualUtils)
    utils->AnimateRescuedCharacter(refBundle.character->BaseId(), playerLocation,
                                   utils->FindRescueLocation(playerLocation), "Thank you!", Vector2{0, 0});
  // The tile is emptied before the signal, so whoever listens for the rescue finds the prisoner
  // already gone. The animation needs only the bundle's character, not the tile's.
  currentTile.ClearCharacters();
  refBundle.signalBus->Fire(NPCRescuedSignal{location});
  return true;
}

// ---- Things lying on the tile ----

bool RouteCollectTreasure::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  // Handler passes the same flag to HasSingleReward, so both look at the tile's reward in the same
  // way.
  return currentTile.HasRewards(false);
}

bool RouteCollectTreasure::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                   PresentedEventRefBundle& refBundle) {
  const OverworldLocation location = currentTile.Location();
  if (currentTile.HasSingleReward(false)) {
    // Heroes who find more gold on the road bring a bonus heap back from a heap of it.
    const PlayerRewards rewards =
        GoldSystem::GetModifiedRewards(refBundle.localPlayer->Party(), *currentTile.DynamicData());
    // The first entry decides how the find is treated, while the whole list, bonus included, is
    // credited and animated below. A gold heap with a bonus heap is therefore one find with two
    // entries.
    const Ref<PlayerReward>& reward = rewards.front();
    if (reward->IsHealing()) {
      // Healing is drunk on the spot and never enters the explore progress; the text returned is
      // what the alert shows.
      const std::string said = ExplorePotions::Drink(*refBundle.localPlayer, *healing, reward->itemId);
      if (refBundle.exploreScreens) refBundle.exploreScreens->ShowQuickAlert(said, HEAL_COLOR, "explore/heal");
      if (refBundle.mapVisualUtils)
        refBundle.mapVisualUtils->PlayHealEffectAt(refBundle.localPlayer->GetOverworldLocation());
    } else {
      // The loot is credited before any visuals, so it counts even when there are no
      // mapVisualUtils to show it.
      refBundle.exploreProgress->AddRewards(rewards, location, *refBundle.exploreStateManager->CurrentState());
      // A collectible goes into the party's hands, and one that is announced pops up over nothing else.
      const Ref<ConsumableItemData> collectible = reward->rewardType == RewardType::item ? reward->ItemData() : nullptr;
      // PresentCollectibleFound stands last in the chain because it does the showing itself: it
      // runs only for a pickable collectible, and its result tells whether something popped up. If
      // not, the quick reward animation below takes its place.
      const bool announced = collectible && collectible->isPickable &&
                             collectible->type == PurchaseableItemTypes::Collectible && refBundle.mapVisualUtils &&
                             refBundle.mapVisualUtils->PresentCollectibleFound(*collectible);
      if (!announced && refBundle.mapVisualUtils) refBundle.mapVisualUtils->AnimateQuickRewardsAt(location, rewards);
    }
  }
  // Clearing comes before the signal, so listeners see the tile without its reward, and a second
  // visit finds nothing to collect.
  currentTile.ClearReward();
  refBundle.signalBus->Fire(TreasureCollectedSignal{location});
  return true;
}

}  // namespace velmora
