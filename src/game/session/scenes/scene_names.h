/*
 * Names the game's scenes as compile-time strings, so that code refers to a scene by its constant
 * and not by a repeated literal. Being `inline constexpr`, each array is one shared object however
 * many sources include the header. Several strings differ in wording from their constant, so look
 * the string up here instead of deriving it.
 */
#pragma once

namespace velmora {

inline constexpr char FIRST_INTRO_SCENE[] = "IntroWorldMapIceBattle";
inline constexpr char INTRO_VILLAGE_ATTACK_SCENE[] = "IntroVillageAttacked";
inline constexpr char HELLO_RANGER_SCENE[] = "HelloRanger";
inline constexpr char INIT_SCENE[] = "InitScene";
inline constexpr char BATTLE_SCENE[] = "BattleScene";
inline constexpr char EXPLORE_SCENE[] = "ExploreScene";
inline constexpr char HOME_SCENE[] = "HomeScene";
inline constexpr char KINGDOM_SCENE[] = "KingdomScene";
inline constexpr char ARENA_SCENE[] = "ArenaScene";
inline constexpr char GUILD_SCENE[] = "GuildScene";
inline constexpr char MASK_SCENE[] = "MaskScene";
// The spaces are part of this name and of the next one.
inline constexpr char FIRE_WALL_EFFECT_SCENE[] = "Initial Stage-FireWall";
inline constexpr char INTRO_STAGE_YEARS_LATER_SCENE[] = "Initial Stage-Years Later";
inline constexpr char SPLASH_SCENE[] = "SplashScene";
// The developers' test bench; no scene of the game leads there.
inline constexpr char TEST_SCENE[] = "TestScene";
inline constexpr char GOLDEN_VALE_ARENA_CUTSCENE[] = "TheGoldenVale";
inline constexpr char FOREST_ARENA_CUTSCENE[] = "QuestForestArena";
inline constexpr char MIDLAND_PITS_ARENA_CUTSCENE[] = "QuestMidlandPits";
inline constexpr char OASIS_CUTSCENE[] = "QuestOasis";
inline constexpr char IRON_TOURNEY_CUTSCENE[] = "IronCityTournament";

}  // namespace velmora
