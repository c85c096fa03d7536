/*
 * Lays picture marks along a planned walk and takes them away again. ShowPath clears the old
 * marks, makes one for each step it can place, lets the mark choose its picture from the points
 * before and after it, and staggers the fades. The map from location to mark is the shared state:
 * RemovePathArrow drops one entry and HidePath empties it, so a mark may be destroyed while its
 * fade is still waiting.
 */
#include "screens/maps_view/explore/party/overworld_hero_path.h"

#include <cmath>
#include <numbers>

#include "core/async/waits.h"

#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

float AngleOf(Vector2 direction) { return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

void OverworldHeroPath::Bind(Binder& b) {
  Component::Bind(b);
  b("tiles", tiles);
  b("heroPathPrefab", heroPathPrefab);
}

void HeroPathMark::Bind(Binder& b) {
  Component::Bind(b);
  b("Xsprite", Xsprite);
  b("arrowSprite", arrowSprite);
  b("turnSprite", turnSprite);
}

// Alpha 0 keeps the mark unseen until FadeIn runs, although UpdateRotation has already switched
// one of its pictures on.
void HeroPathMark::OnCreated() {
  for (const auto& mark : {Xsprite, arrowSprite, turnSprite}) mark->SetActive(false);
  Object().SetAlpha(0);
}

void HeroPathMark::SetSelectedMark(Weak<SceneObject> value) {
  if (selected && selected != value) selected->SetActive(false);
  selected = std::move(value);
  if (selected) selected->SetActive(true);
}

// The arrow is drawn pointing up, and the turn comes in from below and leaves to the right.
HeroPathMark::Look HeroPathMark::LookOf(Vector2 previous, Vector2 at, std::optional<Vector2> next) {
  if (!next) return {END_SPRITE, 0, false};
  const Vector2 in = at - previous;
  const Vector2 out = *next - at;
  // AngleOf gives 0 for a step to the right, so the upward arrow is turned by -90 degrees to match
  // it.
  const float rotation = AngleOf(in) - 90.0f;
  // Going right and then down, in (1, 0) and out (0, -1) give 1 * -1 - 0 * 0 = -1, a turn to the
  // right.
  const float cross = in.x * out.y - in.y * out.x;
  if (std::abs(cross) < 1e-6f) return {ARROW_SPRITE, rotation, false};
  // A turn to the right has a negative cross product; one to the left is the same picture mirrored.
  return {TURN_SPRITE, rotation, cross > 0};
}

// Takes the mark's own world position as the middle point, so the mark must be placed before this
// is called.
void HeroPathMark::UpdateRotation(Vector2 previous, Vector2 next, bool isFinalMark) {
  const Look look = LookOf(previous, Object().WorldPosition(), isFinalMark ? std::nullopt : std::optional(next));
  if (isFinalMark) {
    SetSelectedMark(Xsprite);
    return;
  }
  const bool isTurn = std::string_view(look.sprite) == TURN_SPRITE;
  SetSelectedMark(isTurn ? turnSprite : arrowSprite);
  if (isTurn) turnSprite->SetScale({look.mirrored ? -1.0f : 1.0f, 1.0f});
  Object().SetRotation(look.rotation);
}

void HeroPathMark::FadeIn() { StartRoutine(Fade()); }

Task<> HeroPathMark::Fade() {
  for (float shown = 0; shown < FADE_SECONDS; shown += DeltaTime()) {
    Object().SetAlpha(shown / FADE_SECONDS);
    co_await NextFrame();
  }
  Object().SetAlpha(1);
}

void OverworldHeroPath::ShowPath(const OverworldLocation& playerLocation, const std::vector<OverworldLocation>& path,
                                 const OverworldLocation& finalTarget) {
  HidePath();
  std::vector<OverworldLocation> steps = path;
  // A path that already ends on the target gets no second mark there, and a zero target adds
  // nothing.
  if (!finalTarget.IsZero() && (steps.empty() || steps.back() != finalTarget)) steps.push_back(finalTarget);
  std::optional<Vector2> previous = tiles->GetPositionByLocation(playerLocation);
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto here = tiles->GetPositionByLocation(steps[i]);
    // A skipped step leaves previous at the last point marked. If the player's own location has no
    // position, no marks are made.
    if (!here || !previous) continue;
    const std::optional<Vector2> next =
        i + 1 < steps.size() ? tiles->GetPositionByLocation(steps[i + 1]) : std::optional<Vector2>();
    // On a path that crosses a tile twice, the later mark replaces the earlier one, as the map
    // holds one per location.
    if (auto old = marks.find(steps[i]); old != marks.end() && old->second) old->second->Destroy();
    const Weak<HeroPathMark> look = Instantiate<HeroPathMark>(heroPathPrefab, Object());
    const Weak<SceneObject> mark = &look->Object();
    mark->SetName("Mark " + steps[i].ToString());
    mark->SetWorldPosition(*here);
    look->UpdateRotation(*previous, next.value_or(Vector2{0, 0}), !next);
    // They appear one after another along the way.
    After(FADE_IN_STEP * static_cast<float>(i), [look] {
      // The mark may have been destroyed during its wait, which for the fifth one is 4 * 0.025 =
      // 0.1 seconds.
      if (look) look->FadeIn();
    });
    marks[steps[i]] = mark;
    previous = here;
  }
}

void OverworldHeroPath::RemovePathArrow(const OverworldLocation& location) {
  const auto found = marks.find(location);
  if (found == marks.end()) return;
  if (found->second) found->second->Destroy();
  marks.erase(found);
}

void OverworldHeroPath::HidePath() {
  for (auto& [location, mark] : marks)
    if (mark) mark->Destroy();
  marks.clear();
}

}  // namespace velmora
