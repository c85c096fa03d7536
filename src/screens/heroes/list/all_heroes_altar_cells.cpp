/*
 * Holds three separate cells for the altar screens. The hero cell adds a lock picture to the
 * common hero cell, the soul cell shows a rank and whether it is selected, and the XP cell lets
 * the player choose how much item XP to use, one level per press. In the XP cell a press turns
 * into a requested amount, Recalculate turns that into the worth of actual items, and the result
 * is reported and then drawn. The levels already gained come from xpParamsFunc and are asked for
 * afresh each time.
 */
#include "screens/heroes/list/all_heroes_altar_cells.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "screens/heroes/altars/base_altar_view_model.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/buttons/holdable_button.h"

namespace velmora {

// The altar's hero cell

void AllHeroesAltarCell::Bind(Binder& b) {
  AllHeroesCell::Bind(b);
  b("lockedGraphics", lockedGraphics);
}

void AllHeroesAltarCell::Init(Ref<Player> owner, Ref<Character> hero, bool isAssignMode,
                              const BaseAltarViewModel* viewModel) {
  // Stored before the base Init, so that anything the base calls from there already finds the new
  // view model and not that of the previous use.
  altarViewModel = viewModel;
  AllHeroesCell::Init(std::move(owner), std::move(hero), isAssignMode);
  // Set after the base Init, so the info button ends up visible and pressable whatever the base
  // chose for it.
  infoButton->Object().SetActive(true);
  infoButton->SetInteractable(true);
  RefreshLockedGraphics();
}

void AllHeroesAltarCell::RefreshLockedGraphics() {
  // Without a hero or a view model the cell counts as unlocked.
  lockedGraphics->SetActive(character && altarViewModel && altarViewModel->ShouldHeroCellBeLocked(*character));
}

void AllHeroesAltarCell::RegisterToEvents() {
  AllHeroesCell::RegisterToEvents();
  // The event tells only of later changes, which is why Init also draws the lock once itself.
  if (character) heardOfHero.Add(character->onSacrificeLockStateChanged, &AllHeroesAltarCell::RefreshLockedGraphics);
}

// The hero soul

void AllHeroesSoulCell::Bind(Binder& b) {
  b("overlayObject", overlayObject);
  b("selectedObject", selectedObject);
  b("characterStars", characterStars);
  b("MainButtonPressed", &AllHeroesSoulCell::MainButtonPressed);
}

void AllHeroesSoulCell::Init(int32_t rank, int32_t soulIndex) {
  index = soulIndex;
  characterStars->Init(rank, 0);
}

// The selection has no field of its own: it is read back from the object that SetIsSelected
// switches.
bool AllHeroesSoulCell::IsSelected() const { return selectedObject->IsActiveSelf(); }

void AllHeroesSoulCell::SetIsSelected(bool isSelected) {
  overlayObject->SetActive(isSelected);
  selectedObject->SetActive(isSelected);
}

// The XP of items

void AllHeroesXpCell::Bind(Binder& b) {
  b("mainButton", mainButton);
  b("minusButton", minusButton);
  b("plusButton", plusButton);
  b("amountText", amountText);
}

void AllHeroesXpCell::OnEnabled() {
  // The main button does the same as plus, so tapping the cell itself adds a level.
  UntilDisabled().Add(mainButton->onClickTick, &AllHeroesXpCell::PlusPressed);
  UntilDisabled().Add(plusButton->onClickTick, &AllHeroesXpCell::PlusPressed);
  UntilDisabled().Add(minusButton->onClickTick, &AllHeroesXpCell::MinusPressed);
}

void AllHeroesXpCell::Init(Ref<Character> hero, Ref<Player> owner, XpParamsFunc paramsFunc, int32_t xpUsed) {
  character = std::move(hero);
  player = std::move(owner);
  xpParamsFunc = std::move(paramsFunc);
  actualXpUsed = xpUsed;
  Refresh();
}

void AllHeroesXpCell::Refresh() {
  if (!character || !player) return;
  amountText->SetText(ToGameString(actualXpUsed, GameStringShortenFormatCondition::From100K) + "/" +
                      ToGameString(player->InventoryTotalXP(), GameStringShortenFormatCondition::From100K));
  const XpParams params = xpParamsFunc ? xpParamsFunc() : XpParams{};
  // Counts the levels already chosen. A hero at level 58 with 2 additional levels and a maximum of
  // 60 gives 60 < 60, so plus and the main button go off while minus still works.
  const bool canAdd = character->Level() + params.additionalLevels < character->MaxLevel();
  plusButton->Get<Button>()->SetInteractable(canAdd);
  mainButton->Get<Button>()->SetInteractable(canAdd);
  minusButton->Get<Button>()->SetInteractable(actualXpUsed > 0);
}

// Does not call OnXpUsedChanged, so the caller has to bring its own state back to 0.
void AllHeroesXpCell::Reset() {
  actualXpUsed = 0;
  Refresh();
}

void AllHeroesXpCell::PlusPressed() {
  if (!character || !player) return;
  LevelUpRequest();
  // Reported before Refresh, because Refresh asks xpParamsFunc again and the listener may first
  // have to take in the new amount.
  OnXpUsedChanged(actualXpUsed);
  Refresh();
}

void AllHeroesXpCell::MinusPressed() {
  if (!character || !player) return;
  LevelDownRequest();
  OnXpUsedChanged(actualXpUsed);
  Refresh();
}

int32_t AllHeroesXpCell::XpForNextLevelAt(int32_t level) const { return character->XpForNextLevel(level); }

void AllHeroesXpCell::LevelUpRequest() {
  const XpParams params = xpParamsFunc ? xpParamsFunc() : XpParams{};
  // Asks for just enough to reach the next level. If that level needs 100 XP, nothing is used yet
  // and the hero already has 30, the request is 0 + 100 - 0 - 30 = 70.
  int32_t request =
      actualXpUsed + XpForNextLevelAt(character->Level() + params.additionalLevels) - params.additionalXpGainedInLevel;
  // The hero's own XP counts only towards its present level, so it is left out once additional
  // levels have been reached.
  if (params.additionalLevels == 0) request -= character->ExperienceTowardsNextLevel();
  Recalculate(request);
}

void AllHeroesXpCell::LevelDownRequest() {
  if (actualXpUsed < 1) return;
  const int32_t before = actualXpUsed;
  const XpParams params = xpParamsFunc ? xpParamsFunc() : XpParams{};
  // First goes back to the start of the level reached. With 250 used and 30 of them inside that
  // level, 220 is requested.
  int32_t request = actualXpUsed - params.additionalXpGainedInLevel;
  if (params.additionalLevels == 0) request -= character->ExperienceTowardsNextLevel();
  Recalculate(std::max(0, request));
  // If the items for that request are worth as much as before, the press would change nothing, so
  // it goes back one level more. In the example, with 120 XP for the level below, that requests
  // 250 - 30 - 120 = 100. Results below 0 become 0.
  if (params.additionalLevels >= 1 && actualXpUsed == before) {
    Recalculate(std::max(0, actualXpUsed - params.additionalXpGainedInLevel -
                                XpForNextLevelAt(character->Level() + params.additionalLevels - 1)));
  }
}

// Keeps the worth of the items chosen, not the request, since items come only whole. If 70 is
// asked and the usage holds two items worth 50, actualXpUsed becomes 100.
void AllHeroesXpCell::Recalculate(int32_t request) {
  const ConsumableItemSystem::ItemsUsage usage = ConsumableItemSystem::LevelUpItemsNeeded(*player, request, false);
  int32_t used = 0;
  for (const Ref<PlayerConsumableItem>& item : usage.items)
    used += item->itemAmount * GetValueForXpItemId(item->itemID);
  actualXpUsed = used;
}

int32_t AllHeroesXpCell::GetValueForXpItemId(int32_t itemId) {
  if (const auto cached = itemIdToValueCache.find(itemId); cached != itemIdToValueCache.end()) return cached->second;
  const auto& items = DataLoader::GetConsumbaleItems();
  const auto found =
      std::ranges::find_if(items, [&](const Ref<ConsumableItemData>& data) { return data->itemID == itemId; });
  int32_t value = 0;
  if (found != items.end()) {
    value = (*found)->value;
  } else {
    VortisanLogger::LogReportedError(Format("Can't find item value for id: {0} in xp altar.", itemId));
  }
  // An unknown id is cached too, with the value 0, so its error is logged once and not at every
  // recalculation.
  itemIdToValueCache[itemId] = value;
  return value;
}

}  // namespace velmora
