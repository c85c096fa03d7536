/*
 * Presents the level-up altar to its screen, on top of the selection and bar machinery it
 * inherits. Its experience comes from two sources, the offered heroes and the items counted in
 * xpFromItems. The level preview is kept in currentXpParams, and the getters for added levels read
 * that stored copy instead of working it out again. The bar, the extra item cell, the action and
 * the completion popup's model hang off the same target.
 */
#pragma once

#include <memory>

#include "screens/heroes/altars/altar_action_view_model.h"
#include "screens/heroes/altars/progress_altar_view_model.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"
#include "screens/heroes/altars/xp_params.h"

namespace velmora {

class AllHeroesXpCell;
struct GameEconomyDataObject;
struct HeroPointsCostConfig;

// Sacrificed heroes and XP items, offered in the grid's first cell, become experience for the target. The bar previews
// the levels it will reach, and the altar takes no more once the preview reaches the level limit of the hero's rank.
class LevelUpAltarViewModel : public ProgressAltarViewModel {
 public:
  LevelUpAltarViewModel();

  using XpParams = velmora::XpParams;

  int32_t GetXpToAddAfterSacrifice() const;
  XpParams CalcTargetXpParams() const;
  // Hands out a copy of the stored preview, so a caller that keeps it won't see later changes to
  // the altar.
  XpParams GetCurrentXpParams() const { return currentXpParams; }
  void OnXpUsedChangedHandler(int32_t xpUsed);
  int32_t XpFromItems() const { return xpFromItems; }

  int32_t TargetAdjustedLevel() const;
  int32_t DisplayLevel() const;
  int32_t AdditionalLevels() const { return currentXpParams.additionalLevels; }
  bool IsAtLevelLimit() const;
  // True from level 210 upwards: an adjusted level of 209 still gives false.
  bool IsAtMaxLevel() const { return TargetAdjustedLevel() > 209; }
  bool IsTargetMaxLevel() const;
  bool ShouldShowLevelAddition() const { return currentXpParams.additionalLevels > 0; }
  // Separate from the level badge: a small offer can add experience without completing a level, so
  // this can be true while ShouldShowLevelAddition is false.
  bool ShouldShowXpAddition() const { return GetXpToAddAfterSacrifice() > 0; }
  void HandleStopTrainingInteraction(Ref<Character> hero);

  bool IsAtDeadEnd() const override;
  std::string DeadEndBeastText() const override;
  std::string AltarButtonsText() const override;
  std::optional<AltarType> AltarButtonType() const override;
  std::string GetStepGuideText() const override;
  // Picking or clearing the target changes the grid's cell count by one, since the item cell is
  // there only while a target is set.
  int32_t NonHeroCellCount() const override { return targetCharacter ? 1 : 0; }
  IAllHeroesCell* CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row, const std::vector<Ref<Character>>& heroes,
                                     const std::string& sortingMethod, bool filterIsAscending) override;

  Event<Ref<Character>> OnCantSelectTrainingCharacterRequested;

 protected:
  bool IsSacrificeAllowed() const override;
  void OnInvokeRefreshEvents() override;
  bool PerformSelectionAction(Ref<Character> hero, bool isAfterUpgrade) override;
  void Reset(bool shouldResetReturnCharacter) override;
  BaseSacrificeCompletePopupViewModel& InitCompletionDialogViewModel() override;
  AltarActionViewModel& InitActionViewModel() override;
  // This altar has no lesson of its own.
  void AddTutorialTagToHeroCell(engine::SceneObject& /*cell*/) override {}

 private:
  void UpdateSlider(const XpParams& from, const XpParams& to);
  void AnimateSliderState(const XpParams& from, const XpParams& to);
  AnimatedSliderState CreateState(int32_t max, int32_t value, int32_t addition, int32_t levels) const;

  std::vector<AnimatedSliderStateChange> stateChangesCache;
  XpParams currentXpParams;
  int32_t xpFromItems = 0;
  Weak<AllHeroesXpCell> xpCell;
  Inject<HeroPointsCostConfig> heroPointsCostConfigProvider;
  std::unique_ptr<LevelUpAltarActionViewModel> action;
  // Held by value, so a reference to it is good only while this altar lives.
  LevelUpSacrificeCompletePopupViewModel completion;
};

}  // namespace velmora
