#include "screens/maps_view/explore/party/overworld_hero_path.h"

#include <cmath>
#include <numbers>

#include "engine/render/sprite_graphics.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

constexpr int32_t MARK_ORDER = 2;

float AngleOf(Vector2 direction) { return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

void OverworldHeroPath::Bind(Binder& b) {
  Component::Bind(b);
  b("tiles", tiles);
}

// The arrow is drawn pointing up, and the turn comes in from below and leaves to the right.
HeroPathMark::Look HeroPathMark::LookOf(Vector2 previous, Vector2 at, std::optional<Vector2> next) {
  if (!next) return {"explore/marks/path_end", 0, false};
  const Vector2 in = at - previous;
  const Vector2 out = *next - at;
  const float rotation = AngleOf(in) - 90.0f;
  const float cross = in.x * out.y - in.y * out.x;
  if (std::abs(cross) < 1e-6f) return {"explore/marks/path_arrow", rotation, false};
  // A turn to the right has a negative cross product; one to the left is the same picture mirrored.
  return {"explore/marks/path_turn", rotation, cross > 0};
}

void HeroPathMark::UpdateRotation(Vector2 previous, Vector2 next, bool isFinalMark) {
  const Look look = LookOf(previous, Object().WorldPosition(), isFinalMark ? std::nullopt : std::optional(next));
  const auto renderer = Object().GetOrAdd<SpriteRenderer>();
  renderer->SetSprite(look.sprite);
  renderer->SetSortingOrder(MARK_ORDER);
  Object().SetRotation(look.rotation);
  Object().SetScale({look.mirrored ? -1.0f : 1.0f, 1.0f});
}

void HeroPathMark::FadeIn() { Object().SetActive(true); }

void OverworldHeroPath::ShowPath(const OverworldLocation& playerLocation, const std::vector<OverworldLocation>& path,
                                 const OverworldLocation& finalTarget) {
  HidePath();
  std::vector<OverworldLocation> steps = path;
  if (!finalTarget.IsZero() && (steps.empty() || steps.back() != finalTarget)) steps.push_back(finalTarget);
  std::optional<Vector2> previous = tiles->GetPositionByLocation(playerLocation);
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto here = tiles->GetPositionByLocation(steps[i]);
    if (!here || !previous) continue;
    const std::optional<Vector2> next =
        i + 1 < steps.size() ? tiles->GetPositionByLocation(steps[i + 1]) : std::optional<Vector2>();
    if (auto old = marks.find(steps[i]); old != marks.end() && old->second) old->second->Destroy();
    const Weak<SceneObject> mark = Object().CreateChild("Mark " + steps[i].ToString());
    mark->SetActive(false);
    mark->SetWorldPosition(*here);
    const auto look = mark->Add<HeroPathMark>();
    look->UpdateRotation(*previous, next.value_or(Vector2{0, 0}), !next);
    // They appear one after another along the way.
    After(FADE_IN_STEP * static_cast<float>(i), [look] {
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
