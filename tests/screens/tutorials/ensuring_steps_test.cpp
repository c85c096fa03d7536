#include <gtest/gtest.h>

#include <stdexcept>

#include "core/di/container.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/chests/player_chest.h"
#include "game/shop/unlockable_chest.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/tutorials/ensuring_steps.h"
#include "screens/tutorials/interface_steps.h"
#include "screens/tutorials/waiting_steps.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The steps that top the player up before a lesson, and those that switch the interface, on the story map.
class EnsuringStepsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }

  Container& SceneContainer() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }

  static Task<> InitializeAndExecute(TutorialStep* step, Container* container) {
    co_await step->Initialize(*container);
    co_await step->Execute();
  }

  // Initialises and executes the step as a preparation step is played; throws what the step threw.
  void Play(TutorialStep& step) {
    const Task<> played = InitializeAndExecute(&step, &SceneContainer());
    driver.Run(0.1);
    ASSERT_TRUE(played.IsDone());
    played.Get();
  }

  int32_t Keys() const {
    return Me().ItemAmount(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID);
  }
};

// A top-up raises what is short to the lesson's amount and leaves more alone.
TEST_F(EnsuringStepsTest, GoldEnergyAndSoulsAreRaisedToTheLessonsAmountAndNeverLowered) {
  const int64_t gold = Me().Gold();
  TutorialStepEnsureHasGold goldStep;
  goldStep.goldAmount = static_cast<int32_t>(gold + 380);
  Play(goldStep);
  EXPECT_EQ(Me().Gold(), gold + 380);
  goldStep.goldAmount = static_cast<int32_t>(gold);
  Play(goldStep);
  EXPECT_EQ(Me().Gold(), gold + 380);

  IPlayerEnergyManager& world = SceneContainer().Resolve<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  const int32_t energy = world.EnergyRemaining();
  TutorialStepEnsureHasEnergy energyStep;
  energyStep.energyAmount = energy + 2;
  Play(energyStep);
  EXPECT_EQ(world.EnergyRemaining(), energy + 2);
  energyStep.energyAmount = energy;
  Play(energyStep);
  EXPECT_EQ(world.EnergyRemaining(), energy + 2);

  // Rank 2's souls are the item 935.
  const auto souls = [this] { return Me().ItemAmount(PurchaseableItemTypes::HeroSoul, 935); };
  TutorialStepEnsureHasHeroSoul soulStep;
  soulStep.rank = 2;
  soulStep.amount = 1;
  Play(soulStep);
  soulStep.amount = 3;
  Play(soulStep);
  EXPECT_EQ(souls(), 3);
  soulStep.amount = 2;
  Play(soulStep);
  EXPECT_EQ(souls(), 3);
}

TEST_F(EnsuringStepsTest, SoulsOfNoRankFailTheStep) {
  TutorialStepEnsureHasHeroSoul soulStep;
  soulStep.rank = 7;
  soulStep.amount = 1;
  EXPECT_THROW(Play(soulStep), std::out_of_range);
}

// The treasury's lesson opens a chest with keys at once: a player short of its price is given what is missing, and
// one who holds more keeps them all.
TEST_F(EnsuringStepsTest, TheKeysAreRaisedToWhatARareChestCostsAndNeverLowered) {
  const int32_t price =
      UnlockableChest(MakeRef<PlayerChest>(ObjectRarity::Rare, 1, ChestFaction::All, false)).GetKeysToUnlock();
  ASSERT_GT(price, 0);
  for (const auto& [held, after] : {std::pair{0, price}, {price - 1, price}, {price, price}, {price + 3, price + 3}}) {
    SCOPED_TRACE(held);
    Me().AddItemToInventory(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID,
                            held - Keys(), false);
    TutorialTreasuryEnsureHasKeyStep keyStep;
    Play(keyStep);
    EXPECT_EQ(Keys(), after);
  }
}

// Blocks are counted: input comes back once every block has been released, and a release with none leaves it on.
TEST_F(EnsuringStepsTest, InputStaysBlockedUntilEveryBlockIsReleased) {
  const engine::Input& input = driver.GetEngine().GetInput();
  const auto play = [this](bool enabled) {
    TutorialInputBlock step;
    step.isEventSystemEnabled = enabled;
    Play(step);
  };
  play(true);
  EXPECT_TRUE(input.IsEnabled());
  play(false);
  play(false);
  play(true);
  EXPECT_FALSE(input.IsEnabled());
  play(true);
  EXPECT_TRUE(input.IsEnabled());
}

// A lesson in parts keeps a tutorial playing between them, and its last part lets it go.
TEST_F(EnsuringStepsTest, AMultiPartStepKeepsATutorialPlayingUntilItsNextPart) {
  const ITutorialService& tutorials = GetContainer().Resolve<ITutorialService>();
  for (const bool waits : {true, false}) {
    MultiPartTutorialStep step;
    step.shouldWaitForNextPart = waits;
    Play(step);
    EXPECT_EQ(tutorials.IsTutorialPlaying(), waits);
    EXPECT_FALSE(tutorials.CurrentlyPlayingTutorial());
  }
}

// The object's own switch counts, not its parent's.
TEST_F(EnsuringStepsTest, AWaitForAnObjectEndsWhenTheObjectItselfIsSwitchedOff) {
  engine::SceneObject& root = driver.GetEngine().Scenes().ActiveScene()->Root();
  engine::SceneObject& parent = *root.CreateChild("lessonParent");
  engine::SceneObject& watched = *parent.CreateChild("lessonWatched");
  TutorialWaitForObjectDeactivation step;
  step.objectToWaitFor = &watched;
  const Task<> waited = step.Execute();
  parent.SetActive(false);
  driver.Run(0.5);
  EXPECT_FALSE(waited.IsDone());
  parent.SetActive(true);
  watched.SetActive(false);
  driver.Run(0.1);
  EXPECT_TRUE(waited.IsDone());
}

}  // namespace
}  // namespace velmora
