/*
 * Drives the view model of the difficulty picker without its view: clicks are direct calls, and an
 * episode comes on show by a fired signal. The tests follow the menu's state, the refreshes it
 * asks for, and the star and lock texts of the shown episode.
 */
#include "episode_test.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "screens/maps_view/episode/hud/saga_difficulty_picker_view_model.h"

namespace velmora {
namespace {

using enum SagaDifficulty;

class DifficultyPickerTest : public EpisodeTest {
 protected:
  void SetUp() override {
    EpisodeTest::SetUp();
    picker = InScene<SagaDifficultyPickerViewModel>();
    // Initialised before the counter is attached, so a refresh during set-up would not be counted.
    picker->Initialize();
    picker->OnRefreshRequired.Add([this] { ++refreshes; });
  }
  // Only announces the episode as loaded; no map is built.
  void ShowEpisode(int32_t number) {
    scene->Resolve<ISceneContextSignalBus>().Fire(
        EpisodeLoadedSignal{.episodeNumber = number, .episodeType = EpisodeType::Story});
  }

  Ref<SagaDifficultyPickerViewModel> picker;
  int refreshes = 0;
};

TEST_F(DifficultyPickerTest, OpensClosesAndSetsEvenALockedDifficulty) {
  int changes = 0;
  Get<IProjectContextSignalBus>().Subscribe<SagaDifficultyChangedSignal>(picker.Get(), [&] { ++changes; });
  picker->OnPickerButtonClicked();
  EXPECT_FALSE(picker->ShouldShowButton());
  EXPECT_TRUE(picker->ShouldShowMenu());
  picker->OnClickedOutside();
  EXPECT_TRUE(picker->ShouldShowButton());
  EXPECT_FALSE(picker->ShouldShowMenu());
  // One refresh for opening, one for the click outside.
  EXPECT_EQ(refreshes, 2);

  picker->OnPickerButtonClicked();
  picker->OnDifficultySelected(Hard);
  EXPECT_EQ(picker->Difficulty(), Hard);
  EXPECT_TRUE(picker->ShouldShowButton());
  EXPECT_EQ(refreshes, 3);  // the reloaded episode refreshes it
  picker->OnDifficultySelected(Hard);
  // Choosing the difficulty already set is announced again, so two choices make two changes.
  EXPECT_EQ(changes, 2);

  EXPECT_TRUE(picker->ShouldShowLocked());
  EXPECT_EQ(picker->GetLockedText(), "Complete episode 3 (Normal) to unlock");
}

TEST_F(DifficultyPickerTest, CountsTheStarsAndLocksOfTheEpisodeOnShow) {
  for (int32_t episode = 0; episode < 4; ++episode) CompleteEpisode(episode);
  Complete("1-1", StarsFlags::StageCompleted | StarsFlags::AllEnemiesDefeated);
  ShowEpisode(1);
  // A map counts the stars when it starts.
  Progress().PersistEpisodeStarsStats(EpisodeType::Story, 1, 4);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(picker->ShownEpisodeIndex(), 1);
  // The count was saved after the refresh, so the text is read when asked for.
  EXPECT_EQ(picker->GetStarCountText(Normal), "4/12");
  EXPECT_EQ(picker->GetStarCountText(Hard), "0/12");

  EXPECT_TRUE(picker->IsDifficultyUnlocked(Normal));
  EXPECT_FALSE(picker->IsDifficultyUnlocked(Brutal));
  Get<ISagaDifficultyHolder>().SetDifficulty(Brutal);
  // The text names the difficulty one step below the chosen one: Hard for Brutal.
  EXPECT_EQ(picker->GetLockedText(), "Complete episode 3 (Hard) to unlock");

  picker->Dispose();
  ShowEpisode(2);
  // Once disposed, the picker no longer follows the signal and keeps episode 1.
  EXPECT_EQ(picker->ShownEpisodeIndex(), 1);
}

}  // namespace
}  // namespace velmora
