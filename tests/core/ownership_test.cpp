/*
 * Pins down how Ref, Weak, Event and lifetimes behave together when objects are destroyed, copied
 * or muted. The event tests add handlers, fire, and read the sums that the listeners keep, so a
 * handler called too often or not at all shows in the total. Several of them change the handler
 * list, or destroy the event, while it is firing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/weak.h"

namespace velmora {
namespace {

struct IListener {
  virtual ~IListener() = default;
};

struct Listener : IListener, Tracked {
  int sum = 0;
  void OnValue(int value) { sum += value; }
  // Takes no value, though it is added to an Event<int>, which must accept such handlers. The flat
  // 100 keeps its calls apart from the small values in a sum.
  void OnAnything() { sum += 100; }
};

TEST(Weak, EmptiesWithItsTargetAndDoesNotFollowCopies) {
  Ref<Listener> original = MakeRef<Listener>();
  const Weak<Listener> weak = original;
  const Weak<IListener> asInterface = original;
  // The copy is an object of its own that no Ref holds, so RefTo finds nothing for it.
  Listener copy = *original;
  EXPECT_TRUE(weak.Lock() == original && RefTo(original.Get()) == original && asInterface == original);
  EXPECT_FALSE(RefTo(&copy));
  original = nullptr;
  EXPECT_FALSE(weak || asInterface || weak.Lock());
  // An emptied Weak or Ref throws at the arrow instead of following a null pointer.
  EXPECT_THROW(weak->OnAnything(), std::logic_error);
  EXPECT_THROW(original->OnAnything(), std::logic_error);
}

TEST(Event, ASubscriptionIsItsOwnerAndMethod) {
  Event<int> event;
  Listener first;
  auto second = MakeRef<Listener>();
  event.Add(&first, &Listener::OnValue);
  // Adding the same owner and method again changes nothing: event(1) gives 1 + 100 and event(2),
  // with OnValue removed, 100 more, which makes 201.
  event.Add(&first, &Listener::OnValue);
  event.Add(&first, &Listener::OnAnything);
  event.Add(second.Get(), &Listener::OnValue);
  event(1);
  event.Remove(&first, &Listener::OnValue);
  event(2);
  EXPECT_EQ(first.sum, 201);
  EXPECT_EQ(second->sum, 3);
  // This listener goes without removing its handler, and RemoveAll below names only the other one,
  // so HasHandlers must not count handlers of dead owners.
  second = nullptr;
  event.RemoveAll(&first);
  EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, HandlersMayChangeTheListAndFireAgain) {
  Event<int> event;
  Listener once, removed, added;
  event.Add(&once, [&] {
    // This must come before event(10), or the inner firing would call this handler again without
    // end.
    event.RemoveAll(&once);
    event.Remove(&removed, &Listener::OnValue);
    event.Add(&added, &Listener::OnValue);
    event(10);
  });
  event.Add(&removed, &Listener::OnValue);
  event(1);
  EXPECT_EQ(removed.sum, 0);
  // Only the inner firing reaches the new handler; had the outer one done so too, the sum would be
  // 11.
  EXPECT_EQ(added.sum, 10);
}

// A muted owner, or a scope heard with it, is passed over and kept, however the list changes meanwhile, and is heard
// again once unmuted.
TEST(Event, AMutedOwnerIsPassedOverAndKept) {
  Event<int> event;
  Listener muted, follower, other;
  LifetimeScope scope;
  scope.GetLifetime().HearWith(LifetimeOf(muted));
  event.Add(&muted, &Listener::OnValue);
  event.AddFor(scope.GetLifetime(), &follower, &Listener::OnValue);
  LifetimeOf(muted).SetMuted(true);
  // Added while the others are muted, this one hears 1 and 10, and they hear only the 10.
  event.Add(&other, &Listener::OnValue);
  event(1);
  EXPECT_TRUE(event.HasHandlers());
  LifetimeOf(muted).SetMuted(false);
  event(10);
  EXPECT_EQ(muted.sum, 10);
  EXPECT_EQ(follower.sum, 10);
  EXPECT_EQ(other.sum, 11);
}

// What an object holds, what it makes as it is constructed or while its own code runs, and the scopes that it holds,
// are heard only while it is heard; what is made apart from it is not muted with it.
TEST(Event, WhatAnObjectHoldsOrMakesIsMutedWithIt) {
  struct Helper : Tracked {};
  struct Maker : Tracked {
    Helper member;
    Ref<Helper> made = MakeRef<Helper>();
    LifetimeScope scope;
    std::unique_ptr<Helper> later;
    Event<> poke;
  };
  const auto maker = MakeRef<Maker>();
  // Making the helper inside a handler that the maker owns is what ties it to the maker. The poke
  // must come before the list below, which dereferences later.
  maker->poke.Add(maker.Get(), [&maker] { maker->later = std::make_unique<Helper>(); });
  maker->poke();
  const Helper apart;
  const auto other = MakeRef<Helper>();
  Event<int> event;
  Listener heard;
  event.Add(maker->made.Get(), [&heard](int value) { heard.sum += value; });
  const std::vector<Lifetime> held = {LifetimeOf(maker->member), LifetimeOf(*maker->made), maker->scope.GetLifetime(),
                                      LifetimeOf(*maker->later)};
  LifetimeOf(*maker).SetMuted(true);
  event(1);
  EXPECT_EQ(heard.sum, 0);
  EXPECT_TRUE(std::ranges::none_of(held, &Lifetime::IsHeard));
  EXPECT_TRUE(LifetimeOf(apart).IsHeard());
  EXPECT_TRUE(LifetimeOf(*other).IsHeard());
  LifetimeOf(*maker).SetMuted(false);
  event(10);
  EXPECT_EQ(heard.sum, 10);
  EXPECT_TRUE(std::ranges::all_of(held, &Lifetime::IsHeard));
}

TEST(Event, AHandlerMayDestroyTheSender) {
  auto event = std::make_unique<Event<int>>();
  Listener later;
  // The handler destroys the event that is calling it, so the firing must neither touch the event
  // afterwards nor go on to the next handler.
  event->Add([&] { event.reset(); });
  event->Add(&later, &Listener::OnValue);
  (*event)(1);
  EXPECT_EQ(later.sum, 0);
}

}  // namespace
}  // namespace velmora
