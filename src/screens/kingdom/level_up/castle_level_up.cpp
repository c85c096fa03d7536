/*
 * Shows the castle at its new level in a popup and lets the caller await the end of it. Show loads
 * the scene, finds the view inside it, registers it with the map screens and hands it the level.
 * When the view closes, control passes through OnClosed to UnloadAndFinish, which completes the
 * task Show is waiting on. The completion source marks a run in progress from the start of Show
 * until the scene has been unloaded.
 */
#include "screens/kingdom/level_up/castle_level_up.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "engine/audio/audio.h"
#include "game/data/consts/kingdom_consts.h"
#include "game/progress/kingdom/i_kingdom_structure_sprite_provider.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "screens/kingdom/kingdom_structure.h"
#include "screens/ui/controllers/screen_loader.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void CastleLevelUpAnimationView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("levelSubtitleText", levelSubtitleText);
  b("castleObjectContainer", castleObjectContainer);
  b.Optional("castleObjectScale", castleObjectScale);
  b.Optional("sound", sound);
  b("Skip", &CastleLevelUpAnimationView::Skip);
}

void CastleLevelUpAnimationView::OnCreated() {
  ModalPopup::OnCreated();
  levelSubtitleText->SetActive(false);
}

void CastleLevelUpAnimationView::ApplyPayload(const CastleLevelUpAnimationPayload& payload) {
  levelSubtitleText->SetText(GameConsts::KingdomLevel::CastleScreen::CASTLE_LEVEL(payload.levelUpgradedTo));
  levelSubtitleText->SetActive(true);
  // A castle left from an earlier payload goes first, so two never stand in the container
  // together.
  if (castleObject) castleObject->Object().Destroy();
  const std::string picture = kingdomStructureSpriteProvider->GetTemplateForKingdomStructure(
      KingdomStructureType::Castle, payload.levelUpgradedTo);
  castleObject =
      picture.empty() ? nullptr : Instantiate<UpgradeableKingdomStructurePrefab>(picture, castleObjectContainer);
  if (castleObject) castleObject->StandOnParentsFoot(castleObjectScale);
  GetAudio().PlayEffect(sound);
}

Task<> CastleLevelUpAnimationUIController::Show(int32_t nextUpgradeLevel) {
  while (completionSource) co_await NextFrame();
  completionSource.emplace();
  // The task is taken now because UnloadAndFinish empties completionSource before completing it.
  const Task<> finished = completionSource->GetTask();
  co_await screenLoader->Load(SCENE_NAME, LoadingScreenMode::None, [this](Container& scene) {
    view = scene.Resolve<engine::Scene>().Root().GetInChildren<CastleLevelUpAnimationView>(
        engine::Search::IncludeInactive);
    if (!view) return;
    view->onClosed.Add(this, &CastleLevelUpAnimationUIController::OnClosed);
    if (const auto screens = MapScreensManager::NullableInstance()) screens->RegisterPopup(view->Object());
  });
  // Without a view no onClosed can arrive, so the run is ended here; otherwise this call and those
  // queued behind it would wait forever.
  if (!view) {
    (void)UnloadAndFinish();
  } else {
    view->Show();
    view->ApplyPayload({.levelUpgradedTo = nextUpgradeLevel});
  }
  co_await finished;
}

void CastleLevelUpAnimationUIController::OnClosed() {
  if (const auto shown = std::exchange(view, nullptr)) {
    shown->onClosed.Remove(this, &CastleLevelUpAnimationUIController::OnClosed);
    if (const auto screens = MapScreensManager::NullableInstance()) screens->UnregisterPopup(shown->Object());
  }
  (void)UnloadAndFinish();
}

Task<> CastleLevelUpAnimationUIController::UnloadAndFinish() {
  co_await screenLoader->Unload(SCENE_NAME);
  // Emptying the source before setting the result means that code resumed by it already finds
  // IsAnimationFinished true.
  if (const auto done = std::exchange(completionSource, std::nullopt)) done->SetResult();
}

}  // namespace velmora
