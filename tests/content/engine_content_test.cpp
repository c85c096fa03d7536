/*
 * Loads the shipped templates, scenes, pictures, animations and sounds in a driver with the whole
 * application installed. Bind builds each template or scene under an inactive holder and records
 * its component types in `used`, which is then compared with the registered types. Errors that the
 * driver collects surface in TearDown, so a test without expectations of its own can still fail.
 */
#include <set>

#include "app/game_setup.h"
#include "engine/audio/audio.h"
#include "engine/templates/instantiation.h"
#include "screens/ui/stack/modal_popup.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class EngineContentTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(TakeErrors(driver), ""); }

  // Binds every field and handler, but runs no view.
  void Bind(const TemplateRef& content) {
    if (!content) return;
    const auto holder = driver.GetEngine().Scenes().Persistent().Root().CreateChild("holder");
    // Must come before BuildInto: the content is then built beneath an inactive node, and its
    // views do not run.
    holder->SetActive(false);
    Instantiation(content, driver.GetContainer()).BuildInto(*holder->CreateChild(content->address));
    holder->Destroy();
    NoteComponents(content->root);
  }

  // Walks the template's description, not the built nodes, so it can run after the holder is
  // destroyed.
  void NoteComponents(const NodeSpec& node) {
    for (const auto& part : node.components) used.insert(part.type);
    for (const auto& child : node.children) NoteComponents(child);
  }

  // Declared before `assets`, which refers into its engine, because members are initialized in
  // this order.
  Driver driver{{.install = InstallApplication}};
  Assets& assets = driver.GetEngine().GetAssets();
  std::set<const ComponentType*> used;
};

TEST_F(EngineContentTest, EverySceneAndTemplateBindsAndEveryViewIsInOne) {
  for (const auto& address : assets.Addresses("templates")) Bind(assets.LoadTemplate(address));
  for (const auto& address : assets.Addresses("scenes")) EXPECT_NO_THROW(Bind(assets.RequireScene(address)));
  for (const ComponentType* type : driver.GetEngine().Components().All()) {
    // Meaningful only after both loops above have filled `used`.
    EXPECT_TRUE(type->isBuiltIn || used.contains(type)) << "No template uses " << type->name;
  }
}

// A popup that gave no name of its own would be reported under the name of the popup it derives from.
TEST_F(EngineContentTest, EveryPopupReportsItsOpeningUnderANameOfItsOwn) {
  // The popups whose reports have always carried another name than the popup's.
  const std::map<std::string, std::string> reportedAs = {
      {"GetMoreGenericView", "GetMore"}, {"SummonListView", "Tavern"}, {"TavernManager", "Summon"}};
  int popups = 0;
  for (const ComponentType* type : driver.GetEngine().Components().All()) {
    // The name comes from a member function, so an object of each type is needed to ask for it.
    const Ref<Component> made = type->create();
    const auto* popup = dynamic_cast<const ModalPopup*>(made.Get());
    if (!popup) continue;
    ++popups;
    const auto other = reportedAs.find(type->name);
    EXPECT_EQ(popup->AnalyticsName(), other == reportedAs.end() ? type->name : other->second);
  }
  // Keeps the test from passing when the cast recognizes few popups or none.
  EXPECT_GT(popups, 80);
}

TEST_F(EngineContentTest, EveryPictureAnimationAndSoundLoads) {
  for (const auto& address : assets.Addresses("art")) assets.LoadSprite(address);
  for (const auto& address : assets.Addresses("animators")) assets.LoadController(address);
  for (const auto& address : assets.Addresses("timelines")) assets.LoadTimeline(address);
  for (const auto& address : assets.Addresses("audio")) driver.GetEngine().GetAudio().Length(address);
}

}  // namespace
}  // namespace velmora
