/*
 * Sets a battle scene up once and then passes what happens in it to the parts held in `scene`. The
 * start leads into GameDataReady, which locks a viewing context, starts the battle of the rules,
 * draws the board, listens to the battle, picks the enemy's AI, shows the HUD and only then waits
 * for the first ready hero. From there taps, buttons and battle events are forwarded to the
 * orders, the turns, the ending or the auto play, which work on the same `scene` state.
 * Destruction takes the viewing context back, provided that the setup went through.
 */
#include "screens/battle_view/scene/battle_manager.h"

#include "core/text/enum.h"
#include "engine/input/input.h"
#include "game/battle/ai/ai_strategy_player.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/tutorials/i_tutorial_service.h"
#include "platform/preferences.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/battle_queue_visuals.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/scene/battle_action_sequence.h"
#include "screens/battle_view/scene/battle_auto_play.h"
#include "screens/battle_view/scene/battle_ending.h"
#include "screens/battle_view/scene/battle_online_mine.h"
#include "screens/battle_view/scene/battle_orders.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/battle_view/scene/battle_turn_loop.h"
#include "screens/battle_view/scene/board_framing.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/battle_view/scene/text_blink.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/waves/disappearing_title.h"
#include "screens/ui/weather/environment_effects_manager.h"

namespace velmora {

namespace {

// The colours that the night leaves of a scenery: a deep blue dusk, as over a stage's map by night.
constexpr Color NIGHT_LIGHT{0.42f, 0.44f, 0.72f, 1};

}  // namespace

// Both are defined here because the header knows many of the scene's types by forward declaration
// alone, while this file includes them in full.
BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

// The strings are the names under which the scene supplies its objects, so a field may be renamed
// freely but its string may not.
void BattleManager::Bind(Binder& b) {
  Component::Bind(b);
  b("hexMapVisuals", scene.hexMapVisuals);
  b("heroesManager", scene.heroesManager);
  b("battleSequenceManager", scene.battleSequenceManager);
  b("placeableObjects", scene.placeableObjects);
  b("retreatMessage", scene.retreatMessage);
  b("retreatButton", scene.retreatButton);
  b("topBar", scene.topBar);
  b("autoBattleIndicator", scene.autoBattleIndicator);
  b("autoBattleButton", scene.autoBattleButton);
  b.Optional("autoBattleButtonTooltip", scene.autoBattleButtonTooltip);
  b("battleQueueVisuals", scene.battleQueueVisuals);
  b("battleSpeedButton", scene.battleSpeedButton);
  b("autoBattleSpeedButton", scene.autoBattleSpeedButton);
  b("autoBattleBottomContainer", scene.autoBattleBottomContainer);
  b("skipButton", scene.skipButton);
  b("enemyWavesContainer", scene.enemyWavesContainer);
  b("onlineTileContainer", scene.onlineTileContainer);
  b("battleCharacterCard", scene.battleCharacterCard);
  b("onlineLockTimer", scene.onlineLockTimer);
  b("onlineTimerTextBlinkControl", scene.onlineTimerTextBlinkControl);
  b("battleCamera", scene.battleCamera);
  b("boardFraming", scene.boardFraming);
  // A scene may go without this one, so ShowBoard tests it before it loads the weather.
  b.Optional("environmentEffectsManager", scene.environmentEffectsManager);
  b("background", scene.background);
  b("isDemoBattle", scene.isDemoBattle);
  // Methods are bound by name too, for the scene's buttons to call.
  b("SkipClicked", &BattleManager::SkipClicked);
  b("ShowRetreatDialog", &BattleManager::ShowRetreatDialog);
  b("ClearSelections", &BattleManager::ClearSelections);
}

// From here to ShowRetreatDialog the work lies in the parts. Their pointers are not tested, so
// these calls need a scene whose parts are already made.
AIPlayer* BattleManager::PlayerAutoBattle() const { return scene.autoPlay->PlayerAutoBattle(); }

void BattleManager::AutoBattlePlayerStateChanged(bool isOn) { scene.autoPlay->AutoBattlePlayerStateChanged(isOn); }
void BattleManager::HeroSelected(Ref<Character> hero) { scene.orders->HeroSelected(std::move(hero)); }
void BattleManager::ClearSelections() { scene.orders->ClearSelections(); }
void BattleManager::SkipClicked() { scene.orders->SkipClicked(); }
void BattleManager::ActionRequested(Ref<HeroAction> action) { scene.orders->ActionRequested(std::move(action)); }
void BattleManager::HandleGameOver(const BattleEventArgs& args) { scene.ending->HandleGameOver(args); }
void BattleManager::PlayerRetreat() { scene.ending->PlayerRetreat(); }
void BattleManager::ShowRetreatDialog() { scene.ending->ShowRetreatDialog(); }

// Paired with OnDisabled and not with destruction: a scene that is merely switched off also gives
// its music back, and pushes it again when it is switched on.
void BattleManager::OnEnabled() { scene.audioManager->PushBattleMusic(); }

void BattleManager::OnDisabled() { scene.audioManager->PopBattleMusic(); }

void BattleManager::OnStarted() {
  // The battle instance must be taken before GameDataReady, which dereferences it.
  scene.gameState = GameState::Init;
  scene.battleInstance = Battle::Instance();
  GameDataReady();
}

void BattleManager::GameDataReady() {
  // A second pass would push a second viewing context and add every battle handler twice, so that
  // each event would be answered twice.
  if (setUp) return;
  setUp = true;
  scene.isGameOver = false;
  scene.isInLearning = !scene.progressManager->HasCompletedLearning();
  scene.autoPlay->ReadUnlock();
  scene.battleInfo = scene.battleOrchestrator->CurrBattleInfo();
  BattleInfo& battleInfo = *scene.battleInfo;
  // A battle that the backend refused to open is not fought: its scene goes again, and no result is recorded.
  if (battleInfo.result == BattleInfoResult::BackendError) {
    scene.isGameOver = true;
    // Nothing has been pushed yet, so the flag goes back: Update then ignores the back button, and
    // OnDestroyed does not pop a context that was never there.
    setUp = false;
    return;
  }
  // A battle that belongs to no map tile is placed at location zero.
  const OverworldLocation location = battleInfo.tile ? battleInfo.tile->Location() : OverworldLocation::Zero;
  // OnDestroyed pops this context by its source, so both calls must name the same one.
  scene.playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(location, ContextHealthBehaviour::DontHeal, battleInfo.difficulty),
      PlayerViewingContextSource::BattleManager, PushMode::Lock);
  scene.OnBattleStartEvent();
  scene.onlineMine->SetupOnlineBattleIfNeeded();

  Battle& battle = *scene.battleInstance;
  // The local player is read from the battle only after it has been started with this battle's
  // info.
  battle.StartBattle(scene.battleInfo);
  scene.localPlayer = &battle.LocalPlayer();
  // With nothing stored the value reads as 1, so the battle sequences play; a stored value other
  // than 1 turns them off.
  scene.allowBattleSequence = Preferences::GetInt("battleAnim", 1) == 1;

  for (const Ref<Character>& hero : battleInfo.LocalPlayerBattleWaveParty()) {
    // Places in the party may be empty.
    if (!hero) continue;
    hero->RecentTimeSet();
    mostRecentlyUsedCharactersManager->UseCharacterBaseData(hero->BaseData());
    scene.ending->KeepPartyHealth(*hero);
  }

  ShowBoard();

  // The handlers capture `this`, so they are tied to this component's lifetime and fall away when
  // it is destroyed.
  UntilDestroyed().Add(battle.onPlayerWon, [this](const BattleEventArgs& args) { scene.ending->HandleGameOver(args); });
  UntilDestroyed().Add(battle.onHeroReadyToAct,
                       [this](const BattleEventArgs& args) { scene.turns->HeroReadyToActHandler(args); });
  UntilDestroyed().Add(battle.onHeroPreTurnStatuses,
                       [this](const BattleEventArgs& args) { scene.turns->HeroPreTurnStatuses(args); });

  // A scripted battle's enemy follows the recorded data; elsewhere the enemy's moves are chosen
  // from the state of the battle.
  if (battleInfo.IsScripted()) {
    scene.aiPlayer = std::make_unique<ScriptedAI>(battle.EnemyPlayer(), battleInfo.data, battle.Map());
  } else {
    scene.aiPlayer = std::make_unique<AIStrategyPlayer>(battle.EnemyPlayer(), battle);
  }
  scene.gameState = GameState::Running;
  // Nobody is ready yet: the empty selection clears the board's and the card's choice before the
  // HUD is shown.
  scene.playerHeroToAct = nullptr;
  scene.orders->HeroSelected(nullptr);

  ShowHud();

  StartRoutine(scene.turns->WaitForNextReadyPlayer(0));
  // Kept last, so that an end found at once meets the win handler, the board and the HUD already
  // in place.
  scene.turns->DecideAlreadyOver();
}

// The order matters: the placeable objects are initialised before the map that receives them, and
// the light and the framing need a map that is already built.
void BattleManager::ShowBoard() {
  const BattleInfo& battleInfo = *scene.battleInfo;
  HexMapVisuals& map = *scene.hexMapVisuals;
  // The path is made from the enum value's name, so renaming a scenery in the code also changes
  // the picture that is looked for.
  scene.background->SetSprite("sceneries/" + ToString(battleInfo.scenery));
  // A stage played by night is fought under its night: the scenery and the board lie in its dark, the heroes do not.
  const Color light = battleInfo.byNight ? NIGHT_LIGHT : Color::WHITE;
  scene.background->SetColor(light);
  // The battle sequence gets the same scenery and light as the board, so that a blow shown there
  // does not jump from night to day.
  scene.battleSequenceManager->SetBackground(static_cast<int32_t>(battleInfo.scenery), light);
  scene.battleSequenceManager->SetFocus(false);
  scene.placeableObjects->Init(scene.battleInfo);
  map.CreateHexMap(scene.battleInstance->Map(), *scene.heroesManager, scene.placeableObjects.Get(),
                   battleMapTileData->SceneryFor(battleInfo.scenery), battleMapTileData->mapBattleTiles);
  if (battleInfo.byNight) map.SetLight(light);
  if (scene.boardFraming) scene.boardFraming->Frame(map);
  if (scene.environmentEffectsManager)
    scene.environmentEffectsManager->LoadEffectConfig(battleInfo.environmentEffectsConfig);
  map.onHexClicked.Add(this, [this](BattleHex& hex) { scene.orders->HexClicked(hex); });
  map.onHexStartedClicking.Add(this, [this](BattleHex& hex) { scene.orders->HexStartedClicking(hex); });
}

void BattleManager::ShowHud() {
  const BattleInfo& battleInfo = *scene.battleInfo;
  scene.topBar->SetActive(!scene.isInLearning);
  scene.battleQueueVisuals->SetActive(true);
  // The controller is made first, before the toggles, the playback and the speeds are set on the
  // same auto play.
  scene.autoPlay->CreateController();
  const bool isReplay = scene.IsReplayChoice();
  if (scene.isInLearning || isReplay) scene.battleCharacterCard->HideCharacter();
  scene.autoPlay->ShowToggles(isReplay);
  scene.retreatButton->SetActive(!scene.isInLearning && battleInfo.allowRetreat);

  // For example, a scripted summary battle plays back, while a scripted battle of another type
  // does not and keeps its queue open to taps.
  const bool playsBack = (battleInfo.IsScripted() && battleInfo.battleType == BattleType::SummaryBattle) ||
                         battleInfo.battleType == BattleType::ReplayBattle;
  // The queue gets the address of the battle's own list and not a copy, so the list must outlive
  // it.
  const auto* heroes = &scene.battleInstance->AllLiveHeroes();
  if (playsBack) {
    scene.autoPlay->PlayBack();
    // Without a callback a tap in the queue selects nobody.
    scene.battleQueueVisuals->Init(heroes, nullptr);
  } else {
    scene.battleQueueVisuals->Init(heroes, [this](Ref<Character> hero) { scene.orders->HeroSelected(hero); });
  }
  scene.autoPlay->InitSpeeds();
  scene.autoPlay->UpdateAutoBattlePanel();
}

void BattleManager::Update() {
  // The back button counts only once the setup is done, and it is left alone while a tutorial
  // plays.
  if (!setUp || !GetInput().WasBackPressedThisFrame() || tutorialService->IsTutorialPlaying()) return;
  scene.ending->BackPressed();
}

void BattleManager::OnDestroyed() {
  // Runs even where the setup stopped at a backend error and no online battle was set up, so it
  // has to bear having nothing to stop.
  scene.onlineMine->StopWatchingOnlineMine();
  if (setUp) scene.playerViewingContextManager->PopContext(PlayerViewingContextSource::BattleManager, true);
}

}  // namespace velmora
