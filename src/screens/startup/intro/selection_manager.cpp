/*
 * Runs the intro's choice of a hero, from building the candidates to telling the game.
 * SelectionManager makes one hero per slot and gives it to a HeroSelectionVisuals, whose events
 * report taps back. A choice hides the other candidates, sends the chosen one walking and, after a
 * wait, goes out through SelectionManager's own OnHeroSelectEvent. IntroVillageSceneManager hears
 * that event, darkens the scene, waits again, then reports the choice to analytics and sets it in
 * GameFlow.
 */
#include "screens/startup/intro/selection_manager.h"

#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "core/random/game_random.h"
#include "core/signals/signal_bus.h"
#include "engine/render/sprite_graphics.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/game_flow.h"
#include "game/session/new_game_heroes.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/hero_effects.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"

namespace velmora {
namespace {

constexpr int32_t CANDIDATE_PARTY_POSITION = 2;
// In world units; HeroSelectionVisuals::HeroSelected scales it by PIXELS_PER_UNIT.
constexpr float EXIT_WALK_SPEED = 10;

}  // namespace

const std::vector<int32_t>& SelectionManager::SelectableHeroIds() { return NewGameHeroIds(); }

// Only asks FigureBuilder to preload each hero's class; it awaits nothing itself, so the task ends
// once the requests are made.
Task<> SelectionManager::PreloadHeroPrefabs() {
  auto& figures = ProjectServicesLocator::Locate<FigureBuilder>();
  for (const int32_t id : SelectableHeroIds()) figures.Preload(DataLoader::GetCharactersBaseDataByID(id)->charClass);
  co_return;
}

void SelectionManager::Bind(Binder& b) { b("heroSelectionObjects", heroSelectionObjects); }

void SelectionManager::OnCreated() {
  // Pushed before the candidates are built and popped in OnDestroyed under the same source; the
  // two calls must stay paired.
  playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(OverworldLocation::Zero, ContextHealthBehaviour::Heal, SagaDifficulty::Normal),
      PlayerViewingContextSource::SelectionManager);
  // The candidates stand ready from the scene's start, even where the choice is kept out of sight while the old
  // guard's battle comes first: their figures are then made while that battle's light plays, before the choice shows.
  // Their idle poses are drawn from the world's dice as the choice shows, as they were when the candidates were built
  // then, so that the battle and all after it throw the same dice.
  const Random dice = GameRandom::Secondary();
  LoadCandidates();
  GameRandom::Secondary() = dice;
}

void SelectionManager::OnStarted() {
  // Slots left without a hero are passed over, so they throw no dice.
  for (const auto& visuals : heroSelectionObjects) {
    if (visuals && visuals->Hero()) visuals->DrawIdlePose();
  }
}

void SelectionManager::OnDestroyed() {
  playerViewingContextManager->PopContext(PlayerViewingContextSource::SelectionManager);
}

void SelectionManager::LoadCandidates() {
  // A second call would build the heroes again and subscribe to the same visuals twice.
  if (!heroes.empty()) return;
  const auto& ids = SelectableHeroIds();
  // Ids and slots pair up by index and the shorter list sets the end: three ids with two slots
  // give two heroes.
  for (size_t i = 0; i < ids.size() && i < heroSelectionObjects.size(); ++i) {
    const Ref<Character> hero = MakeNewGameHero(ids[i]);
    hero->SetPosition(CANDIDATE_PARTY_POSITION);
    const auto& visuals = heroSelectionObjects[i];
    visuals->LoadHero(hero);
    visuals->OnAvatarClickEvent.Add(this, &SelectionManager::HeroInfoClicked);
    visuals->OnHeroSelectEvent.Add(this, &SelectionManager::HeroSelected);
    heroes.push_back(hero);
  }
}

void SelectionManager::HeroInfoClicked(Ref<Character> hero) {
  // Once a hero is chosen, the card must not open over its exit.
  if (didSelectHero) return;
  // Without a hero card in the game, the advisor answers the tap.
  auto* card = ProjectServicesLocator::TryLocate<ICharacterCardUIController>();
  if (!card) return;
  // The card gets the whole list of candidates, with the tapped one as the current.
  card->Show({.charactersToLoad = heroes, .state = CardStates::ReadOnly, .currCharacter = hero});
}

void SelectionManager::HeroSelected(Ref<Character> hero) {
  // exchange returns the old value: the first call reads false and goes on, while any later one
  // reads true and stops, so a double tap can't announce two heroes.
  if (std::exchange(didSelectHero, true)) return;
  // The hero chosen, the game goes home: its pictures are made while the hero walks off.
  projectBus->Fire(SceneComingSignal{HOME_SCENE});
  // The chosen slot is found by its hero's class, not by identity, so the candidates need distinct
  // classes for one alone to stay in view.
  Weak<HeroSelectionVisuals> leaving;
  for (const auto& visuals : heroSelectionObjects) {
    const bool sameClass = visuals->Hero() && visuals->Hero()->CharClass() == hero->CharClass();
    if (!sameClass) visuals->SetActive(false);
    if (sameClass) leaving = visuals;
  }
  StartRoutine(Exit(leaving, hero));
}

// Starts the walk first, then holds the announcement back for EXIT_SECONDS, so that the hero is
// seen leaving before the overlay comes on.
Task<> SelectionManager::Exit(Weak<HeroSelectionVisuals> leaving, Ref<Character> hero) {
  if (leaving) leaving->HeroSelected();
  co_await WaitRealSeconds(EXIT_SECONDS);
  // False, since this path starts from the player's tap and not from a choice by the game.
  OnHeroSelectEvent(hero, false);
}

void HeroSelectionVisuals::Bind(Binder& b) {
  b("namePlate", namePlate);
  b("selectButton", selectButton);
  b("heroName", heroName);
  b("modelHolder", modelHolder);
  b("walking", walking);
  b("HandleSelectButtonClick", &HeroSelectionVisuals::HandleSelectButtonClick);
  b("HeroInfoPressed", &HeroSelectionVisuals::HeroInfoPressed);
}

void HeroSelectionVisuals::LoadHero(Ref<Character> shown) {
  hero = std::move(shown);
  const auto figure = InstantiateFigure(hero->CharClass(), modelHolder);
  figure->SetCharacter(hero);
  SceneObject& model = figure->Object();
  model.SetScale(Vector2(PIXELS_PER_UNIT * MODEL_SCALE, PIXELS_PER_UNIT * MODEL_SCALE));
  // Kept for DrawIdlePose and HeroSelected, which do without the animation when no hero has been
  // loaded.
  animations = model.Add<HeroAnimations>();
  animations->Init(hero);
  animations->walkSpeed = 1000;
  animations->idle = true;
  // With no clip named by the scene, no sound component is added at all.
  if (!walking.empty()) model.Add<HeroSFX>()->SetWalkClips({walking});
  Object().SetName(hero->DisplayName());
  heroName->SetText(hero->DisplayName());
}

void HeroSelectionVisuals::DrawIdlePose() {
  if (!animations) return;
  if (const auto animator = animations->Object().Get<Animator>()) {
    animator->SetFloat("IdleOffset", GameRandom::Secondary().Range(0.0f, 1.0f));
  }
}

void HeroSelectionVisuals::HeroSelected() {
  if (animations) {
    // Speed and distance are both scaled by PIXELS_PER_UNIT, so the length of the walk depends
    // only on their ratio, 8 to 10.
    animations->walkSpeed = EXIT_WALK_SPEED * PIXELS_PER_UNIT;
    const Vector2 from = animations->Object().WorldPosition();
    // The target is measured from where the figure stands now, to larger x at the same height.
    animations->HeroMoveToPosition({from.x + EXIT_DISTANCE * PIXELS_PER_UNIT, from.y});
  }
  namePlate->SetActive(false);
  selectButton->SetActive(false);
}

void IntroVillageSceneManager::Bind(Binder& b) {
  b("selectionManager", selectionManager);
  b("darkOverlay", darkOverlay);
}

void IntroVillageSceneManager::OnStarted() {
  selectionManager->OnHeroSelectEvent.Add(this, &IntroVillageSceneManager::HandleHeroSelectEvent);
}

void IntroVillageSceneManager::HandleHeroSelectEvent(Ref<Character> hero, bool autoSelected) {
  darkOverlay->SetActive(true);
  StartRoutine(HandOver(std::move(hero), autoSelected));
}

// The wait follows the one in SelectionManager::Exit: 1 second there and 0.5 here put the
// hand-over about 1.5 seconds after the tap when both clocks run alike.
Task<> IntroVillageSceneManager::HandOver(Ref<Character> hero, bool autoSelected) {
  co_await WaitSeconds(HAND_OVER_SECONDS);
  analytics->ReportCharacterSelected(*hero, autoSelected);
  ProjectServicesLocator::Locate<GameFlow>().SetSelectedHero(hero);
}

}  // namespace velmora
