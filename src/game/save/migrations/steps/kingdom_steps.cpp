/*
 * Moves saved kingdom state to newer rules: mine records, tavern and blacksmith unlocks, energy
 * caps, the kingdom level and the marks for structures already seen. Most of it is derived from
 * which saga stages the player has completed, and the results are written straight into the save.
 * Where something is taken away or was missed, the player is paid in diamonds through Announce.
 * Steps that need more than PlayerData take the whole save, and one also takes the energy
 * configuration. AddKingdomSteps ties the steps to their Migrations values.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/json/archive.h"
#include "game/data/consts/general_consts.h"
#include "game/data/consts/kingdom_consts.h"
#include "game/data/consts/migration_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/enums/tavern_type.h"
#include "game/data/game_static_data_container.h"
#include "game/data/places/player_building_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/places/kingdom_structure_upgrade_level_data.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_save_data.h"
#include "game/save/quests/player_action_counters.h"
#include "game/save/shops/player_fort_data.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

// Mines, barracks, taverns, the castle and the energy that they give.

namespace {

using namespace StepTools;

// Copies the level, owner and characters of a mine from its overworld tile into the mine's own
// record, so that the record can stand without the tile.
void MigrationMineAndTileSeparation(PlayerSaveData& save) {
  auto& mines = save.playerData->revealedMines;
  // Mines without static data must go first, because the loop below reads the mine type from that
  // data without checking for null.
  std::erase_if(mines, [](const auto& mine) { return !DataLoader::GetMineStaticDataForLocation(mine->location); });
  for (const auto& mine : mines) {
    mine->mineType = DataLoader::GetMineStaticDataForLocation(mine->location)->mineType;
    const Ref<OverworldMap> map = save.DEPRECATED_LoadMapFromPlayerData(mine->location.mapID, false);
    const Ref<OverworldTile> tile = map ? map->TryGetTile(mine->location) : nullptr;
    // Without a map or tile the mine keeps its saved level, owner and characters; its type has
    // already been set.
    if (!tile) continue;
    mine->level = tile->GetContentLevel();
    mine->ownerUserId = tile->GetOwner();
    if (tile->HasCharacters()) mine->characters = tile->DynamicData()->characters;
  }
}

// Both lists belong to the save itself and not to playerData, which is why this step takes the
// whole save.
void MigrationDynamicTileDataRemoval(PlayerSaveData& save) {
  save.playerVisibileLocations.clear();
  save.playerDynamicData.clear();
}

// Leaves five heroes in the mine at E3 and sends the rest to the reserves. Sorting by position
// first means that those in the lowest places stay, and gaps between them close: miners at 0, 2,
// 3, 7, 8 and 9 become 0 to 4, and the last one leaves.
void SendDuviriMinersExtrasToReserves(PlayerData& data) {
  constexpr int32_t PLACES = 5;
  auto miners = Where(data.characters, [](const auto& hero) {
    return hero->worldStatus == CharacterWorldStatus::Mining &&
           hero->overworldLocation == GameConsts::Tiles::Mines::MINE_LOCATION_E3;
  });
  SortBy(miners, [](const auto& hero) { return hero->positionIndex; });
  for (int32_t place = 0; place < Count(miners); ++place) {
    CharacterData& miner = *miners[place];
    if (place >= PLACES) SendToReserves(miner);
    // An extra miner takes its position from reservesIndex, so this has to come after
    // SendToReserves.
    miner.positionIndex = place < PLACES ? place : miner.reservesIndex;
  }
}

// Ends training at once, whatever time was left, and clears the cost and start time so that no
// timer remains on a hero in the reserves.
void FinishTraining(PlayerData& data) {
  for (const auto& hero : data.characters) {
    if (hero->worldStatus != CharacterWorldStatus::Training) continue;
    hero->worldStatus = CharacterWorldStatus::Reserves;
    hero->statusCostSeconds = 0;
    hero->statusStartTime = 0;
  }
}

void RefundTrainNoBarracks(PlayerData& data) {
  using namespace GameConsts::Migration;
  const auto& costs = GameConsts::General::COST_PER_PLAYER_BUILDING_LEVEL;
  int32_t refund = 0;
  for (const auto& building : data.buildings) {
    if (building->type != OverworldObject::Barracks) continue;
    // The levels count from zero and the building's own level is included, so a barracks at level
    // 2 gives back costs[0] + costs[1] + costs[2]. Levels beyond the cost table add nothing.
    for (int32_t level = 0; level <= building->level && level < Count(costs); ++level) refund += costs[level];
  }
  const auto isTraining = [](const auto& item) {
    return item->itemID == ConsumableItemSystem::INSTANT_ITEM_TRAINING_ID;
  };
  // The training items are taken out of the inventory here and paid for at a fixed rate, in the
  // same sum as the buildings.
  for (const auto& item : RemoveAndReturn(data.consumableItems, isTraining))
    refund += item->itemAmount * INSTANT_TRAINING_TO_DIAMOND_RATIO;
  // Players with nothing to get back receive no message.
  if (refund < 1) return;
  Announce(data, "barracksUpgradeReimbursement", REIMBURSE_DIAMOND_FOR_NO_BARRACKS_TITLE, {Diamonds(refund)},
           REIMBURSE_DIAMOND_FOR_NO_BARRACKS_MESSAGE);
}

void MigrationTrainNoBarracks(PlayerData& data) {
  FinishTraining(data);
  RefundTrainNoBarracks(data);
}

void MigrationUnlockStuckTaverns(PlayerData& data) {
  constexpr std::pair<TavernType, std::string_view> STAGE_ID_FOR_TAVERN[] = {
      {TavernType::RudodororTavern, TAVERN_STAGE},
      {TavernType::MidlandTavern, "b165f332-956c-4d6a-a915-2ab6574ae496"},
      {TavernType::DesertPlains, "72956c27-617f-499f-b174-d4838e0bbec5"},
      {TavernType::GoldRock, "fb24961a-00ab-41f5-81c9-05927874b8d6"},
      {TavernType::Hive, "45c5b150-9f6c-4156-87f5-be8ca01b03f7"},
      {TavernType::IronCity, "2D1D0A91-D187-4C86-A344-3C87C07B2234"}};
  // The loop below can only add taverns, so comparing sizes afterwards tells whether the player
  // was missing one. The 25 diamonds are a flat sum, the same for one tavern as for several.
  const size_t visitedBefore = data.visitedTaverns.size();
  for (const auto& [tavern, stageId] : STAGE_ID_FOR_TAVERN) {
    if (DidCompleteStage(LegacySaga(data), stageId) && !Contains(data.visitedTaverns, tavern))
      data.visitedTaverns.push_back(tavern);
  }
  if (data.visitedTaverns.size() == visitedBefore) return;
  Announce(data, "migrationStuckTavernsUnlock", "Taverns Unlocked", {Diamonds(25)},
           GameConsts::Migration::TAVERN_UNLOCK_COMPENSATION_MESSAGE);
}

void MigrationDesertBlacksmith(PlayerData& data) {
  // The reference is taken before any check, so forgeData has to be present even for players who
  // have not reached the stage.
  std::vector<int32_t>& blacksmiths = data.forgeData->blacksmithIds;
  if (DidCompleteStage(LegacySaga(data), "bec0c012-afa5-461f-98a8-008c7af9bd1a") &&
      !Contains(blacksmiths, Character::DESERT_BLACKSMITH_ID))
    blacksmiths.push_back(Character::DESERT_BLACKSMITH_ID);
}

void MigrationDedOvoEnergy(PlayerSaveData& save, const EnergyConfiguration& energyConfiguration) {
  PlayerData& data = *save.playerData;
  // The deep copy gives the tournament an energy object of its own, with the arena's values from
  // before InitDedovoEnergy is called. Without arena energy the tournament data stays as it was.
  if (data.arenaEnergyData) data.tournamentEnergyData = MakeRef<EnergyData>(DeepCopy(*data.arenaEnergyData));
  save.InitDedovoEnergy(energyConfiguration);
}

int32_t VisitedId(KingdomStructureType type) { return static_cast<int32_t>(type); }

// For the structures of which there are several kinds.
template <typename Kind>
int32_t VisitedId(KingdomStructureType type, Kind kind) {
  // Packs structure and kind into one number. If a structure had the value 3, a factor of 100 and
  // a kind of 2, the id would be 302. The factor must be greater than the largest kind, or ids of
  // different structures could meet.
  return VisitedId(type) * GameConsts::KingdomStructure::VISITED_ID_FACTOR(type) + static_cast<int32_t>(kind);
}

// What the player has already unlocked is not pointed out as new.
void MigrateNewStructureIndications(PlayerData& data) {
  using Structure = KingdomStructureType;
  // The checks below look at the first saga alone, and front() on an empty list would be undefined
  // behaviour.
  if (data.sagaProgressDatas.empty()) return;
  const GameStaticDataContainer& stages = DataLoader::GamesStaticData();
  const auto visitAfter = [&](std::string_view stageId, int32_t visitedId) {
    if (DidCompleteStage(*data.sagaProgressDatas.front(), stageId)) data.visitedKingdomStructures.push_back(visitedId);
  };
  // The stage lists are indexed by the enum value. A kind that has no entry gets an empty id
  // instead of a read past the end.
  const auto stageOf = [](const std::vector<std::string>& stageIds, auto kind) {
    const auto index = static_cast<int32_t>(kind);
    return HasIndex(stageIds, index) ? stageIds[index] : std::string();
  };

  for (const auto mine : EnumValues<KingdomStructureMineType>()) {
    const std::string stageId = stageOf(stages.MineUnlockStageIds(), mine);
    // The treasury has no stage of its own here: it counts as seen once the stage of the forest
    // mine is completed.
    if (mine == KingdomStructureMineType::Forest) visitAfter(stageId, VisitedId(Structure::Treasury));
    visitAfter(stageId, VisitedId(Structure::Mine, mine));
  }
  for (const auto expedition : EnumValues<KingdomStructureExpeditionType>())
    visitAfter(stageOf(stages.ExpeditionUnlockStageIds(), expedition), VisitedId(Structure::Expedition, expedition));
  visitAfter(stages.TrainingGroundsUnlockStage(), VisitedId(Structure::TrainingGrounds));
  visitAfter(stages.DedOvoArenaUnlockStage(), VisitedId(Structure::DedOvoArena));
  visitAfter(stages.DedOvoArenaUnlockStage(), VisitedId(Structure::PillarsOfPower));
  // Both altars belong to the same structure type, and the unlock item type as the kind keeps
  // their ids apart.
  visitAfter(stages.AscensionAltarUnlockStage(), VisitedId(Structure::AscensionAltar, UnlockItemType::AscensionAltar));
  visitAfter(stages.RankUpAltarUnlockStage(), VisitedId(Structure::AscensionAltar, UnlockItemType::RankUpAltar));
  // The forge is one structure however many blacksmiths there are, so the first blacksmith's stage
  // decides.
  if (!stages.BlacksmithUnlockStageIds().empty())
    visitAfter(stages.BlacksmithUnlockStageIds().front().unlockStageId, VisitedId(Structure::Forge));
}

void MigrateKingdomLevelFromStageCompleted(PlayerData& data) {
  // The rows must stay in order of rising level, because each completed stage overwrites the level
  // set by the row before. A player who has completed the first and third stages ends at 5.
  constexpr std::pair<std::string_view, int32_t> LEVEL_AFTER_STAGE[] = {{TAVERN_STAGE, 2},
                                                                        {ROGUE_STAGE, 3},
                                                                        {"d1c50e56-93ec-4efd-9b4e-52bae4df1820", 5},
                                                                        {"ae17e170-3cb9-454f-9b19-fba92d1ea6ce", 6},
                                                                        {"c5774ae0-6eb2-45f7-83ac-fc67a8582f5c", 8}};
  int32_t& kingdomLevel = data.kingdomData.kingdomLevel;
  // A level below 1 is raised to 1, so a player with none of these stages still has a valid level.
  kingdomLevel = std::max(kingdomLevel, 1);
  for (const auto& [stageId, level] : LEVEL_AFTER_STAGE) {
    if (DidCompleteStage(NormalSaga(data), stageId)) kingdomLevel = level;
  }
}

// The deltas are assigned and not added, so they depend solely on the places visited so far: four
// inns give the world energy 48. The three energy objects must exist by now.
void MigrateKingdomLevelEnergyCaps(PlayerData& data) {
  data.worldEnergyData->explicitCapDelta = 12 * Count(data.VisitedInns());
  data.tournamentEnergyData->explicitCapDelta = 3 * Count(data.visitedArenas);
  data.trainEnergyData->explicitCapDelta = 2 * Count(data.VisitedBarracks());
}

void MigrateCastleStructureLevel(PlayerData& data) {
  data.kingdomStructureUpgradeLevelInfos.push_back(
      MakeRef<KingdomStructureUpgradeLevelData>(KingdomStructureType::Castle, data.kingdomData.kingdomLevel));
}

// The recruit missions count the heroes that the player has. The other counters stay: they are the progress of the
// player's quests and achievements.
void MigrateRecruitMissionCounter(PlayerData& data) {
  // Players past this stage keep their recruit counters. For the others the count is replaced, not
  // increased.
  if (DidCompleteStage(NormalSaga(data), TAVERN_STAGE)) return;
  for (const SideQuestType type : {SideQuestType::KingdomLevel, SideQuestType::Lifetime})
    CountersOf(data, type).SetCounter(ToQuestId(Quests::Recruit), Count(data.characters));
}

// The level has to be worked out first, since the castle's upgrade record copies it.
void MigrateKingdomLevel(PlayerData& data) {
  MigrateKingdomLevelFromStageCompleted(data);
  MigrateKingdomLevelEnergyCaps(data);
  MigrateCastleStructureLevel(data);
  MigrateRecruitMissionCounter(data);
  AddTutorialsAfterStage(NormalSaga(data), TAVERN_STAGE, {TutorialType::KingdomCastle});
}

}  // namespace

// The kingdom level step writes to tournamentEnergyData, which the DedOvo step can fill from the
// arena energy, so that data must be in place by the time the level step runs.
void AddKingdomSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_MINE_TILE_SEPARATION, MigrationMineAndTileSeparation);
  steps.Add(MIGRATION_DYNAMIC_TILE_DATA_REMOVAL, MigrationDynamicTileDataRemoval);
  steps.Add(MIGRATION_TRAIN_NO_BARRACKS, MigrationTrainNoBarracks);
  steps.Add(MIGRATION_UNLOCK_STUCK_TAVERNS, MigrationUnlockStuckTaverns);
  steps.Add(MIGRATION_DESERT_BLACKSMITH, MigrationDesertBlacksmith);
  steps.Add(MIGRATION_SMALLER_DUVIRI_MINE, SendDuviriMinersExtrasToReserves);
  steps.Add(MIGRATION_DEDOVO_ENERGY_SWITCH, MigrationDedOvoEnergy);
  steps.Add(MIGRATION_NEW_INDICATION, MigrateNewStructureIndications);
  steps.Add(MIGRATION_KINGDOM_LEVEL, MigrateKingdomLevel);
}

}  // namespace velmora
