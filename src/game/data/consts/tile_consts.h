/*
 * Holds the balance numbers, object lists and texts for places on the overworld: mines, arena
 * towers, barracks, inns, taverns and forges. The numbers are inputs to calculations made by their
 * users, so changing one shifts results wherever it is read. The lists define what counts as a
 * gold mine, inn, tavern or barracks, and the `Is...` functions do nothing but search them. Forge
 * prices and faction lookups are functions because their answer depends on arguments.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/enums/character_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"

namespace velmora {
// Only the name and size are needed to declare a by-value parameter; callers that name a specific
// currency must include the full enum.
enum class PurchaseCurrency : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Tiles::Mines {
// 43200 seconds are 12 hours, twice the span of `GOLD_SECONDS_FOR_MAX_CALC`.
inline constexpr int32_t GOLD_SECONDS_FOR_UPGRADE_COST_CALC = 43200;
// 21600 seconds are 6 hours. The forest tower has a constant of its own with the same value, so
// the two can be tuned apart.
inline constexpr int32_t GOLD_SECONDS_FOR_MAX_CALC = 21600;
inline constexpr float GOLD_PER_SECOND_EXP = 1.0005f;
inline constexpr int32_t MINE_BONUS_ITERATIONS = 10;
// `MAX_UPGRADE_LEVEL` is also 100 but is a separate constant; when raising one, check whether the
// other has to follow.
inline constexpr int32_t MAX_MINE_LEVEL = 100;
inline constexpr float GOLD_PER_SECOND_BASE = 0.01f;
inline constexpr int32_t OASIS_CAMP_MAX_PARTY_SIZE = 15;
inline constexpr int32_t BOOST_PROTECTION_MAX_PURCHASES = 3;
inline constexpr float ARENA_FOREST_TOWER_TROPHIES_PER_SECOND_BASE = 0.01f;
inline constexpr float ARENA_FOREST_TOWER_TROPHIES_PER_SECOND_EXP = 0.8f;
inline constexpr int32_t ARENA_FOREST_TOWER_UPGRADE_COST_BASE = 1000;
inline constexpr float ARENA_FOREST_TOWER_UPGRADE_COST_EXP = 2.0f;
inline constexpr int32_t ARENA_FOREST_TOWER_TROPHIES_SECONDS_FOR_MAX_CALC = 21600;
inline constexpr int32_t ARENA_FOREST_TOWER_LOCK_MINUTES_BASE = 2;
inline constexpr int32_t ARENA_FOREST_TOWER_LOCK_MINUTES_PER_LEVEL = 1;
inline constexpr float ARENA_FOREST_TOWER_UPGRADE_LOCK_MULTIPLIER = 2.0f;
inline constexpr int32_t ARENA_OASIS_CAMP_LOCK_MINUTES_BASE = 2;
inline constexpr int32_t ARENA_OASIS_CAMP_LOCK_MINUTES_PER_LEVEL = 1;
inline constexpr float ARENA_OASIS_CAMP_UPGRADE_LOCK_MULTIPLIER = 2.0f;
// Arena towers stop at 10, far below the mines' 100, so the two caps must not be interchanged.
inline constexpr int32_t MAX_ARENA_TOWER_LEVEL = 10;
inline constexpr int32_t MAX_UPGRADE_LEVEL = 100;
// The energy costs per level are fractions, so code that charges whole energy has to choose how to
// round. At 0.2, five levels add up to 1 energy.
inline constexpr float GOLDEN_VALE_ENERGY_COST_PER_LEVEL = 0.2f;
inline constexpr float FOREST_ARENA_ENERGY_COST_PER_LEVEL = 1.3f;
inline constexpr float MIDLAND_PITS_ENERGY_COST_PER_LEVEL = 1.5f;
inline constexpr float OASIS_CAMP_ENERGY_COST_PER_LEVEL = 1.8f;
inline constexpr float IRON_TOURNEY_PUMP_ENERGY_COST_PER_LEVEL = 1.5f;
inline constexpr char UPGRADE_MINE_PROGRESS_ACTION[] = "Boost at level";
// `IsGoldMine` accepts exactly these objects, so a new gold mine type has to be listed here to be
// recognized.
inline constexpr auto GOLD_MINE_TYPES =
    std::to_array<OverworldObject>({OverworldObject::MineGold, OverworldObject::MineGoldBig});
// `GetFactionForMine` recognizes a mine by comparing with these locations. If a mine moves on the
// map, its constant must move too, or the lookup finds no faction for it.
inline constexpr OverworldLocation MINE_LOCATION_E1{11, 6, 2};
inline constexpr OverworldLocation MINE_LOCATION_E2{2, 12, 1};
inline constexpr OverworldLocation MINE_LOCATION_E3{1, 7, 26};
inline constexpr OverworldLocation MINE_LOCATION_GE1{11, 20, 2};
// The order of the entries is the data here: sorting or regrouping them changes the sequence that
// readers of the list see.
inline constexpr auto MINES_PANEL_ORDER =
    std::to_array<OverworldLocation>({MINE_LOCATION_E1, MINE_LOCATION_E2, MINE_LOCATION_E3, MINE_LOCATION_GE1});

std::optional<CharacterFaction> GetFactionForMine(const OverworldLocation& location);
// One of `GOLD_MINE_TYPES`.
bool IsGoldMine(OverworldObject structure);
}  // namespace Tiles::Mines

namespace Tiles::Mines::PowerRequirement {
// `BASE` and `EXP` are shared by the power requirement, while the nested namespaces below hold the
// values that vary by place.
inline constexpr float BASE = 50.0f;
inline constexpr float EXP = 1.31f;
}  // namespace Tiles::Mines::PowerRequirement

namespace Tiles::Mines::PowerRequirement::Difficulty {
inline constexpr float GOLD_MINE = 0.5f;
inline constexpr float FOREST_ARENA = 1.1f;
inline constexpr float MIDLAND_PITS = 1.2f;
inline constexpr float BIG_GOLD_MINE = 1.0f;
inline constexpr float OASIS_CAMP = 2.0f;
inline constexpr float IRON_TOURNEY_PUMP = 1.2f;
}  // namespace Tiles::Mines::PowerRequirement::Difficulty

namespace Tiles::Mines::PowerRequirement::LevelMultiplier {
inline constexpr float GOLD_MINE = 1.0f;
inline constexpr float FOREST_ARENA = 10.0f;
inline constexpr float MIDLAND_PITS = 10.0f;
inline constexpr float BIG_GOLD_MINE = 1.0f;
inline constexpr float OASIS_CAMP = 10.0f;
// Named without the `PUMP` suffix that its counterpart in `Difficulty` carries, so a search for
// the longer name misses it.
inline constexpr float IRON_TOURNEY = 10.0f;
}  // namespace Tiles::Mines::PowerRequirement::LevelMultiplier

namespace Tiles::Barracks {
inline constexpr int32_t MAX_BARRACKS_LEVEL = 5;
// 300 seconds are 5 minutes.
inline constexpr int32_t SKIP_FREE_SECONDS = 300;
inline constexpr char FIRST_VISIT_TITLE[] = "Barracks Found!";
inline constexpr int32_t FIRST_VISIT_BONUS = 5;
}  // namespace Tiles::Barracks

namespace Tiles::Barracks::Energy {
// Inside `Tiles::Barracks`, the name `Energy` refers to this namespace and hides any outer one, so
// outer energy constants need a qualified name there. The same holds for inns and tournaments.
inline constexpr char CAP_BONUS_DESCRIPTION[] = "Max Train Dummies:";
}  // namespace Tiles::Barracks::Energy

namespace Tiles::Inn {
// Spots can grow from 5 to `MAX_SPOTS_NUM`, which is 10; keep this value no higher than that
// maximum.
inline constexpr int32_t INIT_SPOTS_NUM = 5;
inline constexpr int32_t MAX_SPOTS_NUM = 10;
inline constexpr int32_t MAX_INN_LEVEL = 5;
// A float, so resting can be made faster than one second per health point without changing the
// type.
inline constexpr float RESTING_SECONDS_FOR_HP = 1.0f;
inline constexpr int32_t START_BOOST_TIME = 2880;
inline constexpr char FIRST_VISIT_TITLE[] = "Inn Found!";
}  // namespace Tiles::Inn

namespace Tiles::Inn::Energy {
inline constexpr char CAP_BONUS_DESCRIPTION[] = "Max World Energy:";
inline constexpr int32_t DIAMOND_BONUS = 2;
inline constexpr int32_t BONUS = 60;
}  // namespace Tiles::Inn::Energy

namespace Tiles::Tournament {
inline constexpr char FIRST_VISIT_TITLE[] = "New Battlegrounds Found!";
}  // namespace Tiles::Tournament

namespace Tiles::Tournament::Energy {
inline constexpr int32_t REFILL_POTION_BONUS = 1;
inline constexpr int32_t DIAMOND_BONUS = 2;

}  // namespace Tiles::Tournament::Energy

namespace Tiles::Tavern {
inline constexpr char FIRST_VISIT_TITLE[] = "Tavern Found!";
inline constexpr int32_t FIRST_VISIT_SUMMON_TOKEN_BONUS = 1;
}  // namespace Tiles::Tavern

namespace Tiles::Forge {
inline constexpr int32_t MIN_ARTIFACTS_PER_ENEMY = 2;
inline constexpr int32_t FORGE_TUTORIAL_ITEM_ID = 53;
inline constexpr int32_t FORGE_BASE_ITEMS_AMOUNT = 3;
inline constexpr int32_t FORGE_ITEMS_MIDLAND_BS_ADDITIONAL_ITEMS = 1;
inline constexpr int32_t FORGE_ITEMS_DESERT_BS_ADD_STAR_CHANCE = 10;
inline constexpr int32_t MYSTERY_ANVIL_ITEM_ID = 607;

// Depends on the loaded economy data, so unlike the constants around it the price cannot be used
// at compile time.
int32_t FORGE_ANVIL_PRICING(PurchaseCurrency currency, ObjectRarity rarity);
int32_t NUMBER_OF_ARTIFACTS(ObjectRarity rarity);
}  // namespace Tiles::Forge

namespace Tiles {
// Regional variants count as inns only if they are listed here. The three lists do not cover the
// same regions: taverns have a paladin variant that inns and barracks lack, and barracks have no
// goblin one.
inline constexpr auto INN_OVERWORLD_OBJECTS =
    std::to_array<OverworldObject>({OverworldObject::Inn, OverworldObject::IslandInn, OverworldObject::BarbariansInn,
                                    OverworldObject::GoblinsInn, OverworldObject::HiveInn});
inline constexpr auto TAVERN_OVERWORLD_OBJECTS = std::to_array<OverworldObject>(
    {OverworldObject::Tavern, OverworldObject::IslandTavern, OverworldObject::BarbariansTavern,
     OverworldObject::GoblinsTavern, OverworldObject::HiveTavern, OverworldObject::PaladinTavern});
inline constexpr auto BARRACKS_OVERWORLD_OBJECTS =
    std::to_array<OverworldObject>({OverworldObject::Barracks, OverworldObject::BarbariansBarracks,
                                    OverworldObject::IslandBarracks, OverworldObject::HiveBarracks});

bool IsStructureInn(OverworldObject objectType);
bool IsStructureTavern(OverworldObject objectType);
bool IsStructureBarracks(OverworldObject objectType);
}  // namespace Tiles

namespace Travel {
// The refresh times in this group are whole hours, whereas other durations in this header are in
// seconds or minutes; 4 hours are 14400 seconds.
inline constexpr int32_t MAP_REFRESH_TIME_START_HOURS = 4;
inline constexpr int32_t CHEST_STRUCTURE_HOURS_TO_REFRESH = 8;
inline constexpr int32_t STORY_STAGE_HOURS_TO_REFRESH = 24;
inline constexpr int32_t TREASURY_HOURS_TO_REFRESH = 8;
}  // namespace Travel

namespace Structures {
inline constexpr char TAVERN_ALREADY_FOUND[] = "We've already found this tavern";
inline constexpr char INN_ALREADY_FOUND[] = "We've already found this inn";
inline constexpr char DEFAULT_STRUCTURE_TEXT[] = "Looks empty...";
}  // namespace Structures

namespace NPCs {
// Lists three ids, and `std::to_array` takes the size from the list, so adding a blacksmith needs
// no separate count.
inline constexpr auto blacksmiths = std::to_array<int32_t>({1005, 1006, 1007});
}  // namespace NPCs

}  // namespace velmora::GameConsts
