#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/data/consts/item_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"

namespace velmora {

class Character;
class CharacterLeveledUp;
class IAlertDialog;
class IAlertDialogs;
class ICharacterCardUIController;
class IGameProgressManager;
class VisualEffectsStore;
class ILocalPlayerProvider;
class ITutorialService;
class Player;
class TutorialTag;
struct ConsumableItemData;
struct HeroPointsCostConfig;
struct PlayerConsumableItem;

VELMORA_ENUM(InventoryCategory, XP = 0, Special = 1, Book = 2, Backpack = 3);

// What a hero's place on the army screen says while something of the inventory is chosen.
struct InventoryCellInfo {
  std::string caption;
  Color color = Color::WHITE;
  bool highlight = false;
  // Whether the place shows the hero's health (a hero under a label that heals by itself) and its experience.
  bool showHealth = false;
  bool showExperience = true;
};

// One view of the inventory panel: a category, or one of the player's items.
class ConsumableItemVisual : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadItem(const Ref<Player>& player, Ref<PlayerConsumableItem> item);
  void LoadCategory(const Ref<Player>& player, InventoryCategory category, const SpriteRef& sprite);
  void Refresh();
  void SetExpandable(bool value);

  std::optional<InventoryCategory> Category() const { return category; }
  const Ref<PlayerConsumableItem>& Item() const { return item; }
  const Ref<ConsumableItemData>& ItemData() const { return itemData; }
  Weak<engine::Toggle> GetToggle() const { return toggle; }
  Weak<Text> Amount() const { return itemAmount; }

  Event<ConsumableItemVisual&> onExpandPressed;

 private:
  void ExpandPressed();
  // The Level Up view is where the lesson of experience points; it takes its tag once a lesson plays.
  void AddTutorialTagIfPlaying();

  Inject<IGameProgressManager> gameProgressManager;
  Inject<ITutorialService> tutorialService;
  std::string tagID;
  Weak<TutorialTag> tutorialTag;
  Weak<Image> itemImage;
  Weak<Text> itemTitle;
  Weak<Text> itemAmount;
  Weak<Text> itemEffectAmount;
  Weak<SceneObject> expandButton;
  Weak<SceneObject> notification;
  Weak<engine::Toggle> toggle;
  AddressableSpriteHolder itemImageSpriteHolder;

  Ref<Player> player;
  std::optional<InventoryCategory> category;
  Ref<PlayerConsumableItem> item;
  Ref<ConsumableItemData> itemData;
};

// The inventory on the army screen, in the bottom strip while no hero is picked: the XP items as one pool, the special
// items, and the ways to the book of heroes and the backpack. An item or the level-up pool chosen here is used on the
// hero whose place is tapped next; an energy potion is drunk at once.
class InventoryVisuals : public Component {
 public:
  static constexpr float EXPANDED_HEIGHT = 290;
  static constexpr float COLLAPSED_HEIGHT = 65;
  static constexpr int32_t ABSOLUTE_MAX_LEVEL = 210;
  static constexpr char TITLE[] = "Inventory";
  static constexpr char BUSY[] = "Busy...";
  static constexpr char NO_EFFECT[] = "No effect";
  static constexpr char MAX_LEVEL[] = "Max Level";
  static constexpr const auto& FORGET_TRAINING = GameConsts::Items::USE_MEMORY_STONE_MESSAGE;

  // The item kinds that each category lists; the book and the backpack list none.
  static std::vector<PurchaseableItemTypes> CategoryToItemTypes(InventoryCategory category);

  void Bind(Binder& b) override;
  void ReloadScreenData();
  bool isItemSelected() const { return selectedCategory.has_value() || static_cast<bool>(selectedItem); }
  std::pair<std::optional<InventoryCategory>, Ref<PlayerConsumableItem>> GetCurrSelection() const {
    return {selectedCategory, selectedItem};
  }
  // What the place of this hero says while something is chosen.
  InventoryCellInfo GetCharacterInfo(const Character* hero) const;
  // A hero's place was tapped while something is chosen. True when it was used on the hero. `cell` is where the
  // words rise; it may be none.
  bool SelectedCharacter(const Ref<Character>& hero, Weak<SceneObject> cell);
  // Opens the panel on a category; on a panel not shown yet, the coming showing keeps it.
  void SelectCategory(InventoryCategory categoryToSelect, bool shouldExpand);
  void ClearSelection(bool shouldUpdate);
  void ToggleState();
  void BackPressed();
  // Opens the shop of items, where more of them are bought.
  void ShopPressed();
  bool IsExpanded() const;
  const std::vector<Weak<ConsumableItemVisual>>& ListItems() const { return listItems; }
  Weak<IAlertDialog> AlertDialog() const { return alertDialog; }

  Event<> onInventoryItemSelectionChanged;
  Event<InventoryCategory> onOpenSubscreenPressed;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Player> LocalPlayer() const;
  void AdoptView(const Weak<ConsumableItemVisual>& view);
  Weak<ConsumableItemVisual> GetItemByIndex(size_t index);
  void UpdateExtraButtons();
  void UpdateHandle();
  void ToggleChanged(bool isOn);
  // Whether the choice changed.
  bool UpdateSelectedItem(ConsumableItemVisual& view);
  bool DrinkEnergyPotion(ConsumableItemVisual& view);
  void ExpandPressed(ConsumableItemVisual& view);
  bool UseItem(const Ref<Character>& hero, Weak<SceneObject> cell);
  void UseItemAndShowEffect(const Ref<Character>& hero, const Ref<PlayerConsumableItem>& item,
                            const Ref<ConsumableItemData>& data, Weak<SceneObject> cell);
  bool UseCategory(const Ref<Character>& hero, Weak<SceneObject> cell);
  void LevelUpHandler(Weak<SceneObject> cell, const Ref<Character>& hero);
  void HoldDialog(Weak<IAlertDialog> dialog);
  InventoryCellInfo XpItemFormat(const Character& hero, bool usable, bool willLevelUp) const;
  // The caption, colour and highlight that the selection gives the hero's place.
  InventoryCellInfo DescribeSelectionFor(const Character& hero) const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAlertDialogs> alerts;
  Inject<ICharacterCardUIController> characterCard;
  Inject<HeroPointsCostConfig> heroPointsCostConfig;
  Weak<Text> title;
  Weak<engine::ToggleGroup> inventoryContainer;
  Weak<SceneObject> itemsScroll;
  Weak<SceneObject> backButton;
  Weak<SceneObject> shopButton;
  std::vector<SpriteRef> categoriesSprite;
  std::vector<SpriteRef> stateToggleSprites;
  Weak<Image> stateToggle;
  Weak<SceneObject> stateToggleElement;
  TemplateRef itemTemplate;
  TemplateRef levelUpTemplate;
  Weak<VisualEffectsStore> visualEffects;

  std::optional<InventoryCategory> selectedCategory;
  std::optional<InventoryCategory> parentCategory;
  Ref<PlayerConsumableItem> selectedItem;
  Ref<ConsumableItemData> selectedItemData;
  Weak<CharacterLeveledUp> levelUp;
  std::vector<Weak<ConsumableItemVisual>> listItems;
  Weak<IAlertDialog> alertDialog;
  bool allowClearOnEnable = true;
  bool reloading = false;
};

}  // namespace velmora
