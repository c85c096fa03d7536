#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/text/enum.h"
#include "engine/view.h"

namespace velmora {

struct CharacterClassData;
class ILocalPlayerProvider;
enum class CharacterFaction : int32_t;

namespace engine {
class Row;
class ScrollView;
}  // namespace engine

// Which filter or sort order a list of choices belongs to.
VELMORA_ENUM(AllHeroesFilterSelectionTypes, HeroesSort = 0, HeroesStatusFilter = 1, HeroesClassFilter = 2,
             HeroesTypeFilter = 3, ArtifactsStatusFilter = 4, ArtifactsTypesFilter = 5, ArtifactsRarityFilter = 6,
             HeroesFactionFilter = 7, RequiredFilter = 8, HeroesRankFilter = 9);

// One choice: an icon, a text, or both, and the id its owner knows it by.
struct FilterOption {
  int32_t id = 0;
  SpriteRef icon;
  std::string text;
  bool operator==(const FilterOption&) const = default;
};

// A choice in the list, and also a filter button of the bars above the hero grids.
class AllHeroesFilterSelectionButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const std::string& text, const SpriteRef& sprite, int32_t id);
  void ButtonClicked();

  int32_t Id() const { return id; }
  std::string ShownText() const;

  // The text shown and the id.
  Event<std::string, int32_t> onClick;
  bool changeOrientation = true;

 protected:
  void OnCreated() override;

 private:
  int32_t id = 0;
  Weak<Button> button;
  Weak<engine::Row> container;
  Weak<engine::Image> icon;
  Weak<Text> text;
};

// A tile of the hero-type list: the first tile says "every kind" in words, the others show a kind's head.
class AllHeroesFilterSelectionHeroType : public Component {
 public:
  void Bind(Binder& b) override;
  // Does nothing for the kind it shows already.
  void Init(const std::string& type, bool isFirst, bool isHero);
  void HeroClicked();
  const std::string& Type() const { return type; }

  // The kind, and -1.
  Event<std::string, int32_t> onClick;

 private:
  Weak<engine::Image> hero;
  Weak<Text> text;
  std::string type;
  bool isHero = false;
};

// The list of choices that opens below a filter button. It reports a choice and closes; what the choice means is its
// owner's business. Buttons are made as they are needed and kept.
class AllHeroesFilterSelection : public Component {
 public:
  using Types = AllHeroesFilterSelectionTypes;

  void Bind(Binder& b) override;
  void InitWithButtons(Types kind, const std::vector<FilterOption>& buttonsInfo);
  // The kinds of hero that the player has, of that class and faction when given, by their names; `all` first.
  void InitWithHeroes(const std::string& all, const Ref<CharacterClassData>& classData,
                      std::optional<CharacterFaction> faction);
  // Every artifact type by its icon, `all` first.
  void InitWithArtifactTypes(const std::string& all);
  void InitWithTypeButtons(const std::vector<std::string>& types, bool isHero);
  void ButtonPressed(const std::string& selection, int32_t id);

  Types Type() const { return type; }
  void SetType(Types value) { type = value; }
  const std::vector<Weak<AllHeroesFilterSelectionButton>>& Buttons() const { return buttons; }
  const std::vector<Weak<AllHeroesFilterSelectionHeroType>>& HeroButtons() const { return heroButtons; }

  Event<Types, std::string, int32_t> onButtonPressed;

 private:
  void CollectButtons();

  Weak<engine::ScrollView> ScrollView;
  TemplateRef buttonTemplate;
  Weak<SceneObject> ButtonsScroll;
  Weak<SceneObject> ButtonsContainer;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  TemplateRef heroTemplate;
  Weak<SceneObject> HeroesContainer;
  Weak<SceneObject> HeroesScroll;
  Types type = Types::HeroesSort;
  std::vector<Weak<AllHeroesFilterSelectionButton>> buttons;
  std::vector<Weak<AllHeroesFilterSelectionHeroType>> heroButtons;
  bool hasButtons = false;
  bool hasHeroButtons = false;
};

}  // namespace velmora
