/*
 * Declares names only, so that a header can mention these types through pointers, references and
 * function signatures without pulling in their definitions. Code that calls a member, reads a
 * field, takes a size or deletes an object needs the type's own header as well. Nothing here has
 * behaviour or state.
 */
#pragma once

#include <cstdint>

// The types that player.h names. Nearly everything includes that header, so it includes none of theirs.
namespace velmora {

class ArenaLeague;
class Character;
class CharacterFilteredCounter;
class ExpeditionManager;
struct HeroPointsCostConfig;
class IConsumableCurrency;
class IEnergyManagerProvider;
class IPurchaseable;
class Mine;
class OverworldMap;
class PlayerArtifactsManager;
class PlayerBaseRandomAreasManager;
class PlayerCharactersLookupService;
class PlayerChestLevelsManager;
class PlayerDailyDataManager;
class PlayerDetachedRandomAreasManager;
class PlayerMessagesManager;
class PlayerPeriodicDataManager;
class PlayerRandomAreasManager;
class PlayerSalesManager;
class PlayerSideQuestManager;

// The class or struct keyword should match the definition: the language accepts either, but some
// compilers warn, and some encode the keyword in linker names.
struct AbstractPlayerChest;
struct ArtifactData;
struct CharacterBaseData;
struct CharacterData;
struct ConsumableItemData;
struct EvolutionItemData;
struct ImmutableTrainingCosts;
struct KnownHeroData;
struct OverworldLocation;
struct OverworldVehicle;
struct OverworldVehicleData;
struct PlayerConsumableItem;
struct PlayerData;
struct PlayerReward;
struct PlayerRewardsPackData;
struct PlayerRewardsTier;
struct PlayerSaveData;
struct PlayerVehicleData;
struct QuestData;
struct QuestProgress;

// A fixed underlying type makes an enum complete enough to be passed and stored by value here.
// Each definition must repeat int32_t, or it will not compile beside this.
enum class ArenaTypes : int32_t;
enum class BattleRuleType : int32_t;
enum class CharacterFaction : int32_t;
enum class CharacterWorldStatus : int32_t;
enum class ChestFaction : int32_t;
enum class EnergyType : int32_t;
enum class OverworldObject : int32_t;
enum class OverworldVehicleType : int32_t;
enum class PlayerStates : int32_t;
enum class PurchaseCurrency : int32_t;
enum class PurchaseableItemTypes : int32_t;
enum class StatModifierTypes : int32_t;
enum class TavernType : int32_t;

}  // namespace velmora
