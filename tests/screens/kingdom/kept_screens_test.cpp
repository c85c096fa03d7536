#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/game_colors.h"
#include "game/session/signals/general_signals.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/kept_screens.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The gold of the buttons that pay, on the tinted face.
constexpr Color PAYING_GOLD = Color::FromRgba(0xffb624ff);

// The kingdom's feature screens, each in a scene of its own, opened and closed by a player in turn.
class KingdomKeptScreensTest : public ScreenTest {
 protected:
  struct Feature {
    std::string scene;
    std::function<void()> open;
  };

  KingdomKeptScreensTest() {
    driver.Allow("dedovo-event-initSession");
    StartNewPlayer();
    LoadScene("KingdomScene");
    driver.Run(1.5);
    kingdom = &driver.GetEngine().Scenes().Find("KingdomScene")->GetContainer();
  }

  void OpenAndClose(const Feature& feature) {
    feature.open();
    driver.Run(1);
    ASSERT_TRUE(driver.GetEngine().Scenes().IsLoaded(feature.scene)) << feature.scene;
    ASSERT_FALSE(Stack().IsEmpty()) << feature.scene << " shows";
    while (!Stack().IsEmpty()) {
      driver.Back();
      driver.Run(0.5);
    }
  }

  IScreensStackManager& Stack() const { return GetContainer().Resolve<IScreensStackManager>(); }

  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : driver.GetEngine().Scenes().Scenes()) names.push_back(scene->Name());
    return names;
  }

  // What the screen shows, without the list of scenes loaded.
  std::string Shown() const {
    const std::string look = driver.Look();
    return look.substr(look.find('\n') + 1);
  }

  Container* kingdom = nullptr;
  const std::vector<Feature> features{
      {"AltarsScene", [this] { GetContainer().Resolve<IProjectContextSignalBus>().Fire(AltarOpenSignal{}); }},
      {"PillarsOfPowerScene",
       [this] { GetContainer().Resolve<IProjectContextSignalBus>().Fire(PillarsOfPowerOpenSignal{}); }},
      {"PartyMgmtScene", [this] { kingdom->Resolve<IPartyMgmtUIController>().Show(); }},
      {"LiveEventsScene", [this] { kingdom->Resolve<ILiveEventsUIController>().ShowScreen(); }},
      {"GetMoreArmySizeCapScene", [this] { kingdom->Resolve<IGetMoreArmySizeCapUIController>().Show(); }},
  };
};

TEST_F(KingdomKeptScreensTest, OnlyTheScreensClosedLastStayLoadedAndOneLetGoOpensAsBefore) {
  using testing::Contains;
  using testing::Not;
  features[0].open();
  driver.Wait("\"Rank Up Altar\"");
  driver.Run(1);
  const std::string altars = Shown();
  driver.Tap("altarSelection/closeButton");
  driver.Gone("\"Rank Up Altar\"");
  for (int round = 0; round < 2; ++round) {
    for (const Feature& feature : features) OpenAndClose(feature);
  }
  // The altars were closed longest ago: their scene went when the army size's screen opened.
  EXPECT_THAT(LoadedScenes(), Not(Contains("AltarsScene")));
  EXPECT_THAT(LoadedScenes(), Contains("GetMoreArmySizeCapScene"));
  // Besides the kingdom, those kept and the one closed last.
  EXPECT_EQ(LoadedScenes().size(), 1 + KeptScreens::KEPT_CLOSED + 1);
  EXPECT_EQ(GetContainer().Resolve<KeptScreens>().Loaded().size(), KeptScreens::KEPT_CLOSED + 1);

  // Opened again, the altars show as they did.
  features[0].open();
  driver.Wait("\"Rank Up Altar\"");
  driver.Run(1);
  EXPECT_EQ(Shown(), altars);
  driver.Tap("altarSelection/closeButton");
  driver.Gone("\"Rank Up Altar\"");
}

// The army size's prices, in gold and in diamonds, are paid with gold buttons, as gold pays, where one was green and
// the other purple; off, a button goes grey, and it comes back gold.
TEST_F(KingdomKeptScreensTest, TheArmySizesPricesArePaidWithGoldButtons) {
  kingdom->Resolve<IGetMoreArmySizeCapUIController>().Show();
  driver.Run(1);
  const engine::ScreenReader reader(driver.GetEngine());
  for (const char* name : {"goldButton", "diamondsButton"}) {
    const std::vector<engine::Sighting> seen = reader.Find(name);
    ASSERT_FALSE(seen.empty()) << name << " shows";
    const Weak<BigActionButton> button = seen.front().object->Get<BigActionButton>();
    ASSERT_TRUE(button) << name;
    button->SetIsInteractable(true);
    EXPECT_EQ(button->ButtonColor(), PAYING_GOLD) << name;
    button->SetIsInteractable(false);
    EXPECT_EQ(button->ButtonColor(), GameColors::ButtonColors::DISABLED_STATE) << name;
    button->SetIsInteractable(true);
    EXPECT_EQ(button->ButtonColor(), PAYING_GOLD) << name << " comes back gold";
  }
}

}  // namespace
}  // namespace velmora
