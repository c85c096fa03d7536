#include <set>

#include "app/game_setup.h"
#include "engine/audio/audio.h"
#include "engine/templates/instantiation.h"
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
    holder->SetActive(false);
    Instantiation(content, driver.GetContainer()).BuildInto(*holder->CreateChild(content->address));
    holder->Destroy();
    NoteComponents(content->root);
  }

  void NoteComponents(const NodeSpec& node) {
    for (const auto& part : node.components) used.insert(part.type);
    for (const auto& child : node.children) NoteComponents(child);
  }

  Driver driver{{.install = InstallApplication}};
  Assets& assets = driver.GetEngine().GetAssets();
  std::set<const ComponentType*> used;
};

TEST_F(EngineContentTest, EverySceneAndTemplateBindsAndEveryViewIsInOne) {
  for (const auto& address : assets.Addresses("templates")) Bind(assets.LoadTemplate(address));
  for (const auto& address : assets.Addresses("scenes")) EXPECT_NO_THROW(Bind(assets.RequireScene(address)));
  for (const ComponentType* type : driver.GetEngine().Components().All()) {
    EXPECT_TRUE(type->isBuiltIn || used.contains(type)) << "No template uses " << type->name;
  }
}

TEST_F(EngineContentTest, EveryPictureAnimationAndSoundLoads) {
  for (const auto& address : assets.Addresses("art")) assets.LoadSprite(address);
  for (const auto& address : assets.Addresses("animators")) assets.LoadController(address);
  for (const auto& address : assets.Addresses("timelines")) assets.LoadTimeline(address);
  for (const auto& address : assets.Addresses("audio")) driver.GetEngine().GetAudio().Length(address);
}

}  // namespace
}  // namespace velmora
