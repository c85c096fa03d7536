#include <array>

#include "core/async/frame_loop.h"
#include "engine/animation/timeline.h"
#include "engine/effects/particle_emitter.h"
#include "engine/effects/trigger_box.h"
#include "engine/render/offscreen.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Listener : Component {
  void Bind(Binder& b) override { b("Hear", &Listener::Hear); }
  void Hear(const std::string& what) {
    heard.push_back(what);
    if (what == "leave") Object().SetActive(false);
  }

  std::vector<std::string> heard;
};

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    engine.Components().Add<Listener>("Listener");
    assets.Provide("animators/hero.xml", R"(<Animator>
      <Trigger name="Attack"/><Int name="weapon"/><Bool name="dead"/>
      <To state="Dead" when="dead"/>
      <State name="Idle" tag="Idle" length="1" loop="true">
        <To state="Shoot" when="Attack weapon=2"/><To state="Swing" when="Attack"/>
      </State>
      <State name="Swing" next="Idle">
        <Track path="arm" property="x" keys="0:0 0.2:10" ease="linear"/>
        <Event time="0" call="Hear" argument="start"/><Event time="0.2" call="Hear" argument="hit"/>
      </State>
      <State name="Shoot" length="0.1" loop="true"><Event time="0.05" call="Hear" argument="arrow"/></State>
      <State name="Vanish" length="1"><Event time="0.05" call="Hear" argument="leave"/></State>
      <State name="Dead"><Track path="arm" property="active" keys="0.1:false"/></State>
    </Animator>)");
    LoadScene(R"(<Listener id="hero" component="Animator" controller="hero"><Node id="arm" x="1"/></Listener>)");
  }

  Animator& Hero() const { return Named<Animator>("hero"); }
  const std::vector<std::string>& Heard() const { return Named<Listener>("hero").heard; }
};

TEST_F(AnimationTest, ATriggerLeavesIdleAtOnceAndThePoseLiesOnTopOfTheTransform) {
  Hero().SetTrigger("Attack");
  engine.Frames().Step(0.1);
  EXPECT_EQ(Hero().StateName(), "Swing");
  EXPECT_THAT(Named("arm").WorldPosition(), IsNear(6, 0));
  Hero().SetEnabled(false);
  driver.Run(1);
  EXPECT_THAT(Named("arm").WorldPosition(), IsNear(6, 0));
  Hero().SetEnabled(true);
  driver.Run(1);
  EXPECT_EQ(Hero().StateTag(), "Idle");
  EXPECT_THAT(Named("arm").WorldPosition(), IsNear(1, 0));
}

TEST_F(AnimationTest, EventsSurviveLongFrames) {
  engine.Frames().SetTimeScale(8);
  Hero().SetTrigger("Attack");
  engine.Frames().Step(0.04);
  engine.Frames().Step(0.04);
  Hero().SetInteger("weapon", 2);
  Hero().SetTrigger("Attack");
  engine.Frames().Step(0.04);
  EXPECT_THAT(Heard(), ElementsAre("start", "hit", "arrow", "arrow", "arrow"));
}

TEST_F(AnimationTest, AnAnyStateTransitionDoesNotRestartItsState) {
  Hero().SetBool("dead", true);
  driver.Run(0.5);
  EXPECT_FALSE(Named("arm").IsActive());
  EXPECT_FALSE(Hero().IsPlaying());
  Hero().SetTrigger("Jump");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no parameter 'Jump'"));
}

TEST_F(AnimationTest, PlayCanBeAwaitedAndEndsWhenHidden) {
  const Task<> swing = Hero().Play("Swing", 0.5f);
  EXPECT_FALSE(swing.IsDone());
  engine.Frames().Await(swing);
  EXPECT_THAT(Heard(), ElementsAre("hit"));
  const Task<> cut = Hero().Play("Swing");
  Hero().SetActive(false);
  engine.Frames().Await(cut, 0.05);
  Hero().SetActive(true);
  EXPECT_EQ(Hero().StateName(), "Idle");
}

TEST_F(AnimationTest, PacedLoopsThatNobodyWaitsOnMoveTogetherOnTimeAndOthersEveryFrame) {
  assets.Provide("animators/sway.xml", R"(<Animator>
    <State name="Sway" loop="true"><Track property="x" keys="0:0 1:60 2:0" ease="linear"/></State>
    <State name="Once"><Track property="x" keys="0:0 2:60" ease="linear"/></State></Animator>)");
  LoadScene(R"(<Node id="sway" component="Animator" controller="sway"/>
    <Node id="other" component="Animator" controller="sway"/>
    <ParticleEmitter id="snow" rate="2" burst="5" loop="true" lifetime="100"/>)");
  FrameLoop& frames = engine.Frames();
  Animator& sway = Named<Animator>("sway");
  const auto x = [&](const char* name) { return Named(name).WorldPosition().x; };
  const auto snow = [&] {
    const Rect bounds = Named<ParticleEmitter>("snow").Bounds({});
    return std::pair(bounds.min, bounds.max);
  };
  driver.Run(0.5);
  // Where the sway stands against the clock.
  const double start = frames.Time() - sway.NormalizedTime() * 2;
  bool isOnTime = true;
  Task<> waiting;
  // Over a second of frames: which of the sway, the other loop and the snow moved in each ("so-" for the first two),
  // how many were moments of the ambient clock, and whether the loop could then sleep until the next and no longer.
  int moments = 0;
  const auto play = [&] {
    std::vector<std::string> moves;
    moments = 0;
    for (int frame = 0; frame < 60; ++frame) {
      const float swayWas = x("sway");
      const float otherWas = x("other");
      const auto snowWas = snow();
      frames.Step();
      moves.push_back(std::string() + (x("sway") != swayWas ? "s" : "-") + (x("other") != otherWas ? "o" : "-") +
                      (snow() != snowWas ? "p" : "-"));
      EXPECT_LE(frames.SecondsToSpare(1), frames.IsAmbientPaced() ? FrameLoop::AMBIENT_SECONDS : 0);
      if (!frames.IsAmbientPaced() || !frames.IsAmbientTick()) continue;
      ++moments;
      // Where it would stand had it moved in every frame.
      if (isOnTime) EXPECT_NEAR(start + sway.NormalizedTime() * 2, frames.Time(), 1e-3);
    }
    return moves;
  };
  const auto count = [](const std::vector<std::string>& moves, const std::string& move) {
    return std::ranges::count(moves, move);
  };

  // Unpaced, as with no window, all of them follow every frame.
  EXPECT_EQ(count(play(), "sop"), 60);
  frames.SetAmbientPaced(true);
  std::vector<std::string> moves = play();
  EXPECT_NEAR(moments, 12, 1);
  EXPECT_EQ(count(moves, "sop"), moments);
  EXPECT_EQ(count(moves, "---"), 60 - moments);
  // A loop that a task waits on, and a clip that ends, keep every frame; let go, the loop rejoins the others.
  isOnTime = false;
  waiting = sway.Play("Sway");
  moves = play();
  EXPECT_EQ(count(moves, "sop"), moments);
  EXPECT_EQ(count(moves, "s--"), 60 - moments);
  waiting = {};
  moves = play();
  EXPECT_EQ(count(moves, "sop"), moments);
  EXPECT_EQ(count(moves, "---"), 60 - moments);
  sway.Play("Once");
  moves = play();
  EXPECT_EQ(count(moves, "s--"), 60 - moments);
}

// A window takes the shared moments a few milliseconds late: a paced loop shows the pose of the nearest moment of
// its own clip, so that one of 21 moments comes back to the very same poses, as a still screen to the same pictures.
TEST_F(AnimationTest, APacedLoopTakenLateShowsThePoseOfItsNearestMomentAndComesBackToTheSamePoses) {
  assets.Provide("animators/pulse.xml", R"(<Animator>
    <State name="Pulse" loop="true"><Track property="x" keys="0:0 0.875:60 1.75:0" ease="linear"/></State>
  </Animator>)");
  LoadScene(R"(<Node id="pulse" component="Animator" controller="pulse"/>)");
  FrameLoop& frames = engine.Frames();
  driver.Run(0.37);
  frames.SetAmbientPaced(true);
  const auto x = [&] { return Named("pulse").WorldPosition().x; };
  // From the next moment on, each frame a moment, taken 0 to 4 milliseconds after it.
  const double first = std::ceil(frames.RealTime() / FrameLoop::AMBIENT_SECONDS) * FrameLoop::AMBIENT_SECONDS;
  std::vector<float> shown;
  for (int moment = 0; moment < 63; ++moment) {
    const double late = 0.001 * ((moment * 7) % 5);
    frames.Step(first + moment * FrameLoop::AMBIENT_SECONDS + late - frames.RealTime());
    ASSERT_TRUE(frames.IsAmbientTick()) << moment;
    shown.push_back(x());
  }
  frames.SetAmbientPaced(false);
  for (size_t moment = 21; moment < shown.size(); ++moment) EXPECT_EQ(shown[moment], shown[moment - 21]) << moment;
  // On the moments of the clip, rising and falling through the same eleven.
  std::vector<long> poses;
  for (const float each : shown) poses.push_back(std::lround(each * 1000));
  std::ranges::sort(poses);
  EXPECT_EQ(std::ranges::distance(poses.begin(), std::ranges::unique(poses).begin()), 11);
  // Unpaced, it follows the frames again.
  frames.Step(0.004);
  EXPECT_NE(x(), shown.back());
}

// As two heroes breathe at rest, out of step, beside a glow that pulses in 21 moments, as at a mine of the kingdom: a
// breath of 1.8 seconds fills 21.6 moments, so that shown at the moments nearest its time it came back to the same
// poses only every fifth round, and the three of them together after 756 moments, too far apart for the parts of the
// screen kept as they were drawn. Paced, it moves a whole step of 21 at each moment, and all come back after 21.
TEST_F(AnimationTest, PacedLoopsOfNoWholeNumberOfMomentsComeBackTogetherWithTheOthersAfterARoundOfSteps) {
  assets.Provide("animators/breath.xml", R"(<Animator>
    <State name="Breath" loop="true"><Track property="x" keys="0:0 0.9:60 1.8:0" ease="linear"/></State>
  </Animator>)");
  assets.Provide("animators/pulse.xml", R"(<Animator>
    <State name="Pulse" loop="true"><Track property="x" keys="0:0 0.875:60 1.75:0" ease="linear"/></State>
  </Animator>)");
  LoadScene(R"(<Node id="one" component="Animator" controller="breath"/>
    <Node id="two" component="Animator" controller="breath"/><Node id="glow" component="Animator" controller="pulse"/>)");
  FrameLoop& frames = engine.Frames();
  driver.Run(0.37);
  Named<Animator>("two").Play("Breath");
  driver.Run(0.5);
  frames.SetAmbientPaced(true);
  const auto x = [&](const char* name) { return Named(name).WorldPosition().x; };
  // Each frame a moment, taken 0 to 4 milliseconds after it.
  const double first = std::ceil(frames.RealTime() / FrameLoop::AMBIENT_SECONDS) * FrameLoop::AMBIENT_SECONDS;
  std::vector<std::array<float, 3>> shown;
  for (int moment = 0; moment < 70; ++moment) {
    const double late = 0.001 * ((moment * 7) % 5);
    frames.Step(first + moment * FrameLoop::AMBIENT_SECONDS + late - frames.RealTime());
    ASSERT_TRUE(frames.IsAmbientTick()) << moment;
    shown.push_back({x("one"), x("two"), x("glow")});
  }
  frames.SetAmbientPaced(false);
  for (size_t moment = 21; moment < shown.size(); ++moment) {
    EXPECT_EQ(shown[moment], shown[moment - 21]) << moment;
  }
  // A breath rises and falls through the same eleven poses, as the pulse does.
  for (const size_t loop : {0, 1, 2}) {
    std::vector<long> poses;
    for (const auto& each : shown) poses.push_back(std::lround(each[loop] * 1000));
    std::ranges::sort(poses);
    EXPECT_EQ(std::ranges::distance(poses.begin(), std::ranges::unique(poses).begin()), 11) << loop;
  }
}

TEST_F(AnimationTest, PacedParticlesThatWouldStepFarMoveAtTheFinerMomentsAndOthersAtTheShared) {
  LoadScene(R"(<ParticleEmitter id="fast" loop="true" prewarm="true" rate="20" lifetime="100" speed="10"/>
    <ParticleEmitter id="slow" loop="true" prewarm="true" rate="20" lifetime="100" speed="0.01"/>)");
  // Drawn once, each knows how far its particles move on the screen.
  engine::Offscreen(engine).Draw();
  FrameLoop& frames = engine.Frames();
  const auto bounds = [&](const char* name) {
    const Rect rect = Named<ParticleEmitter>(name).Bounds({});
    return std::pair(rect.min, rect.max);
  };
  frames.SetAmbientPaced(true);
  int fast = 0;
  int slow = 0;
  int moments = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const auto fastWas = bounds("fast");
    const auto slowWas = bounds("slow");
    frames.Step();
    fast += bounds("fast") != fastWas ? 1 : 0;
    slow += bounds("slow") != slowWas ? 1 : 0;
    moments += frames.IsAmbientMoment() ? 1 : 0;
    EXPECT_LE(frames.SecondsToSpare(1), FrameLoop::SMOOTH_AMBIENT_SECONDS);
  }
  EXPECT_NEAR(fast, 36, 1);
  EXPECT_EQ(moments, fast);
  EXPECT_NEAR(slow, 12, 1);
}

TEST_F(AnimationTest, AnEventThatHidesItsOwnObjectEndsTheStateThere) {
  const Task<> vanish = Hero().Play("Vanish");
  engine.Frames().Step(0.1);
  EXPECT_TRUE(vanish.IsDone());
  EXPECT_FALSE(Hero().IsActive());
  EXPECT_EQ(Hero().StateName(), "");
  Hero().SetActive(true);
  engine.Frames().Step(0.1);
  EXPECT_EQ(Hero().StateName(), "Idle");
  EXPECT_THAT(Heard(), ElementsAre("leave"));
}

TEST_F(AnimationTest, ATimelineMovesActorsAndStopsOnce) {
  assets.Provide("timelines/intro.xml", R"(<Timeline>
    <Track actor="0" property="y" keys="0:0 2:4" ease="linear"/>
    <Event time="0.5" call="Hear" argument="skipped"/><Event time="1.5" call="Hear" argument="line"/></Timeline>)");
  LoadScene(
      R"x(<Listener id="hero" component="Timeline" timeline="intro" onStopped="Hear(stopped)"/><Node id="actor"/>)x");
  auto& timeline = Named<Timeline>("hero");
  timeline.SetActor(0, Named("actor"));
  timeline.Play();
  timeline.SetTime(1);
  EXPECT_THAT(Named("actor").WorldPosition(), IsNear(0, 2));
  driver.Run(3);
  timeline.Stop();
  timeline.Play();
  timeline.Stop();
  EXPECT_THAT(Heard(), ElementsAre("line", "stopped", "stopped"));
}

TEST_F(AnimationTest, ParticlesKeepTheirLimitAndEndWithinTheirDuration) {
  LoadScene(R"(<ParticleEmitter id="dust" burst="5" rate="100" duration="0.5" lifetime="0.5 1" maxParticles="20"/>)");
  const auto& dust = Named<ParticleEmitter>("dust");
  EXPECT_EQ(dust.ParticleCount(), 5);
  driver.Run(0.4);
  EXPECT_EQ(dust.ParticleCount(), 20);
  driver.Run(dust.Duration() - 0.35);
  EXPECT_FALSE(dust.IsPlaying());
}

TEST_F(AnimationTest, ATriggerBoxMeetsEverythingOnItsWayOnceAndInOrder) {
  LoadScene(R"(<TriggerBox id="far" x="20"/><TriggerBox id="runner"/><TriggerBox id="near" x="5"/>
               <TriggerBox id="aside" pos="9 2"/>)");
  std::vector<std::string> met;
  Named<TriggerBox>("runner").onEnter.Add([&met](SceneObject& other) { met.push_back(other.Name()); });
  for (const float x : {0.0f, 20.0f, 20.1f, 40.0f}) {
    Named("runner").SetLocalPosition({x, 0});
    engine.Frames().Step();
  }
  EXPECT_THAT(met, ElementsAre("near", "far"));
}

}  // namespace
}  // namespace velmora
