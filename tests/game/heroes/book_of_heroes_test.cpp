/*
 * Covers the book that lists heroes, pays gold for revealing entries and counts those still
 * waiting. Listing, pricing and counting are queries, tested on kinds and records that the fixture
 * creates. The last test drives a whole reveal, in which a price from the economy data becomes
 * player gold, a mark on the known entry, an analytics report and a save request. Its calls build
 * on each other, so the expected totals grow from step to step.
 */
#include "game/heroes/book/book_of_heroes.h"

#include "game/heroes/book/book_reveal.h"

#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/player_data.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class BookOfHeroesTest : public HeroTest {
 protected:
  // The builder registers the kind and the loader is asked for it by id, so the caller holds the
  // loaded definition and can still change it, as the listing test does with the exclusion flag.
  // The lambda may capture by reference because the builder ends with this call.
  Ref<CharacterBaseData> Kind(ObjectRarity rarity, std::string name,
                              CharacterTypes type = CharacterTypes::CharacterTypeHero,
                              CharacterFaction faction = CharacterFaction::Pirates) {
    HeroBuilder builder;
    builder.Kind([&](CharacterBaseData& kind) {
      kind.charValue = rarity;
      kind.displayName = name;
      kind.type = type;
      kind.faction = faction;
    });
    return DataLoader::GetCharactersBaseDataByID(builder.BaseId());
  }
  // Writes the record straight into the save data without looking for an earlier one, so calling
  // it twice for a kind would leave two entries to be counted.
  void Know(const CharacterBaseData& kind, bool revealed = false) {
    const auto entry = MakeRef<KnownHeroData>(kind.id, 1, false);
    entry->wasRevealed = revealed;
    LocalPlayer().Data().knownHeroes.push_back(entry);
  }
};

// Heroes go from the lowest rarity up, by name within one, and those kept out of the book are not there.
TEST_F(BookOfHeroesTest, HeroesAreListedByRarityThenNameWithoutTheExcluded) {
  const auto epic = Kind(ObjectRarity::Epic, "Ash");
  const auto commonB = Kind(ObjectRarity::Common, "Bram");
  const auto commonA = Kind(ObjectRarity::Common, "Alder");
  const auto hidden = Kind(ObjectRarity::Common, "Aaron");
  hidden->shouldExcludeFromBookOfHeroes = true;

  // The input order matches neither rule. Aaron would come first among the commons, so only its
  // flag can keep it out, and Ash comes last although its name precedes Bram, because rarity
  // outranks the name.
  const auto listed = BookOfHeroes::AllHeroes({epic, commonB, hidden, commonA});

  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], commonA);
  EXPECT_EQ(listed[1], commonB);
  EXPECT_EQ(listed[2], epic);
}

// A reveal pays by the hero's type: its rarity's gold for heroes and enemies, one amount for the others, and nothing
// for a kind that the book does not pay for.
TEST_F(BookOfHeroesTest, ARevealPaysByTheHerosTypeAndRarity) {
  // The amounts all differ, so a price taken from the wrong table shows up. An epic hero, enemy
  // and NPC give 300, 120 and 70, while the two kinds that are not paid for give 0 even though
  // epic rows exist.
  BookOfHeroesEconomyData economy;
  economy.goldForHeroCharacterReveal[ObjectRarity::Epic] = 300;
  economy.goldForHeroCharacterReveal[ObjectRarity::Common] = 50;
  economy.goldForEnemyCharacterReveal[ObjectRarity::Epic] = 120;
  economy.goldForNpcReveal = 70;
  economy.goldForGeneralArtifactCharacterReveal[ObjectRarity::Rare] = 90;
  const struct {
    CharacterTypes type;
    ObjectRarity rarity;
    int32_t gold;
  } cases[] = {
      {CharacterTypes::CharacterTypeHero, ObjectRarity::Epic, 300},
      {CharacterTypes::CharacterTypeHero, ObjectRarity::Common, 50},
      {CharacterTypes::CharacterTypeEnemy, ObjectRarity::Epic, 120},
      {CharacterTypes::CharacterTypeNPC, ObjectRarity::Epic, 70},
      {CharacterTypes::CharacterTypeShadow, ObjectRarity::Epic, 0},
      {CharacterTypes::CharacterTypeDynamicBattleObject, ObjectRarity::Epic, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BookOfHeroes::HeroRevealGold(economy, c.type, c.rarity), c.gold) << ToString(c.type);
  }
  EXPECT_EQ(BookOfHeroes::ArtifactRevealGold(economy, ObjectRarity::Rare), 90);
}

// A tab counts the known entries of its type that wait for a reveal; a faction leaves out the other characters.
TEST_F(BookOfHeroesTest, TabsCountOnlyTheirUnrevealedEntries) {
  // Of the four Pirates only A counts for the faction: B is already revealed, D is an NPC and E a
  // battle object. E is not counted under its own type either, while D is. C shows that an enemy
  // does count for its faction.
  Know(*Kind(ObjectRarity::Rare, "A", CharacterTypes::CharacterTypeHero, CharacterFaction::Pirates));
  Know(*Kind(ObjectRarity::Rare, "B", CharacterTypes::CharacterTypeHero, CharacterFaction::Pirates), true);
  Know(*Kind(ObjectRarity::Rare, "C", CharacterTypes::CharacterTypeEnemy, CharacterFaction::Goblins));
  Know(*Kind(ObjectRarity::Rare, "D", CharacterTypes::CharacterTypeNPC, CharacterFaction::Pirates));
  Know(*Kind(ObjectRarity::Rare, "E", CharacterTypes::CharacterTypeDynamicBattleObject, CharacterFaction::Pirates));
  // The skin waits for its reveal and the sword does not, so a count of 0 for artifacts also
  // proves that skins are kept out of that tab.
  const auto skin = DefineArtifact(ArtifactTypes::Skin);
  LocalPlayer().Data().knownArtifacts.push_back(MakeRef<KnownArtifactData>(*skin));
  const auto sword = DefineArtifact(ArtifactTypes::Sword);
  LocalPlayer().Data().knownArtifacts.push_back(MakeRef<KnownArtifactData>(*sword));
  LocalPlayer().Data().knownArtifacts.back()->wasRevealed = true;

  // The filter type decides what the number means, a character type, a faction or a series, so the
  // enums are all cast to one integer type.
  const auto count = [&](BookFilterTypes type, auto value) {
    return BookOfHeroes::UnrevealedCount(LocalPlayer(), type, static_cast<int32_t>(value));
  };
  EXPECT_EQ(count(BookFilterTypes::HeroType, CharacterTypes::CharacterTypeHero), 1);
  EXPECT_EQ(count(BookFilterTypes::HeroType, CharacterTypes::CharacterTypeEnemy), 1);
  EXPECT_EQ(count(BookFilterTypes::HeroType, CharacterTypes::CharacterTypeNPC), 1);
  EXPECT_EQ(count(BookFilterTypes::HeroType, CharacterTypes::CharacterTypeDynamicBattleObject), 0);
  EXPECT_EQ(count(BookFilterTypes::Faction, CharacterFaction::Pirates), 1);
  EXPECT_EQ(count(BookFilterTypes::Faction, CharacterFaction::Goblins), 1);
  EXPECT_EQ(count(BookFilterTypes::Skins, 0), 1);
  EXPECT_EQ(count(BookFilterTypes::Artifacts, 0), 0);
  EXPECT_EQ(count(BookFilterTypes::SkinSeries, skin->series), 1);
}

// A reveal marks the known entry, the hero's or else its skin's, pays its gold once, reports a hero's reveal and asks
// for a save that keeps the mark and the gold together; an entry without a record of either pays nothing.
TEST_F(BookOfHeroesTest, ARevealMarksTheEntryPaysItsGoldAndIsSaved) {
  Player& player = LocalPlayer();
  BookOfHeroesEconomyData economy;
  economy.goldForHeroCharacterReveal[ObjectRarity::Epic] = 300;
  economy.goldForGeneralArtifactCharacterReveal[ObjectRarity::Rare] = 90;
  const Ref<Character> hero =
      HeroBuilder().Kind([](CharacterBaseData& kind) { kind.charValue = ObjectRarity::Epic; }).Build();
  auto& analytics = Get<FakeAnalyticsManager>();
  FakeSession& session = Get<FakeSession>();
  const BookReveal::Services services{.analytics = &analytics, .save = &session};
  // These entries are not in the player's lists; a reveal works on the records it is handed.
  KnownHeroData known(hero->BaseId(), 1, false);
  KnownArtifactData skin;
  const int64_t gold = player.Gold();
  const int saves = session.saveRequests;

  // With neither record there is nothing to mark, so the call must stop before paying. Otherwise
  // the same hero could be paid for again and again.
  EXPECT_FALSE(BookReveal::RevealHero(player, *hero, nullptr, nullptr, economy, {}, services));
  EXPECT_EQ(player.Gold(), gold);
  EXPECT_EQ(session.saveRequests, saves);
  EXPECT_EQ(analytics.Count("ReportCharacterEvent"), 0);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("without artifact or char data")));

  EXPECT_TRUE(BookReveal::RevealHero(player, *hero, &known, &skin, economy, {}, services));
  EXPECT_TRUE(known.wasRevealed);
  EXPECT_FALSE(skin.wasRevealed) << "the hero's own entry is marked first";
  EXPECT_EQ(player.Gold(), gold + 300);
  EXPECT_EQ(analytics.Count("ReportCharacterEvent"), 1);
  EXPECT_EQ(session.saveRequests, saves + 1);

  // Without a hero record the mark goes to the skin, but the price is still that of the epic hero:
  // 300 + 300 = 600, not 300 + 90.
  EXPECT_TRUE(BookReveal::RevealHero(player, *hero, nullptr, &skin, economy, {}, services));
  EXPECT_TRUE(skin.wasRevealed);
  EXPECT_EQ(player.Gold(), gold + 600);

  KnownArtifactData artifact;
  BookReveal::RevealArtifact(player, artifact, ObjectRarity::Rare, economy, {}, services);
  EXPECT_TRUE(artifact.wasRevealed);
  // The rare artifact adds 90 to the 600 paid so far.
  EXPECT_EQ(player.Gold(), gold + 690);
  EXPECT_EQ(analytics.Count("ReportCharacterEvent"), 2) << "an artifact's reveal is not a hero's";
  // One save request for each of the three successful reveals, and none for the refused one.
  EXPECT_EQ(session.saveRequests, saves + 3);
}

}  // namespace
}  // namespace velmora
