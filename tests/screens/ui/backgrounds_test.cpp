/*
 * Shows sceneries and props through BackgroundsManager and PanelBackgroundsLoader and checks which
 * objects are made, kept, hidden or replaced. The manager keeps each loaded backdrop as a child
 * and switches by activity, while the panel loader holds one background at a time. Handles taken
 * early in a test are compared later, which tells reuse from a new object.
 */
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/install_common_widgets.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class BackgroundsTest : public EngineTest {
 protected:
  BackgroundsTest() {
    // Must come before LoadUi, since the markup can only name components that have been
    // registered.
    InstallCommonWidgets(driver.GetContainer());
    LoadUi(R"(<Include id="backdrop" template="ui/backgrounds/backgrounds"/>)");
  }

  BackgroundsManager& Manager() { return Named<BackgroundsManager>("backdrop"); }
};

TEST_F(BackgroundsTest, EachSceneryIsMadeOnceAndSwitchingOnlyShowsAnother) {
  auto& manager = Manager();
  manager.ShowBackground(BattleScenery::Ice);
  const auto ice = manager.LoadedBackground(static_cast<int32_t>(BattleScenery::Ice));
  ASSERT_TRUE(ice);
  manager.ShowBackground(BattleScenery::Ice);
  // Showing the same scenery twice leaves one child, so the second call found the first backdrop.
  EXPECT_EQ(Named("backdrop").ChildCount(), 1);
  manager.ShowBackground(BattleScenery::Desert, PropTypes::Empty, false);
  driver.Run(0.1);
  if (const char* file = std::getenv("VELMORA_SHOT")) driver.Shot(file);
  EXPECT_FALSE(ice->IsActiveSelf());
  const auto desert = manager.LoadedBackground(manager.CurrentBackground());
  EXPECT_FALSE(desert->Find("bottom")->IsActiveSelf()) << "the ground strip is left out";
  // Without a backdrop of its own, the overworld takes the first.
  manager.ShowBackground(BattleScenery::Overworld);
  EXPECT_EQ(manager.CurrentBackground(), 0);
  // Ice, desert and the first backdrop, which the overworld borrowed; the hidden ones are kept.
  EXPECT_EQ(Named("backdrop").ChildCount(), 3);

  manager.Unload();
  // Unloading destroys the backdrops, so the old handle turns false, and the next request makes a
  // new one.
  EXPECT_FALSE(ice);
  manager.ShowBackground(BattleScenery::Ice);
  EXPECT_TRUE(manager.LoadedBackground(static_cast<int32_t>(BattleScenery::Ice)));
}

TEST_F(BackgroundsTest, PropsAreKeptWhenHiddenAndShowAPieceForEachLevel) {
  auto& manager = Manager();
  manager.ShowBackground(BattleScenery::Woods, PropTypes::Camp, true, 2);
  const auto camp = manager.LoadedProp(static_cast<int32_t>(PropTypes::Camp));
  ASSERT_TRUE(camp);
  // Level 2 shows the piece of its own level but not that of level 3; at level 1, further down,
  // the second piece goes as well.
  EXPECT_TRUE(camp->Find("level2")->IsActiveSelf());
  EXPECT_FALSE(camp->Find("level3")->IsActiveSelf());
  manager.ShowProps(PropTypes::Empty, 2);
  EXPECT_FALSE(camp->IsActiveSelf());
  manager.ShowProps(PropTypes::Camp, 1);
  EXPECT_EQ(manager.LoadedProp(static_cast<int32_t>(PropTypes::Camp)), camp);
  EXPECT_TRUE(camp->IsActiveSelf());
  EXPECT_FALSE(camp->Find("level2")->IsActiveSelf());
}

TEST_F(BackgroundsTest, APanelLoadsItsSceneryOnceLaysItOutAndGreysItOnAsking) {
  LoadUi(R"(<Inset id="panel" component="PanelBackgroundsLoader" configName="Top" size="600 300"/>)");
  auto& loader = Named<PanelBackgroundsLoader>("panel");
  loader.ShowBackground(BattleScenery::Village);
  const auto first = loader.LoadedBackground();
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->Find("overlay")->Pivot().y, 1);
  loader.ShowBackground(BattleScenery::Village, true);
  EXPECT_EQ(loader.LoadedBackground(), first);
  EXPECT_EQ(first->Find("vista")->Get<Image>()->GetMaterial(), Material::Greyscale);
  // The last argument forces a reload although the scenery is unchanged: the object is a new one,
  // and after a moment the old one has left the panel.
  loader.ShowBackground(BattleScenery::Village, false, true);
  driver.Run(0.1);
  EXPECT_NE(loader.LoadedBackground(), first);
  EXPECT_EQ(Named("panel").ChildCount(), 1);

  // The overworld has its own place in the table, and nothing in it.
  loader.ShowBackground(BattleScenery::Overworld);
  EXPECT_FALSE(loader.LoadedBackground());
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Missing background for scenery 'Overworld'"));
  PerBattleSceneryData<int> table;
  EXPECT_THROW(table.Get(static_cast<BattleScenery>(37)), std::out_of_range);

  LoadUi(R"(<Inset id="panel" component="PanelBackgroundsLoader" configName="Sideways" size="600 300"/>)");
  // Looked up again by name, because the earlier reference belongs to the first panel.
  Named<PanelBackgroundsLoader>("panel").ShowBackground(BattleScenery::Ice);
  EXPECT_TRUE(Named<PanelBackgroundsLoader>("panel").LoadedBackground());
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Missing config data for config name 'Sideways'"));
}

}  // namespace
}  // namespace velmora
