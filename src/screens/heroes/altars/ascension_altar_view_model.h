/*
 * An altar whose offerings may be heroes or hero souls. Selection, refresh and reset run in
 * BaseAltarViewModel, which calls back into the overrides here for this altar's own rules. Chosen
 * souls are held apart from the base's hero lists, so counting, cell presses, cell selection and
 * Reset are overridden as well.
 */
#pragma once

#include <memory>

#include "screens/heroes/altars/altar_action_view_model.h"
#include "screens/heroes/altars/base_altar_view_model.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"

namespace velmora {

class IHeroSoulsTextValueProvider;
struct AscensionTutorialData;
struct CharacterPerAscensionConfig;

// Each ascension step asks for a number of sacrifices of one exact rank, and of the target's class unless either side
// is of the Valor class; hero souls of that rank may stand in for heroes.
class AscensionAltarViewModel : public BaseAltarViewModel {
 public:
  AscensionAltarViewModel();

  const CharacterPerAscensionConfig* TargetCharacterAscensionConfig() const;
  int32_t SacrificedHeroSoulsCount() const { return static_cast<int32_t>(sacrificedHeroSoulIndexes.size()); }
  int32_t RelevantHeroSoulsCount() const;
  bool IsHeroSoulSelected(int32_t index) const;
  int32_t GetSacrificedHeroSoulCellIndex(int32_t selectionIndex) const;
  bool IsTargetAtMaxAscension() const;
  void OnHeroSoulPressed(int32_t index);

  int32_t SacrificesCount() const override;
  int32_t SacrificesRequired() const override;
  int32_t SacrificeRankRequired() const override;
  bool IsAtDeadEnd() const override;
  std::string DeadEndBeastText() const override;
  std::string AltarButtonsText() const override;
  std::optional<AltarType> AltarButtonType() const override;
  std::string GetStepGuideText() const override;
  void OnCellPressed(IAllHeroesCell& cell) override;
  bool IsCellSelected(const IAllHeroesCell& cell) const override;
  bool ShouldIncludeCharacter(const Character& hero) const override;
  std::optional<bool> IsClassFilterInteractable() const override;
  // Open only until a target is chosen: from then on the offerings must have one exact rank, which
  // leaves the player nothing to filter by.
  std::optional<bool> IsRankFilterInteractable() const override { return !targetCharacter; }
  int32_t NonHeroCellCount() const override { return targetCharacter ? RelevantHeroSoulsCount() : 0; }
  IAllHeroesCell* CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row, const std::vector<Ref<Character>>& heroes,
                                     const std::string& sortingMethod, bool filterIsAscending) override;

 protected:
  // HandleSelect asks this before it adds an offering. With 3 required it is true at a count of 2
  // and false at 3.
  bool IsSacrificeAllowed() const override { return SacrificesCount() < SacrificesRequired(); }
  bool PerformSelectionAction(Ref<Character> hero, bool isAfterUpgrade) override;
  void Reset(bool shouldResetReturnCharacter) override;
  BaseSacrificeCompletePopupViewModel& InitCompletionDialogViewModel() override;
  AltarActionViewModel& InitActionViewModel() override;
  void AddTutorialTagToHeroCell(engine::SceneObject& cell) override;

 private:
  IAllHeroesCell* AddHeroSoulCell(int32_t soulIndex, AllHeroesRow& row);

  Inject<IHeroSoulsTextValueProvider> heroSoulsTextValueProvider;
  Inject<AscensionTutorialData> ascensionTutorialData;
  // Souls are known here by index alone, so an entry keeps its meaning only while the list it
  // points into keeps its order.
  std::vector<int32_t> sacrificedHeroSoulIndexes;
  // Ownership sits here because the base holds no more than a plain pointer to the action in use.
  std::unique_ptr<AscendAltarActionViewModel> action;
  AscendSacrificeCompletePopupViewModel completion;
};

}  // namespace velmora
