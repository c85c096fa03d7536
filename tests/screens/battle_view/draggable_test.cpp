/*
 * Checks dragging: the line drawn to the finger, the handle that follows it, the choice of a drop
 * target and the events sent along the way. Some tests call the begin, drag and end handlers
 * themselves with exact screen positions, while others let the driver make real gestures, so that
 * hold time and scrolling take part. Scenes are written inline and refer to components by names
 * registered in the fixture's constructor. A draggable object begins, moves and ends a drag in
 * that order, and a collider on it or on its handle tells which target is touched.
 */
#include <string>
#include <vector>

#include "core/ownership/tracked.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "screens/ui/drag/draggable_collider.h"
#include "screens/ui/drag/draggable_object.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class DraggableTest : public EngineTest {
 protected:
  DraggableTest() {
    engine.Components().Add<BasicDraggableObject>("BasicDraggableObject");
    engine.Components().Add<DraggableObject>("DraggableObject");
    engine.Components().Add<DraggableCollider>("DraggableCollider");
    engine.Components().Add<DraggableTarget>("DraggableTarget");
    assets.Provide("art/bar.svg", R"(<svg width="100" height="10"><rect width="100" height="10" fill="#fff"/></svg>)");
  }

  // Drag events carry screen positions, while the expected lengths and angles are in world units.
  Vector2 ScreenOf(Vector2 world) const { return engine.GetViewport().ToScreen(world); }

  // Handed to the events as the listener that the test's callbacks belong to.
  Tracked owner;
};

TEST_F(DraggableTest, TheLineStretchesFromTheObjectToTheFingerAndTurnsTowardsIt) {
  struct Case {
    const char* attributes;
    Vector2 finger;
    float length;
    float degrees;
  };
  // A finger at (3, 4) is 5 away, since 9 + 16 = 25, at an angle of 53.13 degrees. At (-4, 3) the
  // distance is also 5, but the divider halves the line to 2.5 and leaves the angle of 143.13
  // alone. In the last case the length is 0, yet the line still turns to 53.13.
  for (const Case& c : {Case{"", {3, 4}, 5, 53.1301f}, Case{"", {3, -4}, 5, -53.1301f},
                        Case{"divider=\"2\"", {-4, 3}, 2.5f, 143.1301f}, Case{"", {0, 0}, 0, 0},
                        // The object itself follows the finger, so the line has nothing to span.
                        Case{"DragChangesPosition=\"true\"", {3, 4}, 0, 53.1301f}}) {
    SCOPED_TRACE(c.attributes);
    LoadScene(std::string(R"(<Camera/><Node id="piece" component="DraggableObject" DragLine="#line" )") + c.attributes +
              R"(><SpriteRenderer id="line" sprite="bar" drawSize="1 0.1"/></Node>)");
    auto& piece = Named<DraggableObject>("piece");
    piece.OnBeginDrag({.position = ScreenOf({0, 0})});
    EXPECT_TRUE(Named("line").IsActive());
    piece.OnDrag({.position = ScreenOf(c.finger)});
    EXPECT_NEAR(Named<SpriteRenderer>("line").DrawSize().x, c.length, 1e-3f);
    // The thickness must keep the 0.1 given in the scene, however far the line stretches.
    EXPECT_NEAR(Named<SpriteRenderer>("line").DrawSize().y, 0.1f, 1e-4f);
    EXPECT_NEAR(Named("line").Rotation(), c.degrees, 1e-2f);
    piece.OnEndDrag({.position = ScreenOf(c.finger)});
    EXPECT_FALSE(Named("line").IsActive());
  }
}

TEST_F(DraggableTest, ADroppedObjectStaysWhereItWasLeftUntilItIsSentBack) {
  LoadScene(R"(<Camera/><Node id="holder" x="1" y="1"><Node id="piece" component="DraggableObject" x="2" y="-1"
                DragChangesPosition="true"/></Node>)");
  auto& piece = Named<DraggableObject>("piece");
  // The piece starts at (1 + 2, 1 - 1) = (3, 0) in the world, so it is grabbed at its own centre
  // and should end exactly under the finger.
  piece.OnBeginDrag({.position = ScreenOf({3, 0})});
  piece.OnDrag({.position = ScreenOf({-2, 4})});
  piece.OnEndDrag({.position = ScreenOf({-2, 4})});
  EXPECT_NEAR(Named("piece").WorldPosition().x, -2, 1e-3f);
  EXPECT_NEAR(Named("piece").WorldPosition().y, 4, 1e-3f);
  piece.ReturnToOriginalPosition();
  // Checked in the holder's coordinates, where the original position was (2, -1).
  EXPECT_NEAR(Named("piece").LocalPosition().x, 2, 1e-4f);
  EXPECT_NEAR(Named("piece").LocalPosition().y, -1, 1e-4f);
}

TEST_F(DraggableTest, LeavingOneOfTwoOverlappingTargetsClearsTheChoiceAndTheOtherIsChosenAgain) {
  // Across the screen, a covers -150 to 50 and b covers -50 to 150, so a handle at 0 touches both
  // and one at -120 touches just a. Target c would lie around y = 250, but its parent shows
  // nothing below 350.
  LoadUi(R"(
    <Image id="a" component="DraggableTarget" color="red" size="200" x="-50"/>
    <Image id="b" component="DraggableTarget" color="blue" size="200" x="50"/>
    <Node id="hidden" size="100" clip="true" y="400">
      <Image id="c" component="DraggableTarget" color="green" size="100" y="-150"/>
    </Node>
    <Node id="handle" component="DraggableCollider" size="10"/>)");
  auto& collider = Named<DraggableCollider>("handle");
  std::vector<std::string> changes;
  // A change without arguments or without a target is noted as an empty name, so a cleared choice
  // appears in the list too.
  collider.onColliderChanged.Add(&owner, [&](SceneObject&, std::optional<DraggableEventArgs> args) {
    changes.push_back(args && args->dragTargetObject ? std::string(args->dragTargetObject->Name()) : "");
  });
  const auto moveTo = [&](float x, float y) {
    Named("handle").SetAnchoredPosition({x, y});
    // Contacts are updated by hand, so each move gives its result at once without running a frame.
    collider.UpdateContacts();
    return collider.SelectedTarget() ? std::string(collider.SelectedTarget()->Name()) : std::string();
  };
  EXPECT_EQ(moveTo(-120, 0), "a");
  EXPECT_EQ(moveTo(0, 0), "b") << "coming to a target chooses it";
  EXPECT_EQ(moveTo(10, 0), "b");
  EXPECT_EQ(moveTo(-120, 0), "a") << "b is left: the choice clears, and a, still touched, is chosen again";
  EXPECT_EQ(moveTo(400, 0), "");
  // A target clipped out of sight is not touched where it would lie.
  EXPECT_EQ(moveTo(0, 250), "");
  // Five changes from six moves: staying on b and moving to the clipped target report nothing,
  // while going back to a reports twice, first the clearing and then the new choice.
  EXPECT_THAT(changes, testing::ElementsAre("a", "b", "", "a", ""));
  // Switched off, it touches nothing any more.
  EXPECT_EQ(moveTo(-120, 0), "a");
  collider.SetEnabled(false);
  EXPECT_FALSE(collider.SelectedTarget());
}

TEST_F(DraggableTest, TheHandleFollowsTheFingerAndTellsTheTargetAtTheDrop) {
  LoadUi(R"(
    <Image id="slot" component="DraggableTarget" color="red" size="100" x="200"/>
    <Image id="piece" component="DraggableObject DraggableCollider" color="blue" size="80" DragHandle="#handle"/>
    <Node id="handle" component="DraggableCollider" size="10" active="false"/>)");
  driver.Run(0.1);
  auto& piece = Named<DraggableObject>("piece");
  std::vector<std::string> drops;
  piece.afterObjectDraggedEvent.Add(&owner, [&](SceneObject& source, std::optional<DraggableEventArgs> args) {
    ASSERT_TRUE(args);
    drops.push_back(std::string(source.Name()) + ">" +
                    (args->dragTargetObject ? std::string(args->dragTargetObject->Name()) : std::string()));
  });
  const Vector2 center = Named("piece").ScreenPosition();
  // The slot reaches from 150 to 250 to the right of the piece, so a drag of 200 drops the handle
  // in its middle and one of 40 falls short. The piece itself does not move, so it is the handle
  // that has to find the target.
  for (const float by : {200.0f, 40.0f}) {
    piece.OnBeginDrag({.position = center});
    EXPECT_TRUE(Named("handle").IsActive());
    piece.OnDrag({.position = center + Vector2{by, 0}});
    piece.OnEndDrag({.position = center + Vector2{by, 0}});
    EXPECT_FALSE(Named("handle").IsActive());
  }
  EXPECT_THAT(drops, testing::ElementsAre("piece>slot", "piece>"));
  EXPECT_THAT(Named("piece").ScreenPosition(), IsNear(center.x, center.y)) << "only the handle moved";
}

TEST_F(DraggableTest, SwitchingADraggedObjectOffCancelsItsDragOnce) {
  LoadUi(R"(<Image id="piece" component="DraggableObject" color="blue" size="80" DragHandle="#handle"/>
            <Node id="handle" size="10" active="false"/>)");
  auto& piece = Named<DraggableObject>("piece");
  int cancels = 0;
  bool hadData = true;
  piece.onCancelDraggedEvent.Add(&owner, [&](SceneObject&, std::optional<DraggableEventArgs> args) {
    ++cancels;
    hadData = args.has_value();
  });
  piece.OnBeginDrag({.position = {375, 667}});
  // Disabling the object in mid-drag stands for its disappearing under the finger: the cancel
  // event comes without arguments, and the handle is hidden.
  piece.SetEnabled(false);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(hadData);
  EXPECT_FALSE(Named("handle").IsActive()) << "no handle is left behind";
  // The finger's late release finds no drag to end, and switching the object off again while idle
  // must not send a second cancel.
  piece.OnEndDrag({.position = {375, 667}});
  piece.SetEnabled(true);
  piece.SetEnabled(false);
  EXPECT_EQ(cancels, 1);
}

TEST_F(DraggableTest, OnlyAPressHeldLongEnoughDragsAndAQuickSwipeScrollsTheListBeneath) {
  LoadUi(R"(
    <ScrollView id="list" size="300 400">
      <Column id="sheet" height="2000" anchor="top" pivot="top">
        <Node height="300"/>
        <Image id="piece" component="DraggableObject" holdSeconds="0.3" DragHandle="#handle" color="blue" size="80"/>
      </Column>
    </ScrollView>
    <Node id="handle" size="10" active="false"/>)");
  auto& piece = Named<DraggableObject>("piece");
  int begun = 0;
  piece.onObjectDragBegin.Add(&owner, [&] { ++begun; });
  const float top = Named("sheet").AnchoredPosition().y;
  // Without a hold, the press does not reach the required 0.3 seconds, so the movement goes to the
  // list.
  driver.Drag("piece", {0, -150});
  EXPECT_EQ(begun, 0);
  EXPECT_GT(Named("sheet").AnchoredPosition().y, top + 50) << "the list scrolled";
  // Gives the list time to come to rest, or its remaining motion would be taken for scrolling by
  // the second drag.
  driver.Run(2);
  const float scrolled = Named("sheet").AnchoredPosition().y;
  // Held for 0.4 seconds, longer than the 0.3 required, so the same movement now drags the piece.
  driver.Drag("piece", {0, -150}, 0.4);
  EXPECT_EQ(begun, 1);
  EXPECT_NEAR(Named("sheet").AnchoredPosition().y, scrolled, 1) << "the held drag carried the piece instead";
}

TEST_F(DraggableTest, ABasicDraggableObjectHandsEachMomentOnToTheTemplatesHandlers) {
  LoadUi(R"(<Image id="piece" component="BasicDraggableObject" color="blue" size="80"/>)");
  auto& piece = Named<BasicDraggableObject>("piece");
  std::vector<std::string> moments;
  piece.onDragBegin.Add(&owner, [&](PointerEvent) { moments.push_back("begin"); });
  piece.onDrag.Add(&owner, [&](PointerEvent event) { moments.push_back(std::to_string(int(event.position.x))); });
  piece.onDragEnd.Add(&owner, [&](PointerEvent) { moments.push_back("end"); });
  driver.Drag("piece", {200, 0});
  // Guards the reads below, which take the first, the last and the last but one.
  ASSERT_GE(moments.size(), 3u);
  EXPECT_EQ(moments.front(), "begin");
  EXPECT_EQ(moments.back(), "end");
  // The last drag event before the end is at the final finger position: 375, the middle of the
  // piece, plus the 200 dragged.
  EXPECT_EQ(moments[moments.size() - 2], "575");
}

}  // namespace
}  // namespace velmora
