/*
 * Shows the book of heroes, skins and artifacts, with tabs, sub-tabs, counts and badges for
 * entries not yet revealed. A tab change leads to ReloadScreenData, which hides everything, lets
 * one loader fill pooled items for the chosen main tab and sub-tab, and then counts what is
 * visible. Items report clicks to BookManager, which reveals a known entry on the first click and
 * opens its details once it is revealed. Events of the local player update a shown item in place
 * while the book is enabled.
 */
#include "screens/heroes/book/book_views.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/system_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/avatars/upgrade_badges.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// Sets the order of the sections on the hero page. A hero whose rarity is missing from this list
// would not be shown there.
constexpr std::array<ObjectRarity, 5> RARITIES_REVERSED = {
    ObjectRarity::Legendary, ObjectRarity::Epic, ObjectRarity::Rare, ObjectRarity::Uncommon, ObjectRarity::Common};

// Returns a reference, so the two fixed titles are statics that outlive the call. The name is
// passed through by reference too: the result must be used while the caller's string still lives.
const std::string& TitleFor(bool known, bool revealed, const std::string& name) {
  static const std::string unrevealed = GameConsts::System::UNREVEALED_TITLE;
  static const std::string reveal = BookOfHeroes::REVEAL_TITLE;
  if (!known) return unrevealed;
  return revealed ? name : reveal;
}

// The item at that place, shown again, or else a new one.
template <class Item, class Make>
Weak<Item> ItemAt(std::vector<Weak<Item>>& items, size_t index, Make make) {
  // The maker runs only when the index is past the end, and the new item is appended. Callers must
  // count up one by one from 0, or the item would land at another index than the one asked for.
  if (index < items.size()) {
    items[index]->Object().SetActive(true);
    return items[index];
  }
  return items.emplace_back(make());
}

// The button of the group's first shown toggle that is on, if any.
Weak<BookFilterButton> SelectedButton(const engine::ToggleGroup& group) {
  for (const Weak<engine::Toggle>& toggle : group.Toggles()) {
    // A toggle that is on but hidden doesn't count, since pooled sub-tabs may keep their state
    // while they are out of use.
    if (toggle && toggle->IsOn() && toggle->IsActive()) return toggle->Object().Get<BookFilterButton>();
  }
  return {};
}

// Items are hidden and not destroyed, so the next fill reuses them with their handlers. With 12
// items and first at 9, items 9 to 11 go; a first at or past the size hides nothing.
template <class Item>
void HideFrom(const std::vector<Weak<Item>>& items, size_t first) {
  for (size_t i = first; i < items.size(); ++i) items[i]->Object().SetActive(false);
}

}  // namespace

// A tab

void BookFilterButton::Bind(Binder& b) {
  b("type", type);
  b("value", value);
  b.Optional("factionsOrder", factionsOrder);
  b("toggle", toggle);
  b.Optional("icon", icon);
  b.Optional("title", title);
  b("notification", notification);
  b("notificationText", notificationText);
}

void BookFilterButton::Init(Types newType, int32_t newValue) {
  // The flag is needed because type and value are also bound from the prefab: a first call with
  // those same values would otherwise return before the title, icon and badge are set.
  if (initialised && type == newType && value == newValue) return;
  initialised = true;
  type = newType;
  value = newValue;
  Object().SetName(Format("{0} {1}", ToString(type), value));
  const auto& store = PrefabeStoreManager::Instance();
  // Points into the sprite store, with the value as index. It stays null for a value out of range
  // or an unsupported type, and then the title and icon keep what they had.
  const NamedSprite* info = nullptr;
  if (type == Types::Faction) {
    if (value >= 0 && value < std::ssize(store.characterFactions)) info = &store.characterFactions[value];
  } else if (type == Types::ArtifactSeries || type == Types::SkinSeries) {
    const auto& series = store.artifactsGeneralSprites.seriesInfo;
    if (value >= 0 && value < std::ssize(series)) info = &series[value];
  } else {
    VortisanLogger::LogWarning(Format("Book: Unsupported sub filter type {0}", ToString(type)));
  }
  if (info) {
    if (title) title->SetText(info->name);
    if (icon) icon->SetSprite(info->sprite);
  }
  Refresh();
}

void BookFilterButton::Refresh() {
  const auto provider = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  const Ref<Player> player = provider ? provider->LocalPlayer() : Ref<Player>{};
  // Without a player the badge is left as it stands.
  if (!player) return;
  const int32_t count = BookOfHeroes::UnrevealedCount(*player, type, value);
  notification->SetActive(count > 0);
  notificationText->SetText(std::to_string(count));
}

// A hero or skin

void BookItem::Bind(Binder& b) {
  b("frame", frame);
  b("portrait", portrait);
  b("title", title);
  b("notification", notification);
  b("ItemClicked", &BookItem::ItemClicked);
}

bool BookItem::IsRevealed() const {
  // An item shows either a hero's entry or a skin's; the one that is missing counts as not
  // revealed.
  return (knownData && knownData->wasRevealed) || (skinData && skinData->wasRevealed);
}

void BookItem::LoadCharacter(Ref<Character> hero, Ref<KnownHeroData> known, Ref<KnownArtifactData> skin) {
  // Compares the references and not their contents. An entry that was changed in place, as by a
  // reveal, gets past this test unnoticed, so the caller has to call Refresh itself.
  if (character == hero && knownData == known && skinData == skin) return;
  character = std::move(hero);
  knownData = std::move(known);
  skinData = std::move(skin);
  frame->SetSprite(RarityFrameSprite(character->Rarity()));
  const int32_t skinId = character->SkinId();
  // A class "Knight" with skin 3 gives "portraits/Knight/3"; with skin 0 the last part is left
  // out.
  portrait->SetSprite("portraits/" + character->CharClass() + (skinId != 0 ? "/" + std::to_string(skinId) : ""));
  Object().SetName(character->CharClass());
  Refresh();
}

void BookItem::Refresh() {
  if (!character) return;
  const bool revealed = IsRevealed();
  title->SetText(TitleFor(IsKnown(), revealed, character->DisplayName()));
  // Unknown and unrevealed heroes are both drawn as black shapes; the badge below tells the two
  // apart, as it needs a known entry.
  portrait->SetColor(revealed ? Color::WHITE : Color::BLACK);
  notification->SetActive(IsKnown() && !revealed);
}

void BookItem::ItemClicked() {
  if (!character) return;
  // Reported before the test, so clicks on unknown heroes are counted too, although they open
  // nothing.
  analyticsManager->ReportGenericEvent("BookItemClicked", {{"Character", character->CharClass()}});
  if (IsKnown()) onCharacterClicked(*this);
}

// A section

void BookHeroesRaritySection::Bind(Binder& b) {
  b("rarityLabel", rarityLabel);
  b("rarityLabelContainer", rarityLabelContainer);
  b("heroesGrid", heroesGrid);
  b("heroItemPrefab", heroItemPrefab);
}

// Lays the heroes over the section's items by index and collects the known ones for the card.
// Giving no rarity hides the label, and an empty hero list just hides the items.
void BookHeroesRaritySection::Init(const BookOfHeroes::Heroes& heroes,
                                   const std::vector<Ref<KnownHeroData>>& knownHeroes,
                                   std::optional<ObjectRarity> rarity) {
  knownCharacters.clear();
  sectionRarity = rarity;
  rarityLabelContainer->SetActive(rarity.has_value());
  if (rarity) rarityLabel->SetText(ToString(*rarity));
  for (size_t i = 0; i < heroes.size(); ++i) {
    // Has to be read before ItemAt, which may grow the list. A handler added to a reused item
    // would make one click count twice.
    const bool isNew = i >= heroBookItems.size();
    const Weak<BookItem> item =
        ItemAt(heroBookItems, i, [&] { return Instantiate<BookItem>(heroItemPrefab, heroesGrid); });
    if (isNew) item->onCharacterClicked.Add(this, &BookHeroesRaritySection::ItemClicked);
    // A hero without an entry is still shown, with a null entry that makes it unknown.
    const auto known = std::ranges::find(knownHeroes, heroes[i]->id, &KnownHeroData::id);
    const Ref<KnownHeroData> entry = known != knownHeroes.end() ? *known : Ref<KnownHeroData>{};
    const Ref<Character>& shown = item->GetCharacter();
    // The same entry keeps its hero, so that the card pages through the heroes that the items show.
    const bool same = shown && shown->BaseId() == heroes[i]->id && item->KnownData() == entry;
    // A new hero is made at level 1 and without a player, for display only. Reusing the shown one
    // also lets LoadCharacter return early.
    item->LoadCharacter(same ? shown : MakeRef<Character>(heroes[i]->id, 1, Weak<IPlayer>{}, 1, 0), entry, {});
    // Takes the hero from the item and not a fresh copy, so the card gets the very objects that
    // the page shows.
    if (entry) knownCharacters.push_back(item->GetCharacter());
  }
  HideFrom(heroBookItems, heroes.size());
}

void BookHeroesRaritySection::HideAllItems() { HideFrom(heroBookItems, 0); }

void BookHeroesRaritySection::HideRarityLabel() { rarityLabelContainer->SetActive(false); }

// An artifact

void ArtifactBookItem::Bind(Binder& b) {
  b("title", title);
  b("notification", notification);
  b("rewardItemCell", rewardItemCell);
  b("artifactSprite", artifactSprite);
  b("Pressed", &ArtifactBookItem::Pressed);
}

bool ArtifactBookItem::IsRevealed() const { return knownData && knownData->wasRevealed; }

void ArtifactBookItem::Init(Ref<ArtifactData> base, Ref<KnownArtifactData> known) {
  // Worked out before the moves below, which overwrite the fields being compared. The same pair
  // again changes nothing, so a reveal within the entry needs its own Refresh.
  const bool changed = base != baseArtifact || known != knownData;
  baseArtifact = std::move(base);
  knownData = std::move(known);
  if (!changed) return;
  Object().SetName(baseArtifact->itemName);
  Refresh();
}

void ArtifactBookItem::Refresh() {
  // Derived anew from the base and the entry, which may be null, so that a refresh follows
  // whatever the entry now says.
  artifact = BookOfHeroes::ShownArtifact(baseArtifact, knownData.Get());
  rewardItemCell->Init({}, artifact, {}, ArtifactPositions::Head, false);
  rewardItemCell->AmountText()->SetActive(false);
  const bool revealed = IsRevealed();
  title->SetText(TitleFor(IsKnown(), revealed, artifact->itemName));
  artifactSprite->SetColor(revealed ? Color::WHITE : Color::BLACK);
  notification->SetActive(IsKnown() && !revealed);
}

// The book

void BookManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("StatsText", statsText);
  b("itemsScrollRect", itemsScrollRect);
  b("GridContent", gridContent);
  b("heroItemPrefab", heroItemPrefab);
  b("artifactItemPrefab", artifactItemPrefab);
  b("sectionPrefab", sectionPrefab);
  b("SubFilterButton", subFilterButtonPrefab);
  b("SubFilterContainer", subFilterContainer);
  b("tabsGroup", tabsGroup);
  b("subTabsGroup", subTabsGroup);
  b("artifactPopup", artifactPopup);
  b.Optional("armyNotification", armyNotification);
}

void BookManager::OnCreated() {
  ModalPopup::OnCreated();
  // Empties the grid of what the prefab holds, before any section is made there.
  gridContent->DestroyChildren();
  for (const Weak<engine::Toggle>& tab : tabsGroup->Toggles())
    tab->onValueChanged.Add(this, &BookManager::SelectedTabChanged);
  // The three lists are built once and then only filtered, so a reload doesn't gather them again.
  allHeroesData = BookOfHeroes::AllHeroes(DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas());
  const DataLoader::Artifacts& everyTier = DataLoader::GetAllArtifactsData();
  allArtifactsData = BookOfHeroes::AllArtifacts(everyTier);
  allSkinsData = BookOfHeroes::AllSkins(everyTier);
}

void BookManager::OnEnabled() {
  ModalPopup::OnEnabled();
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  // The subscriptions end when the book is disabled. With no player at this point, none are made
  // until it is enabled again.
  UntilDisabled().Add(player->onNewKnownCharacter, &BookManager::NewKnownCharacter);
  UntilDisabled().Add(player->onNewKnownArtifact, &BookManager::NewKnownArtifact);
}

void BookManager::BackgroundTapped() {
  // An open artifact popup takes the tap for itself; it needs a further tap to reach the book
  // behind it.
  if (artifactPopup && artifactPopup->IsActive()) {
    artifactPopup->BackgroundTapped();
    return;
  }
  ModalPopup::BackgroundTapped();
}

// Serves the main tabs and the sub-tabs. Changing tabs can notify both the one left and the one
// chosen, and only the latter reloads.
void BookManager::SelectedTabChanged(bool isSelected) {
  if (isSelected && IsActive()) ReloadScreenData();
}

const std::string& BookManager::StatsText() const { return statsText->GetText(); }

// The one path that fills the page. It hides all items and sections first, because the loaders
// only switch on what they use, and counts last, because UpdateStats looks at what is active.
void BookManager::ReloadScreenData() {
  if (!LocalPlayer()) return;
  // With no visible tab on, the last main filter stays in force.
  if (const Weak<BookFilterButton> selected = SelectedButton(*tabsGroup)) mainFilter = selected;
  HideFrom(artifactsBookItems, 0);
  HideFrom(skinBookItems, 0);
  for (const Weak<BookHeroesRaritySection>& section : heroesRaritySections) section->Object().SetActive(false);
  if (mainFilter) {
    if (mainFilter->Type() == BookFilterTypes::HeroType) {
      LoadHeroes(mainFilter->Value());
    } else {
      // Artifacts and skins have no sections of their own and borrow the grid of the Legendary
      // one. Its heroes and label must be hidden, or they would show among them.
      const Weak<BookHeroesRaritySection> plain = GetHeroRaritySection(ObjectRarity::Legendary);
      plain->HideAllItems();
      plain->HideRarityLabel();
      if (mainFilter->Type() == BookFilterTypes::Skins) {
        LoadSkins();
      } else if (mainFilter->Type() == BookFilterTypes::Artifacts) {
        LoadArtifacts();
      } else {
        VortisanLogger::LogWarning(Format("Book: Unsupported main filter type {0}", ToString(mainFilter->Type())));
      }
    }
  }
  UpdateStats();
  // The items just filled are laid out before their list is brought to its top, not the list as it stood before.
  GetScene().UpdateLayout();
  if (auto scroll = itemsScrollRect->Get<engine::ScrollView>()) scroll->SetVerticalPosition(1);
}

// Filters by type, then by the chosen faction, and hands the rest to sections. It relies on
// mainFilter being set and on a local player, both tested by ReloadScreenData.
void BookManager::LoadHeroes(int32_t heroType) {
  BookOfHeroes::Heroes heroes;
  for (const Ref<CharacterBaseData>& hero : allHeroesData) {
    if (static_cast<int32_t>(hero->type) == heroType) heroes.push_back(hero);
  }
  // The tab's own order comes first and factions it doesn't name follow as they are met. With an
  // order of 2, 1 and heroes of 1, 2 and 4, the sub-tabs run 2, 1, 4.
  std::vector<int32_t> factions;
  for (const CharacterFaction faction : mainFilter->FactionsOrder()) factions.push_back(static_cast<int32_t>(faction));
  for (const Ref<CharacterBaseData>& hero : heroes) {
    if (!Contains(factions, static_cast<int32_t>(hero->faction))) {
      factions.push_back(static_cast<int32_t>(hero->faction));
    }
  }
  // NPCs have no sub-tabs, so they are not narrowed to one faction and appear all together.
  const bool showSubTabs = heroType != static_cast<int32_t>(CharacterTypes::CharacterTypeNPC);
  subFilterContainer->SetActive(showSubTabs);
  if (showSubTabs && !factions.empty()) {
    const int32_t faction = GetSelectedSubFilter(BookFilterTypes::Faction, factions);
    std::erase_if(heroes, [&](const auto& hero) { return static_cast<int32_t>(hero->faction) != faction; });
  }
  // Matters most for the unfiltered NPCs, which are grouped by faction; after the filter above,
  // the id alone decides.
  StableSort(heroes, [](const Ref<CharacterBaseData>& a, const Ref<CharacterBaseData>& b) {
    if (a->faction != b->faction) return a->faction < b->faction;
    return a->id < b->id;
  });
  // Gathered again section by section, so the card pages through the known heroes in the order of
  // the page.
  knownCharacters.clear();
  const auto& known = LocalPlayer()->Data().knownHeroes;
  const auto setUp = [&](const BookOfHeroes::Heroes& shown, std::optional<ObjectRarity> rarity) {
    const Weak<BookHeroesRaritySection> section = GetHeroRaritySection(rarity);
    // Sections are made as factions first need them; each goes below the one set up before it, so that the page
    // runs from the highest rarity down whichever faction made it first.
    section->Object().SetAsLastSibling();
    section->Init(shown, known, rarity);
    std::ranges::copy(section->KnownCharacters(), std::back_inserter(knownCharacters));
  };
  // Only heroes proper are split by rarity. The other types go into a single section without a
  // label.
  if (heroType != static_cast<int32_t>(CharacterTypes::CharacterTypeHero)) {
    setUp(heroes, std::nullopt);
    return;
  }
  for (const ObjectRarity rarity : RARITIES_REVERSED) {
    BookOfHeroes::Heroes ofRarity;
    for (const auto& hero : heroes) {
      if (hero->charValue == rarity) ofRarity.push_back(hero);
    }
    // A rarity without heroes gets no section, so no bare label appears.
    if (!ofRarity.empty()) setUp(ofRarity, rarity);
  }
}

Weak<BookHeroesRaritySection> BookManager::GetHeroRaritySection(std::optional<ObjectRarity> rarity) {
  // The rarity serves as the key, and "no rarity" is a key of its own that matches just the
  // unlabelled section. A section that is found is also switched on, undoing the hiding at the
  // start of a reload.
  for (const Weak<BookHeroesRaritySection>& section : heroesRaritySections) {
    if (section->SectionRarity() == rarity) {
      section->Object().SetActive(true);
      return section;
    }
  }
  const Weak<BookHeroesRaritySection> section = Instantiate<BookHeroesRaritySection>(sectionPrefab, gridContent);
  section->onCharacterClicked.Add(this, &BookManager::CharacterClicked);
  // A section made for the artifacts keeps its rarity so that the next reload finds it.
  section->Init({}, {}, rarity);
  heroesRaritySections.push_back(section);
  return section;
}

void BookManager::LoadArtifacts() {
  subFilterContainer->SetActive(true);
  std::vector<int32_t> series;
  for (const auto& artifact : allArtifactsData) {
    if (!Contains(series, static_cast<int32_t>(artifact->series))) {
      series.push_back(static_cast<int32_t>(artifact->series));
    }
  }
  // Series run by their numeric value, unlike the factions, which follow the tab's order.
  std::ranges::sort(series);
  // GetSelectedSubFilter needs at least one value, so an empty book stops here.
  if (series.empty()) return;
  const int32_t selected = GetSelectedSubFilter(BookFilterTypes::ArtifactSeries, series);
  // The same section is found on each reload, so the items made in its grid earlier can be reused
  // where they are.
  const Weak<SceneObject> grid = GetHeroRaritySection(ObjectRarity::Legendary)->Grid();
  size_t index = 0;
  for (const auto& artifact : allArtifactsData) {
    if (static_cast<int32_t>(artifact->series) != selected) continue;
    // Compared before index goes up in the call below. The index counts the artifacts shown and
    // not the place in the full list, so skipped series leave no gaps.
    const bool isNew = index >= artifactsBookItems.size();
    const Weak<ArtifactBookItem> item =
        ItemAt(artifactsBookItems, index++, [&] { return Instantiate<ArtifactBookItem>(artifactItemPrefab, grid); });
    if (isNew) item->onClicked.Add(this, &BookManager::ArtifactClicked);
    item->Init(artifact, KnownArtifact(artifact->BaseArtifactID()));
  }
  HideFrom(artifactsBookItems, index);
}

void BookManager::LoadSkins() {
  subFilterContainer->SetActive(true);
  // Cleared before the early return, so the card can't page through skins of an earlier fill.
  knownSkins.clear();
  std::vector<int32_t> series;
  for (const auto& skin : allSkinsData) {
    if (skin->artifactType == ArtifactTypes::Skin && !Contains(series, static_cast<int32_t>(skin->series))) {
      series.push_back(static_cast<int32_t>(skin->series));
    }
  }
  std::ranges::sort(series);
  if (series.empty()) return;
  const int32_t selected = GetSelectedSubFilter(BookFilterTypes::SkinSeries, series);
  const Weak<SceneObject> grid = GetHeroRaritySection(ObjectRarity::Legendary)->Grid();
  size_t index = 0;
  for (const auto& skin : allSkinsData) {
    // A skin that no hero may wear is passed over, since the first allowed hero is needed to show
    // it.
    if (static_cast<int32_t>(skin->series) != selected || skin->allowedHeroes.empty()) continue;
    const bool isNew = index >= skinBookItems.size();
    const Weak<BookItem> item =
        ItemAt(skinBookItems, index++, [&] { return Instantiate<BookItem>(heroItemPrefab, grid); });
    if (isNew) item->onCharacterClicked.Add(this, &BookManager::CharacterClicked);
    const Ref<KnownArtifactData> known = KnownArtifact(skin->BaseArtifactID());
    Ref<Character> hero = item->GetCharacter();
    // The hero is kept while the entry and the skin stay the same. LoadCharacter compares
    // references, so a new hero each time would defeat its early return.
    if (!hero || item->SkinData() != known || hero->SkinId() != skin->SkinToSet()) {
      hero = MakeRef<Character>(skin->allowedHeroes.front(), 1, Weak<IPlayer>{}, 1, 0);
      // The skin is put on before LoadCharacter, which builds the portrait's path from the hero's
      // SkinId.
      hero->SetArtifactToPosition(skin, ArtifactPositions::Skin);
    }
    item->LoadCharacter(hero, {}, known);
    if (item->IsKnown()) knownSkins.push_back(hero);
  }
  HideFrom(skinBookItems, index);
}

// Makes sure the sub-tabs match the values and returns the value of the chosen one. The list must
// not be empty. A rebuild selects the first sub-tab; otherwise the player's choice stands.
int32_t BookManager::GetSelectedSubFilter(BookFilterTypes type, const std::vector<int32_t>& values) {
  const auto hasButton = [&](int32_t value) {
    return std::ranges::any_of(subfilterButtons, [&](const Weak<BookFilterButton>& button) {
      return button->IsActive() && button->Type() == type && button->Value() == value;
    });
  };
  // Type and value both have to match. Going from factions to series {1, 2, 3} finds no button of
  // the new type, so the first three are reused and the rest hidden. A click on another sub-tab
  // finds all of them and changes nothing here.
  if (!std::ranges::all_of(values, hasButton)) {
    for (size_t i = 0; i < values.size(); ++i) {
      const bool isNew = i >= subfilterButtons.size();
      const Weak<BookFilterButton> button = ItemAt(subfilterButtons, i, [&] {
        return Instantiate<BookFilterButton>(subFilterButtonPrefab, subTabsGroup->Object());
      });
      if (isNew) {
        button->Toggle()->SetGroup(subTabsGroup);
        button->Toggle()->onValueChanged.Add(this, &BookManager::SelectedTabChanged);
      }
      button->Init(type, values[i]);
    }
    // Notifying would call SelectedTabChanged and start a second reload in the middle of this one.
    subfilterButtons.front()->Toggle()->SetOnWithoutNotify(true);
    subFilter = subfilterButtons.front();
    HideFrom(subfilterButtons, values.size());
  } else {
    // If no visible sub-tab is on, the earlier choice is kept.
    if (const Weak<BookFilterButton> selected = SelectedButton(*subTabsGroup)) subFilter = selected;
  }
  if (!subFilter) {
    VortisanLogger::LogWarning("BookManager: Returning default sub filter value, shouldn't happen");
    return values.front();
  }
  return subFilter->Value();
}

// Counts by what is active, so pooled items that are hidden don't distort the total: 12 items
// shown with 3 revealed read "3/12". It also refreshes the badges of the chosen main tab and the
// visible sub-tabs.
void BookManager::UpdateStats() {
  if (!mainFilter) {
    statsText->SetText("");
    return;
  }
  int32_t shown = 0;
  int32_t revealed = 0;
  const auto count = [&](const auto& item) {
    if (!item->IsActive()) return;
    ++shown;
    // The bool adds 1 for a revealed item and 0 otherwise.
    revealed += item->IsRevealed();
  };
  switch (mainFilter->Type()) {
    case BookFilterTypes::HeroType:
      for (const auto& section : heroesRaritySections) {
        if (!section->IsActive()) continue;
        for (const auto& item : section->Items()) count(item);
      }
      break;
    case BookFilterTypes::Artifacts:
      for (const auto& item : artifactsBookItems) count(item);
      break;
    case BookFilterTypes::Skins:
      for (const auto& item : skinBookItems) count(item);
      break;
    default:
      break;
  }
  statsText->SetText(Format("{0}/{1}", revealed, shown));
  mainFilter->Refresh();
  for (const auto& button : subfilterButtons) {
    if (button->IsActive()) button->Refresh();
  }
}

// Each of these services may be missing. A presentation that isn't ready is handed on as a null
// presenter.
BookReveal::Services BookManager::RevealServices() const {
  const auto presentation = victoryAnimationManager->Get();
  return {.presenter = presentation.IsOk() ? presentation.Value() : nullptr,
          .analytics = ProjectServicesLocator::TryLocate<IAnalyticsManager>(),
          .gameFlow = gameFlow.TryGet(),
          .save = saveGameService.TryGet()};
}

// One click does one thing: an unrevealed item is revealed and the card stays shut, and the next
// click opens it.
void BookManager::CharacterClicked(BookItem& item) {
  const Ref<Character> hero = item.GetCharacter();
  if (!item.IsRevealed()) {
    const Ref<Player> player = LocalPlayer();
    // One of the two entries may be null, depending on whether the item shows a hero or a skin. If
    // the reveal reports failure, the item and the counts are left alone.
    if (!player || !BookReveal::RevealHero(*player, *hero, item.KnownData().Get(), item.SkinData().Get(),
                                           DataLoader::GameEconomyData().bookOfHeroesData,
                                           item.Object().WorldPosition(), RevealServices())) {
      return;
    }
    // The reveal changes the entry in place, so the item has to be redrawn explicitly.
    item.Refresh();
    BookStatsChanged();
    return;
  }
  CharacterCardArgs args;
  // The pages of the card have to match the tab the click came from, so skins use their own list.
  args.charactersToLoad = mainFilter && mainFilter->Type() == BookFilterTypes::Skins ? knownSkins : knownCharacters;
  args.state = CardStates::ReadOnly;
  args.currCharacter = hero;
  characterCardUIController->Show(std::move(args));
}

void BookManager::ArtifactClicked(ArtifactBookItem& item) {
  if (!item.IsKnown()) {
    QuickAlertDialog::LoadQuickAlert("Unknown", Color::WHITE, Weak<SceneObject>(&Object()),
                                     item.Object().WorldPosition());
    return;
  }
  if (item.IsRevealed()) {
    // A revealed artifact opens in the popup with no hero given.
    artifactPopup->LoadWithArtifact(LocalPlayer(), item.Artifact(), {}, ArtifactPositions::Head, true);
    return;
  }
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  // Dereferences the entry, relying on the IsKnown test at the top.
  BookReveal::RevealArtifact(*player, *item.KnownData(), item.Artifact()->rarity,
                             DataLoader::GameEconomyData().bookOfHeroesData, item.Object().WorldPosition(),
                             RevealServices());
  item.Refresh();
  BookStatsChanged();
}

void BookManager::BookStatsChanged() {
  UpdateStats();
  // The notification is optional in the prefab, and its object may lack the component; either way
  // the pointer is empty and the step is skipped.
  if (auto notification = armyNotification ? armyNotification->Object().Get<ArmyButtonUpgradeNotification>()
                                           : Weak<ArmyButtonUpgradeNotification>{}) {
    notification->UpdateNotification();
  }
}

void BookManager::NewKnownArtifact(const ArtifactData& artifact) {
  for (const auto& item : artifactsBookItems) {
    // Base ids are compared on both sides, so the artifact gained need not be the very one that
    // the book lists.
    if (item->IsActive() && item->BaseArtifact()->BaseArtifactID() == artifact.BaseArtifactID()) {
      // The newly found entry differs from the item's former null, which is what makes Init redraw
      // it.
      item->Init(item->BaseArtifact(), KnownArtifact(artifact.BaseArtifactID()));
      break;
    }
  }
  UpdateStats();
}

void BookManager::NewKnownCharacter(KnownHeroData& known, int32_t skinId) {
  // A hero gained with a skin leaves the hero items as they are and just updates the counts.
  if (skinId == 0) {
    for (const auto& section : heroesRaritySections) {
      if (!section->IsActive()) continue;
      for (const auto& item : section->Items()) {
        if (!item->IsActive() || item->GetCharacter()->BaseId() != known.id) continue;
        // A stored level below 1 is raised to 1, so 0 gives a level 1 hero and 7 stays 7. Points
        // are spent automatically only above level 1.
        const auto hero = MakeRef<Character>(known.id, std::max(1, known.level), Weak<IPlayer>{}, 1, 0);
        if (hero->Level() > 1) hero->AutoSpendPoints();
        item->LoadCharacter(hero, KnownHero(known.id), {});
        UpdateStats();
        return;
      }
    }
  }
  UpdateStats();
}

// Null for an artifact the player doesn't know. The local player is dereferenced untested, so
// callers must be sure that there is one.
Ref<KnownArtifactData> BookManager::KnownArtifact(int32_t baseId) const {
  const auto& known = LocalPlayer()->Data().knownArtifacts;
  const auto found = std::ranges::find(known, baseId, &KnownArtifactData::id);
  return found != known.end() ? *found : Ref<KnownArtifactData>{};
}

// Has the same precondition as KnownArtifact: a local player must exist.
Ref<KnownHeroData> BookManager::KnownHero(int32_t baseId) const {
  const auto& known = LocalPlayer()->Data().knownHeroes;
  const auto found = std::ranges::find(known, baseId, &KnownHeroData::id);
  return found != known.end() ? *found : Ref<KnownHeroData>{};
}

// Covers the five components implemented above; a new view of the book has to be added here to be
// in the registry.
void RegisterBookViews(engine::ComponentRegistry& views) {
  views.Add<BookManager>("BookManager");
  views.Add<BookHeroesRaritySection>("BookHeroesRaritySection");
  views.Add<BookItem>("BookItem");
  views.Add<ArtifactBookItem>("ArtifactBookItem");
  views.Add<BookFilterButton>("BookFilterButton");
}

}  // namespace velmora
