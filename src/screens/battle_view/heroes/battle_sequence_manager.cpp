#include "screens/battle_view/heroes/battle_sequence_manager.h"

#include <algorithm>

#include "core/math/mathf.h"
#include "core/text/enum.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/render/sorting.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/engine/battle_event_args.h"
#include "game/data/enums/battle_scenery.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/scale_location_animation.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/effects/parallax.h"

namespace velmora {

namespace {

bool IsDeathAbility(const Ref<Ability>& ability) { return ability && ability->GetAbilityType() == AbilityType::Death; }

}  // namespace

void BattleSequenceManager::Bind(Binder& b) {
  Component::Bind(b);
  b("mainCamera", mainCamera);
  b("heroesManager", heroesManager);
  b("leftPos", leftPos);
  b("rightPos", rightPos);
  b("parralaxBackgroundPrefabs", parralaxBackgroundPrefabs);
}

void BattleSequenceManager::SetBackground(int32_t backgroundIndex, Color tint) {
  if (parralaxBackgroundPrefabs.empty()) return;
  // Sceneries without a picture of their own take the first one in their own colours.
  const bool own = backgroundIndex >= 0 && backgroundIndex < std::ssize(parralaxBackgroundPrefabs);
  if (background) background->Destroy();
  background = Instantiate(parralaxBackgroundPrefabs[own ? backgroundIndex : 0], Object());
  background->SetScale(Vector2{2, 2});
  // At the middle of the close-up's stage, which the board's framing moves with the camera.
  background->SetWorldPosition(Object().WorldPosition());
  zoom = background->Add<ScaleLocationAnimation>();
  const std::string scenery = ToString(static_cast<BattleScenery>(std::max(0, backgroundIndex)));
  sceneryRest.clear();
  for (const auto& picture : background->GetAllInChildren<SpriteRenderer>()) {
    const std::string& name = picture->Object().Name();
    if (name == "vista") picture->SetSprite("vistas/" + scenery);
    if (name == "ground") picture->SetSprite("battle/closeup/ground@" + scenery);
    picture->SetColor(tint);
    sceneryRest.emplace_back(&picture->Object(), picture->Object().LocalPosition());
  }
  parralax = background->GetInChildren<ParallaxContainer>(Search::IncludeInactive);
}

void BattleSequenceManager::PrepareForSequence(const BattleEventArgs& args,
                                               const std::vector<Ref<Character>>& affected) {
  const Ref<HeroAction>& action = args.action;
  if (!action || !action->ability) return;
  if (action->ability->IsMoveAbility() || IsDeathAbility(action->ability) ||
      (action->derivedFrom && IsDeathAbility(action->derivedFrom->ability))) {
    return;
  }
  if (parralax) parralax->playerMoveSpeed = 0;
  if (preparedForAction && action->retaliatingTo == preparedForAction) {
    // The one struck strikes back: it now stands first.
    std::ranges::reverse(allCreatedHeroes);
    std::ranges::reverse(originals);
    PresentStatUpdates(false);
    preparedForAction = action;
    return;
  }
  DestroyCopies();
  preparedForAction = action;
  const auto acting = heroesManager->Find(*action->hero);
  // A hero with no figure on the board has nothing to copy; the close-up then stays shut.
  if (!acting) return;
  const bool attackerOnLeft = acting->IsLocalPlayerHero();
  const SceneObject& attackerStand = attackerOnLeft ? *leftPos : *rightPos;
  const SceneObject& targetStand = attackerOnLeft ? *rightPos : *leftPos;
  const auto attacker = MakeCopy(*acting, attackerStand);
  attacker->Object().SetWorldPosition(attackerStand.WorldPosition());
  attacker->Avatar()->GetOrAdd<LookAtDirections>()->LookAtNextPosition(targetStand.WorldPosition());
  allCreatedHeroes.push_back(attacker);
  originals.push_back(acting);

  std::vector<Weak<HeroVisuals>> figures;
  for (const Ref<Character>& hero : affected) {
    if (const auto figure = heroesManager->Find(*hero)) figures.push_back(figure);
  }
  const auto n = static_cast<int32_t>(figures.size());
  for (int32_t i = 0; i < n; ++i) {
    const auto copy = MakeCopy(*figures[static_cast<size_t>(i)], targetStand);
    const float d = n != 1 ? static_cast<float>(i - 1) : 0.f;
    copy->Object().SetWorldPosition(targetStand.WorldPosition() + Vector2{d, d});
    if (const auto sorting = copy->Get<SortingGroup>()) sorting->SetSortingOrder(n != 1 ? n + 1 - i : 1);
    allCreatedHeroes.push_back(copy);
    originals.push_back(figures[static_cast<size_t>(i)]);
  }
  ForeseeOpening();
}

// The close-up opens from a tenth of its scenery's size to the whole of it within a few frames, and each size of the
// scenery's far view and ground that no other could stand in for was made at its frame, holding it: four frames of
// the first close-up. Foreseen as the blow is prepared, at its whole size and at one that stands in for the sizes on
// the way, they are made on other cores while the board's highlight plays. The far view and the ground are foreseen
// apart, each with what stands beside it, so that the frame that takes one of them into the painter's keep, once made,
// does not take the other too: at its whole size each is a picture of some 1600 pixels, and the two together made
// the battle's longest frame.
void BattleSequenceManager::ForeseeOpening() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  if (!background || Focus() || !foresight.IsDrawn()) return;
  const Weak<SceneObject> far = background->Find("far");
  const Weak<SceneObject> near = background->Find("near");
  const Vector2 whole = background->Scale();
  for (const float share : {1.0f, 0.35f}) {
    background->SetScale(whole * share);
    if (!far || !near || !far->IsActiveSelf() || !near->IsActiveSelf()) {
      foresight.Foresee(Object());
      continue;
    }
    for (SceneObject* apart : {near.Get(), far.Get()}) {
      apart->SetActive(false);
      foresight.Foresee(Object());
      apart->SetActive(true);
    }
  }
  background->SetScale(whole);
}

Weak<HeroVisuals> BattleSequenceManager::MakeCopy(const HeroVisuals& figure, const SceneObject& standPoint) {
  const auto copy = heroesManager->CreateCopy(figure.GetCharacter(), figure.IsLocalPlayerHero(), Object());
  copy->SetAllowCollisions(false);
  copy->SetBattleScene(true);
  copy->Object().SetBlocksTaps(false);
  copy->Object().SetScale(AVATAR_SIZE);
  copy->Avatar()->SetScale(standPoint.Scale());
  if (const auto sorting = copy->Get<SortingGroup>()) sorting->SetSortByY(false);
  return copy;
}

void BattleSequenceManager::DestroyCopies() {
  for (const auto& copy : allCreatedHeroes) {
    if (copy) copy->Object().Destroy();
  }
  allCreatedHeroes.clear();
  originals.clear();
}

Task<> BattleSequenceManager::PerformActionSequance(Ref<HeroAction> action) {
  // Not a routine of this component: the close-up is still hidden when it is asked to open.
  co_await Perform(std::move(action));
}

Task<> BattleSequenceManager::Perform(Ref<HeroAction> action) {
  if (allCreatedHeroes.size() < 2 || !allCreatedHeroes[0] || !allCreatedHeroes[1]) co_return;
  const Weak<HeroVisuals> attacker = allCreatedHeroes[0];
  const Weak<HeroVisuals> defender = allCreatedHeroes[1];
  if (!Focus()) {
    SetFocus(true);
    const Vector2 start = originals[0] ? originals[0]->Object().WorldPosition() : attacker->Object().WorldPosition();
    co_await ParralaxIntro(0.2f, start);
  }
  if (!attacker || !defender) co_return;
  co_await attacker->Animations()->HeroAttackAnimation(action, &defender->Object(), nullptr);
  if (!attacker) co_return;
  switch (action->actionResult.resultType) {
    case HeroActionResultType::Standard:
    case HeroActionResultType::Critical:
      if (mainCamera) mainCamera->Shake(1, 20, 0.3f, 0.3f);
      co_await attacker->Animations()->WaitForIdleAnimation();
      break;
    case HeroActionResultType::Miss:
    case HeroActionResultType::Blocked:
      co_await attacker->Animations()->WaitForIdleAnimation();
      if (defender) defender->Animations()->HeroDodgeAnimation();
      if (attacker) co_await attacker->Animations()->WaitForIdleAnimation();
      break;
  }
}

Task<> BattleSequenceManager::ParralaxIntro(float time, Vector2 startPosition) {
  return StartRoutine(Intro(time, startPosition));
}

Task<> BattleSequenceManager::Intro(float time, Vector2 startPosition) {
  for (const auto& [piece, rest] : sceneryRest) {
    if (piece) piece->SetLocalPosition(rest);
  }
  if (parralax) {
    parralax->playerMoveSpeed = 0;
    parralax->SetEnabled(false);
  }
  auto finalPositions = HideActors();
  if (zoom) co_await zoom->ScaleAnimation(startPosition, Object().WorldPosition(), {0.2f, 0.2f}, {2, 2}, 8);
  if (!parralax) {
    // A scenery that does not scroll: the two walk on, and the blow waits for them.
    co_await IntroduceActors(time, std::move(finalPositions));
    co_return;
  }
  parralax->RefreshBounds();
  parralax->playerMoveSpeed = 4;
  parralax->SetEnabled(true);
  IntroduceActors(time, std::move(finalPositions));
  // The scenery rushes past and slows to a stand while the two walk on.
  float velocity = 0;
  while (parralax && parralax->playerMoveSpeed > 0.2f) {
    co_await WaitForEndOfFrame();
    if (parralax) parralax->playerMoveSpeed = SmoothDamp(parralax->playerMoveSpeed, 0, velocity, time, DeltaTime());
  }
  if (parralax) parralax->playerMoveSpeed = 0;
}

std::map<SceneObject*, Vector2> BattleSequenceManager::HideActors() {
  std::map<SceneObject*, Vector2> finalPositions;
  const float centre = Object().WorldPosition().x;
  for (const auto& copy : allCreatedHeroes) {
    if (!copy) continue;
    const Vector2 at = copy->Object().WorldPosition();
    finalPositions[&copy->Object()] = at;
    copy->Object().SetWorldPosition({2 * at.x - centre, at.y});
  }
  return finalPositions;
}

Task<> BattleSequenceManager::IntroduceActors(float /*time*/, std::map<SceneObject*, Vector2> finalPositions) {
  return StartRoutine(Introduce(std::move(finalPositions)));
}

Task<> BattleSequenceManager::Introduce(std::map<SceneObject*, Vector2> finalPositions) {
  const auto finalOf = [&](const Weak<HeroVisuals>& copy) { return finalPositions.at(&copy->Object()); };
  const auto lead = allCreatedHeroes.empty() ? Weak<HeroVisuals>{} : allCreatedHeroes[0];
  if (!lead || !finalPositions.contains(&lead->Object())) co_return;
  while (lead && lead->Object().WorldPosition() != finalOf(lead)) {
    co_await WaitForEndOfFrame();
    for (const auto& copy : allCreatedHeroes) {
      if (!copy || !finalPositions.contains(&copy->Object())) continue;
      copy->Object().SetWorldPosition(MoveTowards(copy->Object().WorldPosition(), finalOf(copy), 20 * DeltaTime()));
    }
  }
  for (const auto& copy : allCreatedHeroes) {
    if (copy && finalPositions.contains(&copy->Object())) copy->Object().SetWorldPosition(finalOf(copy));
  }
}

void BattleSequenceManager::PresentStatUpdates(bool animated) {
  for (const auto& copy : allCreatedHeroes) {
    if (copy) copy->PresentStatsUpdatesIfAvailable(animated);
  }
}

}  // namespace velmora
