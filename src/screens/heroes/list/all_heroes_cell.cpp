/*
 * Fills one reusable grid cell from a hero and turns taps on it into callbacks. Init loads the
 * art, hands the sort value to the sorting part, which shows one of its four layouts, and settles
 * from the hero's state whether the cell is locked. Pressed later picks its callback by that
 * stored lock, so a hero's death or revival reaches the cell only with another Init.
 */
#include "screens/heroes/list/all_heroes_cell.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/text/enum.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/character.h"
#include "screens/heroes/card/character_stars.h"
#include "screens/party/upgrade_badges.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

// A rarity named `Epic` in the enum would give `ui/frame@epic`.
std::string RarityFrameSprite(ObjectRarity rarity) {
  std::string name(EnumName(rarity));
  // The parameter is unsigned because std::tolower is undefined for negative values other than
  // EOF, which a plain char may hold.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "ui/frame@" + name;
}

void AllHeroesCellSortingUpgrade::Bind(Binder& b) {
  b("HeroPointsText", HeroPointsText);
  b("AbilityPointsText", AbilityPointsText);
}

void AllHeroesCellSortingUpgrade::Show(const std::string& heroPoints, const std::string& abilityPoints) {
  HeroPointsText->SetText(heroPoints);
  AbilityPointsText->SetText(abilityPoints);
}

void AllHeroesCellSorting::Bind(Binder& b) {
  b("Default", Default);
  b("Text", TextPart);
  b("Upgrade", Upgrade);
  b("TextAndIconText", TextAndIconText);
  b("TextAndIconIcon", TextAndIconIcon);
  b("TextAndIconGroup", TextAndIconGroup);
}

// Switches all the parts on or off before filling one, so a reused cell does not keep the part of
// an earlier order showing.
void AllHeroesCellSorting::UpdateInfo(const SortValueDisplay& display) {
  using Types = AllHeroesCellSortingTypes;
  Default->SetActive(display.type == Types::Default);
  TextPart->Object().SetActive(display.type == Types::Text);
  Upgrade->Object().SetActive(display.type == Types::Upgrade);
  TextAndIconGroup->SetActive(display.type == Types::TextAndIcon);
  switch (display.type) {
    case Types::TextAndIcon:
      TextAndIconText->SetText(display.firstValue);
      TextAndIconIcon->SetSprite(display.icon);
      TextAndIconIcon->Object().SetActive(static_cast<bool>(display.icon));
      break;
    case Types::Upgrade:
      Upgrade->Show(display.firstValue, display.secondValue);
      break;
    case Types::Text:
      TextPart->SetText(display.text);
      break;
    default:
      break;
  }
}

void AllHeroesCell::Bind(Binder& b) {
  b("frame", frame);
  b("portrait", portrait);
  b("levelText", levelText);
  b("nameText", nameText);
  b("sortingInfo", sortingInfo);
  b("stars", stars);
  b("selectedMark", selectedMark);
  b("deadMark", deadMark);
  b("statusIcon", statusIcon);
  // A template may lack this badge, so Init tests the pointer before using it.
  b.Optional("upgradeNotification", upgradeNotification);
  b("Pressed", &AllHeroesCell::Pressed);
}

// An empty hero also clears `character`, so Pressed does nothing on the hidden cell and the next
// hero, even the one shown before, loads its art anew.
void AllHeroesCell::Init(Ref<Character> hero, bool isSelected, const SortValueDisplay& sortValue) {
  Object().SetActive(static_cast<bool>(hero));
  if (!hero) {
    character = {};
    return;
  }
  // A reused cell loads nothing again for the same hero.
  if (character.Get() != hero.Get()) {
    portrait->SetSprite("portraits/" + hero->CharClass());
    frame->SetSprite(RarityFrameSprite(hero->Rarity()));
    stars->Init(hero);
  }
  // This must follow the comparison above, which needs the previous hero. `hero` has been moved
  // from afterwards, so the rest reads `character`.
  character = std::move(hero);
  nameText->SetText(character->DisplayName());
  sortingInfo->UpdateInfo(sortValue);
  // Heroes away at work show where they are; those in the reserves show nothing.
  const auto status = static_cast<size_t>(character->Status());
  const auto& statusSprites = PrefabeStoreManager::Instance().worldStatusSprites;
  // The status value doubles as an index into the sprite table, so one beyond its end counts as
  // not away instead of reading past the table.
  const bool away = character->Status() != CharacterWorldStatus::Reserves &&
                    character->Status() != CharacterWorldStatus::Init && status < statusSprites.size();
  statusIcon->Object().SetActive(away);
  if (upgradeNotification) upgradeNotification->SetCharacter(character);
  if (away) statusIcon->SetSprite(statusSprites[status]);
  portrait->Object().SetMaterial(character->IsAlive() ? Material::Default : Material::Greyscale);
  levelText->SetText(fmt::format("{0}", character->DisplayLevel()));
  selectedMark->SetActive(isSelected);
  // Only the fallen are locked here: a hero at work may still be sent elsewhere.
  isLocked = !character->IsAlive();
  deadMark->SetActive(isLocked);
}

bool AllHeroesCell::IsSelected() const { return selectedMark->IsActiveSelf(); }

void AllHeroesCell::Pressed() {
  if (!character) return;
  if (isLocked) {
    if (onLockedPressed) onLockedPressed(character);
  } else if (onPressed) {
    onPressed(character);
  }
}

}  // namespace velmora
