#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/battle/effects/battle_rule.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

// Only the open flag has an effect: it answers for every tier alike, and no challenge ever counts
// as completed.
struct TierState : ICompletedChallengesStateProvider {
  bool open = true;
  bool IsCompleted(int32_t) const override { return false; }
  void LogChallengeCompletion(int32_t, ChallengeType) override {}
  int32_t CompletedCount() const override { return 0; }
  bool DidUnlockChallengeTier(int32_t) const override { return open; }
  int32_t GetCompletedChallengesForTier(int32_t) const override { return 0; }
};

class PlayerAssignmentTest : public HeroTest {
 protected:
  // The viewing context is opened once the game has started, hence the optional. It is destroyed
  // before the base fixture, so it ends while the game's test support still exists.
  PlayerAssignmentTest() {
    StartNewGame();
    viewing.emplace(PlayerViewingContextSource::PartyMgmtManager);
    // Levels run from 5 to 30 in steps of 5, so a higher index means a stronger hero and heroes[5]
    // is the strongest.
    for (int level = 1; level <= 6; ++level) heroes.push_back(Recruit(HeroBuilder().Level(level * 5)));
  }

  IPlayerAssignmentManager& Manager() { return Get<IPlayerAssignmentManager>(); }

  // An empty position holds a null hero; the result lists the taken positions in ascending order.
  static std::vector<int32_t> FilledPositions(const IPlayerAssignmentManager::SuggestedParty& party) {
    std::vector<int32_t> filled;
    for (int32_t i = 0; i < 5; ++i) {
      if (party.at(static_cast<size_t>(i))) filled.push_back(i);
    }
    return filled;
  }

  std::optional<ScopedViewingContext> viewing;
  TierState state;
  std::vector<Ref<Character>> heroes;
};

TEST_F(PlayerAssignmentTest, APartyRuleFillsOnlyItsPositionsWithTheStrongest) {
  const ArenaChallenge challenge({BattleRule::CreatePartyRequirement(2)}, 2);
  const auto party = Manager().TryAssignCharactersToChallenge(challenge, state, {}, true);
  ASSERT_TRUE(party);
  // A rule for two heroes opens positions 1 and 3. The level 30 hero takes the first of them and
  // the level 25 hero the second.
  EXPECT_EQ(FilledPositions(*party), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(party->at(1).Get(), heroes[5].Get());
  EXPECT_EQ(party->at(3).Get(), heroes[4].Get());
}

TEST_F(PlayerAssignmentTest, AClosedTierSuggestsNothingOutsideAStage) {
  state.open = false;
  const ArenaChallenge challenge(std::vector<BattleRule>{}, 3);
  // The last argument says whether the challenge belongs to a stage. Within a stage the closed
  // tier is no obstacle, as the next call shows.
  EXPECT_FALSE(Manager().TryAssignCharactersToChallenge(challenge, state, {}, false));
  EXPECT_TRUE(Manager().TryAssignCharactersToChallenge(challenge, state, {}, true));
  EXPECT_EQ(Manager().CanSatisfyChallengeRequirements(challenge, state),
            std::pair(false, std::string("Complete more challenges in previous tiers")));
}

TEST_F(PlayerAssignmentTest, PreferredHeroesKeepTheirPlacesAndLimitTheSize) {
  const ArenaChallenge challenge(std::vector<BattleRule>{}, 4);
  // Valid positions run from 0 to 4, so the second entry's 7 cannot be used. The weakest hero
  // still keeps position 4, because a preference outranks strength.
  const std::vector<CharacterAssignment> preferred{{heroes[0]->SerialId(), 4, CharacterWorldStatus::Party},
                                                   {heroes[1]->SerialId(), 7, CharacterWorldStatus::Party}};
  const auto party = Manager().TryAssignCharactersToChallenge(challenge, state, preferred, true);
  ASSERT_TRUE(party);
  EXPECT_EQ(party->at(4).Get(), heroes[0].Get());
  // Two preferred entries limit the party to two: the one out of bounds is skipped, the strongest fills the first
  // place.
  EXPECT_EQ(FilledPositions(*party), (std::vector<int32_t>{0, 4}));
  // The hero whose entry was skipped gets no claim to the free place; that goes by strength again.
  EXPECT_EQ(party->at(0).Get(), heroes[5].Get());
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("out of bounds")));
}

TEST_F(PlayerAssignmentTest, TheRequirementsNameWhatIsMissing) {
  // The second argument sets a minimum that too few of the six heroes reach, so the answer is a
  // refusal with its reason.
  const ArenaChallenge tooStrong({BattleRule::CreatePartyRequirement(3, 99)}, 3);
  Manager().SortAllCharactersByPower();
  EXPECT_EQ(Manager().CanSatisfyChallengeRequirements(tooStrong, state).second,
            "Not enough heroes meet the minimum requirements");
  const ArenaChallenge open({BattleRule::CreatePartyRequirement(3)}, 3);
  // When the requirements are met the message is empty, so the flag and the text agree.
  EXPECT_EQ(Manager().CanSatisfyChallengeRequirements(open, state), std::pair(true, std::string()));
}

TEST_F(PlayerAssignmentTest, TrainingHeroesAreSavedAsTheTrainingGroundsParty) {
  EXPECT_FALSE(Manager().UpdateAssignmentByStatusAndLocation(CharacterWorldStatus::Reserves, {}));
  heroes[2]->SetStatus(CharacterWorldStatus::TrainingGrounds);
  // The result is false here as well, yet the party is found stored below; a false result
  // therefore does not mean that nothing was saved.
  EXPECT_FALSE(Manager().UpdateAssignmentByStatusAndLocation(CharacterWorldStatus::TrainingGrounds, {}));
  const auto saved = Get<IGameProgressManager>().GetParty(PlayerPartyKeyProvider::TRAINING_GROUNDS_PARTY_KEY, false);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]->SerialId(), heroes[2]->SerialId());
}

}  // namespace
}  // namespace velmora
