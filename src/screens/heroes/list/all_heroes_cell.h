#pragma once

#include <functional>

#include "engine/view.h"
#include "screens/heroes/list/all_heroes_sorting.h"

namespace velmora {

class Character;
class CharacterStars;
class CharacterUpgradeNotification;
enum class ObjectRarity : int32_t;

// The frame drawn for a hero of that rarity.
std::string RarityFrameSprite(ObjectRarity rarity);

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

// One hero in the all-heroes grid: its portrait on its rarity's frame, its level and rank, and a mark when it is
// chosen. A fallen hero's cell is locked: grey, under a skull, and a tap on it is a locked press. Cells are reused for
// other heroes as the grid scrolls.
class AllHeroesCell : public Component {
 public:
  void Bind(Binder& b) override;

  // No hero hides the cell. A sort value other than the default takes the place of the name.
  void Init(Ref<Character> hero, bool isSelected, const SortValueDisplay& sortValue = {});
  const Ref<Character>& GetCharacter() const { return character; }
  bool IsLocked() const { return isLocked; }
  bool IsSelected() const;
  // A tap on the cell.
  void Pressed();

  std::function<void(const Ref<Character>&)> onPressed;
  std::function<void(const Ref<Character>&)> onLockedPressed;

 private:
  Weak<Image> frame;
  Weak<Image> portrait;
  Weak<Text> levelText;
  Weak<Text> nameText;
  Weak<AllHeroesCellSorting> sortingInfo;
  Weak<CharacterStars> stars;
  Weak<SceneObject> selectedMark;
  Weak<SceneObject> deadMark;
  Weak<Image> statusIcon;
  Weak<CharacterUpgradeNotification> upgradeNotification;
  Ref<Character> character;
  bool isLocked = false;
};

// A row of the grid.
class AllHeroesRow : public Component {
 public:
  void Bind(Binder& b) override { b("cells", cells); }
  const std::vector<Weak<AllHeroesCell>>& Cells() const { return cells; }

 private:
  std::vector<Weak<AllHeroesCell>> cells;
};

}  // namespace velmora
