/*
 * Builds one figure of a party on the map, with a shadow at its feet and a health bar over its
 * head, and keeps its looks in step with the hero it shows. Create makes the parts once;
 * LoadPartyMemeber or LoadFigure then says whom the figure stands for and where it stands, and may
 * be called again on the same figure. Changes of health come back through the hero's event to
 * RefreshPartyMemberVisuals, which works out bar, shadow and fallen pose afresh from the hero's
 * present state. The animation and facing calls act on the figure directly and leave that state
 * alone.
 */
#include "screens/maps_view/explore/party/overworld_party_member.h"

#include "core/log/vortisan_logger.h"
#include "engine/render/sprite_graphics.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/ui/motion/scene_functions.h"

namespace velmora {

namespace {

// A hurt hero's health bar, in world units: where it floats, its size and the rim of its track round the fill.
constexpr Vector2 HEALTH_BAR_PLACE{0, 0.85f};
constexpr Vector2 HEALTH_BAR_SIZE{0.6f, 0.12f};
constexpr float HEALTH_BAR_RIM = 0.02f;
// The shadow at a figure's feet, in the figure's units, under everything the figure draws.
constexpr Vector2 SHADOW_SCALE{0.9f, 0.45f};
constexpr int32_t SHADOW_ORDER = -3;
// An enemy's shadow is a red glow.
constexpr Color ENEMY_SHADOW{0.764f, 0, 0, 0.3f};

}  // namespace

// The figure comes back without a hero and with its bar hidden, so a load has to follow before it
// shows anyone's health. The figure belongs to the scene under the parent; the caller gets only a
// weak reference.
Weak<OverworldPartyMember> OverworldPartyMember::Create(const std::string& charClass, SceneObject& parent,
                                                        float figureScale) {
  SceneObject& figure = InstantiateFigure(charClass, parent)->Object();
  figure.SetName("PM - " + charClass);
  figure.SetScale(figureScale);
  figure.SetActive(true);
  StandAmongTheTrees(figure);
  const auto member = figure.Add<OverworldPartyMember>();
  member->charClass = charClass;
  member->avatar = &figure;
  member->avatarScale = {figureScale, figureScale};
  member->heroAnimations = AddSingletonComponent<HeroAnimations>(figure);
  figure.GetOrAdd<RenderChilderenColor>();
  member->lookAtDirections = figure.GetOrAdd<::velmora::LookAtDirections>();

  SceneObject& shadow = *figure.CreateChild(SHADOW_NAME);
  auto& shade = *shadow.Add<SpriteRenderer>();
  shade.SetSprite("ui/shadow");
  shade.SetSortingOrder(SHADOW_ORDER);
  shadow.SetScale(SHADOW_SCALE);
  shadow.SetAsFirstSibling();
  member->partyMemberShadow = &shadow;

  // Over the head, in the figure's own units.
  SceneObject& bar = *figure.CreateChild(HEALTH_BAR_NAME);
  // The bar is a child and shrinks with the figure, so world sizes are divided by its scale first.
  // At a scale of 0.45 the height of 0.85 becomes about 1.89 local units, which the figure's scale
  // brings back to 0.85.
  bar.SetLocalPosition(HEALTH_BAR_PLACE / figureScale);
  const Vector2 size = HEALTH_BAR_SIZE / figureScale;
  for (const auto& [name, sprite] : {std::pair{"track", "ui/bar_track"}, std::pair{"fill", "ui/bar_fill@ui_green"}}) {
    SceneObject& part = *bar.CreateChild(name);
    auto& renderer = *part.Add<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetDrawMode(DrawMode::Sliced);
    const bool isTrack = std::string_view(name) == "track";
    // The rim is taken off on both sides: the fill measures 0.56 by 0.08 world units inside a
    // track of 0.6 by 0.12.
    renderer.SetDrawSize(isTrack ? size : size - Vector2{HEALTH_BAR_RIM, HEALTH_BAR_RIM} * 2 / figureScale);
    renderer.SetSortingOrder(STANDING_ORDER + 1 + (isTrack ? 0 : 1));
  }
  bar.SetActive(false);
  member->hpSlider = &bar;
  return member;
}

void OverworldPartyMember::LoadPartyMemeber(Ref<Character> newHero, Vector2 scale, Vector2 defaultPosition,
                                            bool showHp) {
  shouldShowHp = showHp;
  // The former hero must be let go before another is taken on, or its health changes would go on
  // refreshing this figure.
  heardOfHero.End();
  // A mismatch is only logged and loading goes on: the figure keeps the art it was created with,
  // since no load rebuilds it.
  if (newHero && newHero->BaseData().charClass != charClass)
    VortisanLogger::LogError("Loading the same overworldPartyMember with a different char class shouldn't happen");
  hero = std::move(newHero);
  if (hero) heardOfHero.Add(hero->onHealthChanged, [this](bool) { RefreshPartyMemberVisuals(); });
  if (const auto params = Get<AvatarAnimationParams>()) params->SetCharacter(hero);
  if (hero && heroAnimations) heroAnimations->Init(hero);
  Place(scale, defaultPosition);
  RefreshPartyMemberVisuals();
}

void OverworldPartyMember::LoadFigure(Vector2 scale, Vector2 defaultPosition) {
  shouldShowHp = false;
  heardOfHero.End();
  hero = nullptr;
  Place(scale, defaultPosition);
  RefreshPartyMemberVisuals();
}

void OverworldPartyMember::Place(Vector2 scale, Vector2 defaultPosition) {
  SetStandingPosition(defaultPosition);
  // The standing position is kept in tile units, while the object is placed in world units.
  Object().SetLocalPosition(defaultPosition * OverworldMapTilesManager::CELL_SIZE);
  // The way it faces stays as it was.
  avatarScale = scale;
  // The sign of the x scale holds the facing: a figure at -0.45 given a scale of 0.6 ends up at
  // -0.6 and still faces the same way.
  Object().SetScale({Object().Scale().x < 0 ? -scale.x : scale.x, scale.y});
}

void OverworldPartyMember::RefreshPartyMemberVisuals() {
  if (!hero) {
    if (hpSlider) hpSlider->SetActive(false);
    ShowShadow(isShadowShown);
    return;
  }
  const bool isAlive = hero->IsAlive();
  const int32_t maxHealth = hero->MaxHealth();
  if (hpSlider) {
    // Full health and death both hide the bar. A living hero with 30 of 120 health shows it filled
    // to 0.25.
    hpSlider->SetActive(shouldShowHp && isAlive && hero->CurrHealth() < maxHealth);
    // A maximum of zero would divide by zero, so the fill is then left as it was.
    if (const auto fill = hpSlider->Find("fill"); fill && maxHealth > 0)
      fill->Get<SpriteRenderer>()->SetFillAmount(static_cast<float>(hero->CurrHealth()) /
                                                 static_cast<float>(maxHealth));
  }
  const CharacterTypes type = hero->BaseData().type;
  // White is set explicitly because the same figure can be loaded with another hero after an
  // enemy.
  if (partyMemberShadow)
    partyMemberShadow->Get<SpriteRenderer>()->SetColor(type == CharacterTypes::CharacterTypeEnemy ? ENEMY_SHADOW
                                                                                                  : Color::WHITE);
  if (type == CharacterTypes::CharacterTypeHero && heroAnimations) heroAnimations->HeroDead(!isAlive);
  // Passing the remembered wish back in applies the hero's present state to it, so a revived hero
  // regains its shadow unless it was switched off.
  ShowShadow(isShadowShown);
}

// A fallen hero casts none, nor does anyone on a ship's deck.
void OverworldPartyMember::ShowShadow(bool value) {
  // The wish is stored apart from what is shown, so a hero's fall hides the shadow without
  // forgetting the wish.
  isShadowShown = value;
  const bool isFallenHero = hero && hero->BaseData().type == CharacterTypes::CharacterTypeHero && !hero->IsAlive();
  if (partyMemberShadow) partyMemberShadow->SetActive(value && !isFallenHero);
}

bool OverworldPartyMember::CanAnimate() const { return Object().IsActive() && heroAnimations; }

void OverworldPartyMember::SetAnimation(AnimationType type, bool shouldAnimate) {
  if (!CanAnimate()) return;
  // These states are cleared first so that the new one doesn't play on top of them; Idle needs
  // nothing more than this.
  heroAnimations->SleepingAnimation(false);
  heroAnimations->WalkingAnimation(false);
  heroAnimations->CelebratingAnimation(false);
  heroAnimations->HeroTrainingAnimation(false);
  switch (type) {
    case AnimationType::Mining:
      heroAnimations->MiningAnimation(shouldAnimate, true);
      break;
    case AnimationType::MiningNoEquipment:
      heroAnimations->MiningAnimation(shouldAnimate, false);
      break;
    case AnimationType::Sleeping:
      heroAnimations->SleepingAnimation(shouldAnimate);
      break;
    case AnimationType::Walking:
      heroAnimations->WalkingAnimation(shouldAnimate);
      break;
    case AnimationType::Celebrate:
      heroAnimations->CelebratingAnimation(shouldAnimate);
      break;
    case AnimationType::Training:
      heroAnimations->HeroTrainingAnimation(shouldAnimate);
      break;
    case AnimationType::Idle:
      break;
  }
}

// Unlike SetAnimation, this touches the walk alone and leaves other states running.
void OverworldPartyMember::SetMoveAnimation(bool shouldMove) {
  if (CanAnimate()) heroAnimations->WalkingAnimation(shouldMove);
}

void OverworldPartyMember::SetItemInHand(const PickableDisplayParams::DisplayParams* displayParams) {
  if (heroAnimations) heroAnimations->SetItemInHand(displayParams);
}

void OverworldPartyMember::LookAtDirections(bool shouldLookLeft) {
  if (lookAtDirections) lookAtDirections->SetShouldLookRight(!shouldLookLeft);
  // The bar is mirrored against the figure's own mirroring, so that its fill runs the same way
  // whichever way the figure looks.
  if (hpSlider) hpSlider->SetScale({shouldLookLeft ? -1.0f : 1.0f, 1.0f});
}

void OverworldPartyMember::LookAtNextPosition(Vector2 target) {
  const float x = Object().WorldPosition().x;
  // A target straight above or below gives no side to turn to, so the facing stays. From x = 2, a
  // target at 1.5 turns the figure left.
  if (x != target.x) LookAtDirections(target.x < x);
}

void OverworldPartyMember::PlayDied() {
  if (heroAnimations) heroAnimations->HeroDiedAnimation();
}

}  // namespace velmora
