#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/view.h"
#include "screens/ui/heroes_grid/all_heroes_sorting.h"
#include "screens/ui/heroes_grid/i_all_heroes_data_provider.h"

namespace velmora {

class Character;
class CharacterStars;
class CharacterUpgradeNotification;
class Player;
enum class ObjectRarity : int32_t;

// The frame drawn for a hero of that rarity.
std::string RarityFrameSprite(ObjectRarity rarity);
// The icon of a hero class; empty for a class that the game does not know.
std::string ClassIconOf(int32_t classId);

// The hero points and the upgrade points a hero has to spend, under the "Upgrades" order.
class AllHeroesCellSortingUpgrade : public Component {
 public:
  void Bind(Binder& b) override;
  void Show(const std::string& heroPoints, const std::string& abilityPoints);

 private:
  Weak<Text> HeroPointsText;
  Weak<Text> AbilityPointsText;
};

// The part of a hero cell below its portrait: the name, or the value the grid is sorted by, as a text, the points to
// spend, or a text with an icon.
class AllHeroesCellSorting : public Component {
 public:
  void Bind(Binder& b) override;
  void UpdateInfo(const SortValueDisplay& display);

 private:
  Weak<SceneObject> Default;
  Weak<Text> TextPart;
  Weak<AllHeroesCellSortingUpgrade> Upgrade;
  Weak<Text> TextAndIconText;
  Weak<engine::Image> TextAndIconIcon;
  Weak<SceneObject> TextAndIconGroup;
};

// One hero in the all-heroes grid: its portrait on its rarity's frame, its name or sort value, power, level, rank and
// class, where it works, and a button to upgrade it. A chosen hero's cell is marked; a fallen hero's is locked: grey,
// under a skull and a lock, and a tap on it is a locked press. Cells are reused for other heroes as the grid scrolls,
// and follow the hero they show.
class AllHeroesCell : public Component, public IAllHeroesCell {
 public:
  static constexpr std::string_view CLASS_NAME = "AllHeroesCell";

  void Bind(Binder& b) override;

  void Init(Ref<Player> player, Ref<Character> hero, bool isAssignMode);
  void ReloadData();
  void RefreshStatus();
  void refreshHP(bool shouldAnimate = false);
  void ToggleGhost(bool isGhost);
  void UpdateSortingInfo();
  bool IsLocked() const { return isLocked; }
  Weak<Button> InfoButton() const { return infoButton; }

  void CellPressed();
  void InfoPressed();
  void RemovePressed();

  SceneObject& Transform() override { return Object(); }
  bool IsVisible() const override { return Object().IsActiveSelf(); }
  AllHeroesCellType CellType() const override { return cellType; }
  const Ref<Character>& GetCharacter() const override { return character; }
  bool IsSelected() const override;
  void SetIsSelected(bool isSelected) override;
  void SetSelectedSortDisplayFunc(DisplayFunc display) override;
  Event<IAllHeroesCell&>& OnCellPressed() override { return onCellPressed; }
  Event<IAllHeroesCell&>& OnCellInfoPressed() override { return onCellInfoPressed; }
  Event<IAllHeroesCell&>& OnLockedCellPressed() override { return onLockedCellPressed; }
  Event<IAllHeroesCell&>& OnCellRemovePressed() override { return onCellRemovePressed; }

 protected:
  // Subscribes to the shown hero through `heardOfHero`; a cell of another kind hears more of it.
  virtual void RegisterToEvents();
  virtual void UpdateInfoButton();

  // What a cell that shows no hero keeps of the hero cell's parts.
  Weak<Image> background;
  std::vector<SpriteRef> backgrounds;
  Weak<Image> heroFrame;
  Weak<Image> heroImage;
  Weak<Text> heroName;
  Weak<Text> heroPower;
  Weak<SceneObject> powerIcon;
  Weak<Image> statusIcon;
  Weak<CharacterStars> stars;
  Weak<Text> level;
  Weak<AllHeroesCellSorting> sortingInfo;
  Weak<SceneObject> lockedBack;
  Weak<SceneObject> selectedImage;
  Weak<SceneObject> lockedImage;
  Weak<SceneObject> removeButton;
  Weak<Button> infoButton;
  Weak<SceneObject> infoIcon;
  Weak<Text> infoText;
  Weak<Image> classIcon;
  Weak<SceneObject> skullOverlay;
  Weak<Image> buttonImage;
  SpriteRef infoButtonStandardState;
  Weak<CharacterUpgradeNotification> upgradeNotification;
  Ref<Character> character;
  // What the cell hears of the hero it shows, ended as it shows another.
  Subscriptions heardOfHero{*this, Subscriptions::Until::Destroyed};
  AllHeroesCellType cellType = AllHeroesCellType::Default;
  Ref<Player> player;
  bool isLocked = false;

 private:
  void SetPowerText();

  DisplayFunc sortDisplayFunc;
  Event<IAllHeroesCell&> onCellPressed;
  Event<IAllHeroesCell&> onCellInfoPressed;
  Event<IAllHeroesCell&> onCellRemovePressed;
  Event<IAllHeroesCell&> onLockedCellPressed;
};

// A row of the grid. Its cells are made with it, a pool for each class of cell, and lent out in order.
class AllHeroesRow : public Component {
 public:
  static constexpr int32_t CELLS_PER_ROW = 5;
  // The class names of the altars' cells, which the altars' screens define: the row lends them out of the pools that
  // their templates give it.
  static constexpr std::string_view ALTAR_CELL = "AllHeroesAltarCell";
  static constexpr std::string_view SOUL_CELL = "AllHeroesSoulCell";
  static constexpr std::string_view XP_CELL = "AllHeroesXpCell";

  void Bind(Binder& b) override;
  const std::vector<IAllHeroesCell*>& Cells() const { return cells; }
  // The next free cell of exactly that class, shown; none when the row has lent out all of them.
  template <class Cell>
  Weak<Cell> AddCell() {
    return Weak<Cell>(dynamic_cast<Cell*>(AddCell(Cell::CLASS_NAME)));
  }
  // The same by class name; a class the row has no pool for is a fault of the screen that asked.
  Component* AddCell(std::string_view className);
  // Every cell goes back to its pool, hidden.
  void Clear();

 private:
  template <class Cell>
  Component* TakeFree(const std::vector<Weak<Cell>>& pool);

  std::vector<Weak<AllHeroesCell>> allHeroesCellPool;
  std::vector<Weak<AllHeroesCell>> getMorePool;
  // The altars' cells: a hero offered at an altar, a hero soul, and the XP that items give.
  std::vector<Weak<AllHeroesCell>> altarPool;
  std::vector<Weak<IAllHeroesCell>> soulPool;
  std::vector<Weak<IAllHeroesCell>> xpPool;
  std::vector<IAllHeroesCell*> cells;
};

}  // namespace velmora
