/*
 * Checks the model behind the stage popup: what an attempt costs, when it is refused, and what
 * exploring or quick completion hands on. The fixture shows stage 1-2 of a story episode, with a
 * fake map service and a small energy table. A test adjusts the player, the stage or the
 * configuration, calls the popup, and then reads the remaining energy, the input given to the
 * explore scene and the reported analytics. The popup works on the configuration that Show last
 * gave it, so stars and today's count change only through another Show.
 */
#include "episode_test.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/stages/hero_stages_config_object.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/records/player_reward.h"
#include "screens/maps_view/episode/stage_info/stage_info_view_model.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AttemptsAndEnergyStatus;

// Stands in for the map service: it notes each requested map and answers null for the damaged one,
// which is how a test makes a map unreadable.
struct Maps : IMapService {
  Ref<OverworldMapData> LoadMapData(int32_t mapId) override {
    loaded.push_back(mapId);
    return mapId == damaged ? nullptr : MakeRef<OverworldMapData>();
  }
  void SetGeneratedMapData(Ref<OverworldMapData>) override {}
  void PurgeGeneratedMaps() override {}
  std::vector<int32_t> loaded;
  // No stage here uses map -1, so loading succeeds until a test sets another number.
  int32_t damaged = -1;
};

class StageInfoTest : public EpisodeTest {
 protected:
  StageInfoTest() {
    maps = &Replace<IMapService, Maps>();
    // The episode number is the index: episode 1 costs 7, and the 5 at index 0 belongs to the
    // prologue.
    container.Resolve<EnergyConfiguration>().energyPerEpisodeType[0].energyPerEpisodeIndex = {5, 7, 9};
    container.Resolve<EnergyConfiguration>().heroStageEnergyCostMultiplier = 1.5f;
    container.Resolve<SagaDifficultiesConfigObject>().economy.hard.energyDelta = 2;
  }
  void SetUp() override {
    EpisodeTest::SetUp();
    popup = InScene<StageInfoViewModel>(EpisodeType::Story);
    stage = MakeRef<StageData>();
    stage->stageID = "1-2";
    stage->title = "The Old Mill";
    stage->mapId = 42;
    stage->stageStates.push_back(MakeRef<StageState>());
    Progress().SetActiveEpisodeIndex(EpisodeType::Story, 1);  // as the map does
    Show(1, "2");
  }
  // Replaces the whole configuration, so stars and today's count fall back to none unless passed.
  // The difficulty is read at this moment, but the stage is the fixture's own object, and a test
  // may still change it afterwards.
  void Show(int32_t episode, std::string stageNumber, StarsFlags stars = StarsFlags::None, int32_t today = 0) {
    popup->currentConfiguration =
        StageInfoViewModel::Configuration{.episodeNumber = episode,
                                          .episodeType = EpisodeType::Story,
                                          .stageNumber = std::move(stageNumber),
                                          .stageData = stage,
                                          .starsFlags = stars,
                                          .completionsToday = today,
                                          .difficulty = Get<ISagaDifficultyHolder>().Difficulty()};
  }
  IPlayerEnergyManager& Energy() { return Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World); }
  // Spends the difference, so it can only lower the energy: with 50 left, an amount of 20 uses 30.
  // The amount must not exceed what remains.
  void LeaveEnergy(int32_t amount) { Energy().UseEnergy(Energy().EnergyRemaining() - amount); }

  Maps* maps = nullptr;
  Ref<StageInfoViewModel> popup;
  Ref<StageData> stage;
};

TEST(StageInfoConfigurationTest, NamesTheStageForItsSceneAndDifficulty) {
  // Episode type and difficulty keep their defaults, which add neither a prefix nor a suffix to
  // the name.
  StageInfoViewModel::Configuration story{.episodeNumber = 3, .stageNumber = "7"};
  EXPECT_EQ(story.StageShortDisplayName(), "Stage 3-7");
  StageInfoViewModel::Configuration guild{
      .episodeNumber = 2, .episodeType = EpisodeType::Guild, .stageNumber = "4", .difficulty = SagaDifficulty::Hard};
  EXPECT_EQ(guild.StageShortDisplayName(), "Guild Stage 2-4 (Hard)");
  guild.stageData = MakeRef<StageData>();
  guild.stageData->title = "Ashen Ford";
  EXPECT_EQ(guild.StageDisplayName(), "Guild Stage 2-4 (Hard): Ashen Ford");
}

TEST_F(StageInfoTest, PricesAnAttemptByEpisodeDifficultyAndHeroStage) {
  EXPECT_EQ(popup->GetAttemptEnergyCost(), 7);
  // The popup is not shown again, yet the price rises from 7 to 9: it follows the difficulty
  // holder, not the difficulty stored in the configuration.
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  EXPECT_EQ(popup->GetAttemptEnergyCost(), 9);
  // The stage becomes a hero stage through the list of the current difficulty. The multiplier
  // comes after the difficulty's extra 2; applied before it, 7 times 1.5 plus 2 is 12.5, which
  // would round up to 13, not 14.
  Get<HeroStagesConfigObject>().heroStagesPerDifficulty.hard.definitions.push_back(
      {.characterId = 3, .stageId = "1-2"});
  EXPECT_EQ(popup->GetAttemptEnergyCost(), 14);  // 1.5 times 9, rounded up

  Show(7, "2");  // an episode the table does not price
  EXPECT_EQ(popup->GetAttemptEnergyCost(), StageInfoViewModel::DEFAULT_ENERGY_COST);
  EXPECT_EQ(StageInfoViewModel::GetEnergyCostForQuickCompletion(), 20);
}

TEST_F(StageInfoTest, EnergyIsTestedBeforeTheDailyLimit) {
  // Exploring episode 1 now costs 21, one more than the 20 left below, while a quick completion
  // costs exactly 20.
  Get<EnergyConfiguration>().energyPerEpisodeType[0].energyPerEpisodeIndex = {5, 21};
  LeaveEnergy(20);
  // The flag asks about a quick completion: true compares with the fixed price of 20, false with
  // the price of exploring.
  EXPECT_EQ(popup->VerifyCanStartStage(true), Valid);
  EXPECT_EQ(popup->VerifyCanStartStage(false), NoEnergy);

  // Three completions use up the day. Exploring still reports the energy, which is tested first; a
  // quick completion can be paid for and so gets as far as the limit.
  Show(1, "2", ALL_STARS_FLAGS, 3);
  EXPECT_EQ(popup->VerifyCanStartStage(false), NoEnergy);
  EXPECT_EQ(popup->VerifyCanStartStage(true), NoAttempts);
  EXPECT_EQ(popup->Quick().attemptsAndEnergyStatus, NoAttempts);
  EXPECT_EQ(Energy().EnergyRemaining(), 20);

  // Today's count is still 3, so both tests would fail, and the missing energy is again the one
  // reported.
  LeaveEnergy(0);
  const StageInfoViewModel::ExploreResult result = popup->Explore();
  EXPECT_EQ(result.attemptsAndEnergyStatus, NoEnergy);
  EXPECT_EQ(result.partyActionStatus, PartyActionStatus::NoAction);
  EXPECT_THAT(Scenes().calls, IsEmpty());
}

// Entering it would leave the player on the loading screen for good.
TEST_F(StageInfoTest, AStageWhoseMapCannotBeReadIsRefusedBeforeAnythingIsSpent) {
  maps->damaged = 42;
  const int32_t before = Energy().EnergyRemaining();
  EXPECT_EQ(popup->VerifyCanStartStage(false), UnreadableMap);
  EXPECT_EQ(popup->Explore().attemptsAndEnergyStatus, UnreadableMap);
  EXPECT_EQ(Energy().EnergyRemaining(), before);
  EXPECT_FALSE(Scenes().exploreInput);
  // A quick completion is not held back by the damaged map. This check does not ask for stars
  // either, since SetUp showed the stage with none.
  EXPECT_EQ(popup->VerifyCanStartStage(true), Valid);
}

// Two heroes set out without a question, whereas the four of a later test have to be assigned
// first.
TEST_F(StageInfoTest, ASmallRosterExploresAtOnceWithEveryHero) {
  const Ref<Character> first = Recruit(1);
  const Ref<Character> second = Recruit(2);
  const int32_t before = Energy().EnergyRemaining();

  const StageInfoViewModel::ExploreResult result = popup->Explore();
  EXPECT_EQ(result.attemptsAndEnergyStatus, Valid);
  EXPECT_EQ(result.partyActionStatus, PartyActionStatus::NoAction);
  EXPECT_EQ(Energy().EnergyRemaining(), before - 7);
  EXPECT_THAT(Analytics().CallsOf("ReportEnergySpentAtLocation"), ElementsAre(testing::HasSubstr("StageExplore")));

  const Ref<ExploreSceneInputDto> input = Scenes().exploreInput;
  ASSERT_TRUE(input);
  // The map may be loaded more than once, but never another one. Each also holds for an empty
  // list, hence the first condition.
  EXPECT_THAT(maps->loaded, testing::AllOf(testing::Not(IsEmpty()), testing::Each(42)));
  EXPECT_EQ(input->title, "Stage 1-2: The Old Mill");
  EXPECT_EQ(input->stageDisplayName, "Stage 1-2");
  // The scene gets a player object other than the local one, so heroes are matched by serial ID.
  EXPECT_NE(input->player.Get(), &LocalPlayer());
  ASSERT_EQ(input->player->AllCharacters().size(), 2u);
  EXPECT_EQ(input->player->AllCharacters()[0]->SerialId(), first->SerialId());
  EXPECT_FALSE(input->allowAutoExplore);  // still in the prologue on Normal
  EXPECT_EQ(input->manualDisableAutoExploreReason, "Complete to unlock Auto Explore");
  EXPECT_FALSE(input->shouldRevealMap);
  EXPECT_EQ(input->player->AllCharacters()[0]->CurrHealthLabel(), "Story");
  EXPECT_EQ(Progress().GetStoryParty(EpisodeType::Story, 1).members.size(), 2u);
}

// Heroes picked from all over the roster, some from the party and some from the reserves, set out as one wave in the
// places that the army screen gave them; the roster keeps its own places.
TEST_F(StageInfoTest, APartyChosenOnTheArmyScreenSetsOutInThePlacesItWasGiven) {
  std::vector<Ref<Character>> roster;
  for (int32_t baseId = 1; baseId <= 4; ++baseId) roster.push_back(Recruit(baseId));
  // Places 5 and 7 lie outside the party's places 0 to 3, so a hero whose own place was
  // overwritten would be noticed.
  for (const auto& [hero, place] : {std::pair{roster[2], 5}, std::pair{roster[3], 7}}) {
    hero->SetReservesPosition(place);
    hero->SetInReservesStatus();
  }
  // The index is the place and the value is the hero: place 0 goes to roster[3], who waits in the
  // reserves at 7.
  const std::vector<size_t> chosen = {3, 0, 2, 1};
  std::vector<CharacterAssignment> assignments;
  for (size_t place = 0; place < chosen.size(); ++place) {
    assignments.push_back({.serialId = roster[chosen[place]]->SerialId(),
                           .position = static_cast<int32_t>(place),
                           .status = CharacterWorldStatus::Party});
  }
  ASSERT_TRUE(popup->OnPartySelectionConfirmed(assignments));

  ASSERT_TRUE(Scenes().exploreInput);
  const auto waves = Scenes().exploreInput->player->WavedParty();
  ASSERT_EQ(waves.size(), 1u);
  ASSERT_EQ(waves[0].size(), chosen.size());
  for (size_t place = 0; place < chosen.size(); ++place) {
    EXPECT_EQ(waves[0][place]->SerialId(), roster[chosen[place]]->SerialId()) << place;
    EXPECT_EQ(waves[0][place]->Position(), static_cast<int32_t>(place)) << place;
  }
  // The same hero stands at place 0 in the wave and at 7 here, so the explore scene must be given
  // a copy of him.
  EXPECT_EQ(roster[3]->Position(), 7);
  EXPECT_EQ(roster[3]->Status(), CharacterWorldStatus::Reserves);
}

TEST_F(StageInfoTest, OnHarderDifficultiesTheMapIsRevealedAndAutoExploreOpen) {
  CompleteEpisode(0);
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Brutal);
  // The configuration still holds the difficulty of the first Show, so the popup has to be shown
  // again.
  Show(1, "2");
  EXPECT_EQ(popup->AutoExploreInfoText(), "Auto Explore unlocked!");
  popup->Explore();
  ASSERT_TRUE(Scenes().exploreInput);
  EXPECT_TRUE(Scenes().exploreInput->allowAutoExplore);
  EXPECT_TRUE(Scenes().exploreInput->shouldRevealMap);
  EXPECT_EQ(Scenes().exploreInput->manualDisableAutoExploreReason, "");
  EXPECT_EQ(Scenes().exploreInput->difficulty, SagaDifficulty::Brutal);
}

TEST_F(StageInfoTest, ALargeRosterAsksForThePartyAndABadPartyCostsNothing) {
  for (int32_t baseId = 1; baseId <= 4; ++baseId) Recruit(baseId);
  const int32_t before = Energy().EnergyRemaining();
  // Only the request for a party comes back; nothing is paid before a valid party is confirmed.
  EXPECT_EQ(popup->Explore().partyActionStatus, PartyActionStatus::RequestAssignment);
  EXPECT_EQ(Energy().EnergyRemaining(), before);

  // The recruits are 1 to 4, so no party of theirs can meet a requirement for hero 9.
  stage->startRules = {BattleRule::CreateHeroRequirement(9)};
  EXPECT_FALSE(popup->OnPartySelectionConfirmed({{.serialId = LocalPlayer().AllCharacters()[0]->SerialId()}}));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("illegal party")));
  EXPECT_EQ(Energy().EnergyRemaining(), before);
  EXPECT_THAT(Scenes().calls, IsEmpty());
  // With false as the last argument the party is refused without logging an error. The earlier
  // TakeErrors has already taken the first message, so the list must now be empty.
  EXPECT_FALSE(StageInfoViewModel::IsPartyValid(LocalPlayer().AllCharacters(), *stage, false));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StageInfoTest, AQuickCompletionPaysTwentyAndCountsTowardsTheDailyLimit) {
  Show(1, "2", ALL_STARS_FLAGS);
  const int32_t before = Energy().EnergyRemaining();
  const StageInfoViewModel::QuickResult result = popup->Quick();
  EXPECT_EQ(result.attemptsAndEnergyStatus, Valid);
  EXPECT_EQ(Energy().EnergyRemaining(), before - 20);
  ASSERT_TRUE(result.preparedStageData);
  // The prepared stage is a separate object from the one the popup shows.
  EXPECT_NE(result.preparedStageData, stage);
  EXPECT_EQ(Progress().GetOrCreateStageProgress("1-2")->completionsTodayCount, 1);
  EXPECT_THAT(Analytics().CallsOf("ReportStageQuick"), ElementsAre("ReportStageQuick(Stage 1-2, Normal, none)"));
}

TEST_F(StageInfoTest, AQuickCompletionShowsAStackOfChestsAsOneChestEach) {
  // One reward with an amount of 2 has to come out as two entries of 1. It is stored before Quick,
  // which collects the stage's rewards.
  Progress().SetRegularPlusReward("1-2", MakeRef<PlayerReward>(RewardType::chest, 2, 1, 0), "");
  Show(1, "2", ALL_STARS_FLAGS);
  const StageInfoViewModel::QuickResult result = popup->Quick();
  ASSERT_EQ(result.attemptsAndEnergyStatus, Valid);
  std::vector<std::pair<RewardType, int32_t>> chests;
  for (const auto& reward : result.rewards) {
    // The stage may pay other rewards too, so only the chests are compared.
    if (reward->IsChest()) chests.emplace_back(reward->rewardType, reward->amount);
  }
  EXPECT_THAT(chests, ElementsAre(std::pair(RewardType::chest, 1), std::pair(RewardType::chest, 1)));
}

}  // namespace
}  // namespace velmora
