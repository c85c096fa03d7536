#include "screens/battle_view/heroes/battle_queue_visuals.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"

namespace velmora {

namespace {

// Where a figure of ordinary height stands in the cell: its head and shoulders show above the health.
constexpr Vector2 FIGURE_POSITION{0, -0.28f};
constexpr float FIGURE_SCALE = 0.8f;

// The side's sprite at `index`, or none where the list stops short.
SpriteRef SideSprite(const std::vector<SpriteRef>& sprites, size_t index) {
  return index < sprites.size() ? sprites[index] : SpriteRef{};
}

}  // namespace

void SingleHeroQueueVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("HeroContainer", HeroContainer);
  b("background", background);
  b("backgroundHP", backgroundHP);
  b("readyBG", readyBG);
  b("enemyBG", enemyBG);
  b("playerBG", playerBG);
  b("hpText", hpText);
  b.Optional("cooldownBar", cooldownBar);
  b("CellClicked", &SingleHeroQueueVisuals::CellClicked);
}

void SingleHeroQueueVisuals::Init(Ref<Character> hero, bool isPlayer, bool isReady, Callback onClicked) {
  SetActive(true);
  onCellClicked = nullptr;
  character = std::move(hero);
  if (heroVisuals) heroVisuals->Destroy();
  if (!character) return;
  onCellClicked = std::move(onClicked);
  LoadCharacter(character, isPlayer, false);
  LoadDetails(character, isPlayer, isReady);
}

void SingleHeroQueueVisuals::LoadCharacter(const Ref<Character>& hero, bool isPlayer, bool /*isReady*/) {
  if (!hero) {
    VortisanLogger::LogError("Trying to load a queue cell without a character");
    return;
  }
  const Weak<AvatarAnimationParams> model = InstantiateFigure(hero->CharClass(), HeroContainer);
  model->SetCharacter(hero);
  SceneObject& figure = model->Object();
  heroVisuals = &figure;
  // A shorter figure, a slime or a hound, is lifted to show its top where an ordinary hero's head is, rather than
  // hiding behind the health. A taller one stands as a hero does, its face in the cell.
  const float shortfall = std::max(0.0f, -model->CurrentStatsYDelta());
  figure.SetLocalPosition({FIGURE_POSITION.x, FIGURE_POSITION.y + shortfall * FIGURE_SCALE});
  figure.SetScale({isPlayer ? FIGURE_SCALE : -FIGURE_SCALE, FIGURE_SCALE});
  // The cell clips it, and with no place of its own in the draw order it is drawn with the cell, over its
  // background.
  figure.GetOrAdd<RenderChilderenColor>();
  if (const auto animator = figure.Get<Animator>()) animator->SetEnabled(false);
}

void SingleHeroQueueVisuals::LoadDetails(const Ref<Character>& hero, bool isPlayer, bool isReady) {
  Object().SetName(Format("Queue_{0}", hero->SerialId()));
  const std::vector<SpriteRef>& side = isPlayer ? playerBG : enemyBG;
  background->SetSprite(isReady ? readyBG : SideSprite(side, 0));
  backgroundHP->SetSprite(SideSprite(side, 2));
  hpText->SetText(Format("{0}", hero->CurrHealth()));
  if (cooldownBar) cooldownBar->Init(hero);
}

void SingleHeroQueueVisuals::CellClicked() {
  if (character && onCellClicked) onCellClicked(character);
}

void BattleQueueVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("QueueVisuals", QueueVisuals);
}

void BattleQueueVisuals::Init(const std::vector<Ref<Character>>* liveHeroes,
                              SingleHeroQueueVisuals::Callback onClicked) {
  characters = liveHeroes;
  onCellClicked = std::move(onClicked);
  UpdateQueue();
}

void BattleQueueVisuals::UpdateQueue() {
  const Ref<Battle> battle = Battle::Instance();
  if (!characters || !battle->Info() || battle->Info()->status == BattleStatus::Completed) return;
  std::vector<Ref<Character>> sorted = *characters;
  StableSort(sorted, [](const Ref<Character>& a, const Ref<Character>& b) {
    return a->CooldownRemainingSeconds() < b->CooldownRemainingSeconds();
  });
  for (size_t i = 0; i < QueueVisuals.size(); ++i) {
    if (i >= sorted.size()) {
      QueueVisuals[i]->SetActive(false);
      continue;
    }
    QueueVisuals[i]->Init(sorted[i], battle->IsPlayerHero(*sorted[i]), i == 0, onCellClicked);
  }
}

}  // namespace velmora
