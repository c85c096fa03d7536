/*
 * Places a party's hero figures on an episode map and walks them along its path. Loading builds
 * the figures as children of one party object, so moving that object moves the whole group while
 * each hero keeps its offset. A walk request searches a path between two nodes, and a routine then
 * steps the party object toward each node in turn, refocusing the scroll view as it goes. Arrival
 * is reported as a signal on the scene's bus, whether the party walked or had nowhere to go.
 * Objects are held weakly and checked again after each wait, since the map can disappear during a
 * walk.
 */
#include "screens/maps_view/episode/party/map_party.h"

#include <array>
#include <cmath>

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/signals/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_object.h"
#include "game/heroes/character.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/ui/motion/i_pinchable_scroll_rect.h"

namespace velmora {

namespace {

// Where each hero of a party of that size stands on a node of an episode map, in map units: on the
// back of the marker, so that its number shows, the leader in front.
constexpr std::array<std::array<Vector2, 5>, 5> EPISODE_MAP_FORMATION{{
    {{{0, 30}}},
    {{{22, 24}, {-22, 36}}},
    {{{0, 20}, {-34, 36}, {34, 36}}},
    {{{-20, 18}, {20, 18}, {-40, 38}, {40, 38}}},
    {{{0, 16}, {-38, 26}, {38, 26}, {-20, 42}, {20, 42}}},
}};
constexpr float FIGURE_SCALE = 0.42f;

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

// Replaces the figures from an earlier load. The party's size picks the formation row, so three
// heroes use the third row and the leader stands at {0, 20}. Heroes past the fifth are left out.
void MapParty::LoadParty(const std::vector<Ref<Character>>& party, Vector3 position) {
  if (!partyObject) return;
  for (const Weak<SceneObject>& member : members)
    if (member) member->Destroy();
  members.clear();
  const size_t count = std::min(party.size(), EPISODE_MAP_FORMATION.size());
  for (size_t i = 0; i < count; ++i) {
    const Ref<Character>& hero = party[i];
    // A missing hero leaves a gap: count still includes the empty slot, so the others keep the
    // places of the full formation.
    if (!hero) continue;
    const Weak<AvatarAnimationParams> figure = InstantiateFigure(hero->CharClass(), *partyObject);
    figure->SetCharacter(hero);
    SceneObject& object = figure->Object();
    object.SetName(hero->CharClass());
    object.SetLocalPosition(EPISODE_MAP_FORMATION[count - 1][i]);
    object.SetScale(PIXELS_PER_UNIT * FIGURE_SCALE);
    object.Add<LookAtDirections>()->SetShouldLookRight(true);
    object.SetActive(true);
    members.push_back(&object);
  }
  // The leader is drawn last, in front of the others.
  for (auto it = members.rbegin(); it != members.rend(); ++it) (*it)->SetAsLastSibling();
  // The figures have local positions, so placing their parent last brings the group to the map
  // position without changing the formation.
  SetPartyPosition(position);
}

void MapParty::SetPartyPosition(Vector3 position) {
  if (partyObject) partyObject->SetWorldPosition(Flat(position));
}

void MapParty::LookTowards(Vector3 target) {
  for (const Weak<SceneObject>& member : members)
    if (member)
      if (const auto look = member->Get<LookAtDirections>()) look->LookAtNextPosition(Flat(target));
}

Vector3 MapParty::Position() const {
  const Vector2 at = partyObject ? partyObject->WorldPosition() : Vector2{};
  return {at.x, at.y, 0};
}

void MapParty::SetMoveAnimation(bool moving) {
  isMoving = moving;
  for (const Weak<SceneObject>& member : members)
    if (member)
      if (const auto animator = member->Get<Animator>()) animator->SetBool("isWalking", moving);
}

// A request without a path of at least two nodes, or without a walker or party object, moves
// nothing and reports arrival at the end node at once, so listeners still get their signal.
void EpisodeMapParty::MovePartyOverEpisodeMap(Weak<EpisodeMapNode> startNode, Weak<EpisodeMapNode> endNode,
                                              IPinchableScrollRect* scrollRect, Vector3 directionToLookAtUponArrival) {
  if (isMovingInEpisodeMap) return;
  std::vector<Weak<EpisodeMapNode>> path;
  if (startNode && endNode) {
    AStar search;
    for (const AStarEpisodeMapNode* step :
         search.FindPath(AStarEpisodeMapNode(nullptr, 0, startNode), AStarEpisodeMapNode(nullptr, 0, endNode))) {
      path.push_back(step->MapNode());
    }
  }
  if (path.size() <= 1 || !walker || !partyObject) {
    FireArrival(endNode);
    return;
  }
  // The walk heads straight for the second step. The size check above leaves at least one node
  // here, which path.back() needs at the end of the walk.
  path.erase(path.begin());
  // Set before the routine starts, so a second request is already turned away while the first one
  // begins.
  isMovingInEpisodeMap = true;
  walker->StartRoutine(Walk(std::move(path), scrollRect, directionToLookAtUponArrival));
}

Task<> EpisodeMapParty::Walk(std::vector<Weak<EpisodeMapNode>> path, IPinchableScrollRect* scrollRect,
                             Vector3 lookAtUponArrival) {
  for (const Weak<EpisodeMapNode>& node : path) {
    if (!node || !partyObject) co_return;
    SetMoveAnimation(true);
    // Read again each frame: the camera follows the party, and the map moves under it.
    const auto target = [&] { return node->Object().WorldPosition(); };
    MapParty::LookTowards({target().x, target().y, 0});
    // The node's own rectangle, measured on the map.
    const Vector2 local = node->Object().Size();
    const Vector2 size{Distance(node->Object().ToWorld({0, 0}), node->Object().ToWorld({local.x, 0})),
                       Distance(node->Object().ToWorld({0, 0}), node->Object().ToWorld({0, local.y}))};
    // The tolerance grows with the node: one of 30 by 40 has a diagonal of 50, which gives 0.5,
    // and the loop compares that with a squared distance.
    const float epsilon = 0.01f * std::sqrt(size.x * size.x + size.y * size.y);
    float squaredDistance = 0;
    do {
      // The speed is two node widths per second, so a width of 50 and a frame of 0.02 seconds give
      // a step of 2. A squared distance of 3 is within 2 * 2, and the party lands on the goal
      // instead of overshooting it.
      const float step = 2 * size.x * walker->GetEngine().Frames().DeltaTime();
      const Vector2 here = partyObject->WorldPosition();
      const Vector2 goal = target();
      const float left = (goal - here).SqrMagnitude();
      const Vector2 next = left == 0 || (step >= 0 && left <= step * step) ? goal : MoveTowards(here, goal, step);
      partyObject->SetWorldPosition(next);
      if (scrollRect) scrollRect->FocusOnChild({next.x, next.y, 0});
      // Where the party stands now against where the node stands now, the camera having moved both.
      squaredDistance = (target() - partyObject->WorldPosition()).SqrMagnitude();
      co_await NextFrame();
      if (!partyObject || !node) co_return;
    } while (squaredDistance > epsilon);
    MapParty::LookTowards(lookAtUponArrival);
    // The loop may end slightly short of the node, so the party is put exactly on it before the
    // next leg.
    partyObject->SetWorldPosition(target());
  }
  SetMoveAnimation(false);
  // Cleared before the arrival signal, so a handler that asks for the next walk is not turned
  // away.
  isMovingInEpisodeMap = false;
  FireArrival(path.back());
}

// Stage nodes and breadcrumb nodes each have their own signal; a null node or one of another kind
// fires nothing.
void EpisodeMapParty::FireArrival(const Weak<EpisodeMapNode>& node) {
  if (!node) return;
  if (auto* stage = dynamic_cast<StageNode*>(node.Get())) {
    signalBus->Fire(PartyArrivedAtStageNodeSignal{stage});
  } else if (auto* breadcrumb = dynamic_cast<BreadcrumbNode*>(node.Get())) {
    signalBus->Fire(PartyArrivedAtBreadcrumbNodeSignal{breadcrumb});
  }
}

}  // namespace velmora
