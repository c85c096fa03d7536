/*
 * Fills a drop-down list of filter choices and reports the one that is picked. The list has two
 * contents that share one scroll view: general buttons with text, icon and id, and tiles for hero
 * kinds or artifact types. Each Init method reuses the children it has, makes what is missing,
 * hides the surplus and then swaps the scroll content. A click travels from the button or tile
 * through its own onClick to ButtonPressed, which closes the list and passes on the filter type
 * set by the last Init or SetType. That type must therefore be right before the player can click.
 */
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/text/text_order.h"
#include "engine/controls/scroll_view.h"
#include "engine/layout/layout_groups.h"
#include "game/data/data_loader.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/character_faction.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"
#include "screens/ui/sprites/sprite_address_locator.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

void AllHeroesFilterSelectionButton::Bind(Binder& b) {
  b("button", button);
  b("container", container);
  b("icon", icon);
  b("text", text);
  b.Optional("changeOrientation", changeOrientation);
}

void AllHeroesFilterSelectionButton::OnCreated() {
  button->onClick.Add(this, &AllHeroesFilterSelectionButton::ButtonClicked);
}

std::string AllHeroesFilterSelectionButton::ShownText() const { return text->GetText(); }

void AllHeroesFilterSelectionButton::ButtonClicked() { onClick(ShownText(), id); }

// Sets up a button that may have shown another choice before, so each part is switched on or off
// anew. An empty text hides the label, and an unset sprite hides the icon. With changeOrientation
// off, the layout stays as it was built.
void AllHeroesFilterSelectionButton::Init(const std::string& value, const SpriteRef& sprite, int32_t buttonId) {
  id = buttonId;
  const bool hasText = !value.empty();
  const bool hasIcon = static_cast<bool>(sprite);
  text->SetActive(hasText);
  text->SetText(value);
  icon->SetActive(hasIcon);
  if (hasIcon) icon->SetSprite(sprite);
  if (!changeOrientation) return;

  const bool iconOnly = hasIcon && !hasText;
  // Three layouts come out of this: icon with text starts at the left with 5 of padding there,
  // text alone is centred without padding, and an icon alone is centred with 5 on all sides. The
  // padding is set in each case because a reused button still has that of its last choice.
  container->SetJustify(hasIcon && hasText ? Alignment::Start : Alignment::Center);
  if (iconOnly)
    container->SetPadding({.left = 5, .top = 5, .right = 5, .bottom = 5});
  else if (hasIcon && hasText)
    container->SetPadding({.left = 5});
  else
    container->SetPadding({});
  // An icon alone fills its cell.
  container->SetAlign(iconOnly ? Alignment::Stretch : Alignment::Center);
  // Only grow is changed and the other rules are put back as read. It must return to 0 when there
  // is text, or a button that once held an icon alone would keep its stretched icon.
  LayoutRules rules = icon->Object().Rules();
  rules.grow = iconOnly ? 1 : 0;
  icon->Object().SetRules(rules);
}

void AllHeroesFilterSelection::Bind(Binder& b) {
  b("ScrollView", ScrollView);
  b("buttonTemplate", buttonTemplate);
  b("ButtonsScroll", ButtonsScroll);
  b("ButtonsContainer", ButtonsContainer);
  b("heroTemplate", heroTemplate);
  b("HeroesContainer", HeroesContainer);
  b.Optional("HeroesScroll", HeroesScroll);
}

// Runs its body once, since a second pass would add the click handler again to buttons that have
// it. Inactive children are included so that buttons hidden in the layout are reused too. Buttons
// made later get their handler where they are made.
void AllHeroesFilterSelection::CollectButtons() {
  if (std::exchange(hasButtons, true)) return;
  buttons = ButtonsContainer->GetAllInChildren<AllHeroesFilterSelectionButton>(Search::IncludeInactive);
  for (const auto& button : buttons) button->onClick.Add(this, &AllHeroesFilterSelection::ButtonPressed);
}

// Matches options to buttons by index. With 3 buttons and 5 options, two more are made; a later
// call with 2 options fills the first two and hides the other three.
void AllHeroesFilterSelection::InitWithButtons(Types kind, const std::vector<FilterOption>& buttonsInfo) {
  type = kind;
  CollectButtons();
  for (size_t i = 0; i < buttonsInfo.size(); ++i) {
    if (i >= buttons.size()) {
      const auto made = Instantiate<AllHeroesFilterSelectionButton>(buttonTemplate, ButtonsContainer);
      made->onClick.Add(this, &AllHeroesFilterSelection::ButtonPressed);
      buttons.push_back(made);
    }
    buttons[i]->Object().SetActive(true);
    buttons[i]->Init(buttonsInfo[i].text, buttonsInfo[i].icon, buttonsInfo[i].id);
  }
  for (size_t i = buttonsInfo.size(); i < buttons.size(); ++i) buttons[i]->Object().SetActive(false);

  ButtonsScroll->SetActive(true);
  if (HeroesScroll) HeroesScroll->SetActive(false);
  ScrollView->SetContent(ButtonsContainer);
  Object().SetActive(true);
  // Comes after the content is set, so that the new list is the one moved to its top and not the
  // one shown before.
  ScrollRectExtensionMethods::ScrollToTop(*ScrollView);
}

// Narrows the base data to hero kinds of the given faction and class that the player owns, sorts
// them and hands their charClass values to InitWithTypeButtons. Without a local player nothing
// counts as owned, and the list holds `all` alone.
void AllHeroesFilterSelection::InitWithHeroes(const std::string& all, const Ref<CharacterClassData>& classData,
                                              std::optional<CharacterFaction> faction) {
  ButtonsScroll->SetActive(false);
  type = Types::HeroesTypeFilter;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  std::vector<Ref<CharacterBaseData>> kinds;
  for (const Ref<CharacterBaseData>& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (faction && data->faction != *faction) continue;
    if (classData && data->classId != classData->id) continue;
    if (data->type != CharacterTypes::CharacterTypeHero) continue;
    // The roster is searched last, so kinds already ruled out by faction, class or type cost no
    // search. Several owned heroes of one kind still give a single entry, because the outer loop
    // goes over kinds.
    const bool owned = player && std::ranges::any_of(player->AllCharacters(), [&](const Ref<Character>& hero) {
                         return hero->BaseId() == data->id;
                       });
    if (owned) kinds.push_back(data);
  }
  // By name as a reader orders them, letters before case; kinds of one name keep the order of the data.
  StableSort(kinds, [](const Ref<CharacterBaseData>& a, const Ref<CharacterBaseData>& b) {
    return ReadsBefore(a->displayName, b->displayName);
  });
  std::vector<std::string> texts{all};
  // The order comes from displayName, but the tile gets charClass: that is the key its head sprite
  // is looked up by and the value a click reports.
  for (const Ref<CharacterBaseData>& kind : kinds) texts.push_back(kind->charClass);
  InitWithTypeButtons(texts, true);
}

void AllHeroesFilterSelection::InitWithArtifactTypes(const std::string& all) {
  type = Types::ArtifactsTypesFilter;
  std::vector<std::string> texts;
  for (const ArtifactTypes value : EnumValues<ArtifactTypes>()) texts.emplace_back(EnumName(value));
  // `all` replaces the name of the first enumerator and is not put in front of it. For values A,
  // B, C the tiles are `all`, B, C.
  if (!texts.empty()) texts.front() = all;
  InitWithTypeButtons(texts, false);
}

// Pools tiles as InitWithButtons pools buttons, but leaves the filter type alone, so the caller
// has to set it. Index 0 is the tile shown as words, which is why both callers put `all` first.
void AllHeroesFilterSelection::InitWithTypeButtons(const std::vector<std::string>& types, bool isHero) {
  if (!std::exchange(hasHeroButtons, true)) {
    heroButtons = HeroesContainer->GetAllInChildren<AllHeroesFilterSelectionHeroType>(Search::IncludeInactive);
    for (const auto& tile : heroButtons) tile->onClick.Add(this, &AllHeroesFilterSelection::ButtonPressed);
  }
  for (size_t i = 0; i < types.size(); ++i) {
    if (i >= heroButtons.size()) {
      const auto made = Instantiate<AllHeroesFilterSelectionHeroType>(heroTemplate, HeroesContainer);
      made->onClick.Add(this, &AllHeroesFilterSelection::ButtonPressed);
      heroButtons.push_back(made);
    }
    heroButtons[i]->Object().SetActive(true);
    heroButtons[i]->Init(types[i], i == 0, isHero);
  }
  for (size_t i = types.size(); i < heroButtons.size(); ++i) heroButtons[i]->Object().SetActive(false);

  ButtonsScroll->SetActive(false);
  if (HeroesScroll) HeroesScroll->SetActive(true);
  ScrollView->SetContent(HeroesContainer);
  Object().SetActive(true);
  ScrollRectExtensionMethods::ScrollToTop(*ScrollView);
}

void AllHeroesFilterSelectionHeroType::Bind(Binder& b) {
  b("hero", hero);
  b("text", text);
  b("HeroClicked", &AllHeroesFilterSelectionHeroType::HeroClicked);
}

void AllHeroesFilterSelectionHeroType::Init(const std::string& value, bool isFirst, bool hero_) {
  // The flag is compared along with the name because it decides where the picture comes from: the
  // same name needs another sprite as a hero than as an artifact type.
  if (value == type && hero_ == isHero) return;
  type = value;
  isHero = hero_;
  text->SetActive(isFirst);
  hero->SetActive(!isFirst);
  if (isFirst) {
    text->SetText(type);
    return;
  }
  if (isHero) {
    hero->SetSprite(SpriteAt(SpriteAddressLocator::EvoHeadByClassName(type, "hero").value));
    return;
  }
  // InitWithArtifactTypes made these texts with EnumName, so comparing names again leads back to
  // the enum value that the sprite table is keyed by.
  for (const ArtifactTypes value : EnumValues<ArtifactTypes>()) {
    if (EnumName(value) == type)
      hero->SetSprite(PrefabeStoreManager::Instance().artifactsGeneralSprites.artifactTypes.At(value));
  }
}

// Tiles have no id of their own; with -1 the receiver has to go by the kind.
void AllHeroesFilterSelectionHeroType::HeroClicked() { onClick(type, -1); }

void AllHeroesFilterSelection::ButtonPressed(const std::string& selection, int32_t id) {
  // Closing comes before reporting, so a handler that opens the list again with new choices does
  // not have it closed behind it.
  Object().SetActive(false);
  onButtonPressed(type, selection, id);
}

}  // namespace velmora
