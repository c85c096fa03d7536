#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/di/container.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "journeys/written_save.h"

namespace velmora {
namespace {

// The prologue and the four episodes: the whole story.
constexpr size_t EPISODES_WON = 5;
// On the higher difficulties the story is played again up to the end of the third episode, whose last stage opens the
// next difficulty.
constexpr size_t EPISODES_WON_HIGHER = 4;
// The castle's level at the end of the story, the level that it asks of a mine to get there, and the castle's level
// at the end with the campaign stages and the sacrifices that its missions ask for.
constexpr int32_t CASTLE_LEVEL_AFTER_STORY = 3;
constexpr int32_t CASTLE_MINE_LEVEL = 5;
constexpr int32_t CASTLE_LEVEL = 4;
constexpr int32_t CAMPAIGN_STAGES = 5;
constexpr int32_t SACRIFICES = 3;
constexpr int32_t LAST_CASTLE_LEVEL = 5;

// What a journey from the late game relies on, read from a save record: the story's facts and the features opened.
nlohmann::json Facts(const nlohmann::json& save) {
  nlohmann::json facts = StoryFacts(save);
  for (const auto& unlocked : save.at("playerData").at("sagaProgressDatas").at(0).at("unlockedIDs"))
    facts["opened"].push_back(unlocked);
  return facts;
}

class LateGame : public WrittenSave {
 protected:
  // Home, the player picks each of these episodes on the world map, at the difficulty played, and sees its map.
  void VisitEpisodes(size_t first, size_t end) {
    LoadScene("HomeScene");
    for (size_t index = first; index < end; ++index) {
      driver.Tap("worldMapButton");
      driver.Tap(Format("episode{0}/button", index));
      driver.Run(3);
    }
  }

  // The gold mine of the haunted woods, marked new since its stage was won, tapped once; the story's dice go on as
  // though the player had not looked.
  void EnterTheNewMine() {
    const auto story = MakeRef<Random>(GameRandom::GetRandom());
    LoadScene("HomeScene");
    driver.Tap("worldMapButton");
    driver.Tap("episode1/button");
    driver.Run(3);
    driver.Tap("11,6:2/button");
    driver.Run(2);
    driver.Back();
    driver.Run(1);
    GameRandom::SetRandom(story);
  }

  // The same on a difficulty played again: the maps draw the rotation of their stages' rewards, and the story's dice go
  // on afterwards as though the player had not looked.
  void VisitEpisodesAside(size_t first, size_t end) {
    const auto story = MakeRef<Random>(GameRandom::GetRandom());
    VisitEpisodes(first, end);
    GameRandom::SetRandom(story);
  }

  // The stars that the episode's difficulty picker gives for this difficulty are those of the episode's stages.
  void ExpectThePickerCountsTheStars(size_t first, size_t end, SagaDifficulty difficulty) {
    auto& progress = GetContainer().Resolve<IGameProgressManager>();
    const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
    for (size_t index = first; index < end; ++index) {
      int32_t stars = 0;
      for (const Ref<LightStageData>& node : episodes[index]->stages) {
        stars += ToStarCount(progress.GetOrCreateStageProgress(node->StageId(), difficulty)->starsFlags);
      }
      const int32_t number = episodes[index]->episodeData->episodeNumber;
      EXPECT_EQ(progress.GetOrCreateEpisodeState(EpisodeType::Story, number, difficulty)->totalStarsReceivedInEpisode,
                stars)
          << "episode " << number << " on " << ToString(difficulty);
    }
  }
};

// tests/journeys/saves/late_game.json is not written by hand: it is what this play leaves. A new player takes Wren
// and the simulated player plays the whole story on Normal, as a player does over some days: many heroes, grown,
// trained and ranked up, every mine, camp, arena and campaign that a stage opens, the gold mine raised and the castle
// with it to its third level; then the story up to the end of the third episode again on Hard and on Brutal, which
// opens every difficulty, the last episode on Hard, and the campaign stages and sacrifices that raise the castle to its
// fourth level; that evening's end is also kept as tests/journeys/saves/story_done.json. Then two weeks of the
// forest's gold mine, taken and guarded, pay for an expedition raised to its tenth level and for the castle's fifth;
// the Force trial's first levels, won for their tomes, and the experience books in the bag, which give the stat
// points that those tomes train, do the rest. The castle's fifth level opens the pillars of power, the last feature
// that was still closed.
TEST_F(LateGame, IsWhatPlayingTheWholeStoryLeaves) {
  std::vector<StageRow> table;
  ASSERT_NO_FATAL_FAILURE(PlayTheStoryFromTheStart(EPISODES_WON, table));
  // Home, the player picks each episode on the world map and sees the mines, camps and gates that its stages opened.
  VisitEpisodes(1, EPISODES_WON);
  // The next time the game starts, the mines that the tour revealed count for the castle's missions: a tap on the
  // haunted woods' new gold mine makes it the player's, and the army's screen that it opens is closed again. The gold
  // goes into them, as far as the castle's next level asks, and then into the castle.
  StartFromSave(driver.Get(""));
  EnterTheNewMine();
  StoryPlayer(GetContainer(), Me()).RaiseMines(CASTLE_MINE_LEVEL);
  EXPECT_EQ(GetContainer().Resolve<IPlayerKingdomLevelManager>().KingdomLevel(), CASTLE_LEVEL_AFTER_STORY);
  // Then the story again on Hard, which opens Brutal, and on Brutal, which opens Nightmare; after each, the player
  // looks at the episodes' maps on it, as one who plays there does, and their pickers count the stars won.
  StoryPlayer higher(GetContainer(), Me());
  for (const SagaDifficulty difficulty : {SagaDifficulty::Hard, SagaDifficulty::Brutal}) {
    higher.PlayAt(difficulty);
    ASSERT_TRUE(PlayEpisodes(higher, 0, EPISODES_WON_HIGHER, table))
        << "the story on " << ToString(difficulty) << " stops at " << table.back().stage;
    VisitEpisodesAside(1, EPISODES_WON_HIGHER);
    ExpectThePickerCountsTheStars(1, EPISODES_WON_HIGHER, difficulty);
  }
  // The last episode on Hard, now that the party has grown on Brutal; then the castle's fourth level, whose missions
  // ask for campaign stages and sacrifices, made at the level-up altar with the spare copies of heroes.
  higher.PlayAt(SagaDifficulty::Hard);
  ASSERT_TRUE(PlayEpisodes(higher, EPISODES_WON_HIGHER, EPISODES_WON, table))
      << "the story on Hard stops at " << table.back().stage;
  VisitEpisodesAside(EPISODES_WON_HIGHER, EPISODES_WON);
  ExpectThePickerCountsTheStars(1, EPISODES_WON, SagaDifficulty::Hard);
  EXPECT_EQ(higher.PlayCampaignStages(CAMPAIGN_STAGES), CAMPAIGN_STAGES);
  EXPECT_GE(higher.SacrificeSpareCopies(), SACRIFICES);
  EXPECT_EQ(GetContainer().Resolve<IPlayerKingdomLevelManager>().KingdomLevel(), CASTLE_LEVEL);
  // Home at the end of that evening, every daily quest of it done: tests/journeys/saves/story_done.json.
  LoadScene("HomeScene");
  driver.Run(3);
  ExpectSaveFollows("story_done.json", Facts);
  // Then the forest's gold mine, which nobody holds: the player takes it, sets the strongest heroes that the party
  // leaves out to guard it, and collects its gold three times a day for two weeks.
  higher.MineForTwoWeeks([&](TimeSpan wait) { driver.Skip(wait); });
  // The next time the game starts, that gold raises an expedition to the level that the castle's fifth level asks;
  // the Force trial is climbed for its tomes, and the experience books in the bag give the heroes of that class the
  // stat points that those tomes train. That was all the castle's fifth level was waiting for.
  StartFromSave(driver.Get(""));
  StoryPlayer later(GetContainer(), Me());
  EXPECT_EQ(later.ReadyTheCastlesFifthLevel(), StoryPlayer::LATE_TRIAL_LEVELS);
  EXPECT_EQ(GetContainer().Resolve<IPlayerKingdomLevelManager>().KingdomLevel(), LAST_CASTLE_LEVEL);
  // Every feature is open, the pillars of power last.
  for (const UnlockItemType feature : EnumValues<UnlockItemType>())
    EXPECT_TRUE(GetContainer().Resolve<IUnlockConditionsManager>().IsUnlocked(feature)) << ToString(feature);
  if (const char* path = std::getenv("VELMORA_STORY_TABLE")) {
    std::ofstream out(path);
    for (const StageRow& row : table) {
      out << "| " << row.stage << " | " << row.power << " | " << row.wins << "/" << row.tries << " | "
          << std::round(row.days * 10) / 10 << " |\n";
    }
  }
  LoadScene("HomeScene");
  driver.Run(3);
  ExpectSaveFollows("late_game.json", Facts);
}

}  // namespace
}  // namespace velmora
