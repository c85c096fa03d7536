/*
 * Fills the rows that compare an artifact's stats now with those at its next star.
 * ArtifactParamsList pairs the modifiers of both versions by index and hands each pair to one row,
 * which shows its upgrade part only where there is something to compare. Rows are reused between
 * loads, so each load settles anew what is visible.
 */
#include "screens/ui/stats/artifact_params_list.h"

#include "game/battle/effects/stat_modifier.h"
#include "game/data/artifacts/artifact_data.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr Color RED{1, 0, 0, 1};
// The gain at the next star, readable on the parchment of a row.
constexpr Color DARK_GREEN = Color::FromRgba(0x2E8B22FF);

}  // namespace

void UpgradeArtifactParam::Bind(Binder& b) {
  b("icon", icon);
  b("title", title);
  b("valueBefore", valueBefore);
  b("valueAfter", valueAfter);
  b("changeIndication", changeIndication);
}

void UpgradeArtifactParam::LoadStat(const StatModifier& current, const StatModifier* next) {
  SetActive(true);
  const StatModifier::DisplayValues now = current.GetDisplayValues(nullptr);
  icon->SetSprite(PrefabeStoreManager::Instance().abilitySprites.SpriteForEffect(current));
  title->SetText(current.Description());
  valueBefore->SetText(now.value);
  // Read once, before the first SetColor: on a later load the label may still be red from a nerf,
  // and that red would become the default.
  if (!colorRead) {
    colorRead = true;
    defaultColor = valueBefore->GetColor();
  }
  valueBefore->SetColor(current.BuffOrNerfEffect() == BuffOrNerf::Nerf ? RED : defaultColor);
  const std::string after = next ? next->GetDisplayValues(nullptr).value : "";
  // The displayed texts are compared, so two different numbers that both print as 5 count as no
  // change.
  const bool changes = next && after != now.value;
  valueAfter->SetActive(changes);
  if (changes) {
    valueAfter->SetText(after);
    valueAfter->SetColor(DARK_GREEN);
  }
  changeIndication->SetActive(changes);
}

void ArtifactParamsList::Bind(Binder& b) { b("artifactParams", artifactParams); }

void ArtifactParamsList::LoadWithArtifact(const ArtifactData& shown, const ArtifactData* upgraded) {
  for (size_t i = 0; i < artifactParams.size(); ++i) {
    // Surplus rows are switched off here and come back on in LoadStat; modifiers past the last row
    // are not shown.
    if (i >= shown.modifiers.size()) {
      artifactParams[i]->SetActive(false);
      continue;
    }
    const StatModifier* next = upgraded && i < upgraded->modifiers.size() ? &upgraded->modifiers[i] : nullptr;
    artifactParams[i]->LoadStat(shown.modifiers[i], next);
  }
}

}  // namespace velmora
