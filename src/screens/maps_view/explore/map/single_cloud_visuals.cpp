#include "screens/maps_view/explore/map/single_cloud_visuals.h"

#include "core/random/game_random.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_graphics.h"
#include "game/maps/pictures/all_tile_types.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

// A draw in [0, 1): the map's own where the cloud lies on one, which leaves the game's shared sequence alone.
double Draw(const SceneObject& object) {
  if (const auto map = object.GetInParents<OverworldMapTilesManager>()) return map->DrawSparkle();
  return GameRandom::GetRandom().NextDouble();
}

}  // namespace

void SingleCloudVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("cloud", cloud);
  b("animator", animator);
}

void SingleCloudVisuals::OnCreated() { SetRandomCloud(); }

void SingleCloudVisuals::OnEnabled() { SetRandomMovement(); }

// Its routines end with the object.
void SingleCloudVisuals::OnDisabled() {
  isDisappearing = false;
  cloud->SetGrowing(false);
}

void SingleCloudVisuals::SetRandomCloud() {
  const std::vector<std::string>& clouds = AllTileTypes::Current().allClouds;
  if (clouds.empty()) return;
  const auto index =
      std::min(clouds.size() - 1, static_cast<size_t>(Draw(Object()) * static_cast<double>(clouds.size())));
  cloud->SetSprite(clouds[index]);
}

void SingleCloudVisuals::SetRandomMovement() { animator->SetInteger("movementType", Draw(Object()) < 0.5 ? 1 : 2); }

void SingleCloudVisuals::Show() {
  StopAllRoutines();
  isDisappearing = false;
  cloud->SetGrowing(false);
  Object().SetActive(false);
  Object().SetActive(true);
  SetRandomMovement();
}

void SingleCloudVisuals::Disappear(bool animated) {
  if (!Object().IsActive() || isDisappearing) return;
  isDisappearing = true;
  StartRoutine(Hide(animated));
}

Task<> SingleCloudVisuals::Hide(bool animated) {
  if (animated) {
    // It grows as it fades, a size at each frame: each is scaled onto the screen rather than kept.
    cloud->SetGrowing(true);
    animator->SetTrigger("Disappear");
    co_await WaitSeconds(DISAPPEAR_SECONDS);
  }
  isDisappearing = false;
  Object().SetActive(false);
}

void TileFogVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("cloud", cloud);
}

void TileFogVisuals::OnEnabled() { cloud->Object().SetActive(isShowingFog); }

void TileFogVisuals::ShowFog(bool toShow, bool animated) {
  isShowingFog = toShow;
  if (toShow) {
    cloud->Show();
  } else {
    cloud->Disappear(animated);
  }
}

}  // namespace velmora
