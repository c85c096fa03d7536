#pragma once

#include <map>

#include "screens/heroes/altars/xp_params.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"

namespace velmora {

class BaseAltarViewModel;
class HoldableButton;

// A hero offered at an altar. Once a target is chosen, a hero locked against sacrifice shows its lock.
class AllHeroesAltarCell : public AllHeroesCell {
 public:
  static constexpr std::string_view CLASS_NAME = AllHeroesRow::ALTAR_CELL;

  void Bind(Binder& b) override;
  void Init(Ref<Player> player, Ref<Character> hero, bool isAssignMode, const BaseAltarViewModel* altarViewModel);
  void RefreshLockedGraphics();

 protected:
  void RegisterToEvents() override;
  // The button keeps the template's look.
  void UpdateInfoButton() override {}

 private:
  Weak<SceneObject> lockedGraphics;
  const BaseAltarViewModel* altarViewModel = nullptr;
};

// A hero soul of the rank an ascension asks for, which stands in for a hero there.
class AllHeroesSoulCell : public Component, public IAllHeroesCell {
 public:
  static constexpr std::string_view CLASS_NAME = AllHeroesRow::SOUL_CELL;

  void Bind(Binder& b) override;
  void Init(int32_t rank, int32_t index);
  int32_t Index() const { return index; }

  SceneObject& Transform() override { return Object(); }
  bool IsVisible() const override { return Object().IsActiveSelf(); }
  AllHeroesCellType CellType() const override { return AllHeroesCellType::HeroSoul; }
  const Ref<Character>& GetCharacter() const override { return NOBODY; }
  bool IsSelected() const override;
  void SetIsSelected(bool isSelected) override;
  void SetSelectedSortDisplayFunc(DisplayFunc display) override { sortDisplayFunc = std::move(display); }
  Event<IAllHeroesCell&>& OnCellPressed() override { return onCellPressed; }
  Event<IAllHeroesCell&>& OnCellInfoPressed() override { return onCellInfoPressed; }
  Event<IAllHeroesCell&>& OnLockedCellPressed() override { return onLockedCellPressed; }
  Event<IAllHeroesCell&>& OnCellRemovePressed() override { return onCellRemovePressed; }

 private:
  void MainButtonPressed() { onCellPressed(*this); }

  static inline const Ref<Character> NOBODY{};
  Weak<SceneObject> overlayObject;
  Weak<SceneObject> selectedObject;
  Weak<CharacterStars> characterStars;
  int32_t index = 0;
  DisplayFunc sortDisplayFunc;
  Event<IAllHeroesCell&> onCellPressed;
  Event<IAllHeroesCell&> onCellInfoPressed;
  Event<IAllHeroesCell&> onLockedCellPressed;
  Event<IAllHeroesCell&> onCellRemovePressed;
};

// The level-up altar's first cell: the XP that the player's items give the target, a level at a time, always in
// whole items.
class AllHeroesXpCell : public Component, public IAllHeroesCell {
 public:
  static constexpr std::string_view CLASS_NAME = AllHeroesRow::XP_CELL;

  void Bind(Binder& b) override;
  // `xpUsed` is what the altar holds already: a cell filled again as the grid scrolls or sorts shows it.
  void Init(Ref<Character> hero, Ref<Player> player, XpParamsFunc xpParamsFunc, int32_t xpUsed);
  void Refresh();
  void Reset();
  void PlusPressed();
  void MinusPressed();
  int32_t ActualXpUsed() const { return actualXpUsed; }

  SceneObject& Transform() override { return Object(); }
  bool IsVisible() const override { return Object().IsActiveSelf(); }
  AllHeroesCellType CellType() const override { return AllHeroesCellType::Xp; }
  const Ref<Character>& GetCharacter() const override { return NOBODY; }
  bool IsSelected() const override { return false; }
  void SetIsSelected(bool) override {}
  void SetSelectedSortDisplayFunc(DisplayFunc display) override { sortDisplayFunc = std::move(display); }
  Event<IAllHeroesCell&>& OnCellPressed() override { return onCellPressed; }
  Event<IAllHeroesCell&>& OnCellInfoPressed() override { return onCellInfoPressed; }
  Event<IAllHeroesCell&>& OnLockedCellPressed() override { return onLockedCellPressed; }
  Event<IAllHeroesCell&>& OnCellRemovePressed() override { return onCellRemovePressed; }

  Event<int32_t> OnXpUsedChanged;

 protected:
  void OnEnabled() override;

 private:
  void LevelUpRequest();
  void LevelDownRequest();
  void Recalculate(int32_t request);
  int32_t GetValueForXpItemId(int32_t itemId);
  int32_t XpForNextLevelAt(int32_t level) const;

  static inline const Ref<Character> NOBODY{};
  Weak<HoldableButton> mainButton;
  Weak<HoldableButton> minusButton;
  Weak<HoldableButton> plusButton;
  Weak<Text> amountText;
  Ref<Character> character;
  Ref<Player> player;
  XpParamsFunc xpParamsFunc;
  int32_t actualXpUsed = 0;
  std::map<int32_t, int32_t> itemIdToValueCache;
  DisplayFunc sortDisplayFunc;
  Event<IAllHeroesCell&> onCellPressed;
  Event<IAllHeroesCell&> onCellInfoPressed;
  Event<IAllHeroesCell&> onLockedCellPressed;
  Event<IAllHeroesCell&> onCellRemovePressed;
};

}  // namespace velmora
