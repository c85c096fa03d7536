#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/di/container.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/player_data.h"
#include "journeys/saved_game.h"
#include "screens/heroes/book/book_views.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class BookTest : public ScreenTest {
 protected:
  BookTest() = default;
  BookTest(DateTime now, int width, int height) : ScreenTest(now, width, height) {}

  void Open() {
    LoadScene("KingdomScene");
    driver.Run(1.5);
    driver.GetEngine()
        .Scenes()
        .Find("KingdomScene")
        ->GetContainer()
        .Resolve<IPartyMgmtUIController>()
        .ShowBookOfHeroes();
    driver.Wait("\"Book of Heroes\"");
    driver.Run(1);
  }
  BookManager& Book() { return *driver.GetEngine().Scenes().FindFirst<BookManager>(); }
  template <class Item>
  std::vector<Weak<Item>> Shown() {
    std::vector<Weak<Item>> shown;
    for (const auto& item : driver.GetEngine().Scenes().FindAll<Item>()) {
      if (item->IsActive()) shown.push_back(item);
    }
    return shown;
  }
  Ref<KnownHeroData> KnownHero(int32_t id) {
    for (const auto& known : Me().Data().knownHeroes) {
      if (known->id == id) return known;
    }
    return {};
  }
};

// The starting hero is known but not revealed: a black figure titled "Reveal!" with a dot. Its tap pays the reveal's
// gold once, keeps the mark in the record and counts it in the stats; the next tap opens its card to look at, and pays
// nothing.
TEST_F(BookTest, ARevealPaysOnceAndThenTheHeroOpensItsCard) {
  StartNewPlayer();
  Me().Data().knownHeroes.clear();
  Me().Data().knownHeroes.push_back(MakeRef<KnownHeroData>(STARTING_HERO, 1, true));
  Open();
  const auto items = Shown<BookItem>();
  const auto starting = std::ranges::find_if(items, [](const auto& item) { return item->IsKnown(); });
  ASSERT_NE(starting, items.end());
  BookItem& hero = **starting;
  EXPECT_FALSE(hero.IsRevealed());
  EXPECT_TRUE(driver.Sees("\"Reveal!\""));
  const std::string before = Book().StatsText();
  EXPECT_THAT(before, testing::StartsWith("0/"));

  const auto& economy = DataLoader::GameEconomyData().bookOfHeroesData;
  const int64_t gold = Me().Gold();
  driver.Tap("\"Reveal!\"");
  driver.Run(1);
  EXPECT_EQ(Me().Gold(), gold + economy.goldForHeroCharacterReveal[hero.GetCharacter()->Rarity()]);
  EXPECT_TRUE(KnownHero(STARTING_HERO)->wasRevealed);
  EXPECT_TRUE(driver.Sees("\"" + hero.GetCharacter()->DisplayName() + "\""));
  EXPECT_FALSE(driver.Sees("\"Reveal!\""));
  EXPECT_EQ(Book().StatsText(), "1" + before.substr(1));
  EXPECT_EQ(Me().StatsKnownHeroes(), 1);

  hero.ItemClicked();
  driver.Wait("characterCard/window");
  EXPECT_EQ(Me().Gold(), gold + economy.goldForHeroCharacterReveal[hero.GetCharacter()->Rarity()]);
}

// An unknown artifact says so; a known one shows the tier of its stars, pays the artifact's reveal once and then opens
// its view.
TEST_F(BookTest, ArtifactsShowTheirKnownStarsAndRevealOnce) {
  StartNewPlayer();
  Open();
  driver.Tap("artifactsTab");
  driver.Run(1);
  auto items = Shown<ArtifactBookItem>();
  ASSERT_GE(items.size(), 2u);
  const Ref<ArtifactData> base = items[0]->BaseArtifact();
  auto known = MakeRef<KnownArtifactData>(*base);
  known->stars = 3;
  Me().Data().knownArtifacts = {known};
  driver.Tap("skinsTab");
  driver.Tap("artifactsTab");
  driver.Run(1);
  items = Shown<ArtifactBookItem>();

  items[1]->Pressed();
  driver.Wait("\"Unknown\"", 1);

  ASSERT_TRUE(items[0]->IsKnown());
  EXPECT_EQ(items[0]->Artifact()->itemID, base->itemID + 20000);
  const int64_t gold = Me().Gold();
  items[0]->Pressed();
  driver.Run(1);
  const auto& economy = DataLoader::GameEconomyData().bookOfHeroesData;
  EXPECT_EQ(Me().Gold(), gold + economy.goldForGeneralArtifactCharacterReveal[base->rarity]);
  EXPECT_TRUE(known->wasRevealed);
  items[0]->Pressed();
  driver.Wait("\"View Artifact\"");
  EXPECT_EQ(Me().Gold(), gold + economy.goldForGeneralArtifactCharacterReveal[base->rarity]);
}

// The other characters' tab has no row of factions; the heroes' tab has one, and its sections run from the highest
// rarity down.
TEST_F(BookTest, TheOtherCharactersHaveNoFactionsAndHeroesGoFromLegendaryDown) {
  StartNewPlayer();
  Open();
  EXPECT_TRUE(driver.Sees("subFilters"));
  std::vector<ObjectRarity> rarities;
  for (const auto& section : Shown<BookHeroesRaritySection>()) rarities.push_back(*section->SectionRarity());
  EXPECT_TRUE(std::ranges::is_sorted(rarities, [](auto a, auto b) { return RarityIndex(a) > RarityIndex(b); }));
  EXPECT_FALSE(rarities.empty());

  driver.Tap("npcsTab");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("subFilters"));
  const auto sections = Shown<BookHeroesRaritySection>();
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_FALSE(sections[0]->SectionRarity().has_value());
}

// Every faction's sections run from the highest rarity down on the page, though another faction made them first.
TEST_F(BookTest, EachFactionsSectionsStayInRarityOrderOnThePage) {
  StartNewPlayer();
  Open();
  std::vector<Weak<BookFilterButton>> factions;
  for (const auto& button : Shown<BookFilterButton>()) {
    if (button->Type() == BookFilterTypes::Faction) factions.push_back(button);
  }
  ASSERT_GT(factions.size(), 1u);
  // Twice round, so that each faction also finds the sections that the others made.
  for (int round = 0; round < 2; ++round) {
    for (const auto& faction : factions) {
      faction->Toggle()->SetOn(true);
      driver.Run(0.5);
      std::vector<std::pair<float, int>> sections;
      for (const auto& section : Shown<BookHeroesRaritySection>()) {
        sections.emplace_back(-section->Object().WorldPosition().y, RarityIndex(*section->SectionRarity()));
      }
      std::ranges::sort(sections);
      EXPECT_TRUE(std::ranges::is_sorted(sections, std::greater<>(), &std::pair<float, int>::second))
          << "faction " << faction->Value();
    }
  }
}

// Opened from anywhere, the book stands over the army screen, as when it is opened from the army's inventory: closing
// it leads back to the army.
TEST_F(BookTest, TheBookOpensOverTheArmyScreenWhichItsClosingShows) {
  StartNewPlayer();
  Open();
  const auto army = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>(Search::IncludeInactive);
  ASSERT_TRUE(army);
  EXPECT_TRUE(army->IsActive());
  Book().Close();
  driver.Gone("\"Book of Heroes\"");
  driver.Run(1);
  EXPECT_TRUE(army->IsActive());
  EXPECT_EQ(TakeErrors(), "");
}

struct WindowSize {
  int width;
  int height;
};

class BookPicturesTest : public BookTest, public testing::WithParamInterface<WindowSize> {
 protected:
  BookPicturesTest()
      : BookTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().width, GetParam().height) {}
  std::string Name(const std::string& what) { return "book_" + what + "_" + std::to_string(GetParam().width); }
};

// The book of a late player at both window shapes, each tab and a reveal; with VELMORA_SHOTS set they are written out.
TEST_P(BookPicturesTest, EveryTabOfALatePlayer) {
  StartFromSave(ReadSavedGame("late_game.json"));
  Open();
  TakePicture(driver, Name("heroes"));
  driver.Tap("\"Reveal!\"");
  driver.Run(1.5);
  TakePicture(driver, Name("revealed"));
  for (const char* tab : {"enemiesTab", "npcsTab", "artifactsTab", "skinsTab"}) {
    driver.Tap(tab);
    driver.Run(1);
    TakePicture(driver, Name(tab));
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BookPicturesTest, testing::Values(WindowSize{750, 1334}, WindowSize{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace velmora
