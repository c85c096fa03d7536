/*
 * Signs a device in to a scripted server, starts a new game under that server's user id and
 * recruits one hero.
 */
#include "support/online_test.h"

namespace velmora {

OnlineTest::OnlineTest() { container.Bind<ScriptedServer>().As<ICloudEndpoint>(); }

void OnlineTest::SetUp() {
  // The profile is in place before anything can ask for it.
  Server().Put("users/me", {{"name", "Tester"}});
  TestGame::SetUp();
  Settle();
  Get<IFirebaseManager>().AuthenticateAnonymously();
  Settle();
  Session().userId = ScriptedServer::USER_ID;
  Session().StartNewGame();
  Recruit();
}

void OnlineTest::GoOnline() {
  Arena().Init();
  Settle();
}

Ref<Character> OnlineTest::Recruit(int32_t baseId) {
  const auto hero = MakeRef<Character>(baseId, 1);
  Me().AddCharacterToPlayer(hero);
  return hero;
}

}  // namespace velmora
