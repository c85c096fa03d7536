#pragma once

#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/view.h"
#include "game/data/enums/character_faction.h"
#include "game/heroes/book/book_of_heroes.h"
#include "game/heroes/book/book_reveal.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArtifactBookItem;
class BaseArtifactCell;
class Character;
class IAnalyticsManager;
class ICharacterCardUIController;
class IGameFlow;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
class UpgradeArtifactPopup;
struct ArtifactData;
struct KnownArtifactData;
struct KnownHeroData;
namespace engine {
class ComponentRegistry;
class Toggle;
class ToggleGroup;
}  // namespace engine

// A tab or sub-tab of the book, with a badge that counts what it has left to reveal.
class BookFilterButton : public Component {
 public:
  using Types = BookFilterTypes;

  void Bind(Binder& b) override;
  // A sub-tab takes its title and icon from its faction or series.
  void Init(Types newType, int32_t newValue);
  void Refresh();

  Types Type() const { return type; }
  int32_t Value() const { return value; }
  const std::vector<CharacterFaction>& FactionsOrder() const { return factionsOrder; }
  Weak<engine::Toggle> Toggle() const { return toggle; }

 protected:
  void OnEnabled() override { Refresh(); }

 private:
  Types type = Types::HeroType;
  int32_t value = -1;
  bool initialised = false;
  std::vector<CharacterFaction> factionsOrder;
  Weak<engine::Toggle> toggle;
  Weak<Image> icon;
  Weak<Text> title;
  Weak<SceneObject> notification;
  Weak<Text> notificationText;
};

// A hero or a skin: a black figure until it is known and revealed.
class BookItem : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadCharacter(Ref<Character> hero, Ref<KnownHeroData> known, Ref<KnownArtifactData> skin);
  void Refresh();
  void ItemClicked();

  const Ref<Character>& GetCharacter() const { return character; }
  const Ref<KnownHeroData>& KnownData() const { return knownData; }
  const Ref<KnownArtifactData>& SkinData() const { return skinData; }
  bool IsKnown() const { return knownData || skinData; }
  bool IsRevealed() const;

  Event<BookItem&> onCharacterClicked;

 private:
  Ref<Character> character;
  Ref<KnownHeroData> knownData;
  Ref<KnownArtifactData> skinData;
  Weak<Image> frame;
  Weak<Image> portrait;
  Weak<Text> title;
  Weak<SceneObject> notification;
  Inject<IAnalyticsManager> analyticsManager;
};

// A titled grid of heroes of one rarity, or of heroes of any rarity without a title.
class BookHeroesRaritySection : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const BookOfHeroes::Heroes& heroes, const std::vector<Ref<KnownHeroData>>& knownHeroes,
            std::optional<ObjectRarity> rarity);
  void HideAllItems();
  void HideRarityLabel();

  std::optional<ObjectRarity> SectionRarity() const { return sectionRarity; }
  const std::vector<Ref<Character>>& KnownCharacters() const { return knownCharacters; }
  const std::vector<Weak<BookItem>>& Items() const { return heroBookItems; }
  Weak<SceneObject> Grid() const { return heroesGrid; }

  Event<BookItem&> onCharacterClicked;

 private:
  void ItemClicked(BookItem& item) { onCharacterClicked(item); }

  Weak<Text> rarityLabel;
  Weak<SceneObject> rarityLabelContainer;
  Weak<SceneObject> heroesGrid;
  TemplateRef heroItemPrefab;
  std::vector<Weak<BookItem>> heroBookItems;
  std::vector<Ref<Character>> knownCharacters;
  std::optional<ObjectRarity> sectionRarity;
};

// An artifact at the stars that the player has seen it with.
class ArtifactBookItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<ArtifactData> base, Ref<KnownArtifactData> known);
  void Refresh();
  void Pressed() { onClicked(*this); }

  const Ref<ArtifactData>& BaseArtifact() const { return baseArtifact; }
  const Ref<ArtifactData>& Artifact() const { return artifact; }
  const Ref<KnownArtifactData>& KnownData() const { return knownData; }
  bool IsKnown() const { return static_cast<bool>(knownData); }
  bool IsRevealed() const;

  Event<ArtifactBookItem&> onClicked;

 private:
  Ref<ArtifactData> baseArtifact;
  Ref<KnownArtifactData> knownData;
  Ref<ArtifactData> artifact;
  Weak<Text> title;
  Weak<SceneObject> notification;
  Weak<BaseArtifactCell> rewardItemCell;
  Weak<Image> artifactSprite;
};

// The book of heroes: every hero, enemy, other character, artifact and skin of the game, and which the player knows.
// A known entry is revealed by a tap for gold; a revealed one opens the hero card or the artifact, to look at.
class BookManager : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "BookManager"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void SelectedTabChanged(bool isSelected);
  void CharacterClicked(BookItem& item);
  void ArtifactClicked(ArtifactBookItem& item);

  const std::string& StatsText() const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void LoadHeroes(int32_t heroType);
  void LoadArtifacts();
  void LoadSkins();
  void UpdateStats();
  void BookStatsChanged();
  void NewKnownCharacter(KnownHeroData& known, int32_t skinId);
  void NewKnownArtifact(const ArtifactData& artifact);
  Weak<BookHeroesRaritySection> GetHeroRaritySection(std::optional<ObjectRarity> rarity);
  int32_t GetSelectedSubFilter(BookFilterTypes type, const std::vector<int32_t>& values);
  // What a reveal tells besides the player: the presentation of the home-type scene beneath, when there is one.
  BookReveal::Services RevealServices() const;
  Ref<KnownArtifactData> KnownArtifact(int32_t baseId) const;
  Ref<KnownHeroData> KnownHero(int32_t baseId) const;

  Weak<Text> statsText;
  Weak<SceneObject> itemsScrollRect;
  Weak<SceneObject> gridContent;
  TemplateRef heroItemPrefab;
  TemplateRef artifactItemPrefab;
  TemplateRef sectionPrefab;
  TemplateRef subFilterButtonPrefab;
  Weak<SceneObject> subFilterContainer;
  Weak<engine::ToggleGroup> tabsGroup;
  Weak<engine::ToggleGroup> subTabsGroup;
  Weak<UpgradeArtifactPopup> artifactPopup;
  Weak<Component> armyNotification;

  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<ICharacterCardUIController> characterCardUIController;
  Inject<IGameFlow> gameFlow;
  Inject<ISaveGameService> saveGameService;

  BookOfHeroes::Heroes allHeroesData;
  BookOfHeroes::Artifacts allArtifactsData;
  BookOfHeroes::Artifacts allSkinsData;
  std::vector<Weak<BookHeroesRaritySection>> heroesRaritySections;
  std::vector<Weak<BookItem>> skinBookItems;
  std::vector<Weak<ArtifactBookItem>> artifactsBookItems;
  std::vector<Weak<BookFilterButton>> subfilterButtons;
  std::vector<Ref<Character>> knownCharacters;
  std::vector<Ref<Character>> knownSkins;
  Weak<BookFilterButton> mainFilter;
  Weak<BookFilterButton> subFilter;
};

void RegisterBookViews(engine::ComponentRegistry& views);

}  // namespace velmora
