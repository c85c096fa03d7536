#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/abilities/ability_range.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/progression/i_per_tier_character_data.h"
#include "game/heroes/experience_holder.h"
#include "game/heroes/viewing/player_viewing_context.h"

namespace velmora {

class Ability;
class BattleHex;
class CharacterBattleStatus;
class IPlayer;
class IPlayerViewingContextManager;
struct PlayerReward;
struct ArtifactData;
struct ArtifactSchemeData;
struct CharacterBaseData;
struct CharacterBattleStatusData;
struct CharacterClassData;
struct CharacterData;
struct CharacterPerTierConfig;
struct HealthProvider;
struct HeroPointsCostConfig;
struct HeroAction;
struct HeroActionResult;
struct TomesTriplet;
enum class CharacterIntent : int32_t;
enum class CharacterTypes : int32_t;
enum class ObjectRarity : int32_t;
enum class TomeType : int32_t;

// The live hero: a roster member, an enemy, a copy on a screen or a fighter in a battle. It joins a saved record,
// which it changes in place, with the definition of its kind. Its numbers are computed on every read, for the viewing
// context that is current then.
class Character final : public ExperienceHolder, public IPerTierCharacterData {
 public:
  enum class BoostSources { None, SeasonalBoost };
  enum class IncrementableBattleActionType { SuccessfulAttack };
  enum class ValidationResult { None, Reset };
  enum class TrainingState { None, InProgress, Ready, MaxReached };

  using Statuses = std::vector<Ref<CharacterBattleStatus>>;

  struct PointsDiff {
    int32_t upgradePoints = 0;
    int32_t heroPoints = 0;
  };
  struct PointsPerAbility {
    std::vector<int32_t> shares;
    int32_t remainder = 0;
  };

  static constexpr int32_t BAT_ID = 50;
  static constexpr int32_t RANGER_ID = 100;
  static constexpr int32_t YOUNG_AXE = 135;
  static constexpr int32_t ALEXA = 191;
  static constexpr int32_t GUARD_COMMANDER_ID = 201;
  static constexpr int32_t PEASANT_FEMALE_ID = 202;
  static constexpr int32_t SERGEANT_ID = 1001;
  static constexpr int32_t MERCHANT_ID = 1002;
  static constexpr int32_t MAESTER_ID = 1003;
  static constexpr int32_t EXPLORER_ID = 1004;
  static constexpr int32_t FOREST_BLACKSMITH_ID = 1005;
  static constexpr int32_t MIDLAND_BLACKSMITH_ID = 1006;
  static constexpr int32_t DESERT_BLACKSMITH_ID = 1007;

  Event<> onRankUp;
  Event<> onAscended;
  // Raised only when the flag turns false.
  Event<> onShouldShowUpgradableChanged;
  // The argument tells whether to animate the change.
  Event<bool> onHealthChanged;
  Event<> onWorldStatusChanged;
  Event<> onSkinChanged;
  Event<> onSacrificeLockStateChanged;
  // Both carry the health that the hero lost.
  Event<const HeroActionResult&, int32_t> onHeroWasAttacked;
  Event<const HeroActionResult&, int32_t> onHeroMoral;

  // ---- Making and loading (character.cpp) ----

  // A fresh hero with all the points of its tiers unspent.
  Character(int32_t baseId, int32_t level, Weak<IPlayer> player = {}, int32_t rank = 1, int32_t ascensionLevel = 0);
  // Works on `data` itself. `fullStats` makes a fresh hero of it: no upgrades, no experience, all points unspent.
  // A display-only hero ignores the viewing context.
  Character(Ref<CharacterData> data, bool fullStats, Weak<IPlayer> player = {}, bool isForDisplayOnly = false);
  // An independent hero over a copied record; it keeps the other's player unless one is given.
  Character(const Character& other, Weak<IPlayer> replacedPlayer);
  // Repairs a reward that names level 0.
  Character(PlayerReward& reward, Weak<IPlayer> player);
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;
  ~Character() override;

  // A fresh hero at the rank and level that its rarity starts with.
  static Ref<Character> CreateWithBaseInitials(int32_t heroId, Weak<IPlayer> player = {});
  static std::vector<Ref<CharacterData>> ToCharacterData(std::span<const Ref<Character>> characters);

  Ref<Character> Copy(Weak<IPlayer> replacedPlayer = {}) const;
  void EnsureMinimumStatsForDisplayOnly();
  // False when the record names a hero, ability or artifact that this version does not know.
  bool IsSupportedInVersion() const;

  // ---- Identity (character.cpp) ----

  const Ref<CharacterData>& Data() const { return data; }
  const CharacterBaseData& BaseData() const { return *baseData; }
  const Weak<IPlayer>& GetPlayer() const { return player; }
  void SetPlayer(Weak<IPlayer> owner) { player = std::move(owner); }

  int32_t SerialId() const;
  int32_t BaseId() const;
  const std::string& Name() const;
  void SetName(std::string name);
  const std::string& DisplayName() const;
  const std::string& Description() const;
  const std::string& CharClass() const;
  // Throws std::out_of_range when the definition names no class, as the placeholder's does.
  const CharacterClassData& ClassInfo() const;
  int32_t ClassId() const;
  CharacterTypes Type() const;
  ObjectRarity Rarity() const;
  CharacterFaction Faction() const;
  CharacterIntent Intent() const;
  int32_t SkinId() const;
  int32_t BattleSceneryId() const;
  int32_t DefendAbilityId() const;
  bool IsBlacksmith() const { return BaseId() >= FOREST_BLACKSMITH_ID && BaseId() <= DESERT_BLACKSMITH_ID; }
  bool IsSupportCharacter() const { return IsBlacksmith(); }
  bool IsDynamicBattleObject() const;
  bool IsUnique() const;
  bool CanSacrificeLastCopy() const;
  bool IsPvpCharacter() const;
  bool IsSpecialEventCharacter() const;
  bool IsPotentialRecruit() const;

  bool ShouldShowUpgradable() const { return shouldShowUpgradable; }
  void SetShouldShowUpgradable(bool value);
  bool IsSacrificeLocked() const;
  void ToggleSacrificeLockedState();
  void LockSacrifice();
  // When the hero was last picked on a screen, in Unix milliseconds.
  int64_t recentTime = 0;
  void RecentTimeSet();

  // ---- Occupation (character_occupation.cpp) ----

  CharacterWorldStatus Status() const;
  void SetStatus(CharacterWorldStatus status);
  int32_t Position() const;
  void SetPosition(int32_t position);
  int32_t ReservesPosition() const;
  void SetReservesPosition(int32_t position);
  const OverworldLocation& UniqueAssignmentLocation() const;
  void SetUniqueAssignmentLocation(const OverworldLocation& location);
  int64_t StatusStartTime() const;
  void SetStatusStartTime(int64_t unixMilliseconds);
  int32_t StatusCostSeconds() const;
  int64_t StatusFinishTime() const;
  int32_t StatusSecondsLeft() const;
  bool IsCurrentlyBusy() const;
  void FinishStatus();
  void SetInReservesStatus();
  bool IsInReserves() const;
  std::string StatusVerb() const;
  // The roster order: the party first, then by occupation and place.
  int32_t CompareTo(const Character& other) const;

  // ---- Artifacts (character_artifacts.cpp) ----

  // Null for a hero who wears none.
  const ArtifactSchemeData* ArtifactScheme() const;
  const std::map<ArtifactPositions, Ref<ArtifactData>>& EquippedArtifacts() const { return equippedArtifacts; }
  bool HasEquippedArtifacts() const { return !equippedArtifacts.empty(); }
  ArtifactTypes GetArtifactTypeForPosition(ArtifactPositions position) const;
  Ref<ArtifactData> GetArtifactForPosition(ArtifactPositions position) const;
  // An empty artifact clears the position. The inventory is PlayerArtifactsManager's business.
  void SetArtifactToPosition(const Ref<ArtifactData>& artifact, ArtifactPositions position);

  // ---- Stats and power (character_stat_values.cpp) ----

  int32_t StatLevel(CharacterStats stat) const;
  int32_t GetStatValue(float baseValue, CharacterStats stat) const;
  int32_t GetStatValueByType(CharacterStats statType) const;
  float Attack() const;
  float Defense() const;
  int32_t Agility() const;
  float UpdateHeroStatWithActiveEffects(CharacterStats stat, float baseValue) const;

  static int32_t MaxHealthForCharacter(int32_t baseHP, int32_t vitalityLevel, const IPerTierCharacterData& tiers);
  // What the maximum would be at other tiers, with this hero's own stat levels and effects.
  int32_t CalculateMaxHealth(const IPerTierCharacterData& tiers) const;
  int32_t CalculateMaxHealth(int32_t level, int32_t rank, int32_t ascensionLevel) const;
  int32_t MaxHealth() const { return CalculateMaxHealth(*this); }
  int32_t BaseHp() const;
  // Keeps the amount of missing health.
  void UpdateVitalityLevel(int32_t addedValue);

  float BasePower() const;
  int32_t Power() const;
  // Stored values for sorting long lists.
  int32_t precalculatedPower = 0;
  float precalculatedMovementCooldown = 0;
  void PrecalculatePower() { precalculatedPower = Power(); }
  void PrecalculateOneDistanceMovementCoolDown();

  // ---- Health (character_health.cpp). A hero has one health per label; a new label starts whole. ----

  const std::string& CurrHealthLabel() const { return currHealthLabel; }
  void SetCurrHealthLabel(std::string label, bool shouldAnimate = false, bool silent = false);
  // The labels that the player has pushed, oldest first.
  std::vector<std::string> healthLabelStack;

  int32_t CurrHealth() const { return GetHealth(currHealthLabel); }
  void SetCurrHealth(int32_t value) { SetHealth(currHealthLabel, value); }
  int32_t GetHealth(std::string_view label) const;
  // Clamps to 0..MaxHealth().
  void SetHealth(std::string_view label, int32_t value, bool silent = false);
  bool IsAlive() const { return CurrHealth() > 0; }
  bool IsAliveWithLabel(std::string_view label) const { return GetHealth(label) > 0; }
  bool IsFullyHealed() const { return MissingHealth() == 0; }
  int32_t MissingHealth() const;
  // From 0 to 1.
  float HealthPercentage(std::string_view label) const;
  float HealthPercentage() const { return HealthPercentage(currHealthLabel); }
  void FullHeal(std::string_view label) { SetHealth(label, MaxHealth()); }
  void FullHeal() { FullHeal(currHealthLabel); }
  // `percentAmount` is a fraction of the maximum.
  void Heal(std::string_view label, float percentAmount);
  void Heal(float percentAmount) { Heal(currHealthLabel, percentAmount); }
  void Kill(std::string_view label) { SetHealth(label, 0); }
  void Kill() { Kill(currHealthLabel); }
  // Gives each source's current health to the targets of the same serial id, under `healthLabel` or, when that is
  // empty, the source's current label. The story's health is never copied.
  static void PerformHealthTransfusion(std::span<const Ref<Character>> sources, std::span<const Ref<Character>> targets,
                                       std::string_view healthLabel, bool silent);

  // ---- Level, rank and ascension (character_tiers.cpp) ----

  int32_t Level() const override { return LevelData(); }
  int32_t MaxLevel() const override;
  bool ShouldGainXP() const override;
  int32_t XpForNextLevel(int32_t level) const override;
  // Levels as shown count from the start of the hero's rank.
  int32_t GetDisplayLevel(int32_t rawLevel) const;
  int32_t DisplayLevel() const { return GetDisplayLevel(Level()); }
  int32_t DisplayMaxLevel() const { return GetDisplayLevel(MaxLevel()); }
  bool IsPlayerAbsoluteMaxLevel() const;
  bool WillLevelUp(int32_t xp) const;

  int32_t Rank() const override;
  int32_t AscensionLevel() const override;
  // These two only store the value; they grant nothing.
  void SetRank(int32_t rank);
  void SetAscensionLevel(int32_t ascensionLevel);
  // The caller checks and takes the costs of these two.
  void RankUpCharacter();
  void AscendCharacter();
  bool HasMoreAscendLevels() const;
  int32_t GoldCostToRankup() const;
  int32_t GoldCostToAscend() const;
  int32_t EvoItemsToRankup() const;

  // ---- Points (character_points.cpp). The free share of a balance costs nothing to spend in training. ----

  int32_t UpgradePoints() const;
  void SetUpgradePoints(int32_t points);
  int32_t FreeUpgradePoints() const;
  void SetFreeUpgradePoints(int32_t points);
  int32_t HeroPoints() const;
  void SetHeroPoints(int32_t points);
  int32_t FreeHeroPoints() const;
  void SetFreeHeroPoints(int32_t points);
  int32_t GetFreeTomesByType(TomeType tomeType) const;
  void SetFreeTomesByType(TomeType tomeType, int32_t amount);
  bool HasAnyAvailableUpgrades() const;

  // Buys the cheapest upgrades of one ability and returns what is left of `upgradePoints`.
  int32_t UpgradeAbility(Ability& ability, int32_t upgradePoints);
  PointsPerAbility GetPointsPerAbility() const;
  void AutoSpendHeroPoints();
  void AutoSpendUpgradePoints();
  void AutoSpendPoints();
  // What a preview copy has spent beyond this hero.
  PointsDiff GetUpgradePointsDiff(const Character& toCharacter) const;
  // Takes over the upgrades of a preview copy, once they are paid for.
  void UpgradeCharacter(const Character& toCharacter, const TomesTriplet& freeTomesUsed);
  // Whatever was spent comes back as free points and free tomes.
  void ResetAllUpgrades(const HeroPointsCostConfig& provider);
  // Repairs a loaded hero's serial id, intent and points.
  ValidationResult ValidateData(int32_t nextCharacterId, const HeroPointsCostConfig& provider);

  // ---- Effects (character_effects.cpp) ----

  bool HasActiveEffectOfType(StatModifierTypes type) const;
  std::optional<StatModifier> GetActiveEffectOfType(StatModifierTypes type) const;
  std::optional<StatModifier> GetActiveAbilityEffectOfType(AbilityType abilityType, StatModifierTypes type) const;
  // The strongest effect of that type, the first of equals: a weaker one, such as a trinket's, never hides a talent.
  std::optional<StatModifier> GetOverworldEffectsOfType(StatModifierTypes type) const;
  bool IsAbilityBlocked(AbilityType abilityType) const;
  float UpdateAbilityWithActiveEffects(AbilityType abilityType, AbilityParamTypes paramType, float baseValue) const;
  float UpdateDamageRecievedWithActiveEffects(AbilityType abilityType, float baseValue) const;
  // For HeroDefense, the summed counter effects against magic, melee and ranged attacks; otherwise nothing.
  std::vector<StatModifier> GetSubModifiersForAbilityParam(AbilityParamTypes paramType) const;
  std::vector<int32_t> Immunities() const;
  bool IsImmuneToStatus(int32_t statusId) const;
  bool IsImmuneToAbilityDamage(AbilityDamageType abilityDamageType) const;

  // ---- Statuses (character_statuses.cpp) ----

  // Gained in battle, newest first. The battle counts them down and removes them.
  Statuses activeBattleStatueses;
  // Null when the hero does not bear it.
  const CharacterBattleStatus* FindBattleStatus(int32_t statusId) const;
  // Statuses never stack: one that the hero already bears is replaced, and one that negates another cancels out.
  void AddCharacterBattleStatus(const CharacterBattleStatus& statusToAdd);
  // Replaces the statuses that come from where the hero stands.
  void RefreshCharacterPositionBattleStatuses(std::span<const Ref<CharacterBattleStatus>> statusesToAdd);

  const PlayerViewingContext& ViewingContext() const;
  void UpdateWithViewingContextIfNeeded() const;
  // Rebuilds the statuses that come from the season, the place and artifacts, and fits the health to them.
  void RefreshStats();
  const Statuses& ActiveOverworldStatuses() const;
  // For a hero shown outside the player's world: only the listed statuses stay, until the next refresh.
  void KeepOnlyOverworldStatuses(std::span<const int32_t> statusIds);
  // With no rules, those of the viewing context's place apply again; the side stays forced.
  void InjectOverworldBattleRules(std::span<const BattleRule> overworldRules, PlayerOptions charState);
  std::vector<BattleRule> GetOverworldBattleRules() const;
  Statuses GetArtifactBasedStatuses() const;
  Ref<CharacterBattleStatus> GetCharacterOverworldScenaryStatus() const;
  Ref<CharacterBattleStatus> GetCharacterBattleScenaryStatus() const;
  // The index-th status that the place gives, leaving out the hero's own scenery statuses.
  Ref<CharacterBattleStatus> GetExternalOverworldScenaryStatus(int32_t index) const;
  int32_t SceneryStatusLevelForCurrentDifficulty() const;

  // ---- The seasonal boost (character_boost.cpp) ----

  // The boost's definition in the current season's colour; empty outside a season.
  static Ref<CharacterBattleStatusData> SeasonalBoostData();
  // Set by a battle, so that a boost that runs out meanwhile still counts.
  bool battleBoosted = false;
  bool IsBoosted() const;
  int32_t BoostSecondsLeft() const;
  BoostSources GetBoostSource(std::optional<int32_t> seasonalBoostId) const;
  Ref<CharacterBattleStatus> GetBoostStatus() const;
  void ClearBoost();

  // ---- Abilities and battle state (character_battle.cpp) ----

  const std::vector<Ref<Ability>>& Abilities() const { return abilities; }
  // These four are empty when the hero has no such ability.
  Ref<Ability> FindAbility(int32_t abilityId) const;
  const Ref<Ability>& GetAbilityByType(AbilityType type) const;
  const Ref<Ability>& MoveAbility() const { return GetAbilityByType(AbilityType::Move); }
  const Ref<Ability>& MeleeAbility() const { return GetAbilityByType(AbilityType::Melee); }
  // The span of all the abilities' ranges.
  AbilityRange range;
  void RefreshAbilityRanges();

  Weak<BattleHex> mapPosition;
  Weak<Character> spawningMaster;
  std::vector<Ref<Character>> spawnedCharacters;

  // Readies the hero for a battle.
  void RefreshBattleActions();
  bool CanActNow() const { return remainingCooldown <= 0; }
  bool WillBeAllowedToAct() const;
  // Adds to a cooldown that is still running.
  void StartCooldown(float cooldown);
  void UpdateCooldown(float timePassed);
  void ResetCooldown(float timeToSet) { remainingCooldown = timeToSet; }
  void CooldownComplete() { battleRetaliationReady = true; }
  float CooldownRemainingSeconds() const { return remainingCooldown; }
  float CooldownRemainingPercentage() const;

  bool ShouldRetaliate(const HeroAction& heroAction) const;
  void Retaliated();
  void HeroAffectedByAction(const HeroActionResult& resultToApply);
  void HeroPerformedAction(const HeroAction& action);
  static std::optional<IncrementableBattleActionType> GetIncrementableActionType(const HeroAction& action);
  void IncrementBattleActionCounter(IncrementableBattleActionType actionType);
  int32_t GetBattleActionCounter(IncrementableBattleActionType actionType) const;
  bool WillReceiveAllyBoost(const Ability& ability) const;

  // Such a hero is run by the computer even on the player's side.
  bool BattleIsAutoControlled() const;
  // Follows the way the upgrade points were spent.
  int32_t AISchemeId() const;
  std::span<const int32_t> AIActions() const;
  void ClearAIScheme() { aiSchemeId.reset(); }

  // ---- Training grounds (character_training_grounds.cpp). A stint never carries past the next level. ----

  int32_t ExperienceBonus() const override { return CurrentTrainingExperiencedGained(); }
  int32_t CurrentTrainingExperiencedGained() const;
  // The length of the whole stint; -1 without one.
  int64_t SecondsToLevelUp() const;
  int64_t TimestampWhenLevelUpComplete() const;
  bool IsInTraining() const;
  bool IsTrainingComplete() const;
  TrainingState CurrentTrainingGroundsState() const;
  void StartTrainingGrounds(bool reportAnalytics);
  // Banks the experience of the stint. The hero keeps its status.
  void StopTrainingGrounds();
  // Answers whether the hero gained a level.
  bool TrainingLevelUpIfApplicable();

 private:
  int32_t ExperienceTowardsNextLevelData() const override;
  void SetExperienceTowardsNextLevelData(int32_t value) override;
  int32_t LevelData() const override;
  void SetLevelData(int32_t level) override;
  void LevelUp() override;

  void LoadCharacterData(Ref<CharacterData> newData, bool fullStats, std::string healthLabel);
  void GrantFullStats();
  void RefreshAbilityList();
  void RefreshArtifactsList();
  void RefreshSkinId();

  HealthProvider& GetOrCreateHealthProvider(std::string_view label) const;
  void RefreshHealthProviders();
  int32_t ClampHealthToMax();
  void RefreshHealthRatioIfNeeded(int32_t newMaxHealth);
  void ApplyHealthBasedOnContext(int32_t maxHealth);
  void AdjustCurrentHealthAfterLevelUp();

  void AddPointsByTierConfig(const CharacterPerTierConfig& tierConfig);
  ValidationResult ValidateUpgradePoints(const HeroPointsCostConfig& provider);
  ValidationResult ValidateHeroPoints(const HeroPointsCostConfig& provider);
  void ResetTomesByStatLevels(const HeroPointsCostConfig& provider);

  template <class Visitor>
  void ForEachActiveEffect(Visitor visit) const;
  template <class Predicate>
  const StatModifier* FindActiveEffect(Predicate matches) const;
  template <class Predicate>
  ModifierSums SumActiveEffects(Predicate matches) const;
  ModifierSums SumStatEffects(CharacterStats stat) const;

  bool AdoptCurrentViewingContext();
  void ApplyBoostIfApplicable();
  std::vector<BattleRule> RulesOfViewedPlace() const;
  int32_t ChooseAIScheme() const;
  void HandleTraining();
  void HandleXpChangedIfTraining(ExperienceHolder& self, ExperienceSource source);

  Ref<CharacterData> data;
  Ref<CharacterBaseData> baseData;
  Weak<IPlayer> player;
  bool isForDisplayOnly = false;
  bool shouldShowUpgradable = true;
  std::string currHealthLabel;
  std::vector<Ref<Ability>> abilities;
  std::map<ArtifactPositions, Ref<ArtifactData>> equippedArtifacts;

  IPlayerViewingContextManager* viewingContextManager = nullptr;
  std::optional<PlayerViewingContext> playerViewingContext;
  std::vector<BattleRule> injectedOverworldRules;
  std::optional<PlayerOptions> injectedCharState;
  Statuses activeOverworldStatueses;
  Ref<CharacterBattleStatus> overworldScenaryStatus;
  // Refilled by every walk over the effects; a member only to keep its capacity.
  mutable std::vector<StatModifier> globalEffects;

  float remainingCooldown = 0;
  float cooldownTotalSeconds = 0;
  bool battleRetaliationReady = false;
  std::map<IncrementableBattleActionType, int32_t> battleActionsCounters;
  mutable std::optional<int32_t> aiSchemeId;
};

}  // namespace velmora
