#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/random/random.h"
#include "core/text/enum.h"
#include "game/arena/dedovo/attack_stats.h"
#include "game/battle/battle_type.h"
#include "game/battle/board/battle_map_config.h"
#include "game/battle/effects/environment_effects_config.h"
#include "game/battle/records/battle_data.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class ArenaChallenge;
class ArenaLeague;
class Character;
class IRewardDataContainer;
class OverworldTile;
class Player;
struct ArenaMessage;
struct PlayerReward;
struct PotentialStatus;
struct RewardBundle;
struct RewardScale;
struct StageRewards;
enum class EnergyType : int32_t;

VELMORA_ENUM(BattleStatus, Potential = 0, InProgress = 1, Completed = 2, Claimed = 3);
VELMORA_ENUM(BattleInfoResult, NotSet = 0, Victory = 1, Defeat = 2, Retreat = 3, TimedOut = 4, BackendError = 5);
VELMORA_ENUM(PlayerBattleChoice, None = 0, Standard = 1, QuickBattle = 2, Run = 3, ReplayBattle = 4);
VELMORA_ENUM(BattleLoseReason, AllHeroesDied = 0, SpecificHeroDied = 1);

// Why the last wave was lost.
struct BattleLoseInfo {
  using Reason = BattleLoseReason;

  Reason reason = Reason::AllHeroesDied;
  // The base id of the hero that had to survive; 0 when unknown.
  int32_t heroId = 0;
};

// One battle, from the moment it is offered until its rewards are claimed. It spans all waves and retries.
class BattleInfo : public Tracked {
 public:
  using BattleLoseInfo = velmora::BattleLoseInfo;
  using Heroes = std::vector<Ref<Character>>;
  using Waves = std::vector<Heroes>;
  using Rewards = std::vector<Ref<PlayerReward>>;

  struct SurvivorShares {
    int32_t xpPerCharacter = 0;
    int32_t bonusGold = 0;
  };

  // ---- Making one (battle_info.cpp; battle_info_replays.cpp for those from records) ----

  // The tile may be empty.
  BattleInfo(Ref<Player> localPlayer, Ref<Player> enemyPlayer, Ref<OverworldTile> tile = {},
             std::optional<BattleScenery> sceneryOverride = {}, BattleMapConfig mapConfig = {},
             EnvironmentEffectsConfig environmentEffectsConfig = {});
  // From a record, whose heroes are copied. One from outside the game must have passed CheckBattleRecord.
  BattleInfo(Ref<BattleData> data, Ref<OverworldTile> tile, BattleType type,
             PlayerOptions localPlayerState = PlayerOptions::Attacker,
             PlayerOptions enemyPlayerState = PlayerOptions::Defender);
  BattleInfo(Ref<Player> localPlayer, Ref<ArenaChallenge> challenge, Ref<OverworldTile> tile);

  // A battle between the two debug parties.
  static Ref<BattleInfo> CreateDebugBattle();
  // An attack on the local player: its replay when the record is sound and of this engine, otherwise its summary.
  static Ref<BattleInfo> BattleInfoFromMessage(const Ref<ArenaMessage>& message);
  // A record fought again away from any map, the attacker on the local side, each side with the statuses that its
  // player stood with. The record must have passed CheckBattleRecord.
  static Ref<BattleInfo> ReplayOfRecord(const BattleData& record, const std::vector<PotentialStatus>& attackerStatuses,
                                        const std::vector<PotentialStatus>& defenderStatuses);

  // ---- Sides, waves and rules ----

  const Ref<Player>& AttackingPlayer() const { return isLocalPlayerAttacking ? localPlayer : enemyPlayer; }
  const Ref<Player>& DefendingPlayer() const { return isLocalPlayerAttacking ? enemyPlayer : localPlayer; }
  // The waves not yet beaten, taken from the players on first use.
  Waves& RemainingLocalArmies();
  Waves& RemainingEnemyArmies();
  const Waves& RemainingLocalArmies() const;
  const Waves& RemainingEnemyArmies() const;
  // Empty once no wave remains.
  Heroes LocalPlayerBattleWaveParty() const;
  Heroes EnemyPlayerBattleWaveParty() const;
  // Whether the wave that has just ended is followed by another.
  bool HasNextWave() const;
  // Takes both parties anew.
  void PlayerPartyChanged();
  // Gives each roster hero whom a stand-in fought for the stand-in's wounds, or its death.
  void ReturnStandInsWounds() const;
  // Summoned creatures are no casualties.
  void AddCasualty(const Ref<Character>& deadCharacter);
  void RemoveCasualtiesForCurrentWave();
  std::vector<BattleRule> GetActiveRulesForPlayer(const Player& p) const;

  // Zero without a tile.
  OverworldLocation EnemyOverworldLocation() const;
  // A battle decided before a blow is struck: a defeat when the local party has no hero standing or the result says a
  // defeat already, else a victory when the enemy's has none or the result says a victory; NotSet while it is to be
  // fought.
  BattleInfoResult DecidedResult() const;
  // A battle left before its end, by a retreat or as its time ran out: the result is set, and the player no longer
  // stands at the event's place.
  void LeaveEarly(BattleInfoResult leftAs);
  bool ShouldOverrideEnergyCost() const { return energyCostOverride > 0; }
  bool ShouldOverrideEnergyType() const { return energyTypeOverride.has_value(); }

  // ---- Replays (battle_info_replays.cpp) ----

  bool IsScripted() const { return battleType == BattleType::ReplayBattle || (data && !data->actions.empty()); }
  // Ends the battle as the arena match that it shows had ended.
  void UpdateSummaryResults();
  // Empty unless something was done, on a stored board of the standard size.
  Ref<BattleData> GetReplayData() const;

  // ---- Dice ----

  // A battle that the server opened rolls the dice of the seed it gave, with which the server fights its record
  // again; any other battle rolls the game's own.
  void RollServerDice(int64_t seed);
  const std::optional<int64_t>& ServerDiceSeed() const { return serverDiceSeed; }
  Random& Dice();

  // ---- Rewards (battle_info_rewards.cpp) ----

  // Drawn on the first call.
  const Rewards& RewardsPerBattle();
  // Folds the bonus rewards in, which clears their flags.
  SurvivorShares CalculateXpAndGoldPerSurvivingCharacter(const Rewards& battleRewards) const;
  // Draws the rewards that will lie on a generated board in the last wave.
  void AddInBattleRewards(IRewardDataContainer& rewardDataContainer, const RewardBundle* rewardBundle,
                          const std::vector<RewardScale>& rewardScales, std::optional<int32_t> currentHeroOrbId = {});
  // The same from a stage's rewards at the difficulty played, whose scale for gold also scales the gold of the kills.
  void AddInBattleRewards(IRewardDataContainer& rewardDataContainer, StageRewards& stageRewards);
  // Of the user's side, which in a replay is the enemy's.
  Heroes SurvivingPartyMembers() const;
  std::vector<int32_t> SurvivingPartySerialIds() const;

  // The stored board and, in a scripted battle, the record. May be empty.
  Ref<BattleData> data;
  Ref<ArenaMessage> originMessage;
  int32_t battleLevel = 0;
  BattleInfoResult result = BattleInfoResult::NotSet;
  std::optional<BattleLoseInfo> loseInfo;
  BattleStatus status = BattleStatus::Potential;
  float victoryGoldScale = 1;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  BattleType battleType = BattleType::Standard;
  // Names the battle to analytics.
  std::string battleContext;
  PlayerBattleChoice playerBattleChoice = PlayerBattleChoice::None;
  Ref<ArenaChallenge> challenge;
  // Picked up on the board.
  Rewards collectedRewards;
  Rewards rewardsToSprinkle;
  Ref<Player> localPlayer;
  Ref<Player> enemyPlayer;
  bool isLocalPlayerAttacking = true;
  bool isEffectingHeroHealth = false;
  std::vector<BattleActionData> recordedActions;
  std::vector<PrecalcRandomResults> recordedActionResults;
  // The chest battle that this one belongs to.
  int32_t externalBattleId = 0;
  bool isManualBattleOnly = false;
  int32_t localPlayerStartingArmiesCount = 0;
  int32_t enemyPlayerStartingArmiesCount = 0;
  Heroes localPlayerStartingArmy;
  Heroes enemyPlayerStartingArmy;
  // As the heroes were before the fight, for the replay.
  Heroes localPlayerStartingArmyCopy;
  Heroes enemyPlayerStartingArmyCopy;
  // The starting heroes that died, in the order of their deaths.
  Heroes localPlayerLosses;
  Heroes enemyPlayerLosses;
  Ref<OverworldTile> tile;
  BattleScenery scenery{};
  std::vector<BattleRule> activeBattleRules;
  bool allowRandomActions = true;
  BattleMapConfig mapConfig;
  bool allowRetreat = true;
  EnvironmentEffectsConfig environmentEffectsConfig;
  // Fought on a stage played by night, whose dark lies over its scenery too.
  bool byNight = false;
  bool replayIssueFound = false;
  // How a summary or a replay ends.
  std::vector<int32_t> localPlayerEndHP;
  std::vector<int32_t> enemyPlayerEndHP;
  bool didDefenderWinSummaryMatch = false;
  bool didUseAutoBattle = false;
  // For a battle on an online map.
  Ref<ArenaLeague> league;
  int32_t energyCostOverride = 0;
  std::optional<EnergyType> energyTypeOverride;
  bool shouldReportBattleSideQuest = false;
  AttackStats attackStats;
  std::string partyKey;
  // Copies that fight this battle alone in the places the player gave them, each with the roster's own hero.
  std::vector<std::pair<Ref<Character>, Ref<Character>>> standIns;

 private:
  void ChooseStoredMap();
  int32_t ExperienceForKills() const;
  int32_t GoldForKills() const;

  std::optional<int64_t> serverDiceSeed;
  std::optional<Random> serverDice;
  mutable std::optional<Waves> remainingLocalArmies;
  mutable std::optional<Waves> remainingEnemyArmies;
  std::optional<Rewards> calculatedRewards;
};

}  // namespace velmora
