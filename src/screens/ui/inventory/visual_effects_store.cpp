/*
 * Plays the sound and then the short-lived effect of an experience or skill-reset item, and
 * returns at once for other kinds.
 */
#include "screens/ui/inventory/visual_effects_store.h"

#include "core/log/error_report_wrapper.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace velmora {

void VisualEffectsStore::Bind(Binder& b) {
  Component::Bind(b);
  b("xpEffect", xpEffect);
  b.Optional("healPotion", healPotion);
}

void VisualEffectsStore::OnDestroyed() { ErrorReportWrapper::Breadcrumb("VisualEffectsStore destroyed"); }

void VisualEffectsStore::PlayItemEffect(const Character&, PurchaseableItemTypes currItemType,
                                        Weak<engine::SceneObject> characterCell) {
  if (currItemType != PurchaseableItemTypes::XP && currItemType != PurchaseableItemTypes::ResetSkills) return;
  if (!healPotion.empty()) GetAudio().PlayEffect(healPotion);
  // The sound has already been asked for, so a use without a cell or an effect template is still
  // heard.
  if (!characterCell || !xpEffect) return;
  const Weak<engine::SceneObject> effect = GetScene().Instantiate(xpEffect, characterCell);
  if (!effect) return;
  effect->SetLocalPosition({0, 0});
  // The effect hangs under the cell, and this timed removal keeps repeated uses from piling up
  // there.
  effect->DestroyAfter(EFFECT_SECONDS);
}

}  // namespace velmora
