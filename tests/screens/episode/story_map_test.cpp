#include "episode_test.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/episode/party/i_map_party.h"
#include "screens/maps_view/story_map/story_map_view_model.h"
#include "screens/ui/motion/i_pinchable_scroll_rect.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TestNode : public IStoryMapNode {
 public:
  TestNode(int32_t number, bool comingSoon) : number(number), comingSoon(comingSoon) {}
  int32_t EpisodeNumber() const override { return number; }
  // The x coordinate is 100 times the episode number, so a position tells which node it came from:
  // 300 means episode 3.
  Vector3 PartyLocationMarkerPosition() const override { return {100.0f * number, 10, 0}; }
  // Counts every call, so a test can tell whether the map refreshed its nodes. A node that is
  // coming soon stays shut even when the map calls it unlocked.
  void Initialize(bool isUnlocked) override {
    ++initialized;
    unlocked = isUnlocked && !comingSoon;
  }

  int32_t number;
  bool comingSoon;
  bool unlocked = false;
  int initialized = 0;
};

class TestParty : public IMapParty {
 public:
  void LoadParty(const std::vector<Ref<Character>>& party, Vector3 at) override {
    members = party.size();
    position = at;
  }
  Vector3 Position() const override { return position; }
  size_t members = 0;
  Vector3 position;
};

class TestScroll : public IPinchableScrollRect {
 public:
  void FocusOnChild(Vector3 childPosition) override { focus = childPosition; }
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  CameraPosition Position() const override { return {}; }
  void SetPosition(const CameraPosition&) override {}
  // Empty until the map asks for a focus, which separates no request from a focus on the origin.
  std::optional<Vector3> focus;
};

class StoryMapTest : public EpisodeTest {
 protected:
  void SetUp() override {
    EpisodeTest::SetUp();
    for (int32_t number = 0; number < EPISODES; ++number) nodes.emplace_back(number, number == 4);
    std::vector<IStoryMapNode*> pointers;
    // Pointers are taken only once every node is in the vector, because growing it could move the
    // nodes and leave earlier pointers dangling. For the same reason nothing may be added to nodes
    // after this.
    for (TestNode& node : nodes) pointers.push_back(&node);
    map = InScene<StoryMapViewModel>();
    map->Init(pointers, &party, &scroll);
    map->Initialize();
    map->OnInitializedLatestUnlockedNode.Add([this](IStoryMapNode& node) { arrowOver = node.EpisodeNumber(); });
  }
  ISceneContextSignalBus& Bus() { return scene->Resolve<ISceneContextSignalBus>(); }
  std::vector<bool> Unlocked() {
    std::vector<bool> all;
    for (const TestNode& node : nodes) all.push_back(node.unlocked);
    return all;
  }

  std::vector<TestNode> nodes;
  TestParty party;
  TestScroll scroll;
  Ref<StoryMapViewModel> map;
  std::optional<int32_t> arrowOver;
};

TEST_F(StoryMapTest, OpensWhatWasReachedOnEitherDifficultyAndStandsThePartyAtTheCurrentEpisode) {
  Recruit(1);
  // Completing episodes 0 to 2 on Normal opens 3 as well. Nothing is completed on Hard, so the two
  // difficulties have different current episodes.
  for (int32_t episode = 0; episode < 3; ++episode) CompleteEpisode(episode);
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);     // reloads
  EXPECT_THAT(Unlocked(), ElementsAre(true, true, true, true, false));  // 3 on Normal, coming soon stays shut
  EXPECT_EQ(arrowOver, 0);                                              // the current episode on Hard
  EXPECT_EQ(party.members, 1u);

  // The current episode on Normal is 3, so the arrow, the party and the scroll must all move to
  // that node, at x = 3 * 100.
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
  EXPECT_EQ(arrowOver, 3);
  EXPECT_EQ(party.position.x, 300.0f);
  ASSERT_TRUE(scroll.focus);
  EXPECT_EQ(scroll.focus->x, 300.0f);
}

TEST_F(StoryMapTest, ATapOnAnOpenEpisodeLoadsItAndLockedOnesDoNothing) {
  Heard<RequestLoadEpisodeSignal> loads(Bus());
  // With episode 0 active, a tap on 0 goes nowhere new: it still asks for a load but reports no
  // move. The tap on 1 does both, and the report carries 0 as the origin and 1 as the target.
  Progress().SetActiveEpisodeIndex(EpisodeType::Story, 0);
  Bus().Fire(StoryMapNodeClickedSignal{2, StoryMapEpisodeState::Locked});
  Bus().Fire(StoryMapNodeClickedSignal{4, StoryMapEpisodeState::ComingSoon});
  EXPECT_THAT(loads.signals, IsEmpty());

  Bus().Fire(StoryMapNodeClickedSignal{0, StoryMapEpisodeState::Unlocked});
  EXPECT_THAT(Analytics().CallsOf("ReportGoToEpisode"), IsEmpty());
  Bus().Fire(StoryMapNodeClickedSignal{1, StoryMapEpisodeState::Unlocked});
  EXPECT_THAT(Analytics().CallsOf("ReportGoToEpisode"), ElementsAre("ReportGoToEpisode(0, 1, Map Screen)"));
  ASSERT_EQ(loads.signals.size(), 2u);
  EXPECT_EQ(loads.signals[1].requestedEpisodeNumber, 1);

  // The handler is called directly with a value outside the named states, which must throw instead
  // of being taken for one of them.
  EXPECT_THROW(map->OnStoryMapNodeClicked({1, static_cast<StoryMapEpisodeState>(9)}), std::out_of_range);
}

// Disposal left the difficulty subscription on the project bus, which then reached a dead map and its nodes.
TEST_F(StoryMapTest, AfterDisposalNoSignalReachesTheMap) {
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  // The count is 1 after the first difficulty change, so Initialize in SetUp had not touched the
  // nodes; the unlock request then adds the second pass.
  EXPECT_EQ(nodes[0].initialized, 1);
  Bus().Fire(RequestUnlockEpisodeSignal{1});
  EXPECT_EQ(nodes[0].initialized, 2);

  map->Dispose();
  // This listener is created after the disposal on the same bus, which still works; an empty list
  // therefore means the map itself stayed silent.
  Heard<RequestLoadEpisodeSignal> loads(Bus());
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
  Bus().Fire(RequestUnlockEpisodeSignal{1});
  Bus().Fire(StoryMapNodeClickedSignal{1, StoryMapEpisodeState::Unlocked});
  EXPECT_EQ(nodes[0].initialized, 2);
  EXPECT_THAT(loads.signals, IsEmpty());
}

}  // namespace
}  // namespace velmora
