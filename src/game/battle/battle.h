#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/pathfinding/a_star.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/board/a_star_battle_hex_node.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/engine/battle_event_args.h"
#include "game/battle/engine/battle_player.h"
#include "game/battle/engine/hero_range.h"

namespace velmora {

class AIPlayer;
class BattleInfo;
struct ActionValueResult;
struct BattleSpecialEvent;
enum class BattleInfoResult : int32_t;

// The rules of one wave of a battle. It draws nothing and waits for nothing: a driver steps it and hears its events.
//
// A turn, as a driver sees it:
//   - UpdateCooldownToNextCharacter raises onHeroPreTurnStatuses or onHeroReadyToAct.
//   - After the first: PerformHeroStatusUpdate and CleanAllDeadHeroes, then advance again.
//   - After the second: AddHeroActionRequest, then PerformHeroAbility and CleanAllDeadHeroes while there is a
//     NextAction.
// A quick battle is its own driver. The definitions stand in the files of engine/, one per section below.
class Battle : public Tracked {
 public:
  using Heroes = std::vector<Ref<Character>>;
  using Statuses = std::vector<Ref<CharacterBattleStatus>>;

  // The cooldown of waiting, skipping and defending, for an ability that names none of its own.
  static constexpr float COOLDOWN_FOR_WAIT = 4.5f;

  // `player` is the winner.
  Event<const BattleEventArgs&> onPlayerWon;
  Event<const BattleEventArgs&> onHeroReadyToAct;
  // A status has acted on the hero whose turn is coming.
  Event<const BattleEventArgs&> onHeroPreTurnStatuses;

  // ---- Set-up and sides (battle_setup.cpp) ----

  // The game's current engine, made on first use. Every wave and every retry takes a fresh one.
  static Ref<Battle> Instance();
  static void RestartGame();

  void StartBattle(Ref<BattleInfo> info);

  const Ref<BattleInfo>& Info() const { return battleInfo; }
  BattleHexMap& Map() const { return *map; }
  BattlePlayer& LocalPlayer() const { return *localPlayer; }
  BattlePlayer& EnemyPlayer() const { return *enemyPlayer; }
  // In turn order, as of the last advance.
  const Heroes& AllLiveHeroes() const { return allLiveHeroes; }
  const Heroes& LocalPlayerStartBattleParty() const { return localPlayerStartBattleParty; }

  // The dead keep their side.
  BattlePlayer& GetOwnerForHero(const Character& hero) const;
  BattlePlayer& GetOtherPlayer(const BattlePlayer& currPlayer) const;
  const Heroes& GetEnemyHeroes(const BattlePlayer& currPlayer) const { return GetOtherPlayer(currPlayer).heroes; }
  bool IsPlayerHero(const Character& hero) const { return GetOwnerForHero(hero).isLocalPlayer; }
  // As the acting hero sees it, who may be confused.
  bool AreHeroesEnemies(const Character* actingHero, const Character* targetHero) const;

  // ---- Turns (battle_turns.cpp) ----

  // Below zero when `a` acts first.
  static int SortHeroesCooldownList(const Character& a, const Character& b);
  // Lets time pass until a hero is ready. Returns the first in turn order, who is not always the one announced.
  Ref<Character> UpdateCooldownToNextCharacter();
  // The hero that was announced last.
  const Ref<Character>& NextToAct() const { return nextToAct; }
  // Null when none is pending.
  const HeroActionResult* NextStatusResult() const;
  // Applies every pending status result, each to its own hero.
  void PerformHeroStatusUpdate();

  // ---- Deaths and the end of the wave (battle_end.cpp) ----

  // Due after every action and every status update.
  void CleanAllDeadHeroes();
  // Whether the wave is over, one way or another.
  bool DidAnyPlayerWin();

  // ---- Targeting (battle_targeting.cpp) ----

  HeroRange GetHeroRange(const Character& hero) const;
  BattleHexes GetAbilityHexes(const Character& hero, const Ability& ability) const;
  bool DoesAbilityAffectHex(const Character& hero, const Ability& ability, const BattleHex& hex,
                            const Character* targetHero) const;
  bool HasAdjacentEnemy(const Character& hero) const;
  // Where a melee attacker would strike from; null when it cannot get there.
  BattleHex* GetAttackPosition(const Character& hero, const Ability& ability, const BattleHex& target) const;
  // Whether a melee attacker may choose this hex to strike from.
  bool CanStrikeFrom(const Character& hero, const Ability& ability, const BattleHex& from,
                     const BattleHex& target) const;

  // ---- Areas (battle_areas.cpp) ----

  // The target comes first.
  BattleHexes GetAbilityArea(BattleHex& startHex, const Ability& ability, BattleHex& targetHex) const;
  Heroes AffectedCharacters(const BattlePlayer& actingOwner, const Character& hero, const Ability& ability,
                            BattleHex& sourceHex, BattleHex& targetHex) const;

  // ---- Paths and positions (battle_positions.cpp) ----

  // Both ends included; empty when there is no way.
  BattleHexes GetMovePath(const BattleHex& startLocation, const BattleHex& endLocation, bool ignoreBlocked,
                          bool ignoreOccupied, bool stopAtMud) const;
  // The hexes of a walk, both ends included; ShortestPaths::UNREACHABLE when there is none.
  int32_t GetMinPathDistance(const BattleHex& startLocation, const BattleHex& endLocation, bool ignoreBlocked) const;
  // Steps, with heroes and mud no hindrance.
  int32_t GetMinPathDistanceForEstimates(const BattleHex& startLocation, const BattleHex& endLocation) const;
  // What the ground, the auras and the rules would give the hero on that hex.
  Statuses GetAllStatusesAffectingHeroPosition(const BattlePlayer& battlePlayer, const Character& hero,
                                               const BattleHex& mapPosition) const;
  Statuses GetAllStatusesAffectingHeroPosition(const Character& hero) const;

  // ---- Orders (battle_requests.cpp) ----

  bool CanPerformHeroAction(const Ref<HeroAction>& action) const;
  // Queues the order with the walks and repeats that it implies. A refused one changes nothing, but ends a playback.
  bool AddHeroActionRequest(const Ref<HeroAction>& action);
  // Empty when none is queued.
  Ref<HeroAction> NextAction() const;
  // The number of accepted orders.
  int32_t CurrAction() const { return currAction; }

  // ---- Actions (battle_actions.cpp) ----

  // Performs NextAction, which is what the driver passes, and queues whatever follows from it in front of the rest.
  BattleEventArgs PerformHeroAbility(Ref<HeroAction> heroAction);
  // Performs the whole queue, or as much of it as the wave lasts for.
  void ExecuteWaitingActions();

  // ---- Recording and playback (battle_playback.cpp) ----

  // Ends a playback at once, with the stored outcome.
  void SkipReplay(bool replayIssueFound);
  // The script's next event if it is due; each is handed out once.
  Ref<BattleSpecialEvent> GetSpecialEventToRun();

  // ---- Quick battles (battle_quick.cpp) ----

  // Starts the wave with the computer, or the record, playing both sides.
  void PrepareForQuickBattle(Ref<BattleInfo> info);
  // Plays one hero's turn and tells whether the wave is over. The first call only arms the battle.
  bool RunQuickBattleAction();

 private:
  void CreateBoard();
  void CreateSides();
  void FreezeBoosts();

  Ref<Character> AnnounceScriptedHero();
  void UpdateBattlefieldCooldown(float time);
  bool CheckHeroStatuses(const Ref<Character>& candidate);
  bool QueueStatusResults(const Ref<Character>& hero, const CharacterBattleStatus& status);
  void NotifyNextHeroToAct(const Ref<Character>& hero);
  void UpdateHeroStatuses(Character& character, bool reduceDuration, bool isOnTurnStart);
  bool IsOutOfAura(const Character& character, const CharacterBattleStatus& status) const;

  bool HasResult() const;
  bool RemoveDeadHeroes(BattlePlayer& player);
  void CleanUpHero(BattlePlayer& owner, Ref<Character> deadHero);
  void TakeOffBoard(BattlePlayer& owner, const Ref<Character>& hero);
  bool DidPlayerLose(const BattlePlayer& battlePlayer);
  bool DidRequiredHeroDie(const BattlePlayer& battlePlayer);
  void EndWaveIfLost(BattlePlayer& side);
  void EndWave(BattleInfoResult result, BattlePlayer& winner);

  static bool IsUsable(const Character& hero, const Ability& ability);
  bool CanReachEmptyHex(const Character& hero, const Ability& ability, const BattleHex& hex) const;
  bool CanAttack(const Character& hero, const Ability& ability, const BattleHex& hex, const Character& target) const;
  bool CanWalkUpTo(const Character& hero, const Ability& ability, const BattleHex& target) const;
  BattleHex* FindFreeStrikeHex(const Character& hero, const Ability& ability, const BattleHex& target) const;

  BattleHexes GetChainBounces(const BattleHex& startHex, const Ability& ability, BattleHex& targetHex) const;
  BattleHexes GetCone(const BattleHex& startHex, const Ability& ability, const BattleHex& targetHex) const;

  static const Ability* FirstPassiveAbility(const Character& hero);
  void UpdateHeroPosition(Character& hero, BattleHex& targetHex);
  void RefreshPositionStatuses(Character& hero) const;
  void RefreshAllPositionStatuses() const;

  bool IsWithinReach(const HeroAction& action) const;
  void QueueWithWalks(const Ref<HeroAction>& action);

  void PerformSpawn(HeroAction& action);
  void PerformEffect(BattleEventArgs& args);
  void QueueConsequences(BattleEventArgs& args, const Ref<Character>& affected);
  void HandleAdditionalActions(const Ref<HeroAction>& heroAction);
  void QueueFirst(Ref<HeroAction> action);

  void RecordAction(const HeroAction& action);
  void AdvancePlayback();
  bool IsRecordedStateValid();
  ActionValueResult SettleRolls(HeroAction& action);
  bool DidRecordRunOut() const;
  bool IsPlaybackOver() const;
  void EndPlayback();
  void EndWithStoredOutcome();

  Ref<AIPlayer> CreateSim(BattlePlayer& side);
  void HeroPreTurnStatuses();
  Ref<Character> AdvanceToNextTurn();
  void AddAIAction(const Ref<Character>& hero);

  Ref<BattleInfo> battleInfo;
  Ref<BattleHexMap> map;
  Ref<BattlePlayer> localPlayer;
  Ref<BattlePlayer> enemyPlayer;
  Heroes allLiveHeroes;
  Heroes localPlayerStartBattleParty;

  Ref<Character> nextToAct;
  // The heroes whose statuses have been counted down for a turn that they have yet to take.
  Heroes turnsBegun;
  std::deque<Ref<HeroAction>> actionsQueue;
  std::deque<HeroActionResult> statusResultsQueue;
  int32_t currAction = 0;
  bool isSkipping = false;

  Ref<AIPlayer> localSim;
  Ref<AIPlayer> enemySim;
  bool isArmed = false;
  bool didStatusAct = false;

  // Reused by every path query; the pool outlives the search that borrows from it.
  mutable AStarBattleHexNodePool aStarBattleHexNodePool;
  mutable AStar astar{&aStarBattleHexNodePool};
};

}  // namespace velmora
