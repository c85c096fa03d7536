/*
 * Exercises the container and the services built on it: injection, start and disposal, muting, the
 * project-wide locator, signals and model mapping. Most tests bind small local types in a project
 * container or a child scene, resolve them, and check which container served which object.
 * Lifetimes matter throughout, so scopes, declaration order and resets to nullptr are part of what
 * is tested.
 */
#include "core/di/container.h"

#include <gmock/gmock.h>

#include "core/async/frame_loop.h"
#include "core/install_core.h"
#include "core/mapping/model_mapper.h"
#include "core/runtime/runtime.h"
#include "core/signals/observable.h"
#include "core/signals/signal_bus.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Trace = std::vector<std::string>;

struct Hen;
struct Egg {
  // Hen and Egg point at each other. This works because an Inject looks up its target when it is
  // used, not when its owner is built.
  Inject<Hen> hen;
  Inject<std::string> place;
};
struct Hen {
  Inject<Egg> egg;
  Factory<Egg> eggs;
};

struct INamed {
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
};

// Records its start as "+name" and its disposal as "-name" in the bound Trace, so a container that
// starts or disposes one needs a Trace binding.
struct Service : IInitializable, IDisposable, INamed, Tracked {
  explicit Service(std::string name) : name(std::move(name)) {}
  std::string Name() const override { return name; }
  void Initialize() override { trace->push_back("+" + name); }
  void Dispose() override { trace->push_back("-" + name); }

  Inject<Trace> trace;
  std::string name;
};

TEST(Container, ResolvesCyclesAndServesEachObjectFromItsOwnContainer) {
  Container project;
  project.Bind<Hen>();
  project.Bind<Egg>();
  project.BindValue<std::string>("project");
  Container scene(&project);
  scene.BindValue<std::string>("scene");
  Hen& hen = scene.Resolve<Hen>();
  EXPECT_EQ(&*hen.egg->hen, &hen);
  // The hen is bound in project, so her egg gets project's string although scene was asked. An
  // object made by scene.Create belongs to scene and sees the string there.
  EXPECT_EQ(*hen.egg->place, "project");
  EXPECT_EQ(*scene.Create<Hen>()->eggs.Create()->place, "scene");
}

TEST(Container, IdsListsAliasesAndPerRequestBindings) {
  Container container;
  container.BindValue(Trace());
  container.BindValue(1).WithId("one");
  container.Bind<Service>("a").As<INamed>();
  container.Bind<Service>("b").As<INamed>();
  container.BindAlias<IDisposable, Service>();
  container.Bind<Egg>().Transient();
  EXPECT_EQ(container.Resolve<int>("one"), 1);
  // The only int is bound under an id, and a lookup without an id does not find it.
  EXPECT_THAT([&] { container.Resolve<int>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Nothing is bound as int")));
  EXPECT_EQ(container.ResolveAll<INamed>().at(0)->Name(), "a");
  // Of several bindings for one type, Resolve takes the last, while ResolveAll lists them in
  // binding order.
  EXPECT_EQ(container.Resolve<INamed>().Name(), "b");
  EXPECT_EQ(&container.Resolve<IDisposable>(), &container.Resolve<Service>());
  const auto hen = container.Create<Hen>();
  const Egg* own = &*hen->egg;
  // A per-request binding gives every Resolve a new Egg, but an Inject keeps the one it received,
  // so reading it twice yields the same address.
  EXPECT_NE(own, &container.Resolve<Egg>());
  EXPECT_EQ(own, &*hen->egg);
}

TEST(Container, StartsInOrderAndDisposesInReverse) {
  // The trace must outlive the inner block, because the container's destructor disposes the
  // services and they still write to it.
  Trace trace;
  {
    Container container;
    container.BindReference(trace);
    container.Bind<Service>("replaced").As<INamed>();
    // Removes the service bound just above through its interface, so "replaced" never shows up in
    // the trace.
    container.Unbind<INamed>();
    container.Bind<Service>("a");
    container.Bind<Service>("b");
    // The negative order puts this service ahead of the two bound before it; services with equal
    // order start as bound.
    container.Bind<Service>("early").Order(-10);
    container.Start();
  }
  EXPECT_THAT(trace, ElementsAre("+early", "+a", "+b", "-b", "-a", "-early"));
}

TEST(Container, AnInjectionNeverOutlivesWhatItPointsAt) {
  Container project;
  InstallCore(project);
  // Made outside any container, this Inject finds its target through the project set up by
  // InstallCore. Nothing is bound as INamed yet, which is fine until it is used.
  const Inject<INamed> named;
  auto borrowed = MakeRef<Service>("borrowed");
  project.BindReference<INamed>(*borrowed);
  EXPECT_EQ(named->Name(), "borrowed");
  // The container holds only a reference, so this destroys the service, and the Inject must turn
  // empty instead of dangling.
  borrowed = nullptr;
  EXPECT_FALSE(named);

  project.BindValue<std::string>("project");
  auto scene = std::make_unique<Container>(&project);
  scene->BindValue<std::string>("scene");
  const auto egg = scene->Create<Egg>();
  EXPECT_EQ(*egg->place, "scene");
  scene = nullptr;
  // The egg outlives the scene that made it. Its injection drops the scene's string and finds the
  // one in project.
  EXPECT_EQ(*egg->place, "project");
}

// What a container makes is muted with it, and so is a child container with all that it makes, while a per-request
// object is heard with whoever asked for it, and what a service makes as it starts with the service.
TEST(Container, WhatAContainerMakesIsMutedWithItAndAPerRequestOneWithWhoAsked) {
  struct Helper : Tracked {};
  struct Starter : IInitializable, Tracked {
    void Initialize() override { made = MakeRef<Helper>(); }
    Ref<Helper> made;
  };
  const auto parent = MakeRef<Container>();
  Container child(parent.Get());
  parent->Bind<Helper>().WithId("single");
  parent->Bind<Helper>().WithId("each").Transient();
  child.Bind<Starter>();
  child.Start();
  const Tracked asking;
  Ref<Helper> perRequest;
  {
    // While this guard is in scope, asking counts as the requester, so the per-request helper is
    // muted with it and not with the parent that holds the binding.
    const Lifetime::Within within(asking.GetLifetime());
    perRequest = child.ResolveRef<Helper>("each");
  }
  const Ref<Helper> single = child.ResolveRef<Helper>("single");
  const Ref<Starter> starter = child.ResolveRef<Starter>();
  LifetimeOf(*parent).SetMuted(true);
  // The single helper belongs to parent directly. The other one hangs on the starter, which hangs
  // on child, which hangs on parent.
  EXPECT_FALSE(LifetimeOf(*single).IsHeard() || LifetimeOf(*starter->made).IsHeard());
  EXPECT_TRUE(LifetimeOf(*perRequest).IsHeard());
  LifetimeOf(*parent).SetMuted(false);
  asking.GetLifetime().SetMuted(true);
  EXPECT_FALSE(LifetimeOf(*perRequest).IsHeard());
  EXPECT_TRUE(LifetimeOf(*single).IsHeard() && LifetimeOf(*starter->made).IsHeard());
}

TEST(Locator, TwoDevicesLiveSideBySide) {
  // Needs a clean start: a project container left installed by an earlier test would make this
  // lookup succeed or fail differently.
  EXPECT_EQ(ProjectServicesLocator::TryLocate<int>(), nullptr);
  EXPECT_THROW(ProjectServicesLocator::Locate<int>(), std::logic_error);
  struct Device {
    explicit Device(int id) {
      InstallCore(container);
      container.BindValue(id);
    }
    // Declared before the container, so the runtime exists when InstallCore runs and is destroyed
    // after the container.
    Runtime runtime;
    Container container;
  };
  Device first(1), second(2);
  int seen = 0;
  // Code posted to a loop runs with that loop's device as the current one. Outside the step, the
  // device made last is current again, hence 2 below.
  first.runtime.Loop().Post([&] { seen = ProjectServicesLocator::Locate<int>(); });
  first.runtime.Loop().Step();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(ProjectServicesLocator::Locate<int>(), 2);
}

struct Ping {
  int value = 0;
};
struct Pong {};
struct Listener : Tracked {
  int sum = 0;
  void OnPing(const Ping& ping) { sum += ping.value; }
  void OnPong() { sum += 100; }
};

TEST(SignalBus, ProjectSignalsReachEverySceneAndSceneSignalsStayHome) {
  LogCapture log;
  Container project, home(&project), arena(&project);
  project.DeclareSignal<Ping>();
  home.DeclareSignal<Pong>();
  SceneContextSignalBus homeBus(home), arenaBus(arena);
  Listener listener;
  arenaBus.Subscribe<Ping>(&listener, &Listener::OnPing);
  arenaBus.Subscribe<Pong>(&listener, &Listener::OnPong);
  ProjectContextSignalBus(project).Fire(Ping{3});
  homeBus.Fire<Pong>();
  // Only the project's Ping arrived. Had home's Pong crossed into arena, the sum would be 103.
  EXPECT_EQ(listener.sum, 3);
  EXPECT_TRUE(homeBus.IsSignalDeclared<Ping>());
  EXPECT_FALSE(arenaBus.IsSignalDeclared<Pong>());

  arenaBus.SafeUnsubscribe<Ping>(&listener, &Listener::OnPing);
  arenaBus.TryUnsubscribe<Ping>(&listener, &Listener::OnPing);
  // The first call removed the subscription. With nothing left to remove, TryUnsubscribe stays
  // silent, while SafeUnsubscribe leaves a breadcrumb and does not throw.
  arenaBus.SafeUnsubscribe<Ping>(&listener, &Listener::OnPing);
  EXPECT_THAT(log.breadcrumbs, ElementsAre("Caught unexpected Unsubscribe() to Ping"));
}

TEST(Observable, TellsBeforeItStores) {
  Observable<int> value;
  std::vector<int> seen;
  // Handlers run before the value is stored, so Value() still gives the old 0 here; a handler that
  // needs the new value must take it from the change.
  value.onValueChanged.Add([&](const auto& change) { seen = {change.oldValue, change.newValue, value.Value()}; });
  value.SetValue(4);
  EXPECT_THAT(seen, ElementsAre(0, 4, 0));
}

struct PingMapper : AbstractMapper<Ref<Ping>, int> {
  // Dereferences without a check, because a null source is refused before it gets here, as the
  // test below shows.
  int DoMapping(const Ref<Ping>& ping) override { return ping->value; }
};
// Inherits the same source and target types, so the two mappers compete for one conversion.
struct RivalMapper : PingMapper {};

TEST(ModelMapper, FindsMappersByTheirTypesAndRefusesRivals) {
  Container container;
  container.Bind<PingMapper>().As<IMapper>();
  const auto mapper = container.Create<ModelMapper>();
  EXPECT_THAT((mapper->MapCollection<Ref<Ping>, int>({MakeRef<Ping>(1), MakeRef<Ping>(2)})), ElementsAre(1, 2));
  EXPECT_THAT(([&] { mapper->MapTo<Ref<Ping>, int>(nullptr); }),
              ThrowsMessage<std::invalid_argument>(HasSubstr("not allowed by mapper PingMapper")));
  EXPECT_THAT(([&] { mapper->MapTo<Pong, int>({}); }),
              ThrowsMessage<std::invalid_argument>(HasSubstr("No mapper found for Pong -> int")));
  container.Bind<RivalMapper>().As<IMapper>();
  // The clash is found while a ModelMapper is being built, not when the rival is bound.
  EXPECT_THAT([&] { container.Create<ModelMapper>(); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("PingMapper,Requested mapper's type name: RivalMapper")));
}

}  // namespace
}  // namespace velmora
