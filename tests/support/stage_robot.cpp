/*
 * Plays a stage by driving the explore rules directly. Play repeats Step until one of the
 * navigation callbacks sets hasLeft. A step either finishes a completed state or visits one place,
 * where Visit walks the path up to the first occupied tile and Meet deals with one thing on it.
 * Results go to the rules as signals on the scene's bus, and the map and player in `input` carry
 * the changes from step to step. Start must come before the first Step.
 */
#include "support/stage_robot.h"

#include <map>

#include "core/collections/list_functions.h"
#include "core/collections/ref_lists.h"
#include "core/signals/signal_bus.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scene_life_time_viewing_context.h"
#include "game/maps/explore/install_explore_rules.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_vehicle.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

constexpr int MAX_STEPS = 1000;
// Counted afresh for each wave of a battle.
constexpr int MAX_BATTLE_TURNS = 5000;

}  // namespace

// The robot binds itself as the scene's navigator and tip presenter, so the rules' calls to leave
// the scene or show a tip arrive in its own overrides.
StageRobot::StageRobot(Container& project, Ref<ExploreSceneInputDto> input) : input(input), scene(&project) {
  project.Resolve<ExploreSceneMessage>().input = input;
  InstallExploreRules(scene);
  scene.BindReference<IExploreSceneNavigator>(*this);
  scene.BindReference<IExploreTipPresenter>(*this);
  scene.BindReference<ISceneNavigationService>(*this);
  scene.Bind<SceneLifeTimeViewingContext>().As<ISceneLifeTimeViewingContext>().Transient();
}

StageRobot::~StageRobot() { scene.Dispose(); }

PlayerExploreProgress& StageRobot::Progress() { return scene.Resolve<PlayerExploreProgress>(); }

ISceneContextSignalBus& StageRobot::Bus() { return scene.Resolve<ISceneContextSignalBus>(); }

void StageRobot::Start() {
  // A second call does nothing, so a test may call Start itself and then Play.
  if (std::exchange(isStarted, true)) return;
  scene.Start();
  input->map->ResetMapVehicles(nullptr);
}

Ref<ExploreSceneOutputDto> StageRobot::Play() {
  Start();
  for (int steps = 0; !hasLeft; ++steps) {
    if (steps == MAX_STEPS) GiveUp("its conditions cannot be met");
    Step();
  }
  return output;
}

void StageRobot::Step() {
  if (States().VictoryConditionsLeft() == 0) {
    FinishState();
    return;
  }
  // An errand that is off the map or has nothing to collect is passed over. A step makes one visit
  // at most, and the next one looks through the errands again from the first.
  for (const OverworldLocation& errand : errands) {
    const Ref<OverworldTile> tile = input->map->TryGetTile(errand);
    if (tile && tile->HasRewards(true)) return Visit(errand);
  }
  Visit(States().VictoryConditions().begin()->first);
}

// Of the completion events, only those that put something on the map matter here.
void StageRobot::FinishState() {
  const OverworldLocation place = States().LastBattleLocation();
  for (const InStateEvent& event : States().CurrentState()->onCompletedStateEvents) {
    if (event.mainType != MainEventType::AreaUpdate) continue;
    if (event.areaUpdateType == AreaUpdateSubType::RecruitAppeared)
      Bus().Fire(RequestRecruitCharacterSignal{place, event.charId});
    if (event.areaUpdateType == AreaUpdateSubType::SpecialLoot)
      Bus().Fire(SpawnRequestedSignal{place, event.reward, true});
  }
  // Sent last, once the recruits and loot of the completed state have been asked for.
  Bus().Fire(StageStateCompletionEventsFinishedSignal{});
}

// Makes one meeting at most. After something in the way is dealt with, the rest of the path is
// dropped, and a later step plans again on the map as it then is.
void StageRobot::Visit(OverworldLocation target) {
  const OverworldMap& map = *input->map;
  const OverworldLocation start = input->player->GetOverworldLocation();
  // Boards a vehicle that stands on the party's own tile before the path is planned, since the
  // options point to `aboard`.
  if (OverworldTile& here = *map.GetTile(start); here.HasVehicles()) MoveTo(here, here.DynamicData()->vehicleData);
  // Filled by the path search. A step with no entry yields an empty reference, which MoveTo takes
  // as going without a vehicle.
  std::map<OverworldLocation, Ref<OverworldVehicleData>> vehicles;
  PathOptions options{.playerVehicleData = &aboard,
                      .allowVehicleChange = true,
                      .onVehicleLocationChanged = [&](const auto& vehicle, const auto& at) { vehicles[at] = vehicle; },
                      .includeHiddenTiles = true};
  std::vector<OverworldLocation> path = start == target ? std::vector{target} : map.GetPath(start, target, options);
  if (path.empty()) {
    // With no free way, a path through characters will do: the walk below stops at the first of
    // them and meets it.
    options.ignoreCharacters = true;
    path = map.GetPath(start, target, options);
  }
  if (path.empty()) GiveUp("there is no way from " + start.ToString() + " to " + target.ToString());

  for (const OverworldLocation& step : path) {
    const Ref<OverworldTile>& tile = map.GetTile(step);
    if (tile->HasStructure() || tile->HasCharacters() || tile->HasRewards(false) || tile->HasTileRequirements()) {
      // The party does not step onto an occupied tile; it meets what is there from where it
      // stands.
      Meet(tile);
      return;
    }
    MoveTo(*tile, vehicles[step]);
  }
  Meet(map.GetTile(target));
}

void StageRobot::MoveTo(OverworldTile& tile, const Ref<OverworldVehicleData>& vehicle) {
  input->player->SetOverworldLocation(tile.Location());
  // Cleared first, so that a move without a vehicle leaves none recorded from the step before.
  aboard = {};
  if (!vehicle) return;
  aboard = {OverworldVehicle(*input->map, vehicle).vehicleNumber, tile.Location()};
  input->map->ResetMapVehicles(&aboard);
}

// Handles one thing per call, in this order: a tile with both a requirement and enemies is
// unlocked first and fought over at a later visit. The arrival is announced before the tile is
// examined, so the branches see whatever its listeners changed.
void StageRobot::Meet(const Ref<OverworldTile>& tile) {
  const OverworldLocation location = tile->Location();
  Bus().Fire(PartyReachedLocationSignal{location});
  if (tile->HasTileRequirements()) {
    Unlock(*tile);
  } else if (tile->HasEnemies()) {
    Fight(tile);
  } else if (tile->HasCharacterToRecruit()) {
    Recruit(*tile);
  } else if (tile->HasCharacterToRescue()) {
    tile->ClearCharacters();
    Bus().Fire(NPCRescuedSignal{location});
  } else if (tile->HasRewards(true)) {
    Collect(*tile);
  } else {
    Bus().Fire(SpecialConditionReachedSignal{location});
  }
}

void StageRobot::Unlock(OverworldTile& tile) {
  // This reference keeps the requirement alive after the tile lets go of it, as its side quest id
  // is still to be read.
  const Ref<OverworldTileRequirement> requirement = tile.DynamicData()->requirement;
  if (!requirement->IsMet(input->player->Party(), Progress().playerInventory.Rewards()))
    GiveUp("the party does not meet the requirement at " + tile.Location().ToString());
  tile.SetTileRequirement(nullptr);
  Bus().Fire(LoadSideQuestStateSignal{requirement->sideQuestStateIdToOpen});
}

// The enemies are healed copies of the tile's characters, so a battle fought again starts against
// a full-strength side. The player goes in as is, not as a copy.
Ref<BattleInfo> StageRobot::CreateBattle(const Ref<OverworldTile>& tile) {
  const OverworldDynamicTileData& content = *tile->DynamicData();
  const auto enemy = MakeRef<Player>(CopiesOf(content.characters), false);
  enemy->HealParty();
  const auto battle = MakeRef<BattleInfo>(input->player, enemy, tile, input->map->GetBattleScenery(),
                                          content.battleMapConfig, content.environmentEffectsConfig);
  battle->isEffectingHeroHealth = true;
  battle->battleContext = input->stageDisplayName;
  battle->difficulty = input->playerViewingContextDifficulty;
  AddRange(battle->activeBattleRules, content.battleRules);
  return battle;
}

void StageRobot::Fight(const Ref<OverworldTile>& tile) {
  try {
    // Whether it was won is not looked at here; the orchestrator has the result, and the next step
    // goes by the state that this leaves.
    FightQuickly(scene.Resolve<IBattleOrchestrator>(), CreateBattle(tile));
  } catch (const std::runtime_error&) {
    GiveUp("the battle at " + tile->Location().ToString() + " does not end");
  }
}

// Each wave gets a new engine over the same battle record. Three waves make three engines, two
// restarts between them and one result booked at the end.
bool StageRobot::FightQuickly(IBattleOrchestrator& orchestrator, const Ref<BattleInfo>& battle) {
  orchestrator.PlayerPotentialBattle(battle);
  for (;;) {
    const auto engine = MakeRef<Battle>();
    engine->PrepareForQuickBattle(battle);
    for (int turns = 0; !engine->RunQuickBattleAction(); ++turns) {
      if (turns == MAX_BATTLE_TURNS) throw std::runtime_error("the battle does not end");
    }
    if (!battle->HasNextWave()) break;
    orchestrator.RestartBattle(false, battle, false);
  }
  orchestrator.UpdateBattleResult(battle->result);
  return battle->result == BattleInfoResult::Victory;
}

// The party stays as it set out.
void StageRobot::Recruit(OverworldTile& tile) {
  // Made before the characters are cleared, since the hero's id comes from the first of them. The
  // same reward is then credited and named in the signal.
  const auto recruit = PlayerReward::PlayerRewardHero(tile.DynamicData()->characters.front()->baseId, 1, 1);
  Progress().AddReward(recruit, tile.Location(), *States().CurrentState());
  tile.ClearCharacters();
  Bus().Fire(PlayerRecruitedHeroSignal{tile.Location(), recruit->GetCharacter()});
}

// The reward is credited before the tile is cleared of it. A tile without a single reward is
// cleared and announced all the same, with nothing credited.
void StageRobot::Collect(OverworldTile& tile) {
  if (tile.HasSingleReward(true))
    Progress().AddReward(tile.DynamicData()->reward, tile.Location(), *States().CurrentState());
  tile.ClearReward();
  Bus().Fire(TreasureCollectedSignal{tile.Location()});
}

void StageRobot::NavigateToSceneByEpisodeType(EpisodeType, Ref<ExploreSceneOutputDto> result, bool) {
  output = std::move(result);
  hasLeft = true;
}

// Leaving this way sets no output, so Play returns an empty reference.
void StageRobot::LoadSceneWithoutLoadingCanvas(const std::string& sceneName) {
  loadedScene = sceneName;
  hasLeft = true;
}

void StageRobot::GiveUp(const std::string& reason) {
  throw std::runtime_error("Stage " + input->stageData->stageID + ", state '" + States().CurrentState()->label +
                           "': " + reason);
}

}  // namespace velmora
