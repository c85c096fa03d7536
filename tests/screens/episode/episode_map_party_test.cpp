#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "game/session/home_signals.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/maps_view/episode/map/episode_map_view_model.h"
#include "screens/maps_view/episode/party/map_party.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"
#include "screens/ui/timers/hud_timers.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The whole Home scene on the first episode of the shipped story: 1, 2, 3 with the side stage 3a, 4...
class EpisodeMapPartyTest : public ScreenTest {
 protected:
  engine::Scene& Home() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  EpisodeMapView& Map() const { return *Home().Root().GetInChildren<EpisodeMapView>(); }
  StageNode& Node(const std::string& number) const {
    for (const Weak<StageNode>& node : Home().Root().GetAllInChildren<StageNode>()) {
      if (node->Stage()->StageNumber() == number) return *node;
    }
    throw std::out_of_range("no stage node " + number);
  }
  Vector2 PartyAt() const { return Map().Object().Find("party")->WorldPosition(); }
  const std::vector<Ref<LightStageData>>& Stages() const {
    return GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages;
  }
  IGameProgressManager& Progress() const { return GetContainer().Resolve<IGameProgressManager>(); }
  void Win(const std::string& stageId) {
    Progress().CompleteStage({.stageID = stageId, .starsFlags = StarsFlags::StageCompleted});
  }
  // The run of a story stage ends in victory, and the player comes home to it.
  void ReturnFromAWonStage(size_t stage) {
    driver.Allow("dedovo-event-initSession");  // the kingdom asks for an event that the test server does not have
    LoadScene("KingdomScene");
    const auto output = MakeRef<ExploreSceneOutputDto>();
    output->result = ExploreSceneResult::Victory;
    output->stageData = Stages()[stage]->GetStageObject()->stageData;
    output->stageDisplayName = "Stage 0-" + Stages()[stage]->StageNumber();
    output->progress = MakeRef<PlayerExploreProgress>();
    for (const Ref<Character>& hero : Me().AllCharacters()) output->playerParty.push_back(hero->Copy());
    GetContainer().Resolve<ExploreSceneMessage>().output = output;
    LoadScene("HomeScene");
    driver.Wait("\"Tap to collect\"", 20);
  }
  void CollectTheVictory(const std::function<void()>& whileShown) {
    for (int i = 0; i < 10 && driver.Sees("VictoryAnimationManager/content/tapToSkip"); ++i) {
      whileShown();
      driver.TapAt({375, 1250});  // clear of the stars and the rewards
      driver.Run(1);
    }
    ASSERT_FALSE(driver.Sees("VictoryAnimationManager/content/tapToSkip"));
  }
  ISignalBus& Bus() const { return Home().GetContainer().Resolve<ISceneContextSignalBus>(); }
};

// The stage rewards turn over with the day while the map stays on show: at the rewards clock's tick, and when the
// game comes back into view.
TEST_F(EpisodeMapPartyTest, TheStageRewardsRotateWhileTheMapStaysOnShow) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const std::string first = Stages()[0]->StageId();
  const auto rotatedAt = [&] {
    return Progress().GetOrCreateEpisodeState(EpisodeType::Story, 0)->lastRewardRefreshTimestamp;
  };
  const int64_t built = rotatedAt();
  ASSERT_NE(built, 0);
  Win(first);
  ASSERT_EQ(Progress().GetOrCreateStageProgress(first)->completionsTodayCount, 1);

  driver.Skip(TimeSpan::FromHours(25));
  driver.Run(0.5);
  EXPECT_EQ(rotatedAt(), built) << "nothing turns over before the clock ticks";
  // The rewards clock runs out and ticks.
  const int64_t remaining = Home().GetContainer().Resolve<HUDRewardsTimerHandler>().RemainingSeconds();
  driver.Skip(TimeSpan::FromSeconds(static_cast<double>(remaining - 2)));
  driver.Run(3.5);
  EXPECT_GT(rotatedAt(), built);
  EXPECT_EQ(Progress().GetOrCreateStageProgress(first)->completionsTodayCount, 0);

  Win(first);
  driver.Skip(TimeSpan::FromHours(25));
  const int64_t ticked = rotatedAt();
  driver.GetEngine().onFocusChanged(true);
  EXPECT_GT(rotatedAt(), ticked);
  EXPECT_EQ(Progress().GetOrCreateStageProgress(first)->completionsTodayCount, 0);
}

TEST_F(EpisodeMapPartyTest, ThePathRunsAlongTheMainLineWithTheSideStageOnABranch) {
  StartNewPlayer();
  LoadScene("HomeScene");
  StageNode& three = Node("3");
  std::vector<std::string> next;
  for (const Weak<EpisodeMapNode>& node : three.NextNodes()) next.push_back(node->Object().Name());
  // A branch is entered before the line goes on.
  EXPECT_THAT(next, ElementsAre("stage3a", "stage4"));
  EXPECT_TRUE(Node("3a").IsSideStage());
  EXPECT_FALSE(Node("4").IsSideStage());
  EXPECT_THAT(Node("1").PrevNodes(), IsEmpty());
  EXPECT_THAT(Node("3a").PrevNodes(), ElementsAre(&three));

  AStar search;
  const auto path =
      search.FindPath(AStarEpisodeMapNode(nullptr, 0, &Node("3a")), AStarEpisodeMapNode(nullptr, 0, &Node("1")));
  std::vector<std::string> names;
  for (const AStarEpisodeMapNode* step : path) names.push_back(step->MapNode()->Object().Name());
  EXPECT_THAT(names, ElementsAre("stage3a", "stage3", "stage2", "stage1"));
  EXPECT_THAT(search.FindPath(AStarEpisodeMapNode(nullptr, 0, &Node("2")), AStarEpisodeMapNode(nullptr, 0, &Node("2"))),
              SizeIs(1));

  // The end of the path, past the final stage, is a waypoint.
  const Weak<EpisodeMapNode> end = NodeConnectionService::FindNode(
      &Node("1"), [](EpisodeMapNode& node) { return node.NextNodes().empty() && !dynamic_cast<StageNode*>(&node); });
  ASSERT_TRUE(end);
  EXPECT_TRUE(dynamic_cast<BreadcrumbNode*>(end.Get()));
}

TEST_F(EpisodeMapPartyTest, ANewPlayersPartyStandsOnTheFirstStageUnderTheMarker) {
  StartNewPlayer();
  LoadScene("HomeScene");
  EXPECT_EQ(PartyAt(), Node("1").Object().WorldPosition());
  EXPECT_EQ(Map().ViewModel().NextIncompleteMainStage().Get(), &Node("1"));
  EXPECT_FALSE(Map().ViewModel().LastCompletedStage());
  const Weak<SceneObject> highlight = Map().Object().Find("highlight");
  ASSERT_TRUE(highlight);
  EXPECT_TRUE(highlight->IsActive());
  EXPECT_TRUE(highlight->GetInParents<StageNode>().Get() == &Node("1"));
  // A locked stage opens nothing; the open one its popup.
  driver.Tap("stage2/button");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Explore\""));
  driver.Tap("stage1/button");
  driver.Wait("\"Explore\"");
}

TEST_F(EpisodeMapPartyTest, AfterAFirstWinThePartyWalksOnToTheNextStageOnce) {
  StartNewPlayer();
  // As from a stage: the Home scene that the player left is gone, and took no first win with it.
  driver.Allow("dedovo-event-initSession");  // the kingdom asks for an event that the test server does not have
  LoadScene("KingdomScene");
  Win(Stages()[0]->StageId());
  ASSERT_TRUE(Progress().DidCompleteStageForTheFirstTime(Stages()[0]->StageId()));
  LoadScene("HomeScene");
  // It waits on the stage just won until the victory closes.
  EXPECT_EQ(PartyAt(), Node("1").Object().WorldPosition());
  std::vector<std::string> arrivals;
  Tracked listener;
  Bus().Subscribe<PartyArrivedAtStageNodeSignal>(
      &listener, [&](const PartyArrivedAtStageNodeSignal& s) { arrivals.push_back(s.stageNode->Object().Name()); });

  Bus().Fire(VictoryAnimationCompletedSignal{});
  EXPECT_FALSE(Progress().DidCompleteStageForTheFirstTime(Stages()[0]->StageId()));
  driver.Run(0.1);
  EXPECT_NE(PartyAt(), Node("1").Object().WorldPosition());
  EXPECT_NE(PartyAt(), Node("2").Object().WorldPosition());
  // A second victory while it walks changes nothing.
  Bus().Fire(VictoryAnimationCompletedSignal{});
  driver.Run(3);
  EXPECT_EQ(PartyAt(), Node("2").Object().WorldPosition());
  EXPECT_THAT(arrivals, ElementsAre("stage2"));
}

TEST_F(EpisodeMapPartyTest, AStageWonComesBackToItsVictoryAndOnceItClosesThePartyWalksOn) {
  StartNewPlayer();
  ReturnFromAWonStage(0);
  EXPECT_TRUE(Progress().GetOrCreateStageProgress(Stages()[0]->StageId())->DidComplete());
  // The party waits on the stage won while the victory is on show, and walks once it is collected.
  CollectTheVictory([&] { EXPECT_EQ(PartyAt(), Node("1").Object().WorldPosition()); });
  driver.Run(3);
  EXPECT_EQ(PartyAt(), Node("2").Object().WorldPosition());
}

TEST_F(EpisodeMapPartyTest, AfterTheEpisodesLastStageThePartyWalksOffToTheEndOfThePath) {
  StartNewPlayer();
  PassLessons({TutorialType::Summon, TutorialType::Summon2, TutorialType::KingdomCastle, TutorialType::Treasury1,
               TutorialType::Treasury2});
  for (size_t i = 0; i + 1 < Stages().size(); ++i) Win(Stages()[i]->StageId());
  ASSERT_EQ(Stages().back()->StageNumber(), "6");
  ReturnFromAWonStage(Stages().size() - 1);
  ASSERT_EQ(Map().ViewModel().EpisodeNumber(), 0);
  EXPECT_FALSE(Map().ViewModel().NextIncompleteMainStage());
  EXPECT_EQ(PartyAt(), Node("6").Object().WorldPosition());
  std::vector<std::string> arrivals;
  Tracked listener;
  Bus().Subscribe<PartyArrivedAtBreadcrumbNodeSignal>(&listener, [&](const PartyArrivedAtBreadcrumbNodeSignal& s) {
    arrivals.push_back(s.breadcrumbNode->Object().Name());
  });
  CollectTheVictory([] {});
  // The episode's completion is announced once for good: its mark is kept with the player's.
  driver.Wait("\"EPISODE 0 COMPLETE!\"");
  EXPECT_TRUE(GetContainer().Resolve<MarkerService>().IsMarked("episodeBanner0"));
  TakePicture(driver, "episode_complete_banner");
  driver.Run(3);
  // It stops there, however the camera moved on the way.
  EXPECT_EQ(PartyAt(), Map().Object().Find("pathEnd")->WorldPosition());
  EXPECT_THAT(arrivals, ElementsAre("pathEnd"));
}

TEST_F(EpisodeMapPartyTest, AnEpisodeAnnouncedBeforeOnlyWalksToTheEndOfThePath) {
  StartNewPlayer();
  PassLessons({TutorialType::Summon, TutorialType::Summon2, TutorialType::KingdomCastle, TutorialType::Treasury1,
               TutorialType::Treasury2});
  GetContainer().Resolve<MarkerService>().Mark("episodeBanner0", EpisodeMapViewModel::BANNER_MARKER);
  for (size_t i = 0; i + 1 < Stages().size(); ++i) Win(Stages()[i]->StageId());
  ReturnFromAWonStage(Stages().size() - 1);
  CollectTheVictory([] {});
  for (int i = 0; i < 6; ++i, driver.Run(0.5)) EXPECT_FALSE(driver.Sees("\"EPISODE 0 COMPLETE!\""));
  EXPECT_EQ(PartyAt(), Map().Object().Find("pathEnd")->WorldPosition());
}

TEST_F(EpisodeMapPartyTest, AStageWonWithAllStarsIsCompletedQuicklyForItsEnergyAndTheMapStays) {
  StartNewPlayer();
  Progress().CompleteStage({.stageID = Stages()[0]->StageId(), .starsFlags = ALL_STARS_FLAGS});
  LoadScene("HomeScene");
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  const int32_t before = energy.EnergyRemaining();
  const int32_t today = Progress().GetOrCreateStageProgress(Stages()[0]->StageId())->completionsTodayCount;
  driver.Tap("stage1/button");
  driver.Tap("\"Quick\"");
  driver.Wait("\"Tap to collect\"", 20);
  CollectTheVictory([] {});
  EXPECT_EQ(energy.EnergyRemaining(), before - 20);
  EXPECT_EQ(Progress().GetOrCreateStageProgress(Stages()[0]->StageId())->completionsTodayCount, today + 1);
  EXPECT_THAT(driver.Look(), testing::Not(testing::HasSubstr("ExploreScene")));
  EXPECT_EQ(PartyAt(), Node("2").Object().WorldPosition());
}

TEST_F(EpisodeMapPartyTest, AStageShowsItsRecruitUntilWonAndItsStarsOnceWon) {
  StartNewPlayer();
  const StageData& second = *Stages()[1]->GetStageObject()->stageData;
  ASSERT_GT(second.recruitCharacterId, 0);
  Win(Stages()[0]->StageId());
  LoadScene("HomeScene");
  const auto active = [&](const std::string& number, const std::string& part) {
    return Node(number).Object().Find(part)->IsActiveSelf();
  };
  EXPECT_TRUE(active("2", "recruitAvatar"));
  EXPECT_FALSE(active("2", "starRating"));
  EXPECT_TRUE(active("1", "starRating"));
  // Made as each node starts, as the map's are a few at a frame under the loading screen: the recruit, and every
  // boss, won or not, stand on their nodes by the map's first frame.
  const auto figure = [&](const std::string& number, const std::string& slot) {
    return Node(number).Object().Find(slot)->Get<LoadCharacterAvatar>()->Hero();
  };
  EXPECT_TRUE(figure("2", "recruitAvatar"));
  int bosses = 0;
  for (const Ref<LightStageData>& stage : Stages()) {
    if (!stage->GetStageObject()->stageData->HasBoss()) continue;
    ++bosses;
    EXPECT_TRUE(figure(stage->StageNumber(), "bossAvatar")) << "stage " << stage->StageNumber();
  }
  EXPECT_GT(bosses, 0);

  Progress().CompleteStage({.stageID = Stages()[1]->StageId(),
                            .rewardedHeroIds = {second.recruitCharacterId},
                            .starsFlags = StarsFlags::StageCompleted});
  LoadScene("HomeScene");
  EXPECT_FALSE(active("2", "recruitAvatar"));
  EXPECT_TRUE(active("2", "starRating"));
}

TEST_F(EpisodeMapPartyTest, AStageWonWhileTheMapIsOnShowGetsItsStarsAtOnce) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const Vector2 number = Node("1").Object().Find("stageNumberText")->AnchoredPosition();
  EXPECT_FALSE(Node("1").Object().Find("starRating")->IsActiveSelf());
  // Twice, as a quick completion may be: the number moves down once.
  Win(Stages()[0]->StageId());
  Win(Stages()[0]->StageId());
  EXPECT_TRUE(Node("1").Object().Find("starRating")->IsActiveSelf());
  EXPECT_EQ(Node("1").Object().Find("stageNumberText")->AnchoredPosition(), (number - Vector2{0, 15}));
}

// A gate by the second stage that the party opens by reaching the stage: a quick win while the map is on show opens
// the stage, and the gate opens as the party walks there. It is saved and marked new once, however often the party
// comes.
TEST_F(EpisodeMapPartyTest, AnUnlockableOpenedByReachingItsStageOpensAsThePartyArrivesAndIsSavedOnce) {
  StartNewPlayer();
  const Ref<LightStageData>& second = Stages()[1];
  ASSERT_EQ(second->StageNumber(), "2");
  driver.GetEngine().GetAssets().Provide(
      "data/episode_unlockables.json",
      R"({"unlockables": [{"episodeType": "Story", "episodeNumber": 0, "unlockableType": "Loot", "location": "5,5:1",
          "name": "Old", "sprite": "explore/structures/camp_1", "position": {"x": 0, "y": 0}, "stageId": ")" +
          second->StageId() + R"(", "unlockCondition": "OnArriveToStage"}]})");
  LoadScene("HomeScene");
  Unlockable& gate = *Map().Object().GetInChildren<Unlockable>();
  ASSERT_EQ(gate.UnlockableID(), "5,5:1");
  const auto saved = [&] {
    return std::ranges::count_if(Progress().UnlockablesProgressData(),
                                 [](const auto& entry) { return entry.unlockableId == "5,5:1"; });
  };
  auto& markers = GetContainer().Resolve<MarkerService>();
  EXPECT_EQ(gate.CurrentState(), UnlockableState::Locked);

  Win(Stages()[0]->StageId());
  EXPECT_EQ(gate.CurrentState(), UnlockableState::Locked) << "the party is not there yet";
  EpisodeMapParty party(Map().Object().Find("party"), Home().GetContainer().Resolve<ISceneContextSignalBus>(), &Map());
  party.MovePartyOverEpisodeMap(&Node("1"), &Node("2"), nullptr, {});
  driver.Run(3);
  ASSERT_EQ(PartyAt(), Node("2").Object().WorldPosition());
  EXPECT_EQ(gate.CurrentState(), UnlockableState::Unlocked);
  EXPECT_EQ(saved(), 1);
  EXPECT_TRUE(markers.IsMarked("5,5:1"));

  markers.RemoveAllMarkers("5,5:1");
  party.MovePartyOverEpisodeMap(&Node("2"), &Node("2"), nullptr, {});
  EXPECT_EQ(saved(), 1);
  EXPECT_FALSE(markers.IsMarked("5,5:1"));
  EXPECT_EQ(gate.CurrentState(), UnlockableState::Unlocked);
}

TEST_F(EpisodeMapPartyTest, AWalkToWhereThePartyStandsArrivesAtOnceAndAWinAlreadyCountedWalksNowhere) {
  StartNewPlayer();
  Win(Stages()[0]->StageId());
  Progress().ClearFirstTimeCompletedStage();
  LoadScene("HomeScene");
  // Already won before: the party stands at the stage to play.
  EXPECT_EQ(PartyAt(), Node("2").Object().WorldPosition());
  Bus().Fire(VictoryAnimationCompletedSignal{});
  driver.Run(1);
  EXPECT_EQ(PartyAt(), Node("2").Object().WorldPosition());

  int32_t arrivals = 0;
  Tracked listener;
  Bus().Subscribe<PartyArrivedAtStageNodeSignal>(&listener, [&](const PartyArrivedAtStageNodeSignal&) { ++arrivals; });
  EpisodeMapParty party(Map().Object().Find("party"), Home().GetContainer().Resolve<ISceneContextSignalBus>(), &Map());
  party.MovePartyOverEpisodeMap(&Node("2"), &Node("2"), nullptr, {});
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(party.IsMovingInEpisodeMap());
}

TEST_F(EpisodeMapPartyTest, TheCameraComesBackWhereThePlayerLeftTheEpisode) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Drag("scroll", {0, -300});
  driver.Run(1);
  const CameraPosition left = Home().Root().GetInChildren<PinchableScrollRect>()->Position();
  LoadScene("HomeScene");
  const CameraPosition back = Home().Root().GetInChildren<PinchableScrollRect>()->Position();
  EXPECT_TRUE(Map().ViewModel().HadSavedCameraPosition());
  EXPECT_EQ(back.localPosition, left.localPosition);
}

// The previous arrow of the first episode asks for the one before it, which is no episode at all.
TEST_F(EpisodeMapPartyTest, AnEpisodeBeforeTheFirstKeepsTheMapOnShow) {
  StartNewPlayer();
  LoadScene("HomeScene");
  EpisodeMapView* const shown = &Map();
  const int32_t episode = shown->ViewModel().EpisodeNumber();
  for (const int32_t outside : {-1, 999}) {
    Bus().Fire(RequestLoadEpisodeSignal{.requestedEpisodeNumber = outside,
                                        .episodeTransitionDto = {.episodeType = EpisodeType::Story}});
    driver.Run(0.2);
    EXPECT_EQ(&Map(), shown) << outside;
    EXPECT_EQ(Map().ViewModel().EpisodeNumber(), episode) << outside;
  }
}

// The episode map zooms from 1 to 1.5. A notch of the wheel asks for a tenth more, and the board eases toward it at
// five times the frame's share of a second, within the limits.
TEST_F(EpisodeMapPartyTest, TheWheelAndAPinchEaseTheZoomWithinItsLimitsAndAPopupHoldsItBack) {
  StartNewPlayer();
  LoadScene("HomeScene");
  PinchableScrollRect& scroll = *Home().Root().GetInChildren<PinchableScrollRect>();
  ASSERT_FLOAT_EQ(scroll.Zoom(), 1);
  driver.Wheel("scroll", 1);
  EXPECT_FLOAT_EQ(scroll.CurrentZoom(), 1.1f);
  driver.Run(0.05);
  EXPECT_GT(scroll.Zoom(), 1);
  EXPECT_LT(scroll.Zoom(), 1.09f) << "eased in over frames, not at once";
  driver.Run(2);
  EXPECT_NEAR(scroll.Zoom(), 1.1f, 0.001f);

  driver.Wheel("scroll", 10);
  EXPECT_FLOAT_EQ(scroll.CurrentZoom(), 1.5f);
  driver.Wheel("scroll", -10);
  EXPECT_FLOAT_EQ(scroll.CurrentZoom(), 1);

  driver.Run(2);
  driver.Wheel("scroll", 3);
  MapScreensManager::Instance()->ShowEnergyPopup();
  driver.Run(0.1);
  const float held = scroll.Zoom();
  driver.Run(1);
  EXPECT_FLOAT_EQ(scroll.Zoom(), held) << "held back while the popup stands over the map";
  driver.Back();
  driver.Run(2);
  EXPECT_NEAR(scroll.Zoom(), 1.3f, 0.001f);

  // Fingers twice as far apart as they began ask for twice the zoom, which stops at the largest.
  driver.Pinch("scroll", 2);
  driver.Run(2);
  EXPECT_NEAR(scroll.Zoom(), 1.5f, 0.001f);
}

}  // namespace
}  // namespace velmora
