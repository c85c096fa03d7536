/*
 * Checks how heroes are numbered, placed, locked and given up, and how the collection book records
 * the kinds a player has met. Each hero has a serial id, a status and a slot in the reserves
 * order, and the tests read these through the live Player and through the save data behind it.
 * Several tests edit the save records directly and then reload, because the live objects are built
 * from those records. Copies and temporary views of a player come last, with the question of what
 * they share with the original. RosterTest and BookTest are two names for the same fixture.
 */
#include "core/json/archive.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/potential_status.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/progress/mines/mine.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/shops/player_fort_data.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using RosterTest = PlayerTest;

TEST_F(RosterTest, NewHeroesAreNumberedAndFillThePartyBeforeTheReserves) {
  // Raises() returns a reference to a running counter. Binding it by value would freeze it at
  // zero, and binding it after the recruits would miss their events.
  const int& joined = Raises(Me().onCharacterJoinedPlayer);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Recruit()->SerialId(), i + 1);

  // Five heroes fill positions 0 to 4 and the sixth is the first to land in the reserves.
  EXPECT_THAT(Positions(Me().Party()), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(Positions(Me().GetCharactersByStatus(CharacterWorldStatus::Reserves)), ElementsAre(5));
  EXPECT_EQ(Me().Data().characters.size(), 6u);
  EXPECT_EQ(joined, 6);
  EXPECT_EQ(Me().Party()[0]->GetPlayer().Get(), &Me());
}

TEST_F(RosterTest, AHeroWhoAsksForATakenPositionGoesToTheReserves) {
  const auto first = MakeRef<Character>(SWORDSMAN, 1);
  const auto second = MakeRef<Character>(ARCHER, 1);
  Me().AddCharacterToPlayer(first, 3);
  Me().AddCharacterToPlayer(second, 3);

  EXPECT_THAT(Positions(Me().Party()), ElementsAre(3));
  // The second hero is not moved to the next free party place, although four are open. Asking for
  // an occupied position means the reserves.
  EXPECT_EQ(second->Status(), Status::Reserves);
}

TEST_F(RosterTest, AddingAnOwnedHeroAgainNeitherDoublesItNorLeavesThePartyStale) {
  const Ref<Character> hero = Recruit();
  Me().AddCharacterToPlayer(hero, -1, false, true);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("existing character")));
  EXPECT_EQ(Me().Data().characters.size(), 1u);
  // Recruit() had put the hero in the party and the second call takes it out. The party view must
  // follow even on the path that reports an error.
  EXPECT_THAT(Me().Party(), IsEmpty());
}

TEST_F(RosterTest, RecruitsFollowTheLastReservesSlotWhileDirectAdditionsFillGaps) {
  Recruit();
  const Ref<Character> middle = RecruitToReserves();
  const Ref<Character> last = RecruitToReserves();
  EXPECT_EQ(Me().GetMaxReservesPosition(), 2);
  Me().RemoveCharacterFromPlayer(middle);
  // A hero in the party also occupies a slot in the reserves order, so these three hold 0, 1 and
  // 2. The next recruit gets 3, one past the highest, and ignores the gap at 1.
  EXPECT_EQ(Me().NextReservesPosition(), 3);

  Me().RemoveCharacterFromPlayer(last);
  const auto added = MakeRef<Character>(ARCHER, 1);
  Me().AddCharacterToReserves(added);
  EXPECT_EQ(added->ReservesPosition(), 1);
  // The maximum stays at 2 although the hero who held that slot is gone and the new one took slot
  // 1: removals do not lower it.
  EXPECT_EQ(Me().GetMaxReservesPosition(), 2);
}

TEST_F(RosterTest, ABlacksmithStaffsTheForgeInsteadOfJoining) {
  Recruit(Character::FOREST_BLACKSMITH_ID);
  Recruit(Character::FOREST_BLACKSMITH_ID);

  EXPECT_THAT(Me().AllCharacters(), IsEmpty());
  // Recruiting the same blacksmith twice leaves a single id in the forge and no entry among the
  // characters.
  EXPECT_THAT(Me().Data().forgeData->blacksmithIds, ElementsAre(Character::FOREST_BLACKSMITH_ID));
  EXPECT_TRUE(Me().Data().forgeData->AvailableItemToCollect());
}

TEST_F(RosterTest, WavesKeepEmptyGaps) {
  EXPECT_THAT(Me().WavedParty(), ElementsAre(IsEmpty()));
  const Ref<Character> front = Recruit();
  const Ref<Character> back = Recruit();
  // Position 11 falls into the third wave, as it does with five positions to a wave. The empty
  // second wave must stay in the result, or the hero at the back would move forward.
  Me().UpdateCharacterInfo(back, 11, Status::Party, OverworldLocation::Zero);

  EXPECT_THAT(Me().WavedParty(), ElementsAre(ElementsAre(front), IsEmpty(), ElementsAre(back)));
}

TEST_F(RosterTest, SacrificeIsRefusedForThePartyTheMainHeroAndALastRequiredCopy) {
  // Marks archers as a kind whose last copy has to be kept, so the single archer below is refused.
  DataLoader::GetCharactersBaseDataByID(ARCHER)->shouldPreventLastCopySacrifice = true;
  const Ref<Character> main = Recruit();
  EXPECT_THAT(Me().CanSacrificeHero(*main).message, HasSubstr("Only heroes in the reserves"));
  // Moving the main hero to the reserves gets past the first refusal and lets the next rule
  // answer.
  Me().AddCharacterToReserves(main);
  EXPECT_THAT(Me().CanSacrificeHero(*main).message, HasSubstr("main hero"));

  const Ref<Character> archer = RecruitToReserves(ARCHER, 31, 3);
  // A refused removal is not silent: it logs an error and the hero stays in the army.
  Me().RemoveCharacterFromPlayer(archer);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("didn't want to allow it")));
  EXPECT_TRUE(Me().HasCharacterInArmy(ARCHER));

  // With a second archer the first is no longer the last copy, so the same question now answers
  // with what the sacrifice pays.
  RecruitToReserves(ARCHER);
  EXPECT_THAT(Me().CanSacrificeHero(*archer).message, HasSubstr("You will get 30 Archer orbs"));
  Me().RemoveCharacterFromPlayer(archer);
  EXPECT_EQ(Me().Data().characters.size(), 2u);
  EXPECT_TRUE(Me().HasSacrificedCharacter(ARCHER));
}

TEST_F(RosterTest, ASacrificedHeroLeavesItsArtifactsBehind) {
  Recruit();
  const Ref<Character> hero = RecruitToReserves();
  hero->SetArtifactToPosition(DataLoader::GetAnyInventoryItemData<ArtifactData>(ItemType::Artifact, 1),
                              ArtifactPositions::RHand);
  Me().RemoveCharacterFromPlayer(hero);

  EXPECT_EQ(Me().ItemAmount(ItemType::Artifact, 1), 1);
}

TEST_F(RosterTest, AContestedMineLocksItsGuardsAndAdmitsNoMore) {
  const OverworldLocation site(1, 1, 7);
  const auto record = Me().Data().revealedMines.emplace_back(MakeRef<PlayerMineData>());
  record->location = site;
  record->status = MineStatus::Contested;
  // The mine was only added to the save record. Reloading builds the live mine from it, which
  // TryGetMine() needs further down.
  Me().ForceReloadFromSavedData();
  const Ref<Character> guard = Recruit();
  const Ref<Character> other = Recruit();
  // Places the guard directly, without asking AllowSettingCharacterToStatus(), which would refuse
  // a contested mine.
  Me().UpdateCharacterInfo(guard, 0, Status::Mining, site);

  EXPECT_TRUE(Me().IsCharacterLockedInStatus(*guard));
  EXPECT_FALSE(Me().IsCharacterLockedInStatus(*guard, true));
  EXPECT_EQ(Me().AllowSettingCharacterToStatus(*other, Status::Mining, site).message,
            "My lord, this mine is under attack");

  // A forced departure ignores the lock that was just checked and sends the guard to the reserves.
  Me().ForcePlayerLeftMine(*Me().TryGetMine(site), Me());
  EXPECT_EQ(guard->Status(), Status::Reserves);
}

TEST_F(RosterTest, ALimitedSpotNamesTheFactionItWants) {
  const auto permission = Me().AllowSettingCharacterToStatus(*Recruit(), Status::Exploring, {}, BattleRuleType::Faction,
                                                             static_cast<int32_t>(CharacterFaction::IronCity));
  EXPECT_FALSE(permission.allowed);
  EXPECT_EQ(permission.message, "My lord, in this spot, only Iron City heroes\ncan be used");
  EXPECT_EQ(permission.requiredFaction, CharacterFaction::IronCity);
}

TEST_F(RosterTest, LoadingPlacesUnplacedHeroesAndReloadingDoesNotDoubleThem) {
  Player army({MakeRef<CharacterData>(SWORDSMAN, 1, 1, 0), MakeRef<CharacterData>(ARCHER, 1, 1, 0)}, true);
  // Both records are built with the same numbers and no distinct places, so loading has to spread
  // them over positions 0 and 1.
  EXPECT_THAT(Positions(army.Party()), ElementsAre(0, 1));

  army.ForceReloadFromSavedData();
  EXPECT_EQ(army.AllCharacters().size(), 2u);
  // The live heroes and the saved records are separate lists, and a reload that appended instead
  // of rebuilding could double either one.
  EXPECT_EQ(army.Data().characters.size(), 2u);
}

TEST_F(RosterTest, ValidationSeparatesDuplicateIdsAndPositions) {
  for (int i = 0; i < 3; ++i) {
    CharacterData& record = *Recruit()->Data();
    // The reference outlives the temporary returned by Recruit() because the player also holds the
    // record. Giving all three the same id and slots creates the clash to be repaired.
    record.serialId = 7;
    record.positionIndex = record.reservesIndex = 0;
  }
  Session().Reload().ValidateData(Get<HeroPointsCostConfig>());

  const Player::Characters& heroes = Me().AllCharacters();
  // The first hero keeps id 7 and the others get the next free ones, 8 and 9. The party place goes
  // the other way: the last hero keeps it and the other two leave the party.
  EXPECT_THAT(Select(heroes, [](const auto& hero) { return hero->SerialId(); }), ElementsAre(7, 8, 9));
  EXPECT_THAT(Select(heroes, [](const auto& hero) { return hero->ReservesPosition(); }), ElementsAre(0, 1, 2));
  EXPECT_THAT(Me().Party(), ElementsAre(heroes[2]));
  // The lookup by serial id must be rebuilt after the renumbering, or id 9 would find nobody.
  EXPECT_EQ(Me().CharactersLookupService().CharactersBySerialId().Get(9), heroes[2]);
}

TEST_F(RosterTest, ACopyCanBeChangedFreely) {
  Recruit();
  Me().AddItemToInventory(ItemType::XP, 20, 2);
  // Comparing the whole save as text catches any object still shared with the copy, not only the
  // balances the test changes. The two items added above give a shared inventory entry something
  // to show.
  const std::string before = ToJson(Me().Data());

  Player copy(Me(), false);
  copy.CollectRewards({Reward(RewardType::xp, 500), Reward(RewardType::item, 3, 20), Reward(RewardType::gold, 9)},
                      "Victory");

  EXPECT_GT(copy.Party()[0]->Level(), 1);
  EXPECT_EQ(copy.ItemAmount(ItemType::XP, 20), 5);
  EXPECT_EQ(ToJson(Me().Data()), before);
  // Collecting on a copy must not be reported as if the player had earned the rewards.
  EXPECT_EQ(Analytics().Count("ReportRewardEarned"), 0);
}

TEST_F(RosterTest, PartyViewsNumberRecruitsOnAndHandHeroesBackInAnyOrder) {
  const Ref<Character> hero = Recruit();
  auto stage = MakeRef<Player>(Me().Party(), 50, Me().ChestLevelsManager(), &Me());
  // The views form a chain: battle is built on stage, and stage on the player. Each takes over the
  // heroes it is given.
  auto battle = MakeRef<Player>(stage->Party(), 0, Me().ChestLevelsManager(), stage.Get());
  EXPECT_EQ(stage->GetNextCharacterId(), 50);
  EXPECT_EQ(stage->GetNextCharacterId(), 51);

  // The middle of the chain goes first. The hero must stay with battle, and when battle ends it
  // must return to the player, not to the stage that no longer exists.
  stage.Reset();
  EXPECT_EQ(hero->GetPlayer().Get(), battle.Get());
  battle.Reset();
  EXPECT_EQ(hero->GetPlayer().Get(), &Me());
}

TEST_F(RosterTest, GlobalStatusesAreSharedWithCopies) {
  struct Doubler : IStatusesProvider {
    void AddValidStatuses(const Character&, std::vector<StatModifier>&) const override {}
    void AddStatusesForSerialization(std::vector<PotentialStatus>&) const override {}
    void AdjustPowerByStatuses(const Character&, float& power) const override { power *= 2; }
  };
  const int32_t power = Recruit()->Power();
  Player copy(Me(), false);
  // Added after the copy was made, so the doubled power shows that the copy shares the list of
  // providers and does not hold a snapshot. The tolerance of 1 covers rounding to whole power.
  Me().AddExternalStatusProvider(MakeRef<Doubler>());

  EXPECT_NEAR(copy.Party()[0]->Power(), 2 * power, 1);
}

TEST_F(RosterTest, OnlyOutdatedDefenderRecordsAreOverwritten) {
  const Ref<Character> hero = Recruit();
  const std::vector remote{MakeRef<CharacterData>(*hero->Data())};
  // The return value says whether something in the passed records was overwritten. Data flows from
  // the player's heroes into those records, not the other way.
  EXPECT_FALSE(Me().UpdateCharactersFromData(remote));

  ++hero->Data()->statLevels[0];
  EXPECT_TRUE(Me().UpdateCharactersFromData(remote));
  EXPECT_EQ(remote[0]->statLevels, hero->Data()->statLevels);
}

using BookTest = PlayerTest;

TEST_F(BookTest, MeetingAnOwnedKindAsAnEnemyKeepsItOwned) {
  const int& news = Raises(Me().onNewKnownCharacter);
  Recruit();
  Me().AddKnownCharacter(Character(SWORDSMAN, 12), 12, false, true);

  // The call passed false for ownership, but an owned kind never loses that mark by being met in
  // battle. The level rises to 12, and the single event came from Recruit(), since a known kind is
  // no longer news.
  const KnownHeroData& entry = *Me().Data().knownHeroes.at(0);
  EXPECT_TRUE(entry.isOwned);
  EXPECT_EQ(entry.level, 12);
  EXPECT_EQ(entry.defeatedCount, 1);
  EXPECT_EQ(news, 1);
}

TEST_F(BookTest, SummonedKindsComeFirstEvenWhenTheySummonEachOther) {
  AbilityBaseData& slash = *DataLoader::LoadAbilityData().GetAbilityBaseData(1);
  const Character swordsman(SWORDSMAN, 1);
  slash.abilityType = AbilityType::Spawn;
  // The swordsman summons its own kind, which closes a loop. A walk that followed summons without
  // remembering the kinds it had visited would not end, and each kind may be entered only once.
  slash.spawnIDs = {SKELETON, SWORDSMAN};
  Me().AddKnownCharacter(swordsman, 1, false);

  EXPECT_THAT(Select(Me().Data().knownHeroes, [](const auto& entry) { return entry->id; }),
              ElementsAre(SKELETON, SWORDSMAN));
}

TEST_F(BookTest, ArtifactsAreNewsOnlyWithMoreStarsAndCountedOnceRevealed) {
  const int& news = Raises(Me().onNewKnownArtifact);
  // Ids 10001, 1 and 20001 are one artifact with different stars. The first is news, the second
  // has fewer stars and is not, the third has more and is; artifact 7 makes the third event.
  for (int32_t itemId : {10001, 1, 20001, 7}) Me().AddItemToInventory(ItemType::Artifact, itemId, 1);
  EXPECT_EQ(news, 3);
  EXPECT_TRUE(Me().HasUnrevealedBookItems());
  EXPECT_THAT(Me().BookStats(), ElementsAre(0, 0, 0));

  for (const auto& entry : Me().Data().knownArtifacts) entry->wasRevealed = true;
  EXPECT_EQ(Me().StatsKnownSkins(), 0);
  // The flags were set directly on the records, so the stored counts have to be refreshed. Four
  // additions come to two counted artifacts, because the versions with different stars count once.
  Me().RefreshBookStats();
  EXPECT_THAT(Me().BookStats(), ElementsAre(0, 1, 1));
}

}  // namespace

}  // namespace velmora
