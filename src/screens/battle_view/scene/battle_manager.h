#pragma once

#include <memory>
#include <vector>

#include "core/di/inject.h"
#include "engine/render/camera.h"
#include "engine/view.h"
#include "screens/ui/tags/battle_lesson_screen.h"

namespace velmora {

class AIPlayer;
class AutoBattleButton;
struct BattleActionData;
class Battle;
class BattleCharacterCard;
class BattleHex;
class BattleInfo;
class BattlePlayer;
class BattleQueueVisuals;
class BattleSequenceManager;
class BattleSpeedScale;
class BoardFraming;
class Character;
class CharacterStoryDialogViewModel;
class DisappearingTitle;
class EnvironmentEffectsManager;
class HeroesManager;
class HeroVisuals;
class HexMapVisuals;
class Mine;
class IAlertDialog;
class IAlertDialogs;
class IAnalyticsManager;
class IAnimatedPopupService;
class IAudioManager;
class IBattleOrchestrator;
class IGameFlow;
class IGameProgressManager;
class IGameQuitter;
class IMostRecentlyUsedCharactersManager;
class IGameSceneManager;
class IPlayerViewingContextManager;
class ITutorialService;
class IUnlockConditionsManager;
class PlaceableBattleObjectsManager;
class RetreatPopup;
class TextBlink;
class TextTimerVisuals;
class TooltipHandler;
struct BattleEventArgs;
struct BattleMapTileData;
struct BattleSpecialEvent;
struct CharacterData;
struct HeroAction;
enum class BattleInfoResult : int32_t;

// Plays a battle of the rules on screen. It steps the battle's clock, lets the computer, the auto battle or a replay
// choose for the heroes that the player does not command, waits for the player's orders otherwise, and plays every
// action before the clock goes on. It never changes a hero itself.
class BattleManager : public Component, public IBattleLessonScreen {
 public:
  enum class GameState { Init = 0, Running = 1, Won = 2, Lost = 3 };

  BattleManager();
  ~BattleManager() override;

  void Bind(Binder& b) override;

  const Ref<Battle>& BattleInstance() const override { return battleInstance; }
  const Ref<BattleInfo>& GetBattleInfo() const override { return battleInfo; }
  GameState State() const { return gameState; }
  const Ref<Character>& PlayerHeroToAct() const override { return playerHeroToAct; }
  bool IsAnimating() const { return isAnimating; }
  bool IsGameOver() const override { return isGameOver; }
  Weak<HexMapVisuals> MapVisuals() const { return hexMapVisuals; }
  Weak<PlaceableBattleObjectsManager> PlaceableObjects() const { return placeableObjects; }
  Weak<HeroesManager> Heroes() const { return heroesManager; }
  Weak<BattleSequenceManager> SequenceManager() const { return battleSequenceManager; }
  AIPlayer* PlayerAutoBattle() const override { return playerAutoBattle.get(); }

  Event<> OnBattleStartEvent;
  Event<Ref<Character>> OnLocalPlayerHeroSelectEvent;
  Event<> OnBattleEndEvent;

  // ---- For the battle's lessons (battle_manager_lessons.cpp) ----
  Event<Ref<Character>>& LocalPlayerHeroSelected() override { return OnLocalPlayerHeroSelectEvent; }
  Event<>& BattleEnded() override { return OnBattleEndEvent; }
  Weak<SceneObject> TileObjectAt(int32_t col, int32_t row) const override;
  bool IsTileClickable(const SceneObject& tile) const override;
  void ClickTile(SceneObject& tile) override;
  Component& Screen() override { return *this; }

  void AutoBattlePlayerStateChanged(bool isOn);

  // ---- Orders and their playing (battle_manager_input.cpp) ----
  void HeroSelected(Ref<Character> hero);
  void ClearSelections();
  void HexStartedClicking(BattleHex& hex);
  void HexClicked(BattleHex& hex);
  void SkipClicked();
  void ActionRequested(Ref<HeroAction> action);
  void PerformHeroAction(BattleEventArgs args);
  // Whether the blow is played large: a killing blow on the last hero of a side, the local side's miss, critical or
  // block, and the answer to a blow shown so.
  bool ShouldPerformBattleSequence(const BattleEventArgs& args, const std::vector<Ref<Character>>& affected) const;

  // ---- The end (battle_manager_end.cpp) ----
  void HandleGameOver(const BattleEventArgs& args);
  void FinishedBattle();
  void RestartGame(bool isRetry);
  void PlayerRetreat();
  void ShowRetreatDialog();
  // Accepting the question of a scripted battle's back key: the game quits.
  void HandleBackButton();

  bool allowBattleSequence = true;
  bool isDemoBattle = false;

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  void GameDataReady();
  Task<> WaitForNextReadyPlayer(float delay);
  void HeroPreTurnStatuses(const BattleEventArgs& args);
  Task<> PerformSingleHeroStatus(BattleEventArgs args);
  void HeroReadyToActHandler(const BattleEventArgs& args);
  void PlayAIAction(AIPlayer& controller, Ref<Character> hero);
  // A tap while no hero of the player's waits for an order gives none, as ever, but over the enemy that acts it is
  // told why.
  void TellItIsTheEnemysTurn();
  // In a scripted battle a tap off the one order that the script takes gives none, but over the hero it is told where
  // the order lies, once a turn.
  void TellWhereTheOrderLies();
  // The order that a scripted battle's record plays next, if any.
  const BattleActionData* ScriptedOrder() const;
  BattleHex* ScriptedMeleeHex(const BattleActionData& order) const;
  void UpdateAutoBattlePanel();
  // The first status on the board that the player has not met yet is explained, once.
  void ShowNewStatusIfExists();
  bool IsReplayChoice() const;
  bool IsInLearning();
  void DecideAlreadyOver();

  Task<> PerformActionSequence(BattleEventArgs args);
  Task<> AnimateAbility(Ref<HeroAction> action, Weak<HeroVisuals> view, BattleEventArgs args,
                        std::vector<Ref<Character>> affected, BattleEventArgs result, BattleHex* startHex,
                        Weak<SceneObject> targetObject);
  Task<> ShowSpawned(Ref<HeroAction> action, Weak<HeroVisuals> view);
  Task<> PerformAbilityScreenEffect(int32_t screenEffectId);
  Task<> HandleSpecialEvent(Ref<BattleSpecialEvent> event);
  Task<> ShowPrecisionModeIfNeeded(BattleHex* hex);
  std::vector<Weak<SceneObject>> GetMovePath(const BattleHex& start, const BattleHex& end) const;
  // The acting hero's figure; one that went astray is found or made again, on the hero's hex.
  Weak<HeroVisuals> FigureToAct(const Ref<Character>& hero);
  Task<> HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets);
  void EndSequenceFocus(const BattleEventArgs& result);

  void PrepareForNextWave();
  void BackPressed();

  // ---- A battle over an online mine (battle_manager_online.cpp) ----
  void SetupOnlineBattleIfNeeded();
  int64_t RemainingLockSeconds();
  void RegisterTimedActions();
  void OnOnlineBattleExpired();
  void BattleExpired();
  void OnOnlineMineUpdated();
  void StopWatchingOnlineMine();
  void HandlePlayerRetreatChoice(int choice);
  Task<> UnloadBattleScene();
  Task<> PlayBattleVictoryTransitionIfNeeded();
  // Whether the battle's end plays the victory's transition: a victory, but not of a replay that the local side lost in
  // its record.
  bool CelebratesVictory() const;

  Ref<Battle> battleInstance;
  Weak<HexMapVisuals> hexMapVisuals;
  Weak<HeroesManager> heroesManager;
  Weak<BattleSequenceManager> battleSequenceManager;
  Weak<PlaceableBattleObjectsManager> placeableObjects;
  std::unique_ptr<AIPlayer> aiPlayer;
  std::unique_ptr<AIPlayer> playerAutoBattle;
  Weak<RetreatPopup> retreatMessage;
  Weak<SceneObject> retreatButton;
  Weak<SceneObject> topBar;
  Weak<SceneObject> autoBattleIndicator;
  Weak<AutoBattleButton> autoBattleButton;
  Weak<TooltipHandler> autoBattleButtonTooltip;
  Weak<BattleQueueVisuals> battleQueueVisuals;
  Weak<BattleSpeedScale> battleSpeedButton;
  Weak<BattleSpeedScale> autoBattleSpeedButton;
  Weak<SceneObject> autoBattleBottomContainer;
  Weak<SceneObject> skipButton;
  Weak<DisappearingTitle> enemyWavesContainer;
  Weak<SceneObject> onlineTileContainer;
  Weak<BattleCharacterCard> battleCharacterCard;
  Weak<TextTimerVisuals> onlineLockTimer;
  Weak<TextBlink> onlineTimerTextBlinkControl;
  Weak<IAlertDialog> alertDialog;
  Weak<IAlertDialog> notificationDialog;
  Weak<Camera> battleCamera;
  Weak<BoardFraming> boardFraming;
  // The battle's weather, or else the season's.
  Weak<EnvironmentEffectsManager> environmentEffectsManager;
  Weak<SpriteRenderer> background;

  Ref<Character> playerHeroToAct;
  // The hero whose action is being played, whichever side it is on, and whether a tap while it is the other side's
  // has already been answered that it is.
  Ref<Character> actingHero;
  bool toldWhoseTurn = false;
  bool toldWhereToTap = false;
  Ref<BattleInfo> battleInfo;
  Ref<Mine> onlineMine;
  bool lockWasRunning = false;
  BattlePlayer* localPlayer = nullptr;
  GameState gameState = GameState::Init;
  bool isAnimating = false;
  bool isGameOver = false;
  bool isInLearning = false;
  bool shouldAllowAutoBattle = true;
  bool didReportHealContext = false;
  bool setUp = false;
  bool precisionPending = false;
  BattleHex* precisionTarget = nullptr;
  std::vector<int32_t> localPlayerCharactersCopy;
  std::vector<Weak<SceneObject>> attackAnimationTargets;
  Task<> precisionCoroutine;

  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<IGameProgressManager> progressManager;
  Inject<IMostRecentlyUsedCharactersManager> mostRecentlyUsedCharactersManager;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IAnalyticsManager> analytics;
  Inject<IAudioManager> audioManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ITutorialService> tutorialService;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IGameFlow> gameFlow;
  Inject<IAnimatedPopupService> animatedPopupService;
  Inject<IAlertDialogs> alertDialogs;
  Inject<IGameQuitter> quitter;
  Inject<BattleMapTileData> battleMapTileData;
  Inject<CharacterStoryDialogViewModel> characterStoryDialogViewModel;
};

}  // namespace velmora
