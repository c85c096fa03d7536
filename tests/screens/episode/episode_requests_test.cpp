/*
 * Follows a request to open a stage's popup from where it is made to what answers it: the home
 * scene's input becomes signals, a map opens the popup or asks for another episode, and a
 * forwarder turns the request into a scene load. The tests read what Heard or the recording scene
 * manager kept, so a listener has to stand before the signal is fired. EpisodeMapTest adds maps to
 * the first fixture, NextArrowTest runs one over a table of progress, and the last test builds its
 * own containers to check the bindings.
 */
#include "episode_test.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/home/hud/home_scene_input_handler.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/episode/install_episode_map.h"
#include "screens/maps_view/episode/map/episode_map_view_model.h"
#include "screens/maps_view/episode/requests/stage_popup_requests.h"
#include "screens/maps_view/episode/stage_info/stage_info_view_model.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EpisodeType STORY = EpisodeType::Story;
constexpr EpisodeType GUILD = EpisodeType::Guild;

class StagePopupRequestsTest : public EpisodeTest {
 protected:
  ISceneContextSignalBus& Bus() { return scene->Resolve<ISceneContextSignalBus>(); }
  // Puts the input into the shared message and lets a new handler act on it, so whatever is
  // remembered between two calls is remembered outside the handler. The pointer may be null when a
  // test does not ask about the arena.
  void HandleHomeInput(HomeSceneInputDto input, bool* arenaOpened = nullptr) {
    Get<HomeSceneMessage>().input = std::move(input);
    InScene<HomeSceneInputHandler>()->HandleInput(STORY, [arenaOpened] {
      if (arenaOpened) *arenaOpened = true;
    });
  }
};

TEST_F(StagePopupRequestsTest, AHomeInputActsOnceAndLoadsTheStagesOwnEpisode) {
  Heard<RequestLoadEpisodeSignal> loads(Bus());
  Heard<RequestOpenStagePopupInfoSignal> popups(Bus());

  // The input names episode 1 but the stage lies in episode 3, and the popup's signal must carry
  // 3.
  HandleHomeInput({.screenToShow = HomeScreenToShow::StagePopup, .stageIdToShow = "3-2", .episodeIdToShow = 1});
  EXPECT_THAT(loads.signals, IsEmpty());  // the index is consumed, the popup brings its episode
  ASSERT_EQ(popups.signals.size(), 1u);
  EXPECT_EQ(popups.signals[0].episodeNumber, 3);
  EXPECT_EQ(popups.signals[0].stageId, "3-2");

  // This second handler finds the same input in the message, stage id included, and still must not
  // open the popup again.
  InScene<HomeSceneInputHandler>()->HandleInput(STORY, {});  // the HUD starting again
  EXPECT_EQ(popups.signals.size(), 1u);
  EXPECT_EQ(Get<HomeSceneMessage>().input->stageIdToShow, "3-2");

  // With no popup to open, the episode index counts by itself and gives one load, of episode 2.
  HandleHomeInput({.screenToShow = HomeScreenToShow::None, .episodeIdToShow = 2});
  ASSERT_EQ(loads.signals.size(), 1u);
  EXPECT_EQ(loads.signals[0].requestedEpisodeNumber, 2);
  EXPECT_EQ(popups.signals.size(), 1u);

  bool arenaOpened = false;
  HandleHomeInput({.screenToShow = HomeScreenToShow::ArenaScreen}, &arenaOpened);
  EXPECT_TRUE(arenaOpened);
}

TEST_F(StagePopupRequestsTest, AnUnknownStageOpensNothing) {
  Heard<RequestOpenStagePopupInfoSignal> popups(Bus());
  // The story here ends at episode 4, so 9-9 belongs to no episode: an error is logged and no
  // signal fired.
  HandleHomeInput({.screenToShow = HomeScreenToShow::StagePopup, .stageIdToShow = "9-9"});
  EXPECT_THAT(popups.signals, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("does not have a descriptor")));

  // A screen value without a case of its own throws, while an unknown stage is only logged.
  Get<HomeSceneMessage>().input = HomeSceneInputDto{.screenToShow = static_cast<HomeScreenToShow>(7)};
  EXPECT_THROW(InScene<HomeSceneInputHandler>()->HandleInput(STORY, {}), std::out_of_range);
}

// A guild stage asked for in the Kingdom or Arena scene used to be fired again on the bus it came from, for ever.
TEST_F(StagePopupRequestsTest, AForwarderNeverFiresTheRequestAgain) {
  const auto forwarder = InScene<StagePopupRequestForwarder>();
  forwarder->Initialize();
  int heard = 0;
  // Counts the firings on the bus. The test's own makes one; an echo from the forwarder would make
  // two.
  Bus().Subscribe<RequestOpenStagePopupInfoSignal>(forwarder.Get(), [&] { ++heard; });

  Bus().Fire(RequestOpenStagePopupInfoSignal{GUILD, 1, "G1-2"});
  EXPECT_EQ(heard, 1);
  EXPECT_THAT(Scenes().calls, ElementsAre("LoadGuildScene()"));
  ASSERT_TRUE(Scenes().guildInput);  // the guild's scene opens the stage's popup
  EXPECT_EQ(Scenes().guildInput->stageIdToShow, "G1-2");
  EXPECT_EQ(Scenes().guildInput->episodeNumberToShow, 1);

  // The same forwarder, created without a type, takes story requests too and sends them to the
  // home scene. The log already holds the guild load, hence the look at LoadHomeScene's calls
  // alone.
  Bus().Fire(RequestOpenStagePopupInfoSignal{STORY, 2, "2-3"});
  EXPECT_THAT(Scenes().CallsOf("LoadHomeScene"), ElementsAre("LoadHomeScene(ShowAndHideAuto)"));
  ASSERT_TRUE(Scenes().homeInput);
  EXPECT_EQ(Scenes().homeInput->screenToShow, HomeScreenToShow::StagePopup);
  EXPECT_EQ(Scenes().homeInput->stageIdToShow, "2-3");
  // The input carries no episode index; the home scene finds the episode from the stage id, as the
  // first test shows.
  EXPECT_EQ(Scenes().homeInput->episodeIdToShow, HomeSceneInputDto::NO_EPISODE);

  forwarder->Dispose();
  // After Dispose the request goes unanswered, so the log stays at two calls: one guild load and
  // one home load.
  Bus().Fire(RequestOpenStagePopupInfoSignal{STORY, 2, "2-3"});
  EXPECT_EQ(Scenes().calls.size(), 2u);
}

TEST_F(StagePopupRequestsTest, InTheGuildSceneTheGuildMapAnswersAlone) {
  // Given the guild's type, the forwarder leaves guild requests to the map of this scene and
  // passes on only those of the story.
  const auto forwarder = InScene<StagePopupRequestForwarder>(GUILD);
  forwarder->Initialize();
  Bus().Fire(RequestOpenStagePopupInfoSignal{GUILD, 1, "G1-2"});
  EXPECT_THAT(Scenes().calls, IsEmpty());
  Bus().Fire(RequestOpenStagePopupInfoSignal{STORY, 0, "0-1"});
  EXPECT_EQ(Scenes().Count("LoadHomeScene"), 1);
}

class EpisodeMapTest : public StagePopupRequestsTest {
 protected:
  // Opens a new map on an episode from the lookup service. The callback stands in for the view: it
  // notes each stage id it is asked to show and answers whether there is a node for it. Only ids
  // ending in -1 or -2 have one, so 3-3 is noted but refused. The vector may be null; if given, it
  // must outlive the map.
  Ref<EpisodeMapViewModel> OpenMap(EpisodeType type, int32_t number, std::vector<std::string>* shown = nullptr) {
    const auto map = InScene<EpisodeMapViewModel>();
    map->Init(Get<IEpisodeDataLookupService>().GetEpisodeDataByIndex(type, number), type,
              [shown](const std::string& stageId) {
                if (shown) shown->push_back(stageId);
                return stageId.ends_with("-1") || stageId.ends_with("-2");
              });
    return map;
  }
};

// Both arrows asked for the default transition, which is of the story, so a guild arrow loaded a story episode.
TEST_F(EpisodeMapTest, ArrowsGoToTheNeighboursOfTheMapsOwnType) {
  Heard<RequestLoadEpisodeSignal> loads(Bus());
  const auto guildMap = OpenMap(GUILD, 1);
  guildMap->OnPrevEpisodeButtonHandler();
  const auto storyMap = OpenMap(STORY, 2);
  storyMap->OnNextEpisodeButtonHandler();

  ASSERT_EQ(loads.signals.size(), 2u);
  EXPECT_EQ(loads.signals[0].requestedEpisodeNumber, 0);
  EXPECT_EQ(loads.signals[0].episodeTransitionDto.episodeType, GUILD);
  EXPECT_EQ(loads.signals[0].episodeTransitionDto.postInitAction, EpisodePostInitAction::None);
  EXPECT_EQ(loads.signals[1].requestedEpisodeNumber, 3);
  EXPECT_EQ(loads.signals[1].episodeTransitionDto.episodeType, STORY);
  EXPECT_THAT(Analytics().CallsOf("ReportGoToEpisode"),
              ElementsAre("ReportGoToEpisode(1, 0, Saga Map)", "ReportGoToEpisode(2, 3, Saga Map)"));
  // The arrows only ask for a load. Until it happens, each type keeps the active index of its open
  // map: 2 for the story, not 3, and 1 for the guild, not 0.
  EXPECT_EQ(Progress().GetActiveEpisodeIndex(STORY), 2);
  EXPECT_EQ(Progress().GetActiveEpisodeIndex(GUILD), 1);

  // Both maps are still open on the same bus, so after clearing, the count tells how many of them
  // answer.
  loads.signals.clear();
  Bus().Fire(RequestOpenStagePopupInfoSignal{STORY, 3, "3-2"});
  EXPECT_EQ(loads.signals.size(), 1u);  // the story map's; the guild map leaves it to the scene

  // The text names the neighbour, not the map itself: before episode 1 comes number 0, which is
  // called the prologue.
  EXPECT_EQ(EpisodeMapViewModel::PrevArrowText(1), "To Prologue");
  EXPECT_EQ(EpisodeMapViewModel::PrevArrowText(2), "To Episode 1");
  EXPECT_EQ(EpisodeMapViewModel::NextArrowText(2), "To Episode 3");
}

// Any map shown on Normal names the player's place in the story, wherever the map is.
TEST_F(EpisodeMapTest, AMapShownOnNormalNamesWhereThePlayerStandsInTheStory) {
  OpenMap(GUILD, 1);
  OpenMap(STORY, 2);
  // The third map opens on Hard and reports nothing, which is why three maps give two calls.
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  OpenMap(STORY, 2);
  // A new player stands at the prologue's first stage.
  EXPECT_THAT(Analytics().CallsOf("RefreshEpisodeProperties"),
              ElementsAre("RefreshEpisodeProperties(0, 1)", "RefreshEpisodeProperties(0, 1)"));
}

TEST_F(EpisodeMapTest, ThePopupOfAnotherEpisodeLoadsItAndOpensOnceLoaded) {
  Heard<RequestLoadEpisodeSignal> loads(Bus());
  std::vector<std::string> shown;
  const auto map = OpenMap(STORY, 0, &shown);

  Bus().Fire(RequestOpenStagePopupInfoSignal{STORY, 3, "3-2"});
  EXPECT_THAT(shown, IsEmpty());
  ASSERT_EQ(loads.signals.size(), 1u);
  // Refers into the listener's vector, so no further load may be heard while it is in use: growing
  // the vector could move its elements.
  const EpisodeTransitionDto& transition = loads.signals[0].episodeTransitionDto;
  EXPECT_EQ(transition.postInitAction, EpisodePostInitAction::OpenStagePopupInfo);
  EXPECT_EQ(transition.stageIdToOpen, "3-2");
  // The old map is ended before the next opens, leaving the later request to the new map.
  map->Dispose();

  // The HUD replaces the map; the new one serves the request itself once it stands.
  const auto next = OpenMap(STORY, 3, &shown);
  // The transition's episode is now the one on the map, so the popup opens here and no second load
  // is asked for.
  next->PostInit(transition);
  EXPECT_THAT(shown, ElementsAre("3-2"));
  EXPECT_EQ(loads.signals.size(), 1u);

  Bus().Fire(RequestOpenStagePopupInfoSignal{STORY, 3, "3-3"});  // no such node on this map
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Requested stage id on episode and not found")));
}

// One row: how many episodes, counted from the prologue, are complete on each difficulty, whether
// the caller asks for the camera, and the two answers expected. A count of 2 means episodes 0 and
// 1.
struct NextArrowCase {
  int32_t completedOnNormal;
  int32_t completedOnHard;
  bool shouldSetCamera;
  bool hasNext;
  bool cameraToArrow;
};

class NextArrowTest : public EpisodeMapTest, public testing::WithParamInterface<NextArrowCase> {};

// Episode 1 seen on Hard.
TEST_P(NextArrowTest, FollowsProgressOnNormalAndMovesTheCameraForProgressOnTheDifficulty) {
  const NextArrowCase& c = GetParam();
  // Completion counts for the difficulty set at the time, so the Normal episodes must be done
  // before the switch to Hard.
  for (int32_t episode = 0; episode < c.completedOnNormal; ++episode) CompleteEpisode(episode);
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  for (int32_t episode = 0; episode < c.completedOnHard; ++episode) CompleteEpisode(episode);
  const auto map = OpenMap(STORY, 1);
  // Stays empty if the callback is never called, which the assertion below tells apart from an
  // answer of two falses.
  std::optional<std::pair<bool, bool>> told;
  map->OnEpisodeInitialized = [&](bool hasNext, bool camera) { told = {hasNext, camera}; };
  map->NotifyEpisodeInitialized(c.shouldSetCamera);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->first, c.hasNext);
  EXPECT_EQ(told->second, c.cameraToArrow);
}

// The map shows episode 1. With one episode done on Normal it is still open, so there is no arrow.
// With two the arrow appears, but the camera stays as nothing is done on Hard. Four and two give
// both, unless the caller does not ask for the camera.
INSTANTIATE_TEST_SUITE_P(Progress, NextArrowTest,
                         testing::Values(NextArrowCase{1, 0, true, false, false},
                                         NextArrowCase{2, 0, true, true, false}, NextArrowCase{4, 2, true, true, true},
                                         NextArrowCase{4, 2, false, true, false}));

// The scene installers' part: one popup logic per scene, of the scene's type, and a new map view model each time.
TEST(EpisodeMapBindingsTest, AKingdomSceneForwardsRequestsAndTheHomeSceneServesThem) {
  Container project;
  project.Bind<RecordingSceneManager>().As<IGameSceneManager>();
  Container home(&project);
  home.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  InstallEpisodeMapBindings(home, GUILD);
  EXPECT_EQ(home.Resolve<StageInfoViewModel>().SceneEpisodeType(), GUILD);
  // Two resolves must give two objects; a shared view model would carry one map's state into the
  // next.
  EXPECT_NE(&home.Resolve<EpisodeMapViewModel>(), &home.Resolve<EpisodeMapViewModel>());

  Container kingdom(&project);
  kingdom.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  InstallStagePopupForwarding(kingdom);
  // Nothing here creates or initializes the forwarder by hand, so the container's start has to do
  // it before the request is fired.
  kingdom.Start();
  kingdom.Resolve<ISceneContextSignalBus>().Fire(RequestOpenStagePopupInfoSignal{STORY, 1, "1-2"});
  EXPECT_THAT(project.Resolve<RecordingSceneManager>().CallsOf("LoadHomeScene"), testing::SizeIs(1));
}

}  // namespace
}  // namespace velmora
