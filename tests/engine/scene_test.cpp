#include "core/async/frame_loop.h"
#include "engine/templates/instantiation.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
  std::vector<std::string> lines;
  Event<const std::string&> news;
  Event<const std::string&> alarm;
  TaskCompletionSource<> reply;
};

class Witness : public Component {
 public:
  void Bind(Binder& b) override {
    b("hides", hides);
    b("throws", throws);
    b("Vanish", &Witness::Vanish);
  }

  Task<> Count(int* frames) {
    while (true) {
      co_await NextFrame();
      ++*frames;
    }
  }

 protected:
  void OnInjected() override { Note("injected"); }
  void OnCreated() override {
    Note("created");
    if (throws) throw std::runtime_error("broken view");
    if (hides) SetActive(false);
  }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  void Note(const std::string& moment) { journal->lines.push_back(Object().Name() + " " + moment); }
  void Vanish() {
    Object().Destroy();
    Note("survived");
  }

  Inject<Journal> journal;
  bool hides = false;
  bool throws = false;
};

// How many live in memory, freed or not.
int countedAlive = 0;

class Counted : public Component {
 public:
  Counted() { ++countedAlive; }
  ~Counted() override { --countedAlive; }

  // Replaces its own scene, as a button's handler would.
  void Leave() { GetEngine().Scenes().LoadAsync("Next"); }
};

// Notes, as its scene is built, what is still held of the scene before.
class Successor : public Component {
 protected:
  void OnInjected() override { journal->lines.push_back("alive before: " + std::to_string(countedAlive)); }

 private:
  Inject<Journal> journal;
};

// Hears the journal's news while it is enabled and its alarms until it is destroyed, and sounds one as it goes.
class Listener : public Component {
 protected:
  void OnCreated() override { UntilDestroyed().Add(journal->alarm, &Listener::HearAlarm); }
  void OnEnabled() override {
    UntilDisabled().Add(journal->news, [this](const std::string& news) { Note("heard " + news); });
  }
  void OnDestroyed() override { journal->alarm(Object().Name()); }

 private:
  void HearAlarm(const std::string& from) { Note("alarmed by " + from); }
  void Note(const std::string& line) { journal->lines.push_back(Object().Name() + " " + line); }

  Inject<Journal> journal;
};

// Hears the journal's news in every way a component subscribes, and tells some as it is disabled.
class Bystander : public Component {
 protected:
  void OnCreated() override {
    journal->news.Add(this, [this](const std::string& news) { Note("heard for its lifetime " + news); });
    UntilDestroyed().Add(journal->news, [this](const std::string& news) { Note("heard until destroyed " + news); });
    member.Add(journal->news, [this](const std::string& news) { Note("heard through a member " + news); });
  }
  void OnEnabled() override {
    UntilDisabled().Add(journal->news, [this](const std::string& news) { Note("heard until disabled " + news); });
  }
  void OnDisabled() override { journal->news(Object().Name() + " going"); }

 private:
  void Note(const std::string& line) { journal->lines.push_back(Object().Name() + " " + line); }

  Inject<Journal> journal;
  Subscriptions member{*this, Subscriptions::Until::Destroyed};
};

// Follows one of the journal's two events at a time, as it is told, until it is disabled or, with `untilDestroyed`,
// destroyed.
class Follower : public Component {
 public:
  void Bind(Binder& b) override { b("untilDestroyed", untilDestroyed); }

  void Follow(Event<const std::string&>& event) {
    followed->End();
    followed->Add(event, &Follower::Hear);
  }

 protected:
  void OnInjected() override {
    followed.emplace(*this, untilDestroyed ? Subscriptions::Until::Destroyed : Subscriptions::Until::Disabled);
  }

 private:
  void Hear(const std::string& what) { journal->lines.push_back(Object().Name() + " heard " + what); }

  Inject<Journal> journal;
  bool untilDestroyed = false;
  std::optional<Subscriptions> followed;
};

// How many are made and bound, and whether any of their code ran before all were.
struct Tallies {
  int made = 0;
  int bound = 0;
  int total = 0;
  int ranEarly = 0;
};
Tallies tallies;

class Tally : public Component {
 public:
  Tally() { ++tallies.made; }
  void Bind(Binder& /*b*/) override { ++tallies.bound; }

 protected:
  void OnInjected() override { Check(); }
  void OnCreated() override { Check(); }
  void OnEnabled() override { Check(); }

 private:
  static void Check() {
    if (tallies.made < tallies.total || tallies.bound < tallies.total) ++tallies.ranEarly;
  }
};

// Posts a note to the frame as it is enabled.
class Poster : public Component {
 protected:
  void OnEnabled() override {
    GetEngine().Frames().Post([self = Weak(this)] {
      if (self) self->journal->lines.push_back(self->Object().Name() + " posted");
    });
  }

 private:
  Inject<Journal> journal;
};

// Notes each update, and how its routine goes on.
class Ticker : public Component {
 protected:
  void OnEnabled() override { StartRoutine(Beat()); }
  void Update() override { journal->lines.push_back(Object().Name() + " ticked"); }

 private:
  Task<> Beat() {
    while (true) {
      co_await NextFrame();
      journal->lines.push_back(Object().Name() + " beat");
    }
  }

  Inject<Journal> journal;
};

// A screen's helper that is not a component: it hears the journal's news for its own lifetime and waits on its own.
class Gossip : public Tracked {
 public:
  void Listen(Journal& heard, std::string name) {
    journal = &heard;
    who = std::move(name);
    journal->news.Add(this, [this](const std::string& news) { journal->lines.push_back(who + " heard " + news); });
    waiting = Wait();
  }

 private:
  Task<> Wait() {
    while (true) {
      co_await WaitSeconds(0.02);
      journal->lines.push_back(who + " waited");
    }
  }

  Journal* journal = nullptr;
  std::string who;
  Task<> waiting;
};

// Waits in every way a screen's code waits, on a delay, a reply, a condition that it watches, a callee, and keeps
// helpers of its own: a member, and a view model that it makes.
class Waiter : public Component {
 protected:
  void OnCreated() override {
    tasks = {Note(WaitSeconds(0.01), "slept"), Note(journal->reply.GetTask(), "replied"),
             Note(WaitUntil([this] { return Asked(); }), "watched"), Note(Relay(), "relayed")};
    member.Listen(*journal, Object().Name() + "'s member");
    model = MakeRef<Gossip>();
    model->Listen(*journal, Object().Name() + "'s model");
  }

 private:
  Task<> Note(Task<> wait, std::string what) {
    while (true) {
      co_await wait;
      journal->lines.push_back(Object().Name() + " " + what);
      wait = WaitSeconds(0.01);
    }
  }
  static Task<> Relay() { co_await NextFrame(); }
  bool Asked() {
    journal->lines.push_back(Object().Name() + " asked");
    return false;
  }

  Inject<Journal> journal;
  Gossip member;
  Ref<Gossip> model;
  std::vector<Task<>> tasks;
};

// A view model of the scene, bound by its installer: it hears the news for its own lifetime and is ticked.
struct Rumour : IInitializable, ITickable, Tracked {
  void Initialize() override {
    journal->news.Add(this, [this](const std::string& news) { journal->lines.push_back("rumour of " + news); });
  }
  void Tick() override { journal->lines.emplace_back("rumour ticked"); }
  Inject<Journal> journal;
};

struct RumourInstaller : SceneInstaller {
  void InstallBindings(Container& container) override { container.Bind<Rumour>(); }
};

class Unmakeable : public Component {
 public:
  Unmakeable() { throw std::runtime_error("cannot be made"); }
};

struct Greeter : IInitializable {
  void Initialize() override { journal->lines.emplace_back("initialised"); }
  Inject<Journal> journal;
};

struct GreeterInstaller : SceneInstaller {
  void InstallBindings(Container& container) override { container.Bind<Greeter>(); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    driver.GetContainer().BindInstance(journal);
    engine.Components().Add<Witness>("Witness");
    engine.Components().Add<GreeterInstaller>("GreeterInstaller");
    engine.Components().Add<Counted>("Counted");
    engine.Components().Add<Successor>("Successor");
    engine.Components().Add<Listener>("Listener");
    engine.Components().Add<Follower>("Follower");
    engine.Components().Add<Bystander>("Bystander");
    engine.Components().Add<Tally>("Tally");
    engine.Components().Add<Unmakeable>("Unmakeable");
    engine.Components().Add<Ticker>("Ticker");
    engine.Components().Add<Poster>("Poster");
    engine.Components().Add<Waiter>("Waiter");
    engine.Components().Add<RumourInstaller>("RumourInstaller");
  }
  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : scenes.Scenes()) names.push_back(scene->Name());
    return names;
  }
  std::vector<std::string> Heard() { return std::exchange(journal->lines, {}); }
  // Frames go on as a load is made, for as long as that takes.
  void RunUntilDone(const Ref<SceneLoad>& load) {
    for (int frame = 0; load->done.IsRunning(); ++frame) {
      engine.Frames().Step();
      ASSERT_LT(frame, 100000);
    }
    driver.Run(0.05);
  }
  // What each frame that heard anything heard, frame by frame, until `load` is made.
  std::vector<std::vector<std::string>> HeardByFrameUntilDone(const Ref<SceneLoad>& load) {
    std::vector<std::vector<std::string>> frames;
    while (load->done.IsRunning()) {
      engine.Frames().Step();
      if (auto heard = Heard(); !heard.empty()) frames.push_back(std::move(heard));
      if (frames.size() >= 10) {
        ADD_FAILURE() << "still loading after ten frames that heard something";
        break;
      }
    }
    return frames;
  }
  // What the scene that stands hears, and in how many frames, as "Next" replaces it, built in one frame or over
  // frames, while news and a reply come between the frames that let go of it.
  std::pair<std::vector<std::string>, int> HeardAsNextReplacesIt(bool overFrames) {
    overFrames ? scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false) : scenes.BuildInOneFrame();
    const auto load = scenes.LoadAsync("Next");
    std::vector<std::string> heard;
    int frames = 0;
    for (; load->done.IsRunning() && frames < 100; ++frames) {
      engine.Frames().Step();
      if (const auto names = SceneNames(); std::ranges::find(names, "Test") == names.end()) {
        journal->news("between");
        journal->reply.SetResult();
      }
      std::ranges::move(Heard(), std::back_inserter(heard));
    }
    EXPECT_THAT(SceneNames(), ElementsAre("Next"));
    scenes.BuildInOneFrame();
    return {heard, frames};
  }

  Ref<Journal> journal = MakeRef<Journal>();
};

TEST_F(SceneTest, MomentsComeInOrderAndWaitForActivation) {
  LoadScene(R"(<GreeterInstaller/><Witness id="a"><Witness id="b"/><Witness id="c" active="false"/></Witness>)");
  driver.Run(0.05);
  EXPECT_THAT(Heard(), ElementsAre("a injected", "b injected", "c injected", "a created", "b created", "a enabled",
                                   "b enabled", "initialised", "a started", "b started"));
  Named("b").SetActive(false);
  Named("b").SetActive(true);
  driver.Run(0.05);
  EXPECT_THAT(Heard(), ElementsAre("b disabled", "b enabled"));
  const Weak<SceneObject> child = &Named("b");
  scenes.Unload("Test");
  EXPECT_THAT(Heard(), ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed"));
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, SubscriptionsEndWithTheirComponentsOwnDisableOrDestroy) {
  LoadScene(R"(<Listener id="a"><Listener id="b"/></Listener>)");
  journal->news("rain");
  EXPECT_THAT(Heard(), ElementsAre("a heard rain", "b heard rain"));
  for (int i = 0; i < 2; ++i) {
    Named("b").SetActive(false);
    journal->news("snow");
    Named("b").SetActive(true);
  }
  journal->news("sun");
  EXPECT_THAT(Heard(), ElementsAre("a heard snow", "a heard snow", "a heard sun", "b heard sun"));
  // The parent is destroyed first: its alarm reaches the child, whose own then reaches nobody.
  scenes.Unload("Test");
  EXPECT_THAT(Heard(), ElementsAre("b alarmed by a"));
  journal->news("fog");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(SceneTest, AComponentThatFollowsAnotherTargetHearsOnlyTheLastUntilItsOwnMoment) {
  LoadScene(R"(<Follower id="a"/><Follower id="b" untilDestroyed="true"/>)");
  for (const char* name : {"a", "b"}) {
    Named<Follower>(name).Follow(journal->news);
    Named<Follower>(name).Follow(journal->alarm);
  }
  journal->news("rain");
  journal->alarm("fire");
  EXPECT_THAT(Heard(), ElementsAre("a heard fire", "b heard fire"));
  // Disabled, the first hears no more, even once it is enabled again; the second hears on until it is destroyed.
  for (const char* name : {"a", "b"}) {
    Named(name).SetActive(false);
    Named(name).SetActive(true);
  }
  journal->alarm("smoke");
  EXPECT_THAT(Heard(), ElementsAre("b heard smoke"));
  Named<Follower>("a").Follow(journal->news);
  Named("b").Destroy();
  engine.Frames().RunFrames(1);
  journal->news("snow");
  journal->alarm("flood");
  EXPECT_THAT(Heard(), ElementsAre("a heard snow"));
}

TEST_F(SceneTest, AViewThatHidesItselfWhenCreatedIsNeverEnabled) {
  LoadScene(R"(<Witness id="a" hides="true"><Witness id="b"/></Witness>)");
  EXPECT_THAT(Heard(), ElementsAre("a injected", "b injected", "a created"));
  Named("a").SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("b created", "a enabled", "b enabled"));
}

TEST_F(SceneTest, AThrowingHookIsReportedAndTheRestGoesOn) {
  LoadScene(R"(<Witness id="a" throws="true"/><Witness id="b"/>)");
  EXPECT_THAT(TakeErrors(), HasSubstr("broken view"));
  EXPECT_THAT(Heard(), testing::Contains("b enabled"));
}

TEST_F(SceneTest, ADialogCanDestroyItselfFromItsOwnButton) {
  LoadUi(R"(<Witness id="a"><GreenButton text="Go" onClick="Vanish"/></Witness>)");
  driver.Tap("\"Go\"");
  EXPECT_EQ(Heard().back(), "a survived");
  EXPECT_FALSE(driver.Sees("\"Go\""));
}

TEST_F(SceneTest, RoutinesStopOnDeactivationAndTasksOnDestruction) {
  LoadScene(R"(<Witness id="a"/>)");
  auto& witness = Named<Witness>("a");
  int routineFrames = 0;
  int taskFrames = 0;
  witness.StartRoutine(witness.Count(&routineFrames));
  witness.Count(&taskFrames);
  engine.Frames().RunFrames(2);
  witness.SetActive(false);
  witness.SetActive(true);
  witness.Object().DestroyAfter(0);
  engine.Frames().RunFrames(5);
  EXPECT_EQ(routineFrames, 2);
  EXPECT_EQ(taskFrames, 3);
}

TEST_F(SceneTest, AChildSceneSeesItsParentsServicesAndLeavesWithIt) {
  const Weak<Scene> parent = &LoadScene("<GreeterInstaller/>").GetScene();
  const auto keeper = scenes.Persistent().Root().CreateChild("keeper");
  assets.Provide("scenes/deep/side_panel.xml", "<Scene/>");
  const auto load = scenes.LoadAsync("SidePanel", {.mode = LoadSceneMode::Additive, .parent = parent});
  load->allowActivation = false;
  driver.Run(0.2);
  EXPECT_FALSE(scenes.IsLoaded("SidePanel"));
  load->allowActivation = true;
  EXPECT_TRUE(engine.Frames().Await(load->done)->GetContainer().HasBinding<Greeter>());

  EXPECT_THROW(scenes.Load("Nowhere"), ContentError);
  EXPECT_EQ(scenes.Scenes().size(), 2u);
  scenes.Unload("Test");
  EXPECT_TRUE(scenes.Scenes().empty());
  EXPECT_TRUE(keeper);
}

// A screen that replaces the others is built once they are gone from memory, although it was asked for from their own
// code; the art that only they held is spared for their return until the next replacement.
TEST_F(SceneTest, AScreenThatReplacesOthersIsBuiltOnceTheyAndWhatOnlyTheyHeldAreFreed) {
  assets.Provide("art/test/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
  assets.Provide("templates/test/badge.xml", R"(<Image sprite="test/dot"/>)");
  assets.Provide("scenes/next.xml", "<Scene><Successor/></Scene>");
  LoadScene(R"(<Counted id="a"><Counted/><Include template="test/badge"/></Counted>)");
  assets.Provide("scenes/side.xml", "<Scene><Counted/></Scene>");
  assets.Provide("scenes/side2.xml", "<Scene/>");
  scenes.Load("Side", {.mode = LoadSceneMode::Additive});
  const std::weak_ptr<Sprite> sprite = assets.LoadSprite("test/dot").Shared();
  ASSERT_EQ(countedAlive, 3);
  // Whoever draws the scenes lets go of their pictures there.
  scenes.WhenReplacing([this] {
    journal->lines.push_back("replacing: " + std::to_string(scenes.Scenes().size()) + " scenes, " +
                             std::to_string(countedAlive) + " alive");
  });
  scenes.Load("Side2", {.mode = LoadSceneMode::Additive});
  EXPECT_THAT(Heard(), ElementsAre()) << "nothing is replaced by a scene loaded over the others";

  Named<Counted>("a").Leave();
  driver.Run(0.1);
  ASSERT_TRUE(scenes.IsLoaded("Next"));
  EXPECT_THAT(Heard(), ElementsAre("replacing: 0 scenes, 0 alive", "alive before: 0"));
  EXPECT_FALSE(sprite.expired()) << "the old screen's art, spared";
  EXPECT_EQ(scenes.Scenes().size(), 1u);
  EXPECT_EQ(scenes.Replacements(), 1);
  scenes.WhenReplacing(nullptr);
  scenes.LoadAsync("Side2");
  driver.Run(0.1);
  EXPECT_TRUE(sprite.expired()) << "the old screen's art was still held at the next replacement";
}

TEST_F(SceneTest, UiAndWorldPositionsMix) {
  LoadScene(R"(<Camera pos="10 0" orthographicSize="13.34"/><Node id="hero" pos="12 2"/>
               <Canvas><Node id="bar" size="100 20" anchor="top-left"/></Canvas>)");
  EXPECT_THAT(Named("hero").ScreenPosition(), IsNear(475, 767));
  Named("bar").SetWorldPosition(Named("hero").WorldPosition());
  EXPECT_THAT(Named("bar").AnchoredPosition(), IsNear(475, -567));
  Named("bar").MoveUnder(Named("hero"));
  EXPECT_THAT(Named("bar").ScreenRect().max, IsNear(575, 767));
}

// A large screen that replaces the others is made and bound over several frames, none of them given more than the
// budget's worth, while it is not among the loaded scenes; only once it is whole is any of it injected or created.
// One loaded beside the others, as a battle over its map, is built over frames in the same way, and its moments come
// as they come when it is built in one frame.
TEST_F(SceneTest, AReplacingSceneIsBuiltOverFramesWithinItsBudgetAndIsWholeBeforeAnyOfItsCodeRuns) {
  constexpr int TALLIES = 6000;
  std::string many;
  for (int i = 0; i < TALLIES; ++i) many += "<Tally/>";
  assets.Provide("scenes/big.xml", "<Scene><GreeterInstaller/><Tally>" + many + "</Tally></Scene>");
  for (const LoadSceneMode mode : {LoadSceneMode::Single, LoadSceneMode::Additive}) {
    const bool beside = mode == LoadSceneMode::Additive;
    LoadScene("<Counted/>");
    Heard();
    scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false);
    tallies = {.total = TALLIES + 1};
    const auto load = scenes.LoadAsync("Big", {.mode = mode});
    constexpr double BUDGET = SceneManager::DEFAULT_BUILD_SECONDS;
    int framesBuilding = 0;
    float progress = 0;
    while (load->done.IsRunning()) {
      const Tallies before = tallies;
      engine.Frames().Step();
      const double spent = (tallies.made - before.made) * Instantiation::MAKE_SECONDS_PER_OBJECT +
                           (tallies.bound - before.bound) * Instantiation::BIND_SECONDS_PER_OBJECT;
      // A frame stops at the first step past its budget.
      EXPECT_LE(spent, BUDGET + Instantiation::BIND_SECONDS_PER_OBJECT) << "at frame " << framesBuilding;
      if (tallies.made > before.made || tallies.bound > before.bound) ++framesBuilding;
      if (load->done.IsRunning()) {
        EXPECT_FALSE(scenes.IsLoaded("Big")) << "a scene half built is not among the loaded ones";
        EXPECT_GE(load->progress, progress);
        progress = load->progress;
      }
      ASSERT_LT(framesBuilding, 100);
    }
    const double estimate = TALLIES * (Instantiation::MAKE_SECONDS_PER_OBJECT + Instantiation::BIND_SECONDS_PER_OBJECT);
    EXPECT_GE(framesBuilding, static_cast<int>(estimate / BUDGET));
    EXPECT_GT(progress, 0.9f);
    EXPECT_EQ(load->progress, 1);
    EXPECT_EQ(tallies.ranEarly, 0);
    EXPECT_EQ(tallies.bound, TALLIES + 1);
    const std::vector<std::string> heard = Heard();
    EXPECT_THAT(heard, testing::Contains("initialised"));
    EXPECT_TRUE(scenes.Find("Big")->Root().GetInChildren<Tally>()->IsActiveAndEnabled());
    if (!beside) {
      EXPECT_THAT(heard, ElementsAre("initialised"));
      EXPECT_THAT(SceneNames(), ElementsAre("Big"));
      continue;
    }
    EXPECT_EQ(SceneNames().size(), 2u);
    EXPECT_EQ(SceneNames().back(), "Big");
    // The same moments, in the same order, as the scene built in one frame beside the same one hears.
    scenes.Unload("Big");
    Heard();
    scenes.BuildInOneFrame();
    tallies = {.total = TALLIES + 1};
    const auto whole = scenes.LoadAsync("Big", {.mode = mode});
    for (int frame = 0; whole->done.IsRunning(); ++frame) {
      engine.Frames().Step();
      ASSERT_LT(frame, 10);
    }
    EXPECT_EQ(Heard(), heard);
    EXPECT_EQ(tallies.bound, TALLIES + 1);
  }
}

// The scenes that a replacing one takes the place of are let go of over frames, each given no more than its budget:
// their components, and those of a scene within one of them, hear OnDisabled and OnDestroyed in the very order that
// letting go of them in one frame gives, none of them is updated, started or goes on with a routine once the first of
// those frames has taken them out, and all of them are freed before the next one is built. Between those frames, news
// that others raise reaches none of their handlers, however they were added, while what they raise within them is
// heard as in one frame.
TEST_F(SceneTest, ReplacedScenesAreLetGoOfOverFramesInTheOrderThatOneFrameGives) {
  std::string many;
  for (int i = 0; i < 12000; ++i) many += "<Counted/>";
  assets.Provide("scenes/next.xml", "<Scene><Successor/><Witness id=\"next\"/></Scene>");
  assets.Provide("scenes/within.xml", R"(<Scene><Witness id="w1"><Ticker/><Witness id="w2"/></Witness></Scene>)");
  assets.Provide("scenes/over.xml", R"(<Scene><Witness id="o1"/></Scene>)");
  const auto letGo = [&](bool overFrames) -> std::vector<std::vector<std::string>> {
    LoadScene(R"(<Witness id="a"><Ticker/><Witness id="b" enabled="false"/><Node active="false"><Witness id="h"/></Node>
                 <Counted>)" +
              many + R"(</Counted><Witness id="y"><Bystander/></Witness><Witness id="c"><Listener/></Witness></Witness>
                 <Witness id="z"><Ticker/><Bystander/></Witness>)");
    scenes.Load("Within", {.mode = LoadSceneMode::Additive, .parent = scenes.Find("Test")});
    scenes.Load("Over", {.mode = LoadSceneMode::Additive});
    driver.Run(0.05);
    Heard();
    overFrames ? scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false) : scenes.BuildInOneFrame();
    const auto load = scenes.LoadAsync("Next");
    std::vector<std::vector<std::string>> frames;
    while (load->done.IsRunning()) {
      engine.Frames().Step();
      if (const auto names = SceneNames(); std::ranges::find(names, "Test") == names.end()) {
        journal->news("between");
        journal->alarm("between");
      }
      frames.push_back(Heard());
      EXPECT_TRUE(countedAlive == 0 || countedAlive == 12001 || overFrames) << "freed in one frame";
      if (frames.size() >= 100) return {};
    }
    EXPECT_THAT(SceneNames(), ElementsAre("Next"));
    scenes.BuildInOneFrame();
    return frames;
  };
  const auto inOneFrame = letGo(false);
  const auto overFrames = letGo(true);
  std::vector<std::string> wholeInOne;
  std::vector<std::string> wholeOver;
  for (const auto& frame : inOneFrame) wholeInOne.insert(wholeInOne.end(), frame.begin(), frame.end());
  for (const auto& frame : overFrames) wholeOver.insert(wholeOver.end(), frame.begin(), frame.end());
  EXPECT_EQ(wholeOver, wholeInOne);
  EXPECT_THAT(wholeOver, testing::Not(testing::Contains(HasSubstr("between"))));
  EXPECT_THAT(wholeInOne, testing::IsSupersetOf({"o1 disabled", "w1 disabled", "a disabled", "alive before: 0",
                                                 "next started", "Bystander heard until disabled Bystander going",
                                                 "Bystander heard through a member Bystander going",
                                                 "Listener heard Bystander going"}));
  const std::vector<std::string> fromTheFirst(std::ranges::find(wholeOver, "o1 disabled"), wholeOver.end());
  EXPECT_THAT(fromTheFirst, testing::Not(testing::Contains(HasSubstr("ticked"))));
  EXPECT_THAT(fromTheFirst, testing::Not(testing::Contains(HasSubstr("beat"))));
  // Where in one frame all of Test's moments were heard together, over frames its first and last are heard apart.
  const auto frameOf = [&overFrames](const std::string& line) {
    for (size_t i = 0; i < overFrames.size(); ++i) {
      if (std::ranges::find(overFrames[i], line) != overFrames[i].end()) return i;
    }
    return overFrames.size();
  };
  EXPECT_LT(frameOf("a disabled"), frameOf("z destroyed"));
  EXPECT_LT(frameOf("z destroyed"), frameOf("alive before: 0"));
}

// Between the frames that let go of a replaced scene nothing of it runs, whatever waits in it: no task of its
// components goes on after a delay, at a reply or through a callee, no condition that one watches is asked, and no
// helper of theirs, a member or a view model that they made, nor one that its container made, hears news, is ticked
// or goes on with a task of its own. So they hear what one frame's letting go gives them, in the same order.
TEST_F(SceneTest, NothingOfAReplacedSceneRunsBetweenTheFramesThatLetGoOfIt) {
  std::string many;
  for (int i = 0; i < 12000; ++i) many += "<Counted/>";
  assets.Provide("scenes/next.xml", "<Scene><Witness id=\"next\"/></Scene>");
  const auto letGo = [&](bool overFrames) {
    journal->reply = {};
    LoadScene(R"(<Witness id="a"><RumourInstaller/><Counted>)" + many +
              R"(</Counted><Witness id="w"><Waiter/></Witness></Witness>)");
    driver.Run(0.05);
    Heard();
    return HeardAsNextReplacesIt(overFrames).first;
  };
  const auto inOneFrame = letGo(false);
  const auto overFrames = letGo(true);
  EXPECT_EQ(overFrames, inOneFrame);
  EXPECT_THAT(inOneFrame, testing::IsSupersetOf({"a disabled", "w disabled", "w destroyed", "next started"}));
  const std::vector<std::string> fromTheFirst(std::ranges::find(overFrames, "a disabled"), overFrames.end());
  for (const char* word : {"between", "slept", "replied", "watched", "asked", "relayed", "waited", "rumour"})
    EXPECT_THAT(fromTheFirst, testing::Not(testing::Contains(HasSubstr(word)))) << word;
}

// A scene is muted as a whole between the frames that let go of it: a component that joined its tree from another
// scene, made in that one's container, is as quiet as its own, and what it waits on and made waits with it.
TEST_F(SceneTest, WhatJoinedAReplacedSceneFromAnotherIsQuietWithIt) {
  std::string many;
  for (int i = 0; i < 12000; ++i) many += "<Counted/>";
  assets.Provide("scenes/next.xml", "<Scene><Witness id=\"next\"/></Scene>");
  const auto letGo = [&](bool overFrames) {
    journal->reply = {};
    LoadScene("<Witness id=\"a\"><Counted>" + many + "</Counted></Witness>");
    const auto stray = scenes.Persistent().Root().CreateChild("stray");
    stray->Add<Waiter>();
    stray->Add<Witness>();
    stray->SetParent(scenes.ActiveScene()->Root().Find("a"));
    driver.Run(0.05);
    Heard();
    return HeardAsNextReplacesIt(overFrames);
  };
  const auto [inOneFrame, oneFramesCount] = letGo(false);
  const auto [overFrames, framesCount] = letGo(true);
  EXPECT_GT(framesCount, oneFramesCount + 2) << "let go of over several frames";
  EXPECT_EQ(overFrames, inOneFrame);
  EXPECT_THAT(inOneFrame, testing::IsSupersetOf({"a disabled", "stray disabled", "stray destroyed", "next started"}));
  const std::vector<std::string> fromTheFirst(std::ranges::find(overFrames, "a disabled"), overFrames.end());
  for (const char* word : {"between", "slept", "replied", "watched", "asked", "relayed", "waited"})
    EXPECT_THAT(fromTheFirst, testing::Not(testing::Contains(HasSubstr(word)))) << word;
}

// Under a loading screen, which alone is drawn, a replacing scene built over frames is activated at the end of one
// frame and started as the next begins, so that neither frame takes both; its moments come in the order that one frame
// gives them, and none of its components starts before its container's initialisers have run. Uncovered, the frame
// that shows it first does both, so that no picture shows it activated but not started.
TEST_F(SceneTest, UnderACoverAReplacingSceneIsActivatedAtOneFramesEndAndStartedAtTheNext) {
  assets.Provide("scenes/next.xml", R"(<Scene><GreeterInstaller/><Witness id="a"><Witness id="b"/></Witness></Scene>)");
  LoadScene("<Counted/>");
  scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false);
  for (const bool covered : {true, false}) {
    scenes.Cover(covered);
    auto frames = HeardByFrameUntilDone(scenes.LoadAsync("Next"));
    engine.Frames().Step();
    if (auto heard = Heard(); !heard.empty()) frames.push_back(std::move(heard));
    const std::vector<std::string> activated = {"a injected", "b injected", "a created",
                                                "b created",  "a enabled",  "b enabled"};
    const std::vector<std::string> started = {"initialised", "a started", "b started"};
    if (covered) {
      EXPECT_THAT(frames, ElementsAre(activated, started));
    } else {
      std::vector<std::string> whole = activated;
      whole.insert(whole.end(), started.begin(), started.end());
      EXPECT_THAT(frames, ElementsAre(whole));
    }
    EXPECT_TRUE(scenes.ActiveScene()->Root().Find("b")->Get<Witness>()->IsActiveAndEnabled());
    scenes.Unload("Next");
    Heard();
  }
  scenes.Cover(false);
}

// Under a loading screen, initialisers that spend a frame's share have that frame to themselves, and the scene's
// components start from the next, in the same order.
TEST_F(SceneTest, UnderACoverInitialisersThatSpendTheFramesShareHaveItToThemselves) {
  assets.Provide("scenes/next.xml", R"(<Scene><GreeterInstaller/><Witness id="a"><Witness id="b"/></Witness></Scene>)");
  LoadScene("<Counted/>");
  // Less than the initialisers' estimate.
  scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS / 4, false);
  scenes.Cover(true);
  const auto frames = HeardByFrameUntilDone(scenes.LoadAsync("Next"));
  scenes.Cover(false);
  EXPECT_THAT(frames,
              ElementsAre(ElementsAre("a injected", "b injected", "a created", "b created", "a enabled", "b enabled"),
                          ElementsAre("initialised"), ElementsAre("a started", "b started")));
}

// Under a loading screen, a large replacing scene is activated and then started over several frames, a budget's share
// at each: its moments come in the order that one frame gives them, its container's initialisers before any start;
// between the shares none of it hears others' news, none of it is updated, and its routines and what it posts wait
// until it is all started, so that all that it hears and does is what the scene activated and started at once would.
TEST_F(SceneTest, UnderACoverALargeSceneIsActivatedAndStartedOverFramesInTheOrderThatOneFrameGives) {
  std::string many;
  for (int i = 0; i < 2500; ++i) many += "<Witness id=\"w" + std::to_string(i) + "\"/>";
  assets.Provide("scenes/next.xml", "<Scene><GreeterInstaller/><Witness id=\"first\"><Ticker/><Bystander/><Poster/>" +
                                        many + "</Witness><Witness id=\"last\"><Listener/></Witness></Scene>");
  const auto build = [&](bool overFrames) {
    LoadScene("<Counted/>");
    Heard();
    overFrames ? scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false) : scenes.BuildInOneFrame();
    scenes.Cover(overFrames);
    const auto load = scenes.LoadAsync("Next");
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; load->done.IsRunning() || frame < 3; ++frame) {
      engine.Frames().Step();
      journal->news("between frames " + std::to_string(frame));
      frames.push_back(Heard());
      if (frame == 100) ADD_FAILURE() << "not built in 100 frames";
      if (frame == 100) break;
    }
    scenes.Cover(false);
    return frames;
  };
  const auto whole = [](const std::vector<std::vector<std::string>>& frames) {
    std::vector<std::string> all;
    for (const auto& frame : frames) all.insert(all.end(), frame.begin(), frame.end());
    return all;
  };
  const auto momentsOf = [](const std::vector<std::string>& lines) {
    std::vector<std::string> moments;
    std::ranges::copy_if(lines, std::back_inserter(moments), [](const std::string& line) {
      return line == "initialised" || line.ends_with(" injected") || line.ends_with(" created") ||
             line.ends_with(" enabled") || line.ends_with(" started");
    });
    return moments;
  };
  const auto overFrames = build(true);
  const auto inOne = build(false);
  const std::vector<std::string> over = whole(overFrames);
  ASSERT_EQ(momentsOf(over).size(), 4 * 2502u + 1);
  EXPECT_EQ(momentsOf(over), momentsOf(whole(inOne)));
  // Spread over frames: the activation's over several, and the starts' over several more.
  const auto framesWith = [&overFrames](std::string_view moment) {
    return std::ranges::count_if(overFrames, [moment](const std::vector<std::string>& frame) {
      return std::ranges::any_of(frame, [moment](const std::string& line) { return line.ends_with(moment); });
    });
  };
  EXPECT_GE(framesWith(" created") + framesWith(" enabled"), 3);
  EXPECT_GE(framesWith(" started"), 3);
  // Nothing of it runs, or hears, before all of it is started; then it does as one frame's build does.
  const auto lastStart = std::ranges::find(over, "last started");
  ASSERT_NE(lastStart, over.end());
  for (auto line = over.begin(); line != lastStart; ++line) {
    EXPECT_FALSE(line->ends_with(" ticked") || line->ends_with(" beat") || line->ends_with(" posted") ||
                 line->find(" heard ") != std::string::npos)
        << *line;
  }
  // What it does once started, the frame that starts it, is what the one frame's build does at its own.
  const auto firstAfterStart = [](const std::vector<std::string>& lines) {
    const auto start = std::ranges::find(lines, "last started");
    std::vector<std::string> first(start, start + std::min<std::ptrdiff_t>(4, lines.end() - start));
    // Which frame's news it is.
    for (auto& line : first) line = line.substr(0, line.find(" between frames"));
    return first;
  };
  EXPECT_THAT(firstAfterStart(over),
              ElementsAre("last started", "Ticker ticked", "Poster posted", "Bystander heard for its lifetime"));
  EXPECT_EQ(firstAfterStart(over), firstAfterStart(whole(inOne)));
  const std::vector<std::string> afterwards(lastStart, over.end());
  EXPECT_THAT(afterwards, testing::Contains(HasSubstr("Bystander heard for its lifetime between frames")));
  EXPECT_THAT(afterwards, testing::Contains(HasSubstr("Listener heard between frames")));
}

// Where frames come in real time, a scene's file is read and compiled on another core ahead, or from the moment its
// load is asked for, and the load takes it once it is made: the scene is built from it as from the file read in place,
// its templates included, and a scene that is not there fails as it did, leaving the loaded one alone.
TEST_F(SceneTest, BuiltByTheClockASceneIsReadOnAnotherCoreAndBuiltAsReadInPlace) {
  assets.Provide("templates/test/pair.xml", R"(<Witness id="inner"><Witness id="deep"/></Witness>)");
  assets.Provide("scenes/next.xml", R"(<Scene><Witness id="a"><Include template="test/pair"/></Witness></Scene>)");
  LoadScene(R"(<Witness id="old"/>)");
  driver.Run(0.05);
  Heard();
  scenes.ReadAhead({"Next"});
  scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, true);
  const auto missing = scenes.LoadAsync("Nowhere");
  RunUntilDone(missing);
  EXPECT_THROW(missing->done.Get(), ContentError);
  EXPECT_THAT(SceneNames(), ElementsAre("Test"));
  EXPECT_THAT(Heard(), ElementsAre());

  const auto load = scenes.LoadAsync("Next");
  RunUntilDone(load);
  EXPECT_THAT(SceneNames(), ElementsAre("Next"));
  EXPECT_THAT(Heard(), ElementsAre("old disabled", "old destroyed", "a injected", "inner injected", "deep injected",
                                   "a created", "inner created", "deep created", "a enabled", "inner enabled",
                                   "deep enabled", "a started", "inner started", "deep started"));
  scenes.BuildInOneFrame();
}

// A scene whose building throws is closed, whether loaded at once, over the others or in their place: nothing of it
// stays loaded or in memory, and the scenes it does not replace are left as they were.
TEST_F(SceneTest, ABuildThatThrowsLeavesNothingOfItsSceneAndTheOthersAsTheyWere) {
  assets.Provide("scenes/broken.xml",
                 R"(<Scene><Counted/><Witness id="w"><Counted/></Witness><Unmakeable/><Counted/></Scene>)");
  LoadScene(R"(<Witness id="a"/>)");
  driver.Run(0.05);
  Heard();
  EXPECT_THROW(scenes.Load("Broken", {.mode = LoadSceneMode::Additive}), std::runtime_error);
  const auto over = scenes.LoadAsync("Broken", {.mode = LoadSceneMode::Additive});
  const auto missing = scenes.LoadAsync("Nowhere");
  RunUntilDone(missing);
  EXPECT_THROW(over->done.Get(), std::runtime_error);
  EXPECT_THROW(missing->done.Get(), ContentError);
  EXPECT_THAT(SceneNames(), ElementsAre("Test"));
  EXPECT_EQ(countedAlive, 0);
  EXPECT_THAT(Heard(), ElementsAre()) << "the scene loaded was not touched, and nothing of the broken one ran";

  scenes.BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false);
  const auto replacing = scenes.LoadAsync("Broken");
  driver.Run(0.2);
  EXPECT_THROW(replacing->done.Get(), std::runtime_error);
  EXPECT_THAT(SceneNames(), ElementsAre());
  EXPECT_EQ(countedAlive, 0);
  EXPECT_THAT(Heard(), ElementsAre("a disabled", "a destroyed"));
}

}  // namespace
}  // namespace velmora
