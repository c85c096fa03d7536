/*
 * Declares the rank-up altar's model: orb sums for the offered heroes, the checks that decide when
 * to stop taking them, and the overrides through which the base altar asks for texts, the action
 * and the popup. The orb queries work from the current target and offered heroes on each call, so
 * there is no cached sum to keep up to date.
 */
#pragma once

#include <memory>

#include "screens/heroes/altars/altar_action_view_model.h"
#include "screens/heroes/altars/progress_altar_view_model.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"

namespace velmora {

class FreeRankUpProvider;
struct RankUpAltarTutorialData;
// The fixed underlying type lets the enum be passed by value here without its header; it must
// match the one in the full definition.
enum class ObjectRarity : int32_t;

// Sacrificed heroes become orbs of the target's own kind. The bar previews the orbs gained, and the altar takes no
// more once they reach what the next rank needs.
class RankUpAltarViewModel : public ProgressAltarViewModel {
 public:
  RankUpAltarViewModel();

  int32_t GetTargetHeroOrbsAmount() const;
  int32_t OrbsAmountForSacrifice(const Character* sacrifice) const;
  float GetCharacterOrbsMultiplier(const Character& sacrifice) const;
  float SacrificeHeroRarityMultiplier(ObjectRarity rarity) const;
  int32_t GetOrbsToAddAfterSacrifice() const;
  bool HasEnoughOrbsToRankUpAfterSacrifice() const;
  bool HasEnoughOrbsButNoLevels() const;
  // Asks whether a hero is offered, not what it is worth, so an offer worth 0 orbs still shows the
  // addition.
  bool ShouldShowOrbsAddition() const { return !sacrificedCharacters.empty(); }
  Color AdditionBadgeColor() const;
  Color CurrentLevelTextColor() const;
  bool IsTopPanelChangeAllowed() const { return isTopPanelChangeAllowed; }

  bool IsAtDeadEnd() const override;
  std::string DeadEndBeastText() const override;
  std::string AltarButtonsText() const override;
  std::optional<AltarType> AltarButtonType() const override;
  std::string GetStepGuideText() const override;

 protected:
  // With no target the check inside is false, so this one returns true.
  bool IsSacrificeAllowed() const override { return !HasEnoughOrbsToRankUpAfterSacrifice(); }
  void OnInvokeRefreshEvents() override;
  void OnMainActionPerformed() override;
  BaseSacrificeCompletePopupViewModel& InitCompletionDialogViewModel() override;
  AltarActionViewModel& InitActionViewModel() override;
  void AddTutorialTagToHeroCell(engine::SceneObject& cell) override;

 private:
  Inject<RankUpAltarTutorialData> rankUpAltarTutorialData;
  Inject<FreeRankUpProvider> freeRankUpProvider;
  // False only while OnMainActionPerformed runs, so the top panel can hold still during the
  // upgrade.
  bool isTopPanelChangeAllowed = true;
  std::unique_ptr<RankUpAltarActionViewModel> action;
  RankupSacrificeCompletePopupViewModel completion;
};

}  // namespace velmora
