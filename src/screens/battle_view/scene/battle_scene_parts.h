#pragma once

#include <memory>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/render/camera.h"
#include "engine/view.h"

namespace velmora {

class AIPlayer;
class AutoBattleButton;
class Battle;
class BattleActionSequence;
class BattleAutoPlay;
class BattleCharacterCard;
class BattleEnding;
class BattleInfo;
class BattleOrders;
class BattlePlayer;
class BattleQueueVisuals;
class BattleSequenceManager;
class BattleSpeedScale;
class BattleTurnLoop;
class BoardFraming;
class Character;
class DisappearingTitle;
class EnvironmentEffectsManager;
class HeroesManager;
class HexMapVisuals;
class IAlertDialogs;
class IAudioManager;
class IBattleOrchestrator;
class IGameProgressManager;
class IGameSceneManager;
class IPlayerViewingContextManager;
class OnlineMineBattle;
class PlaceableBattleObjectsManager;
class RetreatPopup;
class TextBlink;
class TextTimerVisuals;
class TooltipHandler;

// What the battle's controller and its parts share: the scene's views, the battle played and where it stands, and the
// services that more than one part asks. Each part holds it and reaches the others through it; the controller makes
// them all with it and binds the views into it.
struct BattleSceneParts {
  enum class GameState { Init = 0, Running = 1, Won = 2, Lost = 3 };

  explicit BattleSceneParts(Component& host);
  ~BattleSceneParts();
  BattleSceneParts(const BattleSceneParts&) = delete;
  BattleSceneParts& operator=(const BattleSceneParts&) = delete;

  bool IsReplayChoice() const;

  // The controller, whose routines every part's waits run in.
  Component& host;

  Weak<HexMapVisuals> hexMapVisuals;
  Weak<HeroesManager> heroesManager;
  Weak<BattleSequenceManager> battleSequenceManager;
  Weak<PlaceableBattleObjectsManager> placeableObjects;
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
  Weak<Camera> battleCamera;
  Weak<BoardFraming> boardFraming;
  // The battle's weather, or else the season's.
  Weak<EnvironmentEffectsManager> environmentEffectsManager;
  Weak<SpriteRenderer> background;

  Event<> OnBattleStartEvent;
  Event<Ref<Character>> OnLocalPlayerHeroSelectEvent;
  Event<> OnBattleEndEvent;

  Ref<Battle> battleInstance;
  Ref<BattleInfo> battleInfo;
  BattlePlayer* localPlayer = nullptr;
  std::unique_ptr<AIPlayer> aiPlayer;
  Ref<Character> playerHeroToAct;
  GameState gameState = GameState::Init;
  bool isAnimating = false;
  bool isGameOver = false;
  bool isInLearning = false;
  bool allowBattleSequence = true;
  bool isDemoBattle = false;

  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<IGameProgressManager> progressManager;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IAudioManager> audioManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IAlertDialogs> alertDialogs;

  // The turns' clock; the player's orders; the playing of each action; speed and auto battle; the end,
  // the waves, the retreat and the back key; and the countdown of a battle over an online mine.
  const std::unique_ptr<BattleTurnLoop> turns;
  const std::unique_ptr<BattleOrders> orders;
  const std::unique_ptr<BattleActionSequence> sequence;
  const std::unique_ptr<BattleAutoPlay> autoPlay;
  const std::unique_ptr<BattleEnding> ending;
  const std::unique_ptr<OnlineMineBattle> onlineMine;
};

}  // namespace velmora
