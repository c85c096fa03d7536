/*
 * Shows the player's inventory as a group of toggles and applies the chosen one to heroes. With
 * parentCategory empty the panel lists the categories, otherwise the items of that category, and
 * ReloadScreenData fills one reused pool of views for either. A toggle leads through ToggleChanged
 * to UpdateSelectedItem, which records the choice or acts on it at once by opening a list, a
 * subscreen or a dialog. The recorded choice then decides what GetCharacterInfo says of a hero and
 * what SelectedCharacter does with one.
 */
#include "screens/ui/inventory/inventory_visuals.h"

#include <algorithm>
#include <memory>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/player/energy/energy_purchase.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/avatars/upgrade_badges.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/inventory/inventory_level_up.h"
#include "screens/ui/inventory/visual_effects_store.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

namespace {

bool HasItemTypes(std::optional<InventoryCategory> category) {
  return category && !InventoryVisuals::CategoryToItemTypes(*category).empty();
}

const char* CategoryTitle(InventoryCategory category) {
  switch (category) {
    case InventoryCategory::XP:
      return "Level Up";
    case InventoryCategory::Special:
      return "Special";
    case InventoryCategory::Book:
      return "Book Of Heroes";
    case InventoryCategory::Backpack:
      return "Backpack";
  }
  return "";
}

// Type and itemID must both match. Callers expect a null result: LoadItem then leaves the title
// blank, and UseItem does nothing.
Ref<ConsumableItemData> RecordOf(const PlayerConsumableItem& item) {
  for (const Ref<ConsumableItemData>& data : DataLoader::GetConsumbaleItems()) {
    if (data->type == item.type && data->itemID == item.itemID) return data;
  }
  return {};
}

}  // namespace

// ---- One view ----

void ConsumableItemVisual::Bind(Binder& b) {
  b("itemImage", itemImage);
  b("itemTitle", itemTitle);
  b("itemAmount", itemAmount);
  b("itemEffectAmount", itemEffectAmount);
  b("expandButton", expandButton);
  b("notification", notification);
  b("toggle", toggle);
  b("tagID", tagID);
  b("ExpandPressed", &ConsumableItemVisual::ExpandPressed);
}

// A view shows either an item or a category, and loading one clears the other; Refresh and the
// panel's selection rely on that. The item must not be null, as it is read straight away.
void ConsumableItemVisual::LoadItem(const Ref<Player>& owner, Ref<PlayerConsumableItem> value) {
  player = owner;
  item = std::move(value);
  itemData = RecordOf(*item);
  category.reset();
  if (itemData) {
    // The sprite may be delivered after this view is gone, so the callback holds the view weakly.
    PrefabeStoreManager::Instance().inventorySprites.SpriteForItem(
        *itemData, itemImageSpriteHolder,
        [self = Weak(this)](const SpriteRef& sprite) {
          if (self) self->itemImage->SetSprite(sprite);
        },
        "itemImage");
  }
  itemTitle->SetText(!itemData                      ? std::string{}
                     : !itemData->shortName.empty() ? itemData->shortName
                                                    : itemData->itemName);
  itemEffectAmount->SetText(itemData ? itemData->ItemEffect() : std::string{});
  itemAmount->Object().SetActive(!item->isEndless);
  expandButton->SetActive(false);
  notification->SetActive(false);
  Refresh();
}

// The expand button is left as it was: UpdateExtraButtons settles it at the end of the reload that
// calls this.
void ConsumableItemVisual::LoadCategory(const Ref<Player>& owner, InventoryCategory value, const SpriteRef& sprite) {
  player = owner;
  item = {};
  itemData = {};
  category = value;
  itemImage->SetSprite(sprite);
  itemTitle->SetText(CategoryTitle(value));
  itemEffectAmount->SetText({});
  itemAmount->Object().SetActive(false);
  notification->SetActive(false);
  Refresh();
}

// Updates just what can change while a view keeps its item or category, so that a reload need not
// load the sprite and title again.
void ConsumableItemVisual::Refresh() {
  if (item) {
    itemAmount->SetText("x" + ToGameString(item->itemAmount, GameStringShortenFormatCondition::From100K));
    return;
  }
  if (!category || !player) return;
  itemEffectAmount->SetText({});
  switch (*category) {
    case InventoryCategory::Book: {
      notification->SetActive(IsStageWonOnNormal(*player, gameProgressManager->BookNotificationUnlockStageId()) &&
                              player->HasUnrevealedBookItems());
      break;
    }
    case InventoryCategory::Special:
      itemEffectAmount->SetText("ITEMS");
      break;
    case InventoryCategory::XP:
      // Tried at each refresh, because a tutorial may start after the view was loaded.
      AddTutorialTagIfPlaying();
      itemEffectAmount->SetText(ToGameString(player->InventoryTotalXP(), GameStringShortenFormatCondition::From100K) +
                                " XP");
      break;
    default:
      break;
  }
}

void ConsumableItemVisual::SetExpandable(bool value) { expandButton->SetActive(value); }

void ConsumableItemVisual::ExpandPressed() {
  if (category) onExpandPressed(*this);
}

// ---- The panel ----

std::vector<PurchaseableItemTypes> InventoryVisuals::CategoryToItemTypes(InventoryCategory category) {
  using T = PurchaseableItemTypes;
  // An empty list means that the category has no items to unfold here; Book and Backpack open
  // subscreens instead. A type may stand under two categories, as ResetSkills does.
  switch (category) {
    case InventoryCategory::XP:
      return {T::XP, T::ResetSkills};
    case InventoryCategory::Special:
      return {T::InstantItem, T::ResetSkills, T::EnergyRefill, T::Collectible};
    default:
      return {};
  }
}

void ConsumableItemVisual::AddTutorialTagIfPlaying() {
  const ITutorialService* tutorials = tutorialService.TryGet();
  if (tutorialTag || tagID.empty() || !tutorials || !tutorials->IsTutorialPlaying()) return;
  tutorialTag = Object().Add<TutorialTag>();
  tutorialTag->SetTagId(tagID);
  tutorialTag->SetTaggedObject(&toggle->Object());
}

void InventoryVisuals::Bind(Binder& b) {
  b("title", title);
  b("inventoryContainer", inventoryContainer);
  b("itemsScroll", itemsScroll);
  b("backButton", backButton);
  b.Optional("shopButton", shopButton);
  b("categoriesSprite", categoriesSprite);
  b("StateToggleSprites", stateToggleSprites);
  b("StateToggle", stateToggle);
  b("StateToggleElement", stateToggleElement);
  b("itemTemplate", itemTemplate);
  b("levelUpTemplate", levelUpTemplate);
  b.Optional("visualEffects", visualEffects);
  b("BackPressed", &InventoryVisuals::BackPressed);
  b("ToggleState", &InventoryVisuals::ToggleState);
  b("ShopPressed", &InventoryVisuals::ShopPressed);
}

Ref<Player> InventoryVisuals::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

void InventoryVisuals::OnCreated() {
  // The views already in the group are taken first; more are made as they are needed.
  for (const Weak<ConsumableItemVisual>& view : inventoryContainer->Object().GetAllInChildren<ConsumableItemVisual>()) {
    AdoptView(view);
  }
}

// Makes a view part of the pool, whether it came with the panel or was instantiated. Its place in
// listItems is the index that GetItemByIndex uses, so views are appended and never reordered.
void InventoryVisuals::AdoptView(const Weak<ConsumableItemVisual>& view) {
  view->GetToggle()->SetGroup(inventoryContainer);
  view->GetToggle()->onValueChanged.Add(this, &InventoryVisuals::ToggleChanged);
  view->onExpandPressed.Add(this, &InventoryVisuals::ExpandPressed);
  listItems.push_back(view);
}

void InventoryVisuals::OnEnabled() {
  if (const Ref<Player> player = LocalPlayer()) {
    UntilDisabled().Add(player->onPartyChanged, &InventoryVisuals::ReloadScreenData);
    UntilDisabled().Add(player->onPlayerInventoryChanged, &InventoryVisuals::ReloadScreenData);
    UntilDisabled().Add(player->onPartyMembersChanged, &InventoryVisuals::ReloadScreenData);
  }
  // Showing the panel normally starts it afresh at the categories. SelectCategory lowers the flag
  // when it chooses something on a hidden panel, so that the choice survives this one enabling;
  // the flag is raised again below.
  if (allowClearOnEnable) {
    selectedCategory.reset();
    parentCategory.reset();
    selectedItem = {};
    selectedItemData = {};
  }
  // The height of the handle is what remembers the folded state: it decides here whether the list
  // shows, and UpdateHandle then sets sprite and height to agree with the list.
  itemsScroll->SetActive(IsExpanded());
  UpdateHandle();
  allowClearOnEnable = true;
  ReloadScreenData();
}

void InventoryVisuals::OnDisabled() {
  // Hidden, nothing stays chosen.
  for (const Weak<ConsumableItemVisual>& view : listItems) {
    if (view) view->GetToggle()->SetOnWithoutNotify(false);
  }
  // No event is raised here, and parentCategory stays as it is until OnEnabled clears it.
  selectedCategory.reset();
  selectedItem = {};
  selectedItemData = {};
}

bool InventoryVisuals::IsExpanded() const { return stateToggleElement->Size().y > COLLAPSED_HEIGHT; }

void InventoryVisuals::UpdateHandle() {
  const bool shown = itemsScroll->IsActiveSelf();
  if (stateToggleSprites.size() >= 2) stateToggle->SetSprite(stateToggleSprites[shown ? 0 : 1]);
  stateToggleElement->SetHeight(shown ? EXPANDED_HEIGHT : COLLAPSED_HEIGHT);
}

void InventoryVisuals::ToggleState() {
  ClearSelection(true);
  itemsScroll->SetActive(!itemsScroll->IsActiveSelf());
  UpdateHandle();
}

// Grows the pool until the index exists: with 4 views, index 5 makes two more. The result is empty
// when a view cannot be made, and callers then stop filling.
Weak<ConsumableItemVisual> InventoryVisuals::GetItemByIndex(size_t index) {
  while (listItems.size() <= index) {
    const Weak<ConsumableItemVisual> made =
        Instantiate<ConsumableItemVisual>(itemTemplate, &inventoryContainer->Object());
    if (!made) return {};
    AdoptView(made);
  }
  const Weak<ConsumableItemVisual>& view = listItems[index];
  view->Object().SetActive(true);
  return view;
}

void InventoryVisuals::ReloadScreenData() {
  const Ref<Player> player = LocalPlayer();
  if (!player || reloading) return;
  reloading = true;
  title->SetText(TITLE);
  // Set when a slot comes to show something else, which ends the selection. Take items A, B and C
  // in slots 0 to 2. When A drops from 3 to 2, its view is merely refreshed and stays chosen, so
  // it can be used again. When B runs out, slot 1 loads C, slot 2 is hidden and the selection is
  // cleared.
  bool changed = false;
  size_t shown = 0;
  if (parentCategory) {
    title->SetText(*parentCategory == InventoryCategory::Special ? "Special Items" : "XP Bag");
    const std::vector<PurchaseableItemTypes> types = CategoryToItemTypes(*parentCategory);
    std::vector<Ref<PlayerConsumableItem>> items;
    for (const Ref<PlayerConsumableItem>& item : player->GetConsumableItems()) {
      if (item->itemAmount > 0 && std::ranges::find(types, item->type) != types.end()) items.push_back(item);
    }
    // Ordering by itemID rather than by the bag keeps items in steady slots, so the comparison
    // below can keep their views.
    std::ranges::sort(items, {}, &PlayerConsumableItem::itemID);
    for (; shown < items.size(); ++shown) {
      const Weak<ConsumableItemVisual> view = GetItemByIndex(shown);
      if (!view) break;
      if (view->Item() == items[shown]) {
        view->Refresh();
      } else {
        view->LoadItem(player, items[shown]);
        changed = true;
      }
    }
  } else {
    // Relies on the category values running without gaps from 0 to Backpack, the last. The same
    // value indexes categoriesSprite, so its sprites must follow that order; a missing one gives
    // an empty sprite.
    for (int32_t value = 0; value <= static_cast<int32_t>(InventoryCategory::Backpack); ++value) {
      const auto category = static_cast<InventoryCategory>(value);
      const Weak<ConsumableItemVisual> view = GetItemByIndex(shown);
      if (!view) break;
      ++shown;
      if (view->Category() == category) {
        view->Refresh();
      } else {
        const auto index = static_cast<size_t>(value);
        view->LoadCategory(player, category, index < categoriesSprite.size() ? categoriesSprite[index] : SpriteRef{});
        changed = true;
      }
    }
  }
  // Surplus views are hidden and kept for a later, longer list. Their toggles go off without
  // notifying, so that ToggleChanged does not run in the middle of a reload.
  for (size_t i = shown; i < listItems.size(); ++i) {
    if (!listItems[i]->IsActiveSelf()) continue;
    listItems[i]->GetToggle()->SetOnWithoutNotify(false);
    listItems[i]->Object().SetActive(false);
    changed = true;
  }
  // The guard has to fall before the selection is cleared, since that can raise an event. A
  // listener that reloads in answer then gets a full reload, which finds the views already filled.
  reloading = false;
  if (changed) ClearSelection(true);
  UpdateExtraButtons();
  // The views made meanwhile went after it.
  if (shopButton) shopButton->SetAsLastSibling();
}

void InventoryVisuals::UpdateExtraButtons() {
  for (const Weak<ConsumableItemVisual>& view : listItems) {
    // HasItemTypes also rules out an empty selection. Without it, an item view, whose category is
    // empty, would equal the empty selectedCategory and get an expand button.
    view->SetExpandable(view->IsActiveSelf() && HasItemTypes(selectedCategory) && view->Category() == selectedCategory);
  }
  backButton->SetActive(parentCategory.has_value());
}

void InventoryVisuals::ClearSelection(bool shouldUpdate) {
  for (const Weak<ConsumableItemVisual>& view : listItems) view->GetToggle()->SetOnWithoutNotify(false);
  // Read before the fields are reset, as it decides whether listeners hear of a change.
  const bool hadSelection = isItemSelected();
  selectedCategory.reset();
  selectedItem = {};
  selectedItemData = {};
  UpdateExtraButtons();
  if (shouldUpdate && hadSelection) onInventoryItemSelectionChanged();
}

void InventoryVisuals::ToggleChanged(bool isOn) {
  if (isOn) {
    // The event carries the new state but not its sender, so the view is found by its toggle,
    // counting on the group to keep one on at a time.
    const auto chosen = std::ranges::find_if(listItems, [](const Weak<ConsumableItemVisual>& view) {
      return view->IsActiveSelf() && view->GetToggle()->IsOn();
    });
    if (chosen == listItems.end() || !UpdateSelectedItem(**chosen)) return;
  } else {
    if (!isItemSelected()) return;
    selectedCategory.reset();
    selectedItem = {};
    selectedItemData = {};
  }
  UpdateExtraButtons();
  onInventoryItemSelectionChanged();
}

// Returns true when the selection was set or emptied and the caller must update the buttons and
// raise the event. False means that the press was dealt with here: Special has already reloaded
// the panel as its own list, and Book and Backpack have handed over to a subscreen.
bool InventoryVisuals::UpdateSelectedItem(ConsumableItemVisual& view) {
  if (view.Category() == InventoryCategory::Special) {
    ExpandPressed(view);
    return false;
  }
  if (view.Category() == InventoryCategory::Book || view.Category() == InventoryCategory::Backpack) {
    // The toggle goes off again because these two act as buttons and are not kept as a selection.
    view.GetToggle()->SetOnWithoutNotify(false);
    onOpenSubscreenPressed(*view.Category());
    return false;
  }
  if (view.Item() && view.Item()->type == PurchaseableItemTypes::EnergyRefill) return DrinkEnergyPotion(view);
  // The view has an item or a category but not both, so these assignments also clear whichever
  // kind was chosen before.
  selectedItem = view.Item();
  selectedItemData = view.ItemData();
  selectedCategory = view.Category();
  return true;
}

// A potion acts on the player, not on a hero, so it is never left selected. The selection is
// emptied first and all paths return true, so the caller tells listeners about the empty selection
// even when no potion is drunk.
bool InventoryVisuals::DrinkEnergyPotion(ConsumableItemVisual& view) {
  view.GetToggle()->SetOnWithoutNotify(false);
  selectedCategory.reset();
  selectedItem = {};
  selectedItemData = {};
  const Ref<PlayerConsumableItem> potion = view.Item();
  const std::optional<EnergyType> energyType = GameConsts::Energy::EnergyTypeForItemId(potion->itemID);
  const Ref<Player> player = LocalPlayer();
  if (!energyType) {
    VortisanLogger::LogError(Format("EnergyType for itemId ({0}) was null. Ignoring", potion->itemID));
    return true;
  }
  if (!player) return true;
  if (player->GetEnergyManagerProvider().GetEnergyManager(*energyType).IsCapped()) {
    HoldDialog(alerts->LoadDefaultDialog(IAlertDialogs::ADVISOR, GameConsts::Energy::ENERGY_ALREADY_CAPPED_PROMPT));
    return true;
  }
  const Weak<CharacterAlertDialog> dialog = CharacterAlertDialog::LoadRefillEnergyDialog(*energyType);
  if (dialog) {
    dialog->onAccept.Add(this, [this, potionId = potion->itemID, type = *energyType] {
      // Runs when the player accepts, perhaps much later, so the local player is looked up anew
      // and the potion is known by its ID and not by its view.
      if (const Ref<Player> owner = LocalPlayer()) EnergyPurchase::DrinkPotion(*owner, potionId, type);
    });
    HoldDialog(dialog);
  }
  return true;
}

void InventoryVisuals::ExpandPressed(ConsumableItemVisual& view) {
  // Read before the reload, which may fill this very view with an item and so empty its category.
  parentCategory = view.Category();
  ClearSelection(true);
  ReloadScreenData();
}

void InventoryVisuals::BackPressed() {
  parentCategory.reset();
  ClearSelection(true);
  ReloadScreenData();
}

void InventoryVisuals::ShopPressed() {
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->ShowItemsShop();
}

void InventoryVisuals::SelectCategory(InventoryCategory categoryToSelect, bool shouldExpand) {
  if (!IsActive()) allowClearOnEnable = false;
  ClearSelection(true);
  ReloadScreenData();
  const auto found = std::ranges::find_if(listItems, [categoryToSelect](const Weak<ConsumableItemVisual>& view) {
    return view->IsActiveSelf() && view->Category() == categoryToSelect;
  });
  // No view has a category while an item list is open; the selection then just stays cleared.
  if (found == listItems.end()) return;
  // The toggles are set silently, so ToggleChanged does not run and its work is done by hand
  // below.
  for (const Weak<ConsumableItemVisual>& view : listItems) view->GetToggle()->SetOnWithoutNotify(false);
  (*found)->GetToggle()->SetOnWithoutNotify(true);
  if (UpdateSelectedItem(**found)) {
    UpdateExtraButtons();
    onInventoryItemSelectionChanged();
  }
  if (shouldExpand) ExpandPressed(**found);
}

// An empty dialog is accepted and simply replaces the one held.
void InventoryVisuals::HoldDialog(Weak<IAlertDialog> dialog) {
  alertDialog = std::move(dialog);
  if (alertDialog) {
    alertDialog->onDismissed.Add(this, [this] { alertDialog = {}; });
  }
}

// Applies the selection to a hero and returns true when something was used before it returned.
// False covers the rest: a refusal shown at the cell, a question still open, or nothing selected.
// The cell is needed just for effects and alerts and may be empty.
bool InventoryVisuals::SelectedCharacter(const Ref<Character>& hero, Weak<SceneObject> cell) {
  const Ref<Player> player = LocalPlayer();
  if (!hero || !player) return false;
  const bool categoryUsable =
      selectedCategory && !selectedItem &&
      ConsumableItemSystem::CanUseCategoryWithCharacter(*player, *hero, PurchaseableItemTypes::XP) &&
      *selectedCategory == InventoryCategory::XP;
  const bool itemUsable =
      selectedItem && ConsumableItemSystem::CanUseItemWithCharacter(*player, *hero, selectedItem, selectedItemData);
  if (itemUsable) {
    const bool used = UseItem(hero, cell);
    // Raised although the same item may still be chosen, because the hero and the amount left have
    // changed.
    if (used) onInventoryItemSelectionChanged();
    return used;
  }
  if (categoryUsable) return UseCategory(hero, cell);
  // From here on nothing was usable, and the branches look for the reason to show. Being busy is
  // tested first, so it is named even when the item would have no effect either.
  if (hero->IsCurrentlyBusy()) {
    if (cell) QuickAlertDialog::LoadQuickAlert(BUSY, Color::WHITE, cell);
  } else if (selectedItem) {
    if (cell) QuickAlertDialog::LoadQuickAlert(NO_EFFECT, Color::WHITE, cell);
  } else if (selectedCategory == InventoryCategory::XP) {
    if (hero->Level() < ABSOLUTE_MAX_LEVEL) {
      HoldDialog(alerts->LoadQuestion(hero->BaseId(),
                                      "My lord, level cap reached.\nTo level up, we need to rank up first.", "RANK UP",
                                      "Cancel", [this, hero] {
                                        if (ICharacterCardUIController* card = characterCard.TryGet()) {
                                          card->Show({.charactersToLoad = {hero},
                                                      .state = CardStates::ViewAndManage,
                                                      .currCharacter = hero,
                                                      .shouldShowRankupDialog = true});
                                        }
                                      }));
    } else if (cell) {
      QuickAlertDialog::LoadQuickAlert(MAX_LEVEL, Color::WHITE, cell);
    }
  }
  return false;
}

bool InventoryVisuals::UseItem(const Ref<Character>& hero, Weak<SceneObject> cell) {
  // Held in a local because an inventory change reloads the panel, which can clear selectedItem
  // while the item is being used.
  const Ref<PlayerConsumableItem> item = selectedItem;
  const Ref<ConsumableItemData> data = selectedItemData ? selectedItemData : RecordOf(*item);
  if (!data) return false;
  if (item->type == PurchaseableItemTypes::ResetSkills) {
    HoldDialog(alerts->LoadQuestion(hero->BaseId(), FORGET_TRAINING, "Forget", "Cancel",
                                    [self = Weak(this), hero, item, data, cell] {
                                      if (self) self->UseItemAndShowEffect(hero, item, data, cell);
                                    }));
    // Nothing is used until the question is accepted, so the caller is told that nothing happened
    // yet.
    return false;
  }
  // XP does not always complete a level: a hero at 9 who stays at 9 gets just the item's effect,
  // while one who reaches 10 also gets the level-up display.
  const int32_t levelBefore = hero->Level();
  UseItemAndShowEffect(hero, item, data, cell);
  if (hero->Level() > levelBefore) LevelUpHandler(cell, hero);
  return true;
}

void InventoryVisuals::UseItemAndShowEffect(const Ref<Character>& hero, const Ref<PlayerConsumableItem>& item,
                                            const Ref<ConsumableItemData>& data, Weak<SceneObject> cell) {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  ConsumableItemSystem::UseItemWithCharacter(*player, *hero, item, data, false, *heroPointsCostConfig);
  // The cell may have gone while a question was open. The item is used all the same, and just the
  // effects are skipped.
  if (!cell) return;
  // The item's mark rises from the hero it was used on.
  if (visualEffects) visualEffects->PlayItemEffect(*hero, data->type, cell);
  if (data->type == PurchaseableItemTypes::XP) {
    QuickAlertDialog::LoadQuickAlert(data->ItemEffect(), GameColors::CommonColorPalette::XP, cell);
  }
}

bool InventoryVisuals::UseCategory(const Ref<Character>& hero, Weak<SceneObject> cell) {
  // The levelling may come later, from the get-more-XP dialog.
  const auto used = std::make_shared<bool>(false);
  // The flag is shared rather than a plain local because the callback may run after this function
  // has returned. With false as the last argument the hero is not asked, and the dialog handed
  // back is empty.
  HoldDialog(InventoryLevelUp::AutoLevelUp(
      *LocalPlayer(), hero,
      [self = Weak(this), cell, used](Ref<Character> levelled) {
        // Reported before the panel is checked, so a level-up that comes after the panel is gone
        // still counts.
        ProjectServicesLocator::Locate<IAnalyticsManager>().ReportCharacterLevelup(*levelled, "Army");
        if (!self) return;
        self->LevelUpHandler(cell, levelled);
        *used = true;
        // Raised here and not in SelectedCharacter, so that a level-up that comes later is
        // announced too.
        self->onInventoryItemSelectionChanged();
      },
      *heroPointsCostConfig, false));
  return *used;
}

void InventoryVisuals::LevelUpHandler(Weak<SceneObject> cell, const Ref<Character>& hero) {
  // One overlay at a time: a level-up during the display adds no second one.
  if (levelUp) return;
  // A level that yields no hero points gets the small alert instead of the full overlay.
  if (ProgressionSystem::HeroPointsPerLevel(hero->Level()) < 1) {
    if (cell) QuickAlertDialog::LoadQuickLevelUp(cell, GameColors::CommonColorPalette::XP);
    return;
  }
  const Weak<SceneObject> made = GetScene().Instantiate(levelUpTemplate, &Object());
  levelUp = made ? made->GetInChildren<CharacterLeveledUp>() : Weak<CharacterLeveledUp>();
  if (!levelUp) return;
  levelUp->Init({});
  // The lambda is a temporary that is gone once called, while its coroutine lives on. It therefore
  // captures nothing and takes all it needs as parameters, which are copied into the coroutine.
  // The hero goes in as a separate Character, so later changes do not alter the display.
  StartRoutine([](Weak<InventoryVisuals> self, Weak<CharacterLeveledUp> overlay, Ref<Character> copy) -> Task<> {
    co_await overlay->ShowCharacterLevelUp(std::move(copy), nullptr);
    if (!self) co_return;
    // The panel or the overlay may vanish during either wait, so both are checked again. Emptying
    // levelUp is what lets the next overlay open.
    co_await self->After(0.25f, [self, overlay] {
      if (overlay) overlay->Object().Destroy();
      if (self) self->levelUp = {};
    });
  }(Weak(this), levelUp, MakeRef<Character>(*hero, hero->GetPlayer())));
}

// A hero who needs 500 XP reads "Need 500 XP", in green when the selection would bring the level
// and in white when it falls short.
InventoryCellInfo InventoryVisuals::XpItemFormat(const Character& hero, bool usable, bool willLevelUp) const {
  if (!usable) return {.caption = hero.Level() >= ABSOLUTE_MAX_LEVEL ? "MAX" : "Need rank up"};
  return {.caption = "Need " +
                     ToGameString(hero.ExperienceNeededForNextLevel(), GameStringShortenFormatCondition::From10K) +
                     " XP",
          .color = willLevelUp ? Color::GREEN : Color::WHITE};
}

InventoryCellInfo InventoryVisuals::GetCharacterInfo(const Character* hero) const {
  if (!hero) return {};
  const bool showHealth = Contains(GameConsts::Healing::LABELS_WITH_DEFAULT_HEALING, hero->CurrHealthLabel());
  InventoryCellInfo info = DescribeSelectionFor(*hero);
  // Set last, so that health shows even when the selection has nothing to say and the description
  // comes back empty.
  info.showHealth = showHealth;
  return info;
}

InventoryCellInfo InventoryVisuals::DescribeSelectionFor(const Character& hero) const {
  const Ref<Player> player = LocalPlayer();
  if (!player || player->IsCharacterLockedInStatus(hero)) return {};
  if (selectedCategory && !selectedItem) {
    const bool usable = *selectedCategory == InventoryCategory::XP &&
                        ConsumableItemSystem::CanUseCategoryWithCharacter(*player, hero, PurchaseableItemTypes::XP);
    InventoryCellInfo info;
    if (*selectedCategory == InventoryCategory::XP) {
      // A category is measured by all the XP in the bag, a single item further down by its own
      // value. For a hero who needs 500, a bag of 800 turns the caption green, while one item of
      // 200 is judged on those 200.
      info = XpItemFormat(hero, usable, player->InventoryTotalXP() >= hero.ExperienceNeededForNextLevel());
    }
    info.highlight = usable;
    return info;
  }
  if (!selectedItem) return {};
  const bool usable = ConsumableItemSystem::CanUseItemWithCharacter(*player, hero, selectedItem, selectedItemData);
  InventoryCellInfo info;
  if (selectedItem->type == PurchaseableItemTypes::XP) {
    info = XpItemFormat(hero, usable, selectedItemData && hero.WillLevelUp(selectedItemData->ItemValue()));
  } else {
    info =
        usable ? InventoryCellInfo{.caption = "Use", .color = Color::GREEN} : InventoryCellInfo{.caption = "No Effect"};
  }
  info.highlight = usable;
  return info;
}

}  // namespace velmora
