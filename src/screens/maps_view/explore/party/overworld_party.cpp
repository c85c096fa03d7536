#include "screens/maps_view/explore/party/overworld_party.h"

#include <array>

#include "core/async/waits.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_graphics.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_map.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

// Where each hero of a party of that size stands on its tile, in tiles. The first leads, nearest the viewer.
constexpr std::array<std::array<Vector2, 5>, 5> FORMATIONS{{
    {{{0, -0.2f}}},
    {{{0.14f, -0.26f}, {-0.16f, -0.1f}}},
    {{{0.18f, -0.28f}, {-0.2f, -0.24f}, {0, -0.02f}}},
    {{{0.2f, -0.3f}, {-0.2f, -0.3f}, {0.2f, -0.04f}, {-0.2f, -0.04f}}},
    {{{0, -0.32f}, {-0.26f, -0.2f}, {0.26f, -0.2f}, {-0.14f, 0}, {0.14f, 0}}},
}};

// Over a figure's head, in world units.
constexpr float BUBBLE_HEIGHT = 1.15f;
constexpr char BUBBLE_NAME[] = "SpeechBubble";

}  // namespace

void OverworldParty::Bind(Binder& b) {
  Component::Bind(b);
  b("figureScale", figureScale);
  b("bubbleTemplate", bubbleTemplate);
}

Weak<SceneObject> OverworldParty::ShowSpeechBubble(const std::string& text, int32_t memberIndex) {
  const Weak<SceneObject> made = Instantiate<SceneObject>(bubbleTemplate, Object());
  if (!made) return {};
  SceneObject& bubble = *made;
  bubble.SetName(BUBBLE_NAME);
  Vector2 spot{0, 0};
  if (memberIndex >= 0 && memberIndex < Count() && members[static_cast<size_t>(memberIndex)])
    spot = members[static_cast<size_t>(memberIndex)]->LocalPosition();
  // Above the speaker's head.
  bubble.SetLocalPosition(spot + Vector2{0, BUBBLE_HEIGHT});
  if (const auto label = bubble.Find("label")) label->Get<Text>()->SetText(text);
  bubble.SetActive(true);
  return &bubble;
}

void OverworldParty::Configure(float scale, const TemplateRef& bubble) {
  figureScale = scale;
  bubbleTemplate = bubble;
  playsStepSounds = false;
}

void OverworldParty::WalkOff(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                             float waitSeconds) {
  StartRoutine(Escape(std::move(path), std::move(tiles), waitSeconds));
}

Task<> OverworldParty::Escape(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                              float waitSeconds) {
  co_await WaitSeconds(waitSeconds);
  for (const auto& child : Object().Children())
    if (child && child->Name() == BUBBLE_NAME) child->Destroy();
  co_await WalkAlong(std::move(path), std::move(tiles));
  Object().Destroy();
}

void OverworldParty::LoadParty(const std::vector<Ref<Character>>& heroes) {
  for (const auto& member : members)
    if (member) member->Destroy();
  members.clear();
  const size_t count = std::min<size_t>(heroes.size(), FORMATIONS.size());
  for (size_t i = 0; i < count; ++i) {
    const auto base = DataLoader::GetCharactersBaseDataByID(heroes[i]->BaseId());
    if (!base) continue;
    const auto figure = InstantiateFigure(base->charClass, Object());
    const Vector2 spot = FORMATIONS[count - 1][i];
    figure->Object().SetLocalPosition(spot * OverworldMapTilesManager::CELL_SIZE);
    figure->Object().SetScale(figureScale);
    figure->Object().SetActive(true);
    StandAmongTheTrees(figure->Object());
    members.push_back(&figure->Object());
  }
}

void OverworldParty::PlaceAt(Vector2 position) { Object().SetWorldPosition(position); }

void OverworldParty::SetAutoExploreSpeed(bool isAutoExplore, bool isSpeedBoost) {
  const float factor = isAutoExplore ? (isSpeedBoost ? SPEED_BOOST_FACTOR : AUTO_EXPLORE_FACTOR) : 1.0f;
  speed = WALK_SPEED * factor;
}

void OverworldParty::SetAboard(bool value) {
  if (!ship) {
    ship = Object().CreateChild("Ship");
    ship->Add<SpriteRenderer>()->SetSprite("explore/ship");
    ship->SetLocalPosition({0, -0.15f});
    StandAmongTheTrees(*ship);
    // Behind the heroes on its deck.
    ship->Get<SpriteRenderer>()->SetSortingOrder(STANDING_ORDER - 1);
  }
  ship->SetActive(value);
}

void OverworldParty::Face(float dx) {
  if (std::abs(dx) < 0.01f) return;
  for (const auto& member : members)
    if (member) member->SetScale({dx < 0 ? -figureScale : figureScale, figureScale});
}

void OverworldParty::SetWalking(bool value) {
  isWalking = value;
  for (const auto& member : members)
    if (member)
      if (const auto animator = member->Get<Animator>()) animator->SetBool("isWalking", value);
}

std::string OverworldParty::StepSound(const Weak<OverworldMapTilesManager>& tiles) const {
  if (ship && ship->IsActiveSelf()) return "explore/sail";
  const bool isDesert =
      tiles && tiles->CurrentMap() && tiles->CurrentMap()->GetBattleScenery() == BattleScenery::Desert;
  return isDesert ? "explore/desert_step" : "explore/step";
}

Task<> OverworldParty::WalkAlong(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles) {
  isStopping = false;
  if (playsStepSounds && !path.empty()) GetAudio().PlayEffect(StepSound(tiles));
  SetWalking(true);
  const ScopeGuard halt([this] { SetWalking(false); });
  for (const OverworldLocation& step : path) {
    if (!tiles) co_return;
    const auto target = tiles->GetPositionByLocation(step);
    if (!target) co_return;
    Face(target->x - Object().WorldPosition().x);
    for (;;) {
      const Vector2 here = Object().WorldPosition();
      const float left = Distance(here, *target);
      const float travel = speed * DeltaTime();
      if (left <= travel) break;
      PlaceAt(here + (*target - here) * (travel / left));
      co_await NextFrame();
    }
    PlaceAt(*target);
    onStep(step);
    if (isStopping) co_return;
  }
}

}  // namespace velmora
