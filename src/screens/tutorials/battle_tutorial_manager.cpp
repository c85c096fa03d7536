#include "screens/tutorials/battle_tutorial_manager.h"

#include <utility>

#include "core/di/container.h"
#include "core/log/error_report_wrapper.h"
#include "core/random/game_random.h"
#include "core/signals/signal_bus.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/ai/ai_player.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/engine/hero_range.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/data/enums/ability_types.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "game/tutorials/first_battle.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/tutorials/button_steps.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/tags/battle_lesson_screen.h"

namespace velmora {

BattleTutorialManager::BattleTutorialManager() : buttonStep(MakeRef<TutorialButtonStep>()) {}
BattleTutorialManager::~BattleTutorialManager() = default;

void BattleTutorialManager::IndexedDialogStep::Bind(Binder& b) {
  b("index", index);
  step = MakeRef<TutorialDialogButtonStep>();
  step->Bind(b);
}

void BattleTutorialManager::Bind(Binder& b) {
  b("stage", currentTutorialStage);
  b("tutorialType", tutorialType);
  b("hand", buttonStep->handPosition);
  b("maskSize", buttonStep->buttonMaskSize);
  b("dialogSteps", dialogSteps);
}

void BattleTutorialManager::OnCreated() {
  stepCounter = 0;
  battleManager = GetScene().Root().GetInChildren<IBattleLessonScreen>();
  if (!battleManager) return;
  // Heard until the manager is first disabled, and not again once it is enabled after.
  UntilDisabled().Add(battleManager->LocalPlayerHeroSelected(), &BattleTutorialManager::LocalPlayerHeroSelectHandler);
  UntilDisabled().Add(battleManager->BattleEnded(), &BattleTutorialManager::BattleEndHandler);
  // A manager brought in with the battle under way starts with the hero whose turn it is.
  if (const Ref<Character>& waiting = battleManager->PlayerHeroToAct()) LocalPlayerHeroSelectHandler(waiting);
}

void BattleTutorialManager::BattleEndHandler() { SetActive(false); }

void BattleTutorialManager::LocalPlayerHeroSelectHandler(Ref<Character> hero) {
  if (!hero || !battleManager || !battleManager->BattleInstance()) return;
  if (firstStep) {
    firstStep = false;
    if (!VerifyCanRunTutorial()) return;
  }
  // A scripted battle follows its record; any other takes the auto battle's advice.
  const Battle& battle = *battleManager->BattleInstance();
  const Ref<BattleInfo>& info = battleManager->GetBattleInfo();
  if (!localPlayerAI && info->IsScripted()) {
    localPlayerAI = std::make_unique<ScriptedAI>(battle.LocalPlayer(), info->data, battle.Map());
  }
  if (!AllowToContinueWithHero(hero) || !AddTutorialStep()) return;
  tutorialService->TryPlayTutorial(tutorialType, tutorialType != TutorialType::RangedBattle);
}

bool BattleTutorialManager::VerifyCanRunTutorial() {
  // The party stands on a stage of the story map, or explores one that is on no map, such as the Frost Lord's night.
  const ExploreSceneMessage* explored = GetScene().GetContainer().TryResolve<ExploreSceneMessage>();
  const bool isExploringIt = explored && explored->input && explored->input->stageData &&
                             explored->input->stageData->StageID() == currentTutorialStage;
  const bool onItsStage = currentTutorialStage.empty() || isExploringIt ||
                          progressManager->GetCurrentPartyLocationStageID(EpisodeType::Story) == currentTutorialStage;
  if (!tutorialService->TutorialWasPlayed(tutorialType) &&
      tutorialService->AreTutorialUnlockConditionsFulfilled(tutorialType) && onItsStage) {
    return true;
  }
  SetActive(false);
  return false;
}

bool BattleTutorialManager::AllowToContinueWithHero(const Ref<Character>& hero) {
  if (localPlayerAI) {
    heroAction = hero ? localPlayerAI->GetNewPlayerActionsForHero(hero) : Ref<HeroAction>();
  } else if (AIPlayer* autoBattle = battleManager->PlayerAutoBattle()) {
    heroAction = hero ? autoBattle->GetNewPlayerActionsForHero(hero) : Ref<HeroAction>();
  }
  if (tutorialType == TutorialType::BattleTowers && !TrySettingNewTargetHex(hero, TileType::Tower)) return false;
  if (tutorialType == TutorialType::BattleTrees && !TrySettingNewTargetHex(hero, TileType::Trees)) return false;
  return IsValidHeroAction(heroAction);
}

bool BattleTutorialManager::TrySettingNewTargetHex(const Ref<Character>& hero, TileType tileType) {
  if (!hero || !heroAction || !heroAction->ability) return false;
  if (heroAction->ability->GetAbilityType() != AbilityType::Move || !hero->MoveAbility()) return false;
  const HeroRange range = battleManager->BattleInstance()->GetHeroRange(*hero);
  for (const HeroRange::Entry& entry : range.Entries()) {
    if (!entry.hex || entry.hex->Type() != tileType) continue;
    heroAction = MakeRef<HeroAction>(heroAction->actingPlayer, hero, Weak<BattleHex>(entry.hex), heroAction->ability);
    return true;
  }
  return false;
}

bool BattleTutorialManager::IsValidHeroAction(const Ref<HeroAction>& action) const {
  if (!action) return false;
  const BattleHex* hex = action->targetHex.Get();
  switch (tutorialType) {
    case TutorialType::Battle:
    case TutorialType::IntroStageBattle:
    case TutorialType::IntroStageFinalBattle:
      return hex != nullptr;
    case TutorialType::RangedBattle:
      return hex && action->ability && action->ability->GetAbilityType() == AbilityType::Ranged;
    case TutorialType::BattleTrees:
      return hex && hex->Type() == TileType::Trees;
    case TutorialType::BattleTowers:
      return hex && hex->Type() == TileType::Tower;
    default:
      return false;
  }
}

bool BattleTutorialManager::AddTutorialStep() {
  const BattleHex* hex = heroAction->targetHex.Get();
  const Weak<engine::SceneObject> tile = battleManager->TileObjectAt(hex->Col(), hex->Row());
  if (!tile || !battleManager->IsTileClickable(*tile)) {
    ErrorReportWrapper::Breadcrumb("clickableObject is null");
    return false;
  }
  // The mask passes the tap in its hole to the tile's button, which clicks the tile as a tap on it would and tells the
  // step; it goes once it has. Once the lesson is over, a tap on the tile is the tile's own again.
  tileTutorialClickButton = tile->GetOrAdd<Button>();
  tileTutorialClickButton->onClick.Clear();
  const Weak<Button> button = tileTutorialClickButton;
  tileTutorialClickButton->onClick.Add(this, [this, tile, button] {
    if (!tile || !battleManager || !battleManager->IsTileClickable(*tile)) {
      tutorialService->AbortTutorial();
    } else if (!LetGoBeforeItShows() && tutorialService->IsTutorialPlaying()) {
      battleManager->ClickTile(*tile);
    }
    After(0, [button] {
      if (button) button->Remove();
    });
  });
  Ref<TutorialButtonStep> step = buttonStep;
  for (const IndexedDialogStep& entry : dialogSteps) {
    if (entry.index == stepCounter && entry.step) {
      step = entry.step;
      break;
    }
  }
  step->SetButton(tileTutorialClickButton);
  tutorialService->AddTutorialSteps(tutorialType, {step}, true);
  ++stepCounter;
  return true;
}

bool BattleTutorialManager::LetGoBeforeItShows() {
  if (tutorialService->CurrentlyPlayingTutorial() != tutorialType) return false;
  tutorialService->HoldBack(tutorialType, true);
  const bool letGo = tutorialService->CurrentlyPlayingTutorial() != tutorialType;
  tutorialService->HoldBack(tutorialType, false);
  // The step that was never shown does not count: the advisor's words of the first step come with the next.
  if (letGo && stepCounter > 0) --stepCounter;
  return letGo;
}

void FirstBattleStarter::Bind(Binder& b) {
  b("timeline", timeline);
  b("tutorial", tutorialAddress);
  b("choice", choice);
  b("battleForeseenAt", battleForeseenAt);
}

void FirstBattleStarter::OnStarted() {
  if (timeline) UntilDestroyed().Add(timeline->onStopped, &FirstBattleStarter::TimelineStopped);
  if (!BattleComesFirst()) return;
  for (const auto& part : choice) {
    if (part) part->SetActive(false);
  }
  foreseeingBattle = ForeseeBattleWhenStill();
}

// The battle's scenery is made while the night's story plays, for the battle's first frame under the lesson's mask:
// worked out on the game's core, it takes a frame's worth, and so waits until the story stands still, its words shown,
// where the frame that makes it draws nothing; the night's first frames build and draw all of it. A story skipped or
// ended before then has it made as it ends, before the battle is asked for.
Task<> FirstBattleStarter::ForeseeBattleWhenStill() {
  co_await WaitUntil([this] { return isBattleForeseen || !timeline || timeline->Time() >= battleForeseenAt; });
  ForeseeBattle();
}

void FirstBattleStarter::ForeseeBattle() {
  if (std::exchange(isBattleForeseen, true)) return;
  GetScene().GetContainer().Resolve<IProjectContextSignalBus>().Fire(SceneComingSignal{BATTLE_SCENE});
}

void FirstBattleStarter::TimelineStopped() {
  if (BattleComesFirst()) ForeseeBattle();
  StartOnboardingStep(1);
}

bool FirstBattleStarter::BattleComesFirst() const {
  Container& container = GetScene().GetContainer();
  return FirstBattleComesFirst(container.Resolve<ITutorialService>(), container.Resolve<IRemoteConfigManager>());
}

void FirstBattleStarter::StartOnboardingStep(int32_t stepNumber) {
  if (stepNumber != 1) return;
  Container& container = GetScene().GetContainer();
  // A player who has had the first battle's lesson goes straight on to the choice of a hero, and one who began with
  // the intro stage has fought its battles instead: their lessons count as the first battle's, so that the lessons
  // which follow that one come to this player too.
  ITutorialService& tutorials = container.Resolve<ITutorialService>();
  if (tutorials.TutorialWasPlayed(TutorialType::Battle)) return;
  if (container.Resolve<IRemoteConfigManager>().ABTests().ShouldStartWithIntroStage()) {
    container.Resolve<IGameProgressManager>().SaveTutorialCompleted(TutorialType::Battle);
    return;
  }
  IBattleOrchestrator& orchestrator = container.Resolve<IBattleOrchestrator>();
  const auto battle = MakeRef<BattleInfo>(BattleData::FirstBattle(), nullptr, BattleType::Tutorial);
  battle->allowRetreat = false;
  // The old guard's battle is theirs, not the player's: no quest counts it.
  battle->shouldReportBattleSideQuest = false;
  // The battle follows its record, whatever it draws; the world's dice are set back to where they stood before it
  // once its scene has gone.
  worldRandom = MakeRef<Random>(GameRandom::GetRandom());
  worldSecondaryRandom = GameRandom::Secondary();
  orchestrator.PlayerPotentialBattle(battle);
  orchestrator.StartBattle(true);
  bringingTutorial = BringTutorialIntoBattle();
}

Task<> FirstBattleStarter::BringTutorialIntoBattle() {
  engine::SceneManager& scenes = GetEngine().Scenes();
  co_await WaitUntil([&scenes] { return !!scenes.FindFirst<IBattleLessonScreen>(); });
  const Weak<IBattleLessonScreen> battle = scenes.FindFirst<IBattleLessonScreen>();
  battle->Screen().GetScene().Instantiate(tutorialAddress);
  // The choice comes back as the battle's scene goes: its backdrop, as large as the screen, its ribbon and the
  // candidates' figures and names are made while the light of the battle won plays. Made earlier, as the battle is
  // decided, they were let go of again among the battle's own pictures before the choice showed them.
  co_await WaitUntil([battle, &scenes] {
    return !battle || (battle->IsGameOver() && scenes.Find(AnimatedPopupService::BATTLE_TRANSITION_SCENE_ID));
  });
  // Not at the light's first frames, which draw the whole screen and put its shade together; and the words, made on
  // the game's core, one part at a frame: all at once, they took 5 to 7 ms of the light's first frame.
  co_await WaitFrames(CHOICE_FORESEEN_AFTER_FRAMES);
  for (const auto& part : choice) {
    if (part && !part->IsActiveSelf()) GetEngine().GetForesight().Foresee(*part, engine::Foresight::Detail::Pictures);
  }
  co_await WaitFrames(CHOICE_FORESEEN_AFTER_FRAMES);
  for (const auto& part : choice) {
    if (part && !part->IsActiveSelf()) GetEngine().GetForesight().Foresee(*part, engine::Foresight::Detail::Everything);
    co_await NextFrame();
  }
  co_await WaitUntil([battle] { return !battle; });
  GameRandom::SetRandom(worldRandom);
  GameRandom::Secondary() = worldSecondaryRandom;
  for (const auto& part : choice) {
    if (part) part->SetActive(true);
  }
}

}  // namespace velmora
