#include "game/heroes/progression/altar_offerings.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/ascension_altar_utils.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/party/i_player_assignment_manager.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

// Hears which activity each hero left.
struct HeardAssignments : IPlayerAssignmentManager {
  std::optional<Task<>> UpdateAssignmentByStatusAndLocation(CharacterWorldStatus status,
                                                            const OverworldLocation& location) override {
    left.emplace_back(status, location);
    return std::nullopt;
  }
  std::optional<SuggestedParty> TryAssignCharactersToChallenge(const ArenaChallenge&,
                                                               const ICompletedChallengesStateProvider&,
                                                               const std::vector<CharacterAssignment>&, bool) override {
    return std::nullopt;
  }
  std::pair<bool, std::string> CanSatisfyChallengeRequirements(const ArenaChallenge&,
                                                               const ICompletedChallengesStateProvider&) override {
    return {true, ""};
  }
  void SortAllCharactersByPower() override {}

  std::vector<std::pair<CharacterWorldStatus, OverworldLocation>> left;
};

class AltarOfferingsTest : public HeroTest {
 protected:
  // A kind that the stages ask for: the player keeps one copy of it.
  static HeroBuilder Kept() {
    HeroBuilder builder;
    builder.Kind([](CharacterBaseData& kind) { kind.shouldPreventLastCopySacrifice = true; });
    return builder;
  }
  Ref<Character> InReserves(const HeroBuilder& builder) {
    const Ref<Character> hero = Recruit(builder);
    LocalPlayer().AddCharacterToReserves(hero);
    return hero;
  }
};

// Every altar asks the same tests in one order, the first that fails deciding the refusal: room, the lock, the last
// copy of a kind that the stages ask for (the target counts as a copy), then whether the hero holds a post.
TEST_F(AltarOfferingsTest, AnOfferingIsRefusedByTheFirstTestThatItFails) {
  const HeroBuilder kept = Kept();
  InReserves(kept);  // the target
  const Ref<Character> copy = InReserves(kept);
  const Ref<Character> alone = InReserves(Kept());
  const Ref<Character> free = InReserves(HeroBuilder());
  const Ref<Character> locked = InReserves(Kept());
  if (!locked->IsSacrificeLocked()) locked->ToggleSacrificeLockedState();
  const Ref<Character> mining = Recruit(HeroBuilder());
  mining->SetStatus(CharacterWorldStatus::Mining);
  mining->SetUniqueAssignmentLocation({2, 3, 1});
  for (const Ref<Character>& hero : {copy, alone, free}) {
    if (hero->IsSacrificeLocked()) hero->ToggleSacrificeLockedState();
  }
  if (mining->IsSacrificeLocked()) mining->ToggleSacrificeLockedState();

  struct Case {
    const char* what;
    bool hasRoom;
    Ref<Character> hero;
    std::vector<Ref<Character>> offered;
    AltarOfferingRefusal refusal;
  };
  const Case cases[] = {
      {"no room comes first", false, locked, {}, AltarOfferingRefusal::NoRoom},
      {"a locked hero", true, locked, {}, AltarOfferingRefusal::Locked},
      {"the target's only duplicate", true, copy, {}, AltarOfferingRefusal::None},
      {"a second of two copies", true, copy, {copy}, AltarOfferingRefusal::LastCopy},
      {"the only copy", true, alone, {}, AltarOfferingRefusal::LastCopy},
      {"the only copy of a kind that may go", true, free, {}, AltarOfferingRefusal::None},
      {"a hero at its post", true, mining, {}, AltarOfferingRefusal::Assigned},
  };
  for (const Case& c : cases) {
    AltarOfferings::CopiesCount counted;
    EXPECT_EQ(AltarOfferings::Check(c.hasRoom, &LocalPlayer(), *c.hero, c.offered, counted), c.refusal) << c.what;
  }
  AltarOfferings::CopiesCount counted;
  EXPECT_FALSE(AltarOfferings::CopyCountAllows(nullptr, *copy, {}, counted)) << "without a player nothing is owned";
}

// The grid lists every hero until a target is chosen, then neither the target nor a unique hero; the ascension altar
// lists as targets only the kinds that may ascend, and as offerings only the heroes that suit the target's next step.
TEST_F(AltarOfferingsTest, TheGridListsWhomTheAltarMayTake) {
  const Ref<Character> target = HeroBuilder().Level(11, 2).Build();
  const Ref<Character> unique =
      HeroBuilder().Kind([](CharacterBaseData& kind) { kind.isUniqueCharacter = true; }).Build();
  const Ref<Character> other = HeroBuilder().Level(11, 2).Build();
  const Ref<Character> staying =
      HeroBuilder().Kind([](CharacterBaseData& kind) { kind.shouldDisableAscension = true; }).Build();
  EXPECT_TRUE(AltarOfferings::IsListed(nullptr, *unique));
  EXPECT_FALSE(AltarOfferings::IsListed(target.Get(), *target));
  EXPECT_FALSE(AltarOfferings::IsListed(target.Get(), *unique));
  EXPECT_TRUE(AltarOfferings::IsListed(target.Get(), *other));

  EXPECT_TRUE(AltarOfferings::IsListedForAscension(nullptr, *target));
  EXPECT_FALSE(AltarOfferings::IsListedForAscension(nullptr, *staying));
  EXPECT_FALSE(AltarOfferings::IsListedForAscension(target.Get(), *target));
  EXPECT_EQ(AltarOfferings::IsListedForAscension(target.Get(), *other),
            AscensionAltarUtils::SuitsTarget(*target, *other));

  if (!other->IsSacrificeLocked()) other->ToggleSacrificeLockedState();
  EXPECT_FALSE(AltarOfferings::ShowsLock(nullptr, *other));
  EXPECT_TRUE(AltarOfferings::ShowsLock(target.Get(), *other));
}

// A hero taken from its post for an offering stands in the reserves, and the activity that it left hears of it; one
// defending in the arena or mining on an online map may leave only while the game may go online.
TEST_F(AltarOfferingsTest, AHeroLeavesItsPostForTheReserves) {
  const Ref<Character> miner = Recruit(HeroBuilder());
  miner->SetStatus(CharacterWorldStatus::Mining);
  miner->SetUniqueAssignmentLocation({2, 3, 1});
  EXPECT_FALSE(AltarOfferings::LeavesPostOnlyOnline(*miner));
  miner->SetUniqueAssignmentLocation({2, 3, ONLINE_MAPS[0]});
  EXPECT_TRUE(AltarOfferings::LeavesPostOnlyOnline(*miner));
  const Ref<Character> defender = Recruit(HeroBuilder());
  defender->SetStatus(CharacterWorldStatus::DedOvoArena);
  EXPECT_TRUE(AltarOfferings::LeavesPostOnlyOnline(*defender));

  HeardAssignments assignments;
  AltarOfferings::LeavePost(&LocalPlayer(), miner, &assignments);
  EXPECT_TRUE(miner->IsInReserves());
  ASSERT_EQ(assignments.left.size(), 1u);
  EXPECT_EQ(assignments.left[0].first, CharacterWorldStatus::Mining);
  EXPECT_EQ(assignments.left[0].second, OverworldLocation(2, 3, ONLINE_MAPS[0]));
  AltarOfferings::LeavePost(&LocalPlayer(), defender, nullptr);
  EXPECT_TRUE(defender->IsInReserves());
  EXPECT_FALSE(AltarOfferings::LeavesPostOnlyOnline(*defender));
}

}  // namespace
}  // namespace velmora
