/*
 * Loads the skip panel alone in a scene and checks which of its parts show for a hero's remaining
 * time. The panel gets its hero through its avatar child, so each test calls LoadAvatar with a
 * hero from Busy, then Refresh, then Run, and only then looks at the parts.
 */
#include "screens/maps_view/encounters/skip_time_panel.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene_manager.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class SkipTimePanelTest : public EncountersTest {
 protected:
  SkipTimePanelTest() {
    driver.Allow("Failed to load avatar");  // the test heroes have no figures
    driver.Allow("TrainingGroundsData");    // nor does the test content have training grounds for the avatar's bars
    assets.Provide("scenes/skip_test.xml",
                   R"(<Scene><Canvas><Include id="skip" template="encounters/skip_time_panel"/></Canvas></Scene>)");
    engine.Scenes().Load("SkipTest");
    // The panel is inactive while it has no hero, so the search has to include inactive objects.
    panel = engine.Scenes().ActiveScene()->Root().GetInChildren<SkipTimePanel>(Search::IncludeInactive);
  }

  // A hero at work in a mine, with that much of it left.
  Ref<Character> Busy(int32_t secondsLeft) {
    const Ref<Character> hero = Character::CreateWithBaseInitials(1);
    hero->SetStatus(CharacterWorldStatus::Mining);
    const int64_t now = ToTimestamp(project.Resolve<ITimeProvider>().Now());
    // Timestamps count milliseconds and the cost counts seconds. The work began 10 seconds ago and
    // costs 10 more than is to be left: Busy(300) costs 310, of which 300 remain.
    hero->SetStatusStartTime(now - 10'000);
    hero->Data()->statusCostSeconds = secondsLeft + 10;
    return hero;
  }

  bool Shows(std::string_view id) { return panel->Object().Find(id)->IsActive(); }

  Weak<SkipTimePanel> panel;
};

TEST_F(SkipTimePanelTest, NearTheEndOnlyTheFreeSkipIsOffered) {
  panel->Refresh(false, 60);
  EXPECT_FALSE(panel->Object().IsActiveSelf()) << "no hero, no panel";

  panel->Object().Find("avatar")->Get<LoadCharacterAvatar>()->LoadAvatar(Busy(300));
  panel->Refresh(false, 60);
  Run();
  TakePicture(driver, "skip_time_panel");
  EXPECT_TRUE(Shows("skipDiamonds"));
  EXPECT_FALSE(Shows("skipFree"));
  EXPECT_TRUE(Shows("timeLeft"));
  EXPECT_FALSE(Shows("ready"));

  // The second argument is the limit in seconds for a free skip. The same 300 seconds left are
  // above 60, which asks for diamonds, and below 600, which is free.
  panel->Refresh(false, 600);
  Run();
  EXPECT_FALSE(Shows("skipDiamonds"));
  EXPECT_TRUE(Shows("skipFree"));

  panel->Refresh(true, 60);  // a tutorial never asks for diamonds
  Run();
  EXPECT_FALSE(Shows("skipDiamonds"));
  EXPECT_TRUE(Shows("skipFree"));

  std::vector<Ref<Character>> skipped;
  panel->onSkipPressed.Add(this, [&](Ref<Character> hero) { skipped.push_back(hero); });
  panel->SkipPressed();
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0], panel->GetCharacter());
}

TEST_F(SkipTimePanelTest, AFinishedActivityIsReady) {
  // A cost of 10 seconds begun 10 seconds ago leaves nothing, so neither the clock nor either way
  // of skipping has anything to offer.
  const Ref<Character> hero = Busy(0);
  hero->Data()->statusCostSeconds = 10;
  panel->Object().Find("avatar")->Get<LoadCharacterAvatar>()->LoadAvatar(hero);
  panel->Refresh(false, 60);
  Run();
  EXPECT_TRUE(Shows("ready"));
  EXPECT_FALSE(Shows("timeLeft"));
  EXPECT_FALSE(Shows("skipDiamonds"));
  EXPECT_FALSE(Shows("skipFree"));
}

}  // namespace
}  // namespace velmora
