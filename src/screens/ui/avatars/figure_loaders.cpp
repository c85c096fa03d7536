/*
 * Two components that put a hero's figure under their own object. One looks the figure up by
 * character id and loads it on start, at once or a frame later, with a shadow sized to match; the
 * other takes the class key directly and keeps the figure's animator switched off.
 */
#include "screens/ui/avatars/figure_loaders.h"

#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/ui/motion/scene_functions.h"

namespace velmora {

void AddressableHeroLoader::Bind(Binder& b) {
  b("characterId", characterId);
  b("heroScale", scale);
  b("invertLookDirection", invertLookDirection);
  b("hasShadow", hasShadow);
  b("loadSynchronously", loadSynchronously);
  b("heroShadow", heroShadow);
}

void AddressableHeroLoader::OnStarted() {
  loadSynchronously ? LoadAndInstantiatePrefabSync() : void(LoadAndInstantiatePrefab());
}

Task<> AddressableHeroLoader::LoadAndInstantiatePrefab() {
  co_await NextFrame();
  LoadAndInstantiatePrefabSync();
}

void AddressableHeroLoader::LoadAndInstantiatePrefabSync() {
  // Checked before anything is destroyed, so id 0 or an unknown one leaves the present figure
  // standing.
  const auto baseData = characterId == 0 ? nullptr : DataLoader::GetCharactersBaseDataByID(characterId);
  if (!baseData) return;
  // The shadow is a child too and is spared, because UpdateHeroDisplay uses it again for the new
  // figure.
  DestroyAllChildern(this, std::vector{heroShadow});
  heroInstance = InstantiateFigure(baseData->charClass, this);
  UpdateHeroDisplay();
}

void AddressableHeroLoader::UpdateHeroDisplay() {
  // A negative x scale mirrors the figure. At scale 100 the shadow becomes 70 by 30, and it is
  // never mirrored.
  heroInstance->Object().SetScale({invertLookDirection ? -scale : scale, scale});
  heroShadow->SetScale({scale * SHADOW_X_SCALE_MULTIPLIER, scale * SHADOW_Y_SCALE_MULTIPLIER});
  heroShadow->SetActive(hasShadow);
}

void QuestCharLoader::OnCreated() { ShowNamedFigure(); }

void QuestCharLoader::ShowNamedFigure() {
  // A figure that is already there is kept, so an Init made before creation is not replaced by the
  // template's class.
  if (hero) return;
  Init(firstClass, 1);
  // Made hidden, its animator was never enabled: it takes the pose that enabling it would have shown.
  if (hero && !hero->IsActive()) hero->Get<Animator>()->ShowFirstPose();
}

void QuestCharLoader::Init(const std::string& charClass, float scale) {
  // Stores the new key and compares the old one in a single step; an equal key returns before the
  // figure or its scale is touched.
  if (std::exchange(characterClass, charClass) == charClass) return;
  if (hero) hero->Destroy();
  if (charClass.empty()) return;
  hero = &InstantiateFigure(charClass, this)->Object();
  hero->SetScale(scale);
  hero->Get<Animator>()->SetEnabled(false);
  hero->Add<RenderChilderenColor>();
}

void QuestCharLoader::Init(const std::string& charClass, Vector2 position, float scale) {
  Init(charClass, scale);
  if (hero) hero->SetLocalPosition(position);
}

}  // namespace velmora
