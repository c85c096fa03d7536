/*
 * Drives VictoryPresentation against a fake session, mainly to check that a reward reaches the
 * player once however its presentation ends. A Present call sorts rewards into pages, lists them
 * in the player's uncollectedRewards as a backup and queues follow-ups such as a forge or an inn.
 * Accept then moves from step to step, with ShowRewards called in between to put a page on screen,
 * and accepting the last page makes the grant. Player amounts are read before and after, so grants
 * are checked as differences.
 */
#include "game/rewards/presentation/victory_presentation.h"

#include "core/async/frame_loop.h"
#include "game/arena/arena_message.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/battle/battle_info.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/item_ids.h"
#include "game/player/items/item_kinds.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/chance/chance_reward_data_manager.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/reward_data_container.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/shop/unlockable_chest.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rewards = VictoryPresentation::Rewards;
using Step = VictoryAcceptStep;

Ref<PlayerReward> Gold(int32_t amount) { return MakeRef<PlayerReward>(RewardType::gold, amount); }
Ref<PlayerReward> Diamonds(int32_t amount) { return MakeRef<PlayerReward>(RewardType::diamond, amount); }
// The third argument is the item id and the fourth its kind as an integer. The amount also decides
// the follow-ups: an anvil reward queues one per unit, not one per reward.
Ref<PlayerReward> Anvil(int32_t amount) {
  return MakeRef<PlayerReward>(RewardType::item, amount, 601, static_cast<int32_t>(PurchaseableItemTypes::Anvil));
}

class VictoryPresentationTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Session().StartNewGame();
    presentation = MakeRef<VictoryPresentation>();
    presentation->onAnimationFinished.Add([this] { ++finished; });
  }

  FakeSession& Session() { return Get<FakeSession>(); }
  // Looked up anew on each call, so tests that reload the session can go on reading the player
  // through the same helper.
  Player& Local() { return *Session().LocalPlayer(); }

  // Accepts until the presentation ends, and answers the steps it went through.
  std::vector<Step> AcceptAll() {
    std::vector<Step> steps;
    // The limit of 20 keeps a presentation that does not end from hanging the run; the caller then
    // gets 20 steps while IsPlaying is still true.
    while (presentation->IsPlaying() && steps.size() < 20) {
      steps.push_back(presentation->Accept());
      // The overlay puts the page on screen, as it does on these two steps.
      if (steps.back() == Step::ShowRewards || steps.back() == Step::NextPage) presentation->ShowRewards();
    }
    return steps;
  }

  Ref<VictoryPresentation> presentation;
  int finished = 0;
};

// Of the 25 rewards, the zero amount and the bonus get no place. The 20 unflagged ones fill two
// pages of ten, index 4 stands alone, and 7 and 9 share the closing chest page: 10 + 10 + 1 + 2 =
// 23.
TEST_F(VictoryPresentationTest, PagesKeepSharedRewardsInTensThenSoloThenChestPage) {
  Rewards rewards;
  for (int i = 0; i < 23; ++i) rewards.push_back(Gold(i + 1));
  rewards[4]->deservesOwnScreen = true;
  rewards[7]->chestDeservesOwnScreen = true;
  rewards[9]->chestDeservesOwnScreen = true;
  rewards.push_back(Gold(0));
  Ref<PlayerReward> bonus = Gold(50);
  bonus->isBonus = true;
  rewards.push_back(bonus);

  const auto pages = VictoryPresentation::GroupRewards(rewards);
  std::vector<size_t> sizes;
  for (const auto& page : pages) sizes.push_back(page.size());
  EXPECT_THAT(sizes, ElementsAre(10u, 10u, 1u, 2u));
  EXPECT_EQ(pages[2][0], rewards[4]);
  EXPECT_EQ(pages[3][0], rewards[7]);
  EXPECT_EQ(pages[3][1], rewards[9]);
}

// The 23 visible rewards make pages of 10, 10 and 3, hence the hint's 1/3. Gold moves at End by 23
// * 10 + 5 = 235: the bonus is paid although no page shows it.
TEST_F(VictoryPresentationTest, GrantsEveryRewardOnceOnTheLastPageAndKeepsABackupUntilThen) {
  Rewards rewards;
  for (int i = 0; i < 23; ++i) rewards.push_back(Gold(10));
  Ref<PlayerReward> bonus = Gold(5);
  bonus->isBonus = true;
  rewards.push_back(bonus);
  const int64_t before = Local().Gold();

  presentation->PresentRewards(rewards, "test");
  // The backup counts the bonus too; without it, a restart halfway would lose what the pages leave
  // out.
  EXPECT_EQ(Local().Data().uncollectedRewards.size(), 24u);
  EXPECT_EQ(presentation->Accept(), Step::ShowRewards);
  presentation->ShowRewards();
  EXPECT_EQ(presentation->AcceptHint(), "Tap to collect (1/3)");
  EXPECT_EQ(presentation->Accept(), Step::NextPage);
  presentation->ShowRewards();
  EXPECT_EQ(presentation->Accept(), Step::NextPage);
  EXPECT_EQ(Local().Gold(), before) << "pages before the last collect only into a copy";
  presentation->ShowRewards();
  EXPECT_EQ(presentation->Accept(), Step::End);

  EXPECT_EQ(Local().Gold(), before + 235);
  EXPECT_TRUE(Local().Data().uncollectedRewards.empty());
  EXPECT_FALSE(presentation->IsPlaying());
  EXPECT_EQ(finished, 1);
  // An Accept after the end answers QuickEnd and must not pay again.
  EXPECT_EQ(presentation->Accept(), Step::QuickEnd);
  EXPECT_EQ(Local().Gold(), before + 235);
}

// Presenting again pays the first presentation on the spot, before anything is accepted. Otherwise
// a second reward source would swallow the first one's gold.
TEST_F(VictoryPresentationTest, AReplacedPresentationIsGrantedBeforeTheNewOne) {
  const int64_t gold = Local().Gold();
  const int64_t diamonds = Local().Diamonds();
  presentation->PresentRewards(Rewards{Gold(100)}, "first");
  presentation->PresentRewards(Rewards{Diamonds(3)}, "second");
  EXPECT_EQ(Local().Gold(), gold + 100);
  // The backup now holds just the second presentation's reward. Gold still listed there would be
  // paid again after a restart.
  EXPECT_THAT(Local().Data().uncollectedRewards, ElementsAre(presentation->CurrentRewards()->at(0)));

  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold + 100);
  EXPECT_EQ(Local().Diamonds(), diamonds + 3);

  // What a scene leaves on screen is granted as well, once.
  presentation->PresentRewards(Rewards{Gold(7)}, "left");
  // The first call pays the 7 gold and the second finds nothing left, giving 100 + 7 = 107 over
  // the whole test.
  presentation->CollectUnaccepted();
  presentation->CollectUnaccepted();
  EXPECT_EQ(Local().Gold(), gold + 107);
}

// With the flag set the rewards are for show: no gold, no forge for the two anvils and no backup,
// since a restart would pay out whatever the backup holds.
TEST_F(VictoryPresentationTest, AClaimedMessageShowsWithoutGrantingOrQueuingAndClearsTheFlag) {
  const int64_t gold = Local().Gold();
  presentation->skipNextCollection = true;
  presentation->PresentInboxCollectAllRewards(Rewards{Gold(40), Anvil(2)}, "inbox");
  EXPECT_EQ(presentation->AcceptHint(), "Already collected");
  EXPECT_EQ(presentation->QueuedFollowUps(), 0u);
  EXPECT_TRUE(Local().Data().uncollectedRewards.empty());
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold);
  // The flag covers one presentation. If it survived, the next 40 gold would be shown but not
  // paid.
  EXPECT_FALSE(presentation->skipNextCollection);

  presentation->PresentRewards(Rewards{Gold(40)}, "next");
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold + 40);
}

// The flag is taken back right after the call, so the presentation has to remember it from the
// moment of presenting. Reading it at accept time would pay the 20000 a second time. The hint
// stays the ordinary one, unlike the inbox's.
TEST_F(VictoryPresentationTest, APurchaseTheStoreGrantedShowsWithoutGrantingAndDoesNotReadAsCollected) {
  const int64_t gold = Local().Gold();
  presentation->skipNextCollection = true;
  presentation->PresentIAPPurchased({}, Rewards{Gold(20000)});
  presentation->skipNextCollection = false;
  EXPECT_EQ(presentation->AcceptHint(), "Tap to collect");
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold);
  EXPECT_TRUE(Local().Data().uncollectedRewards.empty());
}

// A message with nothing to grant still has to use up the flag; left set, it would cost the player
// the 25 gold presented next.
TEST_F(VictoryPresentationTest, AMessageWithoutRewardsLeavesNoFlagForTheNextPresentation) {
  const int64_t gold = Local().Gold();
  presentation->skipNextCollection = true;
  presentation->PresentArenaMessage(MakeRef<ArenaMessage>(), {});
  EXPECT_FALSE(presentation->skipNextCollection);
  presentation->PresentRewards(Rewards{Gold(25)}, "quest");
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold + 25);
}

// Follow-ups are counted per anvil: 1 + 2 gives 3, and the gold adds none.
TEST_F(VictoryPresentationTest, EachAnvilIsQueuedOnceAlsoWhenTheEntryPointQueuedThemFirst) {
  presentation->PresentRewards(Rewards{Anvil(1), Anvil(2), Gold(5)}, "chests");
  EXPECT_EQ(presentation->QueuedFollowUps(), 3u);
  // Cleanup empties the queue. Below, 5 would mean the three earlier follow-ups were kept, and 4
  // that the inbox's two anvils were queued twice.
  presentation->Cleanup();

  presentation->PresentInboxCollectAllRewards(Rewards{Anvil(2), Gold(5)}, "inbox");
  EXPECT_EQ(presentation->QueuedFollowUps(), 2u);
}

// The follow-up takes over the same presentation object: accepting the last page answers FollowUp
// instead of End, and type and layout already describe the inn. The finished signal waits for the
// whole chain, hence 0 and then 1.
TEST_F(VictoryPresentationTest, AnInnIsPresentedAfterTheRewardsThatFoundIt) {
  const int64_t diamonds = Local().Diamonds();
  presentation->PresentRewards(Rewards{Gold(5), PlayerReward::PlayerStructureReward(OverworldObject::Inn)}, "map");
  presentation->Accept();
  presentation->ShowRewards();
  EXPECT_EQ(presentation->Accept(), Step::FollowUp);
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::InnFound);
  EXPECT_EQ(presentation->GetLayout().structureName, "Inn");
  EXPECT_EQ(finished, 0);
  AcceptAll();
  // No diamonds were passed in, so these two come with the inn.
  EXPECT_EQ(Local().Diamonds(), diamonds + 2);
  EXPECT_EQ(finished, 1);
}

// Doubling changes the reward objects in place: shown copies just the list of references, yet sees
// 7 become 14 and 1 become 2, while 0 stays 0. A repeated call answers false and changes nothing.
TEST_F(VictoryPresentationTest, AnAdvertDoublesTheShownAmountsOnce) {
  presentation->PresentRewards(Rewards{Gold(7), Diamonds(0), Gold(1)}, "ad");
  const Rewards shown = *presentation->CurrentRewards();
  EXPECT_TRUE(presentation->PlayerEarnedReward());
  EXPECT_FALSE(presentation->PlayerEarnedReward());
  EXPECT_EQ(shown[0]->amount, 14);
  EXPECT_EQ(shown[1]->amount, 0);
  EXPECT_EQ(shown[2]->amount, 2);
  // The backup must carry the doubled amount too, or quitting now would bring back the single one.
  EXPECT_EQ(Local().Data().uncollectedRewards.at(0)->amount, 14);

  const int64_t gold = Local().Gold();
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold + 16);
  EXPECT_FALSE(presentation->PlayerEarnedReward()) << "a payout after collection changes nothing";
}

// The 50 gold is already granted when PresentArenaMessage returns, so there is nothing to accept.
// The fly-in listener is called once for the whole message, not once per reward.
TEST_F(VictoryPresentationTest, AnAnnouncementOfPlainRewardsIsGrantedAtOnceWithoutTheOverlay) {
  const auto message = MakeRef<ArenaMessage>();
  message->type = ArenaMessage::Types::Announcement;
  message->rewards = {Gold(30), Gold(20)};
  int flyIns = 0;
  presentation->onFlyIn.Add([&](const Rewards&, const std::vector<Vector2>&, bool) { ++flyIns; });
  const int64_t gold = Local().Gold();

  presentation->PresentArenaMessage(message, {Vector2{}, Vector2{}});
  EXPECT_EQ(Local().Gold(), gold + 50);
  EXPECT_EQ(flyIns, 1);
  EXPECT_FALSE(presentation->IsPlaying());

  // Six rewards without positions go to the overlay instead and wait there to be accepted.
  message->rewards = {Gold(1), Gold(1), Gold(1), Gold(1), Gold(1), Gold(1)};
  presentation->PresentArenaMessage(message, {});
  EXPECT_TRUE(presentation->IsPlaying());
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::ChanceRewardOpen);
}

// Dropping the presentation and reloading acts as a quit before accepting. The baseline is read
// from the reloaded player, so the 60 gold counted at the end comes from the second showing.
TEST_F(VictoryPresentationTest, RewardsLeftByARestartArePresentedOnceAndGrantedOnce) {
  presentation->PresentRewards(Rewards{Gold(60)}, "battle");
  presentation.Reset();
  Player& restarted = Session().Reload();
  const int64_t gold = restarted.Gold();
  ASSERT_TRUE(restarted.HasUncollectedRewards());

  presentation = MakeRef<VictoryPresentation>();
  // Answers true when rewards are saved and nothing is playing. It answers false while a
  // presentation is on screen, and again once the backup has been paid out.
  EXPECT_TRUE(presentation->PresentSavedUncollectedRewards());
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::UncollectedReward);
  EXPECT_FALSE(presentation->PresentSavedUncollectedRewards()) << "one is already on screen";
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold + 60);
  EXPECT_FALSE(presentation->PresentSavedUncollectedRewards());
}

// Gold, diamonds and an item are each granted once however the presentation ends: accepted, replaced by another,
// left on screen by its scene, or cut off by quitting and shown again after the restart; twice over after an advert.
TEST_F(VictoryPresentationTest, EachKindOfRewardIsGrantedOnceHoweverThePresentationEnds) {
  enum class Ending { Accepted, Replaced, SceneEnded, Quit, DoubledThenAccepted, DoubledThenQuit };
  const auto keys = [this] {
    return Local().ItemAmount(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID);
  };
  for (const Ending ending : {Ending::Accepted, Ending::Replaced, Ending::SceneEnded, Ending::Quit,
                              Ending::DoubledThenAccepted, Ending::DoubledThenQuit}) {
    SCOPED_TRACE(static_cast<int>(ending));
    const int64_t gold = Local().Gold();
    const int64_t diamonds = Local().Diamonds();
    const int32_t heldKeys = keys();
    // A new object per round keeps what one ending leaves behind, such as a destroyed presentation
    // or a used advert, out of the next.
    presentation = MakeRef<VictoryPresentation>();
    presentation->PresentRewards(
        Rewards{Gold(10), Diamonds(2),
                MakeRef<PlayerReward>(RewardType::item, 3, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID,
                                      static_cast<int32_t>(PurchaseableItemTypes::InstantItem))},
        "kinds");
    const bool doubled = ending == Ending::DoubledThenAccepted || ending == Ending::DoubledThenQuit;
    if (doubled) EXPECT_TRUE(presentation->PlayerEarnedReward());
    switch (ending) {
      case Ending::Accepted:
      case Ending::DoubledThenAccepted:
        AcceptAll();
        break;
      case Ending::Replaced:
        // The successor carries a zero amount, so whatever arrives in this round was paid for the
        // replaced presentation.
        presentation->PresentRewards(Rewards{Gold(0)}, "next");
        AcceptAll();
        break;
      case Ending::SceneEnded:
        presentation->CollectUnaccepted();
        presentation->MarkDestroyed();
        break;
      case Ending::Quit:
      case Ending::DoubledThenQuit:
        // The old presentation goes before the reload and the new one comes after it, so the new
        // one has nothing but the saved backup to work from.
        presentation.Reset();
        Session().Reload();
        presentation = MakeRef<VictoryPresentation>();
        ASSERT_TRUE(presentation->PresentSavedUncollectedRewards());
        AcceptAll();
        break;
    }
    // A doubled round expects 20 gold, 4 diamonds and 6 items, a plain one 10, 2 and 3.
    const int32_t times = doubled ? 2 : 1;
    EXPECT_EQ(Local().Gold(), gold + 10 * times);
    EXPECT_EQ(Local().Diamonds(), diamonds + 2 * times);
    EXPECT_EQ(keys(), heldKeys + 3 * times);
    EXPECT_FALSE(Local().HasUncollectedRewards());
    EXPECT_FALSE(presentation->PresentSavedUncollectedRewards()) << "nothing is left to grant again";
  }
}

// The hero in allRewards must not reach the player through this presentation, while the gold
// beside it is granted as usual. Adding the hero here too would grant it twice.
TEST_F(VictoryPresentationTest, AStageCompletionLeavesHeroesToTheStagesOwnHandler) {
  const size_t heroes = Local().AllCharacters().size();
  const int64_t gold = Local().Gold();
  presentation->PresentStageCompletedRewards(
      {.stageDisplayName = "1-1",
       .starsFlags = StarsFlags::StageCompleted,
       .allRewards = Rewards{Gold(80), PlayerReward::PlayerRewardHero(1, 1, 1)},
       .stageCompletionType = VictoryAnimationStageCompletionType::QuickStageCompletion});
  EXPECT_EQ(presentation->GetRewardSource(), "StageQuick");
  EXPECT_EQ(presentation->GetLayout().completedStageTitle, "1-1");
  AcceptAll();
  EXPECT_EQ(Local().Gold(), gold + 80);
  EXPECT_EQ(Local().AllCharacters().size(), heroes);
}

TEST_F(VictoryPresentationTest, TitlesAndHintsFollowTheType) {
  EXPECT_EQ(VictoryAnimationTypes::LookOf(VictoryAnimationType::DedOvoDefeat).title, "Defeat");
  EXPECT_EQ(VictoryAnimationTypes::LookOf(VictoryAnimationType::DedOvoDefeat).acceptHint, "Tap to continue");
  EXPECT_EQ(VictoryAnimationTypes::LookOf(VictoryAnimationType::StageCompleted).acceptHint, "Claim");
  EXPECT_FALSE(VictoryAnimationTypes::LookOf(VictoryAnimationType::RavezezoVictory).showsHint);
  // A type without a look is an error rather than a blank title, so a new type needs its look
  // before it can be presented.
  EXPECT_THROW(VictoryAnimationTypes::LookOf(static_cast<VictoryAnimationType>(8)), std::out_of_range);

  presentation->PresentInnReward(OverworldObject::Inn, "Inn");
  EXPECT_TRUE(presentation->GetLayout().look.isEnergyStructureReason);
  EXPECT_EQ(presentation->GetLayout().look.title, "Inn Found!");
}

// A chest's and a chance reward's presentation keeps the sound of the one before it; the others name their own.
TEST_F(VictoryPresentationTest, EachEntryPointTitlesWhatItShowsAndChoosesItsSound) {
  const VictoryPresentation::Sounds sounds;
  const auto chest = MakeRef<PlayerChest>(ObjectRarity::Common, 3, ChestFaction::Forest);
  OrbsPerSackRarityData named;
  named.sackName = "Small";
  // The sack's name is found by level: rewardLevel 2 here matches the sack of level 2 made below.
  named.rewardLevel = 2;
  StaticData().chestOrbsDataObject->allOrbSackRaritiesData.push_back(named);
  const auto sack = MakeRef<PlayerOrbSack>(2, ChestFaction::Forest);
  const auto mineBattle =
      MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false));
  mineBattle->battleType = BattleType::MineBattle;
  const auto replay =
      MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false));
  replay->battleType = BattleType::ReplayBattle;
  struct Case {
    std::function<void()> present;
    VictoryAnimationType type;
    std::string subtitle;
    std::string sound;
  };
  // The order is part of the expectations, because a chest keeps the previous sound. The first
  // case finds the battle sound of an untouched presentation, the fourth the quest sound left by
  // the league before it. Counts of 2 and 3 switch the subtitles to their plural form.
  const std::vector<Case> cases = {
      {[&] { presentation->PresentChestOpened({Gold(1)}, chest, 1, false, "Test"); }, VictoryAnimationType::ChestOpen,
       "Common chest level 3 found!", sounds.battleWonRef},
      {[&] { presentation->PresentOrbSackOpened({Gold(1)}, sack, 1, false, "Test"); },
       VictoryAnimationType::OrbSackOpen, "Small Forest Orb Sack found!", sounds.chestOpenRef},
      {[&] { presentation->PresentLeagueFinished("Forest Battlegrounds", {Gold(1)}); }, VictoryAnimationType::Rewards,
       "Forest Battlegrounds claimed!", sounds.questCompleteRef},
      {[&] { presentation->PresentChestOpened({Gold(1)}, chest, 3, false, "Test"); }, VictoryAnimationType::ChestOpen,
       "3 common chests level 3!", sounds.questCompleteRef},
      {[&] { presentation->PresentOrbSackOpened({Gold(1)}, sack, 2, false, "Test"); },
       VictoryAnimationType::OrbSackOpen, "2 Small Forest Orb Sacks found!", sounds.chestOpenRef},
      {[&] { presentation->PresentBattleWon(mineBattle, 0); }, VictoryAnimationType::BattleWon,
       "The mine is yours, my lord", sounds.battleWonRef},
      {[&] { presentation->PresentBattleWon(replay, 0); }, VictoryAnimationType::BattleWon, "Glorious victory my lord!",
       sounds.battleWonRef},
  };
  for (const Case& c : cases) {
    // No Accept is needed between cases, since a new presentation settles the one it replaces.
    c.present();
    EXPECT_EQ(presentation->AnimationType(), c.type) << c.subtitle;
    EXPECT_EQ(presentation->GetLayout().subtitle, c.subtitle);
    EXPECT_EQ(presentation->Sound(), c.sound) << c.subtitle;
  }
  // Holds because the replay is the last case, so its reason is still the current one.
  EXPECT_EQ(presentation->GetReason().heroPlayer, replay->enemyPlayer) << "a replay shows the other side's heroes";
  AcceptAll();
}

// Only the quests that close a set are always shown in full; any other quest of quick rewards flies them in.
TEST_F(VictoryPresentationTest, AQuestThatClosesASetGetsTheOverlayWhereAnotherFliesItsRewardsIn) {
  int flyIns = 0;
  presentation->onFlyIn.Add([&](const Rewards&, const std::vector<Vector2>&, bool) { ++flyIns; });
  const auto quest = [](Quests counter) {
    auto data = MakeRef<SideQuestData>();
    data->questID = static_cast<int32_t>(counter);
    data->type = SideQuestType::DailyTemplate;
    return MakeRef<SideQuest>(data, MakeRef<SideQuestProgress>(), Ref<PlayerReward>());
  };
  const int64_t gold = Local().Gold();
  presentation->PresentSideQuestFinished(quest(Quests::CollectGold), {Gold(15)}, {Vector2{}});
  EXPECT_EQ(flyIns, 1);
  EXPECT_FALSE(presentation->IsPlaying());
  EXPECT_EQ(Local().Gold(), gold + 15);

  // Loops over the manager's own list, so a closing quest added there is covered too. The total
  // below must then change with it: 15 from the first quest and 5 from each of three closing ones
  // make 30.
  for (const Quests closing : PlayerSideQuestManager::FLOATING_QUEST_IDS) {
    presentation->PresentSideQuestFinished(quest(closing), {Gold(5)}, {Vector2{}});
    EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::SideQuestComplete) << ToString(closing);
    EXPECT_EQ(presentation->RewardSource(), "DailyQuest");
    AcceptAll();
  }
  EXPECT_EQ(flyIns, 1);
  EXPECT_EQ(Local().Gold(), gold + 30);
}

// An empty provider answers a failed result and reports an error, which TakeErrors removes. Clear
// names the presentation that leaves, so older leaving late does not take newer away from the
// scene still using it.
TEST_F(VictoryPresentationTest, TheProviderAnswersTheLatestManagerAndOnlyItsOwnerClearsIt) {
  VictoryAnimationManageProvider provider;
  EXPECT_FALSE(provider.Get().IsOk());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pending")));

  const auto older = MakeRef<VictoryPresentation>();
  const auto newer = MakeRef<VictoryPresentation>();
  provider.Set(older.Get());
  provider.Set(newer.Get());
  provider.Clear(older.Get());
  ASSERT_TRUE(provider.Get().IsOk());
  EXPECT_EQ(provider.Get().Value(), newer.Get());
  provider.Clear(newer.Get());
  EXPECT_FALSE(provider.Get().IsOk());
  TakeErrors();
}

// A battle is loaded on top of a home-type scene and leaves again: the home scene's overlay answers once more.
TEST_F(VictoryPresentationTest, TheProviderAnswersTheSceneBeneathOnceTheSceneOnTopLeaves) {
  VictoryAnimationManageProvider provider;
  const auto home = MakeRef<VictoryPresentation>();
  auto battle = MakeRef<VictoryPresentation>();
  provider.Set(home.Get());
  provider.Set(battle.Get());
  EXPECT_EQ(provider.Get().Value(), battle.Get());
  provider.Clear(battle.Get());
  EXPECT_EQ(provider.Get().Value(), home.Get());

  provider.Set(battle.Get());
  // The provider does not keep the battle's presentation alive, so it has to notice that the
  // object is gone and answer the one beneath it.
  battle.Reset();  // destroyed without clearing
  ASSERT_TRUE(provider.Get().IsOk());
  EXPECT_EQ(provider.Get().Value(), home.Get());
}

// A presentation that is not the battle's own no longer plays out on the battle's survivors.
TEST_F(VictoryPresentationTest, ABattlesSurvivorsLastOnlyWhileItsOwnPresentationPlays) {
  const auto hero = MakeRef<Character>(1, 1, &Local(), 1);
  Local().AddCharacterToPlayer(hero);
  hero->SetStatus(CharacterWorldStatus::Party);
  const auto battle =
      MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false));
  ASSERT_THAT(battle->SurvivingPartySerialIds(), ElementsAre(hero->SerialId()));
  presentation->PresentBattleWon(battle, 0);
  EXPECT_THAT(presentation->BattleSurvivors(), testing::Optional(ElementsAre(hero->SerialId())));

  presentation->PresentReward(Gold(5), "Test");
  // Set after the battle's presentation was replaced: finding 999 shows that the answer now comes
  // from the player's data, not from the battle.
  Local().Data().lastBattleSurvivorsSerialIds = {999};
  EXPECT_THAT(presentation->BattleSurvivors(), testing::Optional(ElementsAre(999)));
  AcceptAll();
  // One signal for two presentations: the replaced one does not report itself finished.
  EXPECT_EQ(finished, 1);
}

TEST_F(VictoryPresentationTest, AChestsExperienceIsCountedOnceHoweverManyPagesItsContentsFill) {
  const auto chest = MakeRef<PlayerChest>(ObjectRarity::Rare, 1, ChestFaction::Forest);
  Rewards contents;
  // 15 rewards fill two pages, 10 and 5, so the question about experience comes up twice.
  for (int i = 0; i < 15; ++i) contents.push_back(Gold(i + 1));
  const auto& levels = *Local().ChestLevelsManager();
  const int32_t xp = levels.ChestLevelAndTotalXp(ChestFaction::Forest).second;
  presentation->PresentChestOpened(contents, chest, 1, false, "Test");
  ASSERT_EQ(presentation->Pages().size(), 2u);

  int pages = 0;
  while (presentation->IsPlaying() && pages < 10) {
    const Step step = presentation->Accept();
    if (step != Step::ShowRewards && step != Step::NextPage) continue;
    presentation->ShowRewards();
    ++pages;
    // The overlay asks on every page it shows.
    if (presentation->ShouldAddChestXp()) presentation->AddChestXp();
    // Must hold on both pages: once the first page has counted the chest, the second may not.
    EXPECT_FALSE(presentation->ShouldAddChestXp());
  }
  EXPECT_EQ(pages, 2);
  const int32_t gained = levels.ChestLevelAndTotalXp(ChestFaction::Forest).second - xp;
  EXPECT_GT(gained, 0);
  // An equal chest gains the same amount, so the total is twice the first gain. A new presentation
  // therefore forgets that the last chest was counted.
  presentation->PresentChestOpened({Gold(1)}, chest, 1, false, "Test");
  presentation->Accept();
  presentation->ShowRewards();
  presentation->AddChestXp();
  EXPECT_EQ(levels.ChestLevelAndTotalXp(ChestFaction::Forest).second - xp, 2 * gained) << "the next chest counts again";
}

// The hero's experience is compared before the first Accept, so the call itself hands out the
// gains and does not wait for the overlay.
TEST_F(VictoryPresentationTest, AChestBattleShowsAMysteryChestThatOpensIntoOneOfTheStagesFactionAndTeachesTheParty) {
  const auto hero = MakeRef<Character>(1, 1, &Local(), 1);
  Local().AddCharacterToPlayer(hero);
  const int32_t xp = hero->TotalXp();
  auto stage = MakeRef<StageData>();
  stage->stageRewards = MakeRef<StageRewards>();
  stage->stageRewards->chestFaction = ChestFaction::Forest;
  presentation->PresentChestBattleReward(stage, {hero}, {hero->SerialId()}, {{hero->SerialId(), {.xpGained = 40}}});
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::ChestBattleVictory);
  EXPECT_EQ(presentation->GetReason().kind, VictoryReasonKind::StageVictory);
  EXPECT_EQ(presentation->RewardSource(), "ChestBattleVictory");
  // The one reward shown is the mystery chest. What it opens into waits in the queue and takes its
  // faction from the stage's rewards, Forest here.
  ASSERT_EQ(presentation->CurrentRewards()->size(), 1u);
  EXPECT_EQ(presentation->QueuedFollowUps(), 1u) << "the chest it opens into";
  EXPECT_GT(hero->TotalXp(), xp);
  // The TreasuryChest step only announces the chest; the caller fetches it with TakeTreasuryChest,
  // which still works after the presentation has run through.
  EXPECT_THAT(AcceptAll(), testing::Contains(Step::TreasuryChest));
  const Ref<UnlockableChest> won = presentation->TakeTreasuryChest();
  ASSERT_TRUE(won);
  EXPECT_EQ(won->Chest()->type, ChestFaction::Forest);
}

// The result picks the type, the texts and the delta shown, 12 for the win and -7 for the loss.
// The rewards do not depend on it: the 30 gold is granted after a defeat too.
TEST_F(VictoryPresentationTest, AnArenaBattleShowsItsScoreChangeAndEndsItsTaskWithThePresentation) {
  struct Case {
    BattleResult result;
    VictoryAnimationType type;
    int32_t scoreChange;
    const char* subtitle;
    const char* source;
  };
  for (const Case& c : {Case{BattleResult::Win, VictoryAnimationType::DedOvoVictory, 12,
                             "What a glorious victory, My Lord!", "ArenaBattleWon"},
                        Case{BattleResult::Lose, VictoryAnimationType::DedOvoDefeat, -7, "Better luck next time...",
                             "ArenaBattleLost"}}) {
    BattleCardAndInfoModel model;
    model.battleCardModel.battleResult = c.result;
    model.battleCardModel.attackStats = {.winScoreDelta = 12, .loseScoreDelta = -7};
    const int64_t gold = Local().Gold();
    auto task = presentation->PresentDedOvoBattleComplete({Gold(30)}, model);
    EXPECT_EQ(presentation->AnimationType(), c.type);
    EXPECT_EQ(presentation->GetReason().kind, VictoryReasonKind::DedOvo);
    EXPECT_EQ(presentation->GetReason().scoreChange, c.scoreChange);
    EXPECT_EQ(presentation->GetLayout().subtitle, c.subtitle);
    EXPECT_EQ(presentation->RewardSource(), c.source);
    // The task waits for the player, not for time: it is still open after two frames, and ends
    // within two frames once everything is accepted.
    Loop().RunFrames(2);
    EXPECT_FALSE(task.IsDone());
    AcceptAll();
    Loop().RunFrames(2);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(Local().Gold(), gold + 30);
  }
}

TEST_F(VictoryPresentationTest, ATimedTrialLevelOffersItsButtonsAndSharesTheBattlesExperienceAmongTheSurvivors) {
  const auto hero = MakeRef<Character>(1, 1, &Local(), 1);
  Local().AddCharacterToPlayer(hero);
  hero->SetStatus(CharacterWorldStatus::Party);
  const auto battle =
      MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false));
  int again = 0;
  // The callback comes back as reason.onPlayAgain. The arguments behind it are left empty or
  // false, and the reason then reports no next level.
  presentation->PresentRavezezoLevelComplete("Level 3", {Gold(10)}, battle, [&] { ++again; }, {}, false, TomeClass{});
  const auto& reason = presentation->GetReason();
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::RavezezoVictory);
  EXPECT_EQ(reason.kind, VictoryReasonKind::Ravezezo);
  // No survivors or gains are passed in, so finding the hero in both shows that the call works
  // them out from the battle.
  EXPECT_THAT(reason.livingSerialIds, testing::Optional(ElementsAre(hero->SerialId())));
  EXPECT_TRUE(reason.gains.contains(hero->SerialId()));
  EXPECT_FALSE(reason.hasNextLevel);
  EXPECT_TRUE(presentation->GetLayout().showDismissButton);
  reason.onPlayAgain();
  EXPECT_EQ(again, 1);
  AcceptAll();
  EXPECT_EQ(finished, 1);
}

TEST_F(VictoryPresentationTest, AVictoryWhoseHeroLevelsUpEndsAsAnyOther) {
  const auto hero = MakeRef<Character>(1, 1, &Local(), 1);
  Local().AddCharacterToPlayer(hero);
  const int32_t level = hero->Level();
  GainedRewardsPerCharacter gains{{hero->SerialId(), {.xpGained = 100000}}};
  presentation->PresentStageCompletedRewards({.stageDisplayName = "Stage 1",
                                              .starsFlags = StarsFlags::StageCompleted,
                                              .allRewards = {Gold(10)},
                                              .partyAtStageCompletion = {hero},
                                              .rewardsGainedPerCharacter = gains,
                                              .stageCompletionType = VictoryAnimationStageCompletionType::StageExplore,
                                              .difficulty = SagaDifficulty::Normal});
  // The experience is spread while the presentation is already playing, so the hero levels up
  // before the first Accept. The steps must still be ShowRewards and End, with none added for the
  // new level.
  Local().SpreadExperience({{hero->SerialId(), 100000}});
  ASSERT_GT(hero->Level(), level);
  EXPECT_THAT(AcceptAll(), ElementsAre(Step::ShowRewards, Step::End));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(presentation->IsPlaying());
}

// A campaign box of gold and an anvil: the anvil is queued once, the gold granted once.
class CampaignLevelPresentationTest : public VictoryPresentationTest {
 protected:
  // GoogleTest calls SetUp after construction, so the new game starts with these tables in place.
  // The box is ready although it is declared below, since member initializers run before the
  // constructor body.
  CampaignLevelPresentationTest() {
    // The label is the link between the two tables: the box refers to its bundles by the same
    // strings, gold and anvil.
    const auto bundle = [](std::string label, Ref<PlayerReward> reward) {
      return MakeRef<RewardBundle>(RewardBundle{std::move(label), {MakeRef<RewardProbability>(reward, 1, 0)}});
    };
    RewardTables tables;
    const auto mysteryAnvil =
        MakeRef<PlayerReward>(RewardType::item, 1, 607, static_cast<int32_t>(PurchaseableItemTypes::Anvil));
    tables.rewardBundles = {bundle("gold", Gold(100)), bundle("anvil", mysteryAnvil)};
    Replace<IRewardDataContainer, RewardDataContainer>(tables);
    // Agrees with the 2 passed to PlayerChanceBoxReward in the test; change them together.
    box->var1Match = 2;
    box->rewardBundles = {{"gold", 1}, {"anvil", 1}};
    Replace<IChanceRewardDataManager, ChanceRewardDataManager>(
        std::vector<ChanceRewardDataObject>{{ChanceRewardType::Campaign, {box}}});
  }

  Ref<ChanceRewardBaseData> box = MakeRef<ChanceRewardBaseData>();
};

TEST_F(CampaignLevelPresentationTest, ACampaignLevelsRewardsAreHandledOnceBySequence) {
  const int64_t gold = Local().Gold();
  const Ref<ChanceReward> level =
      ConvertToChanceReward(*PlayerReward::PlayerChanceBoxReward(ChanceRewardType::Campaign, 2));
  ASSERT_TRUE(level);
  presentation->PresentCampaignLevelComplete("Level 2 complete", level);
  ASSERT_TRUE(presentation->CurrentRewards());
  // The gold is summed from what was drawn instead of being taken as the bundle's 100.
  int64_t drawnGold = 0;
  for (const auto& reward : *presentation->CurrentRewards()) {
    if (reward->rewardType == RewardType::gold) drawnGold += reward->amount;
  }
  EXPECT_GT(drawnGold, 0);
  // A count of 2 would mean that both the campaign entry point and the general reward handling had
  // queued it.
  EXPECT_EQ(presentation->QueuedFollowUps(), 1u) << "the anvil, once";
  EXPECT_EQ(presentation->Accept(), Step::ShowRewards);
  presentation->ShowRewards();
  // The gold is granted at this step already, before the forge is accepted, and the follow-up
  // leaves the queue as it goes on screen.
  EXPECT_EQ(presentation->Accept(), Step::FollowUp) << "the forge opens the anvil";
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::ForgeOpen);
  EXPECT_EQ(Local().Gold(), gold + drawnGold);
  EXPECT_EQ(presentation->QueuedFollowUps(), 0u);
}

}  // namespace
}  // namespace velmora
