#pragma once

#include <gmock/gmock.h>

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/i_firebase_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_arena_screens.h"
#include "support/fakes/fake_session.h"
#include "support/fakes/scripted_server.h"
#include "support/test_game.h"

namespace velmora {

// A new game with one hero, on a device that is signed in to a scripted server.
class OnlineTest : public TestGame {
 protected:
  OnlineTest();
  void SetUp() override;

  // Lets every exchange with the server finish. The clock stands still.
  void Settle() { Loop().RunFor(0.8); }
  // Starts the arena's hub, as the loader does, and lets it sign in.
  void GoOnline();

  ScriptedServer& Server() { return Get<ScriptedServer>(); }
  FakeSession& Session() { return Get<FakeSession>(); }
  FakeArenaScreens& Screens() { return Get<FakeArenaScreens>(); }
  ArenaManager& Arena() { return Get<ArenaManager>(); }
  Player& Me() { return *Session().LocalPlayer(); }
  Ref<Character> Recruit(int32_t baseId = 1);
  int64_t InHours(double hours) const { return ToTimestamp(clock.Now().AddHours(hours)); }
};

}  // namespace velmora
