/*
 * Checks the queries that pick heroes out of a roster: by assignment, by reserves slot, by kind,
 * by rank and by whether they live. It also covers the lookup and the recently used list, which
 * must keep up as heroes are removed or used. A small roster with several heroes of one kind is
 * built for each test, so that duplicates and ties occur.
 */
#include "game/party/party_query.h"
#include "core/collections/list_functions.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class PartyQueryTest : public HeroTest {
 protected:
  // Serial ids 1 to 4. The first three are of one kind, at ranks 2, 4 and 4.
  void SetUp() override {
    HeroTest::SetUp();
    HeroBuilder kind;
    // The count is taken before the hero is added, which gives the serial ids 1, 2 and 3.
    for (const int32_t rank : {2, 4, 4}) roster.push_back(kind.Level(1, rank).Serial(Count(roster) + 1).Build());
    roster.push_back(HeroBuilder().Serial(4).Build());
  }

  static std::vector<int32_t> Serials(const std::vector<Ref<Character>>& heroes) {
    return Select(heroes, [](const auto& hero) { return hero->SerialId(); });
  }

  std::vector<Ref<Character>> roster;
};

TEST_F(PartyQueryTest, AssignmentsBecomeCopiesInFormationOrder) {
  constexpr auto PARTY = CharacterWorldStatus::Party;
  // Each assignment is a serial id, a position and a status; no hero has the id 99, so that entry
  // drops out.
  std::vector<CharacterAssignment> assignments = {{1, 3, PARTY}, {99, 2, PARTY}, {2, 0, PARTY}, {4, 1, PARTY}};
  EXPECT_EQ(Serials(PartyQuery::SelectPartyBySerialIds(roster, assignments)), (std::vector{1, 2, 4}));

  const auto party = PartyQuery::SelectPartyByAssignments(roster, assignments, PartyQuery::CHAR_MODIFY_COPY_AND_UPDATE);
  // By position the order is hero 2 at 0, hero 4 at 1 and hero 1 at 3.
  EXPECT_EQ(Serials(party), (std::vector{2, 4, 1}));
  // The update to the party status touches the copies alone; the roster's hero keeps its own.
  EXPECT_EQ(roster[0]->Status(), CharacterWorldStatus::Init);
  EXPECT_EQ(PartyQuery::SelectPartyBySerialIdsFromCharacters(roster, party).back(), roster[0]);

  roster.pop_back();
  // Without hero 4 its assignment goes, and the others keep positions 0 and 3: the gap is not
  // closed.
  EXPECT_EQ(PartyQuery::SelectPartyToMatchCharacterAssignments(roster, party),
            (std::vector<CharacterAssignment>{{2, 0, PARTY}, {1, 3, PARTY}}));
}

TEST_F(PartyQueryTest, ReservesComeInSlotOrderUpToTheLastPage) {
  // Heroes 2 and 3 share slot 3, and only the later one is listed. The results fit two pages: a
  // page size of 20 admits slots below 40, so 39 is in and 40 is out, while 19 stops below 38.
  for (const auto& [hero, slot] : {std::pair{0, 39}, {1, 3}, {2, 3}, {3, 40}}) roster[hero]->SetReservesPosition(slot);
  EXPECT_EQ(Serials(PartyQuery::GetCharactersSortedByReservesPosition(roster, 20)), (std::vector{3, 1}));
  EXPECT_EQ(Serials(PartyQuery::GetCharactersSortedByReservesPosition(roster, 19)), (std::vector{3}));
}

TEST_F(PartyQueryTest, CopiesAndSurvivors) {
  // Two copies have rank 4; the earlier one in the roster wins the tie.
  EXPECT_EQ(PartyQuery::GetMostRankedDuplicate(roster, *roster[0]), roster[1]);
  EXPECT_FALSE(PartyQuery::DoesCharacterExistById(roster, *roster[3],
                                                  [&](const Character& other) { return roster[3] != &other; }));

  using enum PartyQuery::AliveConstraint;
  roster[0]->Kill();
  EXPECT_TRUE(PartyQuery::IsAlive(roster, Anyone));
  EXPECT_FALSE(PartyQuery::IsAlive(roster, Everyone) || PartyQuery::IsAlive(roster, NoOne));
  // In an empty party both hold, as there is no hero to contradict either.
  EXPECT_TRUE(PartyQuery::IsAlive({}, Everyone) && PartyQuery::IsAlive({}, NoOne));
}

TEST_F(PartyQueryTest, TheLookupForgetsRemovedHeroes) {
  PlayerCharactersLookupService lookup(roster);
  lookup.Remove(roster[0]);
  EXPECT_EQ(Serials(lookup.CharactersByBaseId().GetAll(roster[0]->BaseId())), (std::vector{2, 3}));
  EXPECT_FALSE(lookup.CharactersBySerialId().ContainsKey(1));
}

TEST_F(PartyQueryTest, RecentlyUsedKindsAreCappedAndUnknownOnesOnlySaved) {
  auto& recent = Get<IMostRecentlyUsedCharactersManager>();
  std::vector<int32_t>& saved = LocalPlayer().Data().mostUsedBaseIds;
  for (int32_t unknown = 900001; unknown <= 900020; ++unknown) saved.push_back(unknown);

  // The third hero used is of the first one's kind, so that kind moves back to the front instead
  // of being listed twice.
  for (const int hero : {0, 3, 1}) recent.UseCharacterBaseData(roster[hero]->BaseData());

  EXPECT_EQ(Select(recent.MostUsedBaseDatas(), [](const auto& kind) { return kind->id; }),
            (std::vector{roster[0]->BaseId(), roster[3]->BaseId()}));
  EXPECT_EQ(saved.size(), 20u);
  // Two known kinds in front leave room for 18 of the 20 unknown ids, so 900019 and 900020 fall
  // off the end.
  EXPECT_EQ(saved.back(), 900018);
}

}  // namespace

}  // namespace velmora
