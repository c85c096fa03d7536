#include "screens/battle_view/scene/battle_manager.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/battle/ai/ai_strategy_player.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/i_tutorial_service.h"
#include "platform/preferences.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/battle_view/scene/board_framing.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/battle_view/scene/text_blink.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/waves/disappearing_title.h"
#include "screens/ui/weather/environment_effects_manager.h"

namespace velmora {

namespace {

// The colours that the night leaves of a scenery: a deep blue dusk, as over a stage's map by night.
constexpr Color NIGHT_LIGHT{0.42f, 0.44f, 0.72f, 1};

}  // namespace

BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

void BattleManager::Bind(Binder& b) {
  Component::Bind(b);
  b("hexMapVisuals", hexMapVisuals);
  b("heroesManager", heroesManager);
  b("battleSequenceManager", battleSequenceManager);
  b("placeableObjects", placeableObjects);
  b("retreatMessage", retreatMessage);
  b("retreatButton", retreatButton);
  b("topBar", topBar);
  b("autoBattleIndicator", autoBattleIndicator);
  b("autoBattleButton", autoBattleButton);
  b.Optional("autoBattleButtonTooltip", autoBattleButtonTooltip);
  b("battleQueueVisuals", battleQueueVisuals);
  b("battleSpeedButton", battleSpeedButton);
  b("autoBattleSpeedButton", autoBattleSpeedButton);
  b("autoBattleBottomContainer", autoBattleBottomContainer);
  b("skipButton", skipButton);
  b("enemyWavesContainer", enemyWavesContainer);
  b("onlineTileContainer", onlineTileContainer);
  b("battleCharacterCard", battleCharacterCard);
  b("onlineLockTimer", onlineLockTimer);
  b("onlineTimerTextBlinkControl", onlineTimerTextBlinkControl);
  b("battleCamera", battleCamera);
  b("boardFraming", boardFraming);
  b.Optional("environmentEffectsManager", environmentEffectsManager);
  b("background", background);
  b("isDemoBattle", isDemoBattle);
  b("SkipClicked", &BattleManager::SkipClicked);
  b("ShowRetreatDialog", &BattleManager::ShowRetreatDialog);
  b("ClearSelections", &BattleManager::ClearSelections);
}

bool BattleManager::IsInLearning() { return !progressManager->HasCompletedLearning(); }

bool BattleManager::IsReplayChoice() const {
  return battleInfo && battleInfo->playerBattleChoice == PlayerBattleChoice::ReplayBattle;
}

void BattleManager::OnEnabled() { audioManager->PushBattleMusic(); }

void BattleManager::OnDisabled() { audioManager->PopBattleMusic(); }

void BattleManager::OnStarted() {
  gameState = GameState::Init;
  battleInstance = Battle::Instance();
  GameDataReady();
}

void BattleManager::GameDataReady() {
  if (setUp) return;
  setUp = true;
  isGameOver = false;
  isInLearning = IsInLearning();
  shouldAllowAutoBattle =
      progressManager->IsComplete(progressManager->AutoBattleUnlockStageId(), SagaDifficulty::Normal);
  if (!shouldAllowAutoBattle && autoBattleButtonTooltip)
    autoBattleButtonTooltip->toolTipText =
        unlockConditionsManager->LockedTooltipText(progressManager->AutoBattleUnlockStageId());
  battleInfo = battleOrchestrator->CurrBattleInfo();
  // A battle that the backend refused to open is not fought: its scene goes again, and no result is recorded.
  if (battleInfo->result == BattleInfoResult::BackendError) {
    isGameOver = true;
    setUp = false;
    return;
  }
  const OverworldLocation location = battleInfo->tile ? battleInfo->tile->Location() : OverworldLocation::Zero;
  playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(location, ContextHealthBehaviour::DontHeal, battleInfo->difficulty),
      PlayerViewingContextSource::BattleManager, PushMode::Lock);
  OnBattleStartEvent();
  SetupOnlineBattleIfNeeded();

  battleInstance->StartBattle(battleInfo);
  localPlayer = &battleInstance->LocalPlayer();
  allowBattleSequence = Preferences::GetInt("battleAnim", 1) == 1;

  for (const Ref<Character>& hero : battleInfo->LocalPlayerBattleWaveParty()) {
    if (!hero) continue;
    hero->RecentTimeSet();
    mostRecentlyUsedCharactersManager->UseCharacterBaseData(hero->BaseData());
    localPlayerCharactersCopy.push_back(hero->GetHealth("Story"));
  }

  background->SetSprite("sceneries/" + ToString(battleInfo->scenery));
  // A stage played by night is fought under its night: the scenery and the board lie in its dark, the heroes do not.
  const Color light = battleInfo->byNight ? NIGHT_LIGHT : Color::WHITE;
  background->SetColor(light);
  battleSequenceManager->SetBackground(static_cast<int32_t>(battleInfo->scenery), light);
  battleSequenceManager->SetFocus(false);
  placeableObjects->Init(battleInfo);
  hexMapVisuals->CreateHexMap(battleInstance->Map(), *heroesManager, placeableObjects.Get(),
                              battleMapTileData->SceneryFor(battleInfo->scenery), battleMapTileData->mapBattleTiles);
  if (battleInfo->byNight) hexMapVisuals->SetLight(light);
  if (boardFraming) boardFraming->Frame(*hexMapVisuals);
  if (environmentEffectsManager) environmentEffectsManager->LoadEffectConfig(battleInfo->environmentEffectsConfig);
  hexMapVisuals->onHexClicked.Add(this, &BattleManager::HexClicked);
  hexMapVisuals->onHexStartedClicking.Add(this, &BattleManager::HexStartedClicking);

  UntilDestroyed().Add(battleInstance->onPlayerWon, &BattleManager::HandleGameOver);
  UntilDestroyed().Add(battleInstance->onHeroReadyToAct, &BattleManager::HeroReadyToActHandler);
  UntilDestroyed().Add(battleInstance->onHeroPreTurnStatuses, &BattleManager::HeroPreTurnStatuses);

  if (battleInfo->IsScripted()) {
    aiPlayer = std::make_unique<ScriptedAI>(battleInstance->EnemyPlayer(), battleInfo->data, battleInstance->Map());
  } else {
    aiPlayer = std::make_unique<AIStrategyPlayer>(battleInstance->EnemyPlayer(), *battleInstance);
  }
  gameState = GameState::Running;
  playerHeroToAct = nullptr;
  HeroSelected(nullptr);

  topBar->SetActive(!isInLearning);
  battleQueueVisuals->SetActive(true);
  playerAutoBattle = std::make_unique<AIStrategyPlayer>(*localPlayer, *battleInstance);
  const bool isReplay = IsReplayChoice();
  if (isInLearning || isReplay) battleCharacterCard->HideCharacter();
  autoBattleIndicator->SetActive(isReplay);
  autoBattleButton->SetActive(!isReplay);
  battleSpeedButton->SetActive(isReplay);
  if (!isReplay) autoBattleButton->SetEnabled(shouldAllowAutoBattle);
  if (!isReplay && autoBattleButtonTooltip) autoBattleButtonTooltip->SetEnabled(!shouldAllowAutoBattle);
  retreatButton->SetActive(!isInLearning && battleInfo->allowRetreat);

  const bool playsBack = (battleInfo->IsScripted() && battleInfo->battleType == BattleType::SummaryBattle) ||
                         battleInfo->battleType == BattleType::ReplayBattle;
  if (playsBack) {
    playerAutoBattle = std::make_unique<ScriptedAI>(*localPlayer, battleInfo->data, battleInstance->Map());
    autoBattleButton->SetToggleState(true);
    battleQueueVisuals->Init(&battleInstance->AllLiveHeroes(), nullptr);
  } else {
    battleQueueVisuals->Init(&battleInstance->AllLiveHeroes(), [this](Ref<Character> hero) { HeroSelected(hero); });
  }
  battleSpeedButton->InitBattleSpeed(*battleInfo);
  autoBattleSpeedButton->InitBattleSpeed(*battleInfo);
  UpdateAutoBattlePanel();

  StartRoutine(WaitForNextReadyPlayer(0));
  DecideAlreadyOver();
}

void BattleManager::DecideAlreadyOver() {
  BattlePlayer& enemy = aiPlayer->ControlledPlayer();
  const auto anyAlive = [](const Player& player) {
    for (const Ref<Character>& hero : player.Party()) {
      if (hero && hero->IsAlive()) return true;
    }
    return false;
  };
  if (!anyAlive(*battleInfo->localPlayer) || battleInfo->result == BattleInfoResult::Defeat) {
    HandleGameOver({.player = RefTo(&enemy)});
  } else if (!anyAlive(*battleInfo->enemyPlayer) || battleInfo->result == BattleInfoResult::Victory) {
    HandleGameOver({.player = RefTo(localPlayer)});
  }
}

Task<> BattleManager::WaitForNextReadyPlayer(float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  battleQueueVisuals->UpdateQueue();
  while (true) {
    if (isGameOver) co_return;
    if (battleInstance->NextStatusResult() || playerHeroToAct || battleInstance->NextAction() ||
        gameState != GameState::Running) {
      co_return;
    }
    // While the player reads an explanation over the board, an auto battle waits rather than fight on unseen.
    if (const Weak<SceneObject>& open = battleCharacterCard->Dialog(); open && open->IsActive()) {
      co_await NextFrame();
      continue;
    }
    battleInstance->UpdateCooldownToNextCharacter();
    // A replay that runs out ends inside that call, and may take the scene with it.
    if (isGameOver || !heroesManager) co_return;
    heroesManager->ShowUpdates(true);
    battleQueueVisuals->UpdateQueue();
    co_await NextFrame();
  }
}

void BattleManager::HeroPreTurnStatuses(const BattleEventArgs& args) {
  if (battleInstance->NextStatusResult()) {
    StartRoutine(PerformSingleHeroStatus(args));
  } else if (const Ref<HeroAction> action = battleInstance->NextAction()) {
    ActionRequested(action);
  }
}

Task<> BattleManager::PerformSingleHeroStatus(BattleEventArgs /*args*/) {
  co_await WaitSeconds(0.25);
  battleInstance->PerformHeroStatusUpdate();
  heroesManager->ShowUpdates(true);
  battleInstance->CleanAllDeadHeroes();
  heroesManager->ShowUpdates(true);
  StartRoutine(WaitForNextReadyPlayer(0.25f));
}

void BattleManager::HeroReadyToActHandler(const BattleEventArgs& args) {
  if (playerViewingContextManager->CurrentContext().healthBehaviour == ContextHealthBehaviour::Heal &&
      !didReportHealContext) {
    didReportHealContext = true;
    playerViewingContextManager->PrintStackToLog();
    VortisanLogger::LogReportedError("Unexpected context set to Heal during battle, see breadcrumbs");
  }
  const bool isLocalSide = args.player.Get() == localPlayer;
  skipButton->SetActive(isLocalSide);
  const auto view = heroesManager->Find(*args.hero);
  if (view) view->PresentStatsUpdatesIfAvailable(true);
  battleQueueVisuals->UpdateQueue();
  if (!args.hero->WillBeAllowedToAct() && !battleInfo->IsScripted()) {
    ActionRequested(HeroAction::HeroSkipAction(*args.player, args.hero));
    return;
  }
  if (isLocalSide) {
    playerHeroToAct = args.hero;
    if (!autoBattleButton->IsOn() && !args.hero->BattleIsAutoControlled()) {
      HeroSelected(args.hero);
      if (view) view->SetReadyEffect(true);
      ShowNewStatusIfExists();
      return;
    }
    battleInfo->didUseAutoBattle = true;
    PlayAIAction(*playerAutoBattle, args.hero);
  } else {
    PlayAIAction(*aiPlayer, args.hero);
  }
  ShowNewStatusIfExists();
}

void BattleManager::ShowNewStatusIfExists() {
  // One explanation at a time: the next waits until the player has read this one.
  const Weak<SceneObject>& open = battleCharacterCard->Dialog();
  if (isInLearning || (open && open->IsActive())) return;
  auto* players = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  const Ref<Player> player = players ? players->LocalPlayer() : Ref<Player>();
  if (!player) return;
  for (const Ref<Character>& hero : battleInstance->AllLiveHeroes()) {
    for (const Ref<CharacterBattleStatus>& status : hero->activeBattleStatueses) {
      if (player->DoesPlayerKnowStatus(status->Id())) continue;
      auto* dialogs = ProjectServicesLocator::TryLocate<IBattleAbilityDialogs>();
      if (!dialogs) return;
      battleCharacterCard->SetDialog(dialogs->LoadDialogWithStatus(
          hero, MakeRef<CharacterBattleStatus>(status->Id(), status->Level(), hero.Get())));
      return;
    }
  }
}

void BattleManager::PlayAIAction(AIPlayer& controller, Ref<Character> hero) {
  playerHeroToAct = nullptr;
  HeroSelected(nullptr);
  const Ref<HeroAction> action = controller.GetNewPlayerActionsForHero(hero);
  if (!action || !battleInstance->AddHeroActionRequest(action)) {
    // A refused order would leave the clock waiting for ever. In a replay the battle stops playing the record and
    // skips to its end, as it has done already for an order it refused; otherwise the hero defends.
    if (battleInfo->IsScripted()) {
      battleInstance->SkipReplay(true);
      return;
    }
    const Ref<HeroAction> defend = HeroAction::HeroDefendAction(controller.ControlledPlayer(), hero);
    if (!battleInstance->AddHeroActionRequest(defend)) {
      VortisanLogger::LogError("The battle refused even a defence");
      return;
    }
  }
  const Ref<HeroAction> next = battleInstance->NextAction();
  PerformHeroAction({.player = RefTo(&controller.ControlledPlayer()), .hero = next->hero, .action = next});
}

void BattleManager::AutoBattlePlayerStateChanged(bool isOn) {
  UpdateAutoBattlePanel();
  if (!isOn || !playerHeroToAct || isAnimating || gameState != GameState::Running) return;
  battleInfo->didUseAutoBattle = true;
  PlayAIAction(*playerAutoBattle, playerHeroToAct);
}

void BattleManager::UpdateAutoBattlePanel() {
  autoBattleBottomContainer->SetActive(autoBattleButton->IsActive() && autoBattleButton->IsOn() &&
                                       !battleCharacterCard->IsActive());
}

void BattleManager::Update() {
  if (!setUp || !GetInput().WasBackPressedThisFrame() || tutorialService->IsTutorialPlaying()) return;
  BackPressed();
}

void BattleManager::OnDestroyed() {
  StopWatchingOnlineMine();
  if (setUp) playerViewingContextManager->PopContext(PlayerViewingContextSource::BattleManager, true);
}

}  // namespace velmora
