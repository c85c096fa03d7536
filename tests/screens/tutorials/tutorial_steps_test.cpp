#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/di/container.h"
#include "engine/controls/toggle.h"
#include "screens/tutorials/button_steps.h"
#include "screens/tutorials/interface_steps.h"
#include "screens/tutorials/tutorial_step_factory.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class TutorialStepsTest : public EngineTest {
 protected:
  Container container;
};

// A press that comes after the step started listening and before it waits, as while the mask scene still loads,
// ends the step all the same.
TEST_F(TutorialStepsTest, APressBeforeExecuteEndsTheButtonStepAtOnce) {
  LoadUi(R"(<Button id="target" size="120 40"/>)");
  TutorialButtonStep step;
  step.SetButton(&Named<Button>("target"));
  step.Initialize(container);
  EXPECT_EQ(step.itemsData.ClickArea.Get(), &Named<Button>("target"));
  EXPECT_FLOAT_EQ(step.itemsData.customMaskSize.x, 120);
  EXPECT_FLOAT_EQ(step.itemsData.MaskSize, TutorialButtonStep::DEFAULT_MASK_SIZE);
  Named<Button>("target").onClick();
  const Task<> executed = step.Execute();
  EXPECT_TRUE(executed.IsDone());
  // Played again, it waits for a new press.
  step.Initialize(container);
  const Task<> again = step.Execute();
  EXPECT_FALSE(again.IsDone());
  Named<Button>("target").onClick();
  EXPECT_TRUE(again.IsDone());
}

// A step handed another button while it listens, as when a list recycles the cell it pointed at, listens to the new
// button alone and frames it: a press of the old one, now hidden or showing another hero, does not end it.
TEST_F(TutorialStepsTest, AButtonStepHandedAnotherButtonWhileListeningMovesItsListenerThere) {
  LoadUi(R"(<Column><Button id="old" size="120 40"/><Button id="new" size="120 40"/></Column>)");
  TutorialButtonStep step;
  step.SetButton(&Named<Button>("old"));
  step.Initialize(container);
  step.SetButton(&Named<Button>("new"));
  EXPECT_EQ(step.itemsData.ClickArea.Get(), &Named<Button>("new"));
  const Task<> executed = step.Execute();
  Named<Button>("old").onClick();
  EXPECT_FALSE(executed.IsDone());
  Named<Button>("new").onClick();
  EXPECT_TRUE(executed.IsDone());
  // Once over, a new button is only kept for the next time the step plays.
  step.SetButton(&Named<Button>("old"));
  step.Initialize(container);
  const Task<> again = step.Execute();
  Named<Button>("new").onClick();
  EXPECT_FALSE(again.IsDone());
  Named<Button>("old").onClick();
  EXPECT_TRUE(again.IsDone());
}

TEST_F(TutorialStepsTest, AToggleChangedBeforeExecuteEndsTheToggleStepAtOnce) {
  LoadUi(R"(<Toggle id="switch" size="80"/>)");
  TutorialToggleStep step;
  step.toggle = &Named<engine::Toggle>("switch");
  step.Initialize(container);
  Named<engine::Toggle>("switch").SetOn(true);
  EXPECT_TRUE(step.Execute().IsDone());
}

// The dialog variants show their lines with the mask and, like the plain steps, end on a use that came early; one
// played again waits for a new use.
TEST_F(TutorialStepsTest, TheDialogButtonAndToggleStepsLeadWithTheirLinesAndEndOnAnEarlyUse) {
  LoadUi(R"(<Column><Button id="target" size="120 40"/><Toggle id="switch" size="80"/></Column>)");
  const TutorialStoryState line{.characterName = "Sergeant Oswin", .characterSaying = "Tap it."};
  TutorialDialogButtonStep button;
  button.SetButton(&Named<Button>("target"));
  button.storyState = {line};
  TutorialDialogToggle toggle;
  toggle.toggle = &Named<engine::Toggle>("switch");
  toggle.storyState = {line, line};
  const std::vector<std::pair<TutorialControlStep*, std::function<void()>>> steps = {
      {&button, [&] { Named<Button>("target").onClick(); }},
      {&toggle, [&] { Named<engine::Toggle>("switch").SetOn(!Named<engine::Toggle>("switch").IsOn()); }},
  };
  for (const auto& [step, use] : steps) {
    SCOPED_TRACE(ToString(step->StepType()));
    step->Initialize(container);
    EXPECT_EQ(step->itemsData.storyStates.size(), step == &button ? 1u : 2u);
    EXPECT_EQ(step->itemsData.storyStates.front().characterSaying, "Tap it.");
    use();
    EXPECT_TRUE(step->Execute().IsDone());
    step->Initialize(container);
    const Task<> again = step->Execute();
    EXPECT_FALSE(again.IsDone());
    use();
    EXPECT_TRUE(again.IsDone());
  }
}

TEST_F(TutorialStepsTest, ADialogMaskEndedBeforeExecuteEndsItsStep) {
  TutorialDialogMask step;
  step.Initialize(container);
  step.itemsData.onTerminate();
  EXPECT_TRUE(step.Execute().IsDone());
}

// A search that gave up takes its request back, so the next search for that tag waits again instead of failing with
// a duplicate key and ending its tutorial.
TEST_F(TutorialStepsTest, ATagSearchThatTimesOutLeavesNoRequestBehind) {
  container.Bind<TutorialTagService>();
  TutorialTagService& tags = container.Resolve<TutorialTagService>();
  TutorialTagStep step;
  step.stepId = "kingdom.castle";
  step.shouldSearchForTagInExecute = true;
  step.dynamicStep = MakeRef<TutorialStep>();
  step.Initialize(container);
  EXPECT_TRUE(step.shouldAddCancellationToken);
  const Task<> searching = step.Execute();
  EXPECT_TRUE(tags.HasPendingRequest("kingdom.castle"));
  driver.Run(TutorialTagStep::TAG_TIMEOUT_SECONDS + 0.5);
  EXPECT_TRUE(searching.IsDone());
  EXPECT_FALSE(tags.HasPendingRequest("kingdom.castle"));
  EXPECT_NO_THROW(tags.RequestTag({"kingdom.castle", {}}));
}

// A search that waits without limit and is given up on the way, as when its lesson is skipped or its scene goes,
// takes its request back too: the next lesson that looks for the tag waits for it instead of failing.
TEST_F(TutorialStepsTest, ATagSearchStoppedOnTheWayLeavesNoRequestBehind) {
  container.Bind<TutorialTagService>();
  TutorialTagService& tags = container.Resolve<TutorialTagService>();
  for (const bool inExecute : {false, true}) {
    TutorialTagStep step;
    step.stepId = "home.army";
    step.shouldSearchForTagInExecute = inExecute;
    step.shouldDisableMask = true;
    step.dynamicStep = MakeRef<TutorialStep>();
    Task<> searching = step.Initialize(container);
    if (inExecute) searching = step.Execute();
    driver.Run(TutorialTagStep::TAG_TIMEOUT_SECONDS + 0.5);
    ASSERT_TRUE(tags.HasPendingRequest("home.army")) << inExecute;
    searching.Stop();
    EXPECT_FALSE(tags.HasPendingRequest("home.army")) << inExecute;
    EXPECT_NO_THROW(tags.RequestTag({"home.army", {}})) << inExecute;
    tags.CancelRequest("home.army");
  }
}

TEST_F(TutorialStepsTest, ATagRequestedBeforeItRegistersIsHandedOverOnce) {
  TutorialTagService tags;
  LoadUi(R"(<Button id="castle" size="100"/>)");
  const Task<Weak<TutorialTag>> found = tags.RequestTag({"other", {}});
  EXPECT_THROW(tags.RequestTag({"other", {}}), std::invalid_argument);
  TutorialTag& tag = *Named("castle").Add<TutorialTag>();
  tag.SetTagId("other");
  tags.AddTag(tag);
  ASSERT_TRUE(found.IsDone());
  EXPECT_EQ(found.Get().Get(), &tag);
  EXPECT_FALSE(tags.HasPendingRequest("other"));
  EXPECT_TRUE(tags.RequestTag({"other", {}}).IsDone());
}

// Scenario content names a step by its type, so every type makes a step of its own type.
TEST_F(TutorialStepsTest, EveryStepTypeMakesAStepOfThatType) {
  for (const TutorialStepType type : EnumValues<TutorialStepType>()) {
    const Ref<TutorialStep> step = TutorialStepEditor::StepEnumToType(type);
    ASSERT_TRUE(step) << ToString(type);
    EXPECT_EQ(step->StepType(), type) << ToString(type);
  }
}

TEST_F(TutorialStepsTest, TheFactoryMakesNoStepOfAnUnknownType) {
  for (const int32_t value : {-1, 36}) {
    EXPECT_FALSE(TutorialStepEditor::StepEnumToType(static_cast<TutorialStepType>(value))) << value;
  }
}

// A step whose type was changed becomes a fresh step of the new type's class; one that matches stays itself.
TEST_F(TutorialStepsTest, SwitchStateKeepsAStepTheClassOfItsType) {
  const auto button = MakeRef<TutorialButtonStep>();
  Ref<TutorialStep> next;
  EXPECT_FALSE(TutorialStepEditor::SwitchState(button, next));
  EXPECT_EQ(next.Get(), button.Get());

  button->tutorialStepType = TutorialStepType::Toggle;
  EXPECT_TRUE(TutorialStepEditor::SwitchState(button, next));
  EXPECT_TRUE(dynamic_cast<TutorialToggleStep*>(next.Get()));
  EXPECT_FALSE(dynamic_cast<TutorialButtonStep*>(next.Get()));
  EXPECT_EQ(next->StepType(), TutorialStepType::Toggle);

  // The base class is no step of any other type, though a button step derives from it.
  const auto plain = MakeRef<TutorialStep>(TutorialStepType::Button);
  EXPECT_TRUE(TutorialStepEditor::SwitchState(plain, next));
  EXPECT_TRUE(dynamic_cast<TutorialButtonStep*>(next.Get()));
  // A dialog button step is a button step, but not of the button type's class.
  const auto dialog = MakeRef<TutorialDialogButtonStep>();
  dialog->tutorialStepType = TutorialStepType::Button;
  EXPECT_TRUE(TutorialStepEditor::SwitchState(dialog, next));
  EXPECT_FALSE(dynamic_cast<TutorialDialogButtonStep*>(next.Get()));

  EXPECT_TRUE(TutorialStepEditor::SwitchState(Ref<TutorialStep>(), next));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->StepType(), TutorialStepType::Empty);
}

TEST_F(TutorialStepsTest, UpdateUnlockConditionsFillsAbsentEntriesAndMendsMismatchedOnes) {
  const auto kingdom = MakeRef<KingdomLevelUnlockCondition>();
  const auto changed = MakeRef<KingdomLevelUnlockCondition>();
  changed->unlockConditionType = TutorialUnlockType::AutoExploreEnabled;
  std::vector<Ref<TutorialUnlockCondition>> conditions{kingdom, {}, changed};
  TutorialStepEditor::UpdateUnlockConditions(conditions);
  ASSERT_EQ(conditions.size(), 3u);
  EXPECT_EQ(conditions[0].Get(), kingdom.Get());
  ASSERT_TRUE(conditions[1]);
  EXPECT_EQ(conditions[1]->unlockConditionType, TutorialUnlockType::Empty);
  EXPECT_TRUE(dynamic_cast<AutoExploreUnlockCondition*>(conditions[2].Get()));
  EXPECT_EQ(conditions[2]->unlockConditionType, TutorialUnlockType::AutoExploreEnabled);
}

TEST_F(TutorialStepsTest, AStepThatDoesNotOverrideItsTargetSaysSo) {
  TutorialStep step;
  EXPECT_FALSE(step.TaggedObject());
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("TaggedObject should be implemented in successor"));
  step.Initialize(container);
  EXPECT_TRUE(IsZero(step.itemsData.customMaskSize));
  EXPECT_EQ(step.itemsData.handPosition, HandPositions::BottomRight);
}

}  // namespace
}  // namespace velmora
