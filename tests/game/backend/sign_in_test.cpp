/*
 * Covers the way from sign-in through login to calls and database access, against a fake server
 * and a transport that can be slowed down or taken offline. Signing in gives the client a user and
 * opens the database; remote calls such as leaving a guild also wait for the login that follows.
 * The tests follow the client's state, the calls that reached the server, and what was logged.
 * Errors and warnings are kept apart: a lost connection is a warning, while a refusal of a call is
 * an error. Taking the logged errors also clears them, so a check sees what was logged since the
 * last one.
 */
#include <functional>

#include "core/collections/list_functions.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/backend/gateway/i_database_services.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/guilds/records/guild_banner_data.h"
#include "platform/cloud/cloud_dependencies.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/preferences.h"
#include "platform/reporting/attribution_service.h"
#include "support/backend_test.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = FirebaseStates;
using SignInTest = BackendTest;
using GatewayTest = BackendTest;

TEST_F(SignInTest, ANewPlayerBecomesReadyAndSignsOut) {
  std::vector<State> states;
  // Subscribed before anything else runs, so that the first state, WaitingForAuthChoice, is
  // recorded as well.
  Client().OnFirebaseStateUpdated.Add([&](State state, const std::string&) { states.push_back(state); });
  // Has to be set before the sign-in, which is when the server's config reaches the session.
  server->config = {{"save_delay_seconds", 5}};
  SignIn();
  Settle();
  EXPECT_EQ(Preferences::GetString("userid"), "me");
  EXPECT_EQ(SignInPreferences::SignInStatus(), SignInMethods::NoPlatformCloud);
  EXPECT_EQ(Get<FakeSession>().saveDelaySeconds, 5);

  Client().SignOutOfFirebase();
  EXPECT_THAT(states, ElementsAre(State::WaitingForAuthChoice, State::Authenticating, State::Ready,
                                  State::WaitingForAuthChoice));
  EXPECT_FALSE(Preferences::HasKey("userid"));
  EXPECT_FALSE(Client().IsDBReady());
}

TEST_F(SignInTest, ProvidersLinkConflictAndUnlink) {
  SignIn();
  std::vector<bool> results;
  const auto record = [&](bool success) { results.push_back(success); };
  // Linking is judged by the cloud account and not by the provider: afterwards the user counts as
  // linked while the provider itself still reports that it is not authenticated.
  Get<GameFacebookAuthProvider>().SignIn(record);
  Settle();
  EXPECT_TRUE(Client().UserIsLinked());
  EXPECT_FALSE(Get<GameFacebookAuthProvider>().IsAuthenticated());
  EXPECT_EQ(Preferences::GetInt("AUTH_PROVIDER"), 1);

  // The credential belongs to another account, so the link is refused, two errors are logged and
  // the callback receives false.
  server->Break(CloudOps::LINK, CloudErrorCode::CredentialInUse);
  Get<GameGooglePlayAuthProvider>().SignIn(record);
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Different account found"), HasSubstr("Did not link")));

  // A provider that the account already has counts as success, which gives the third result, true.
  // The server's own list must name it too, so that the unlinking below finds it.
  server->Break(CloudOps::LINK, CloudErrorCode::ProviderAlreadyLinked);
  server->providers.push_back(AuthProviderIds::OPEN_ID);
  Get<GameSignInAppleAuthProvider>().SignIn(record);
  Settle();
  // Clears the log so that the check after the unlinking sees its own two errors alone.
  TakeErrors();
  EXPECT_THAT(results, ElementsAre(true, false, true));

  // One entry per linked provider, each with whether its unlinking worked.
  EXPECT_THAT(Loop().Await(Client().UnlinkAllCloudProviders()),
              ElementsAre(testing::Pair("openid", true), testing::Pair("social", true)));
  EXPECT_FALSE(Client().UserIsLinked());

  // Asked to connect with nobody signed in to the platform's service, each says so in its own words.
  Get<GameSignInAppleAuthProvider>().ConnectToFirebaseAccount(record);
  Get<GameGameCenterAuthProvider>().ConnectToFirebaseAccount(record);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tried to sign in with Apple but user isn't authenticated"),
                                        HasSubstr("Tried to connect to Firebase but user isn't logged in")));
  EXPECT_THAT(results, ElementsAre(true, false, true, false, false));
}

// A new player's sign-in that found no server fails as any failed sign-in does, and is made again by itself once the
// server is there; a sign-in that the server refused is left to the player. Neither is logged as an error.
TEST_F(SignInTest, ASignInThatFoundNoServerIsMadeWhenTheServerIsBack) {
  std::vector<State> states;
  Client().OnFirebaseStateUpdated.Add([&](State state, const std::string&) { states.push_back(state); });
  LocalTransport& transport = Get<LocalTransport>();
  transport.SetOnline(false);
  Settle();
  EXPECT_FALSE(Loop().Await(Client().AuthenticateAnonymously()));
  EXPECT_EQ(Client().Status(), State::Error);
  EXPECT_TRUE(Client().DidSignInLoseConnection());

  // No new sign-in is asked for here; the return of the connection alone has to bring the client
  // from Error to Ready. The recorded states show it going straight back to Authenticating,
  // without waiting for a choice again.
  transport.SetOnline(true);
  Settle();
  EXPECT_EQ(Client().Status(), State::Ready);
  EXPECT_EQ(Client().UserId(), "me");
  EXPECT_TRUE(Client().IsDBReady());
  EXPECT_FALSE(Client().DidSignInLoseConnection());
  EXPECT_THAT(states, ElementsAre(State::WaitingForAuthChoice, State::Authenticating, State::Error,
                                  State::Authenticating, State::Ready));
  // Once signed in, a later loss and return keep the user and sign in nobody anew.
  transport.SetOnline(false);
  Settle();
  transport.SetOnline(true);
  Settle();
  // One request in total: the attempt made offline never reached the server, the automatic one
  // did, and the second loss and return added none.
  EXPECT_EQ(server->Requests(CloudOps::SIGN_IN_ANONYMOUSLY).size(), 1u);
  EXPECT_EQ(Client().Status(), State::Ready);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SignInTest, ASignInThatTheServerRefusedIsNotMadeAgainByItself) {
  server->Break(CloudOps::SIGN_IN_ANONYMOUSLY, CloudErrorCode::Internal);
  EXPECT_FALSE(Loop().Await(Client().AuthenticateAnonymously()));
  EXPECT_FALSE(Client().DidSignInLoseConnection());
  // The server is mended before the connection drops and returns, so a repeated sign-in would
  // succeed. A state that is still Error therefore proves that none was made.
  server->Mend(CloudOps::SIGN_IN_ANONYMOUSLY);
  Get<LocalTransport>().SetOnline(false);
  Settle();
  Get<LocalTransport>().SetOnline(true);
  Settle();
  EXPECT_EQ(Client().Status(), State::Error);
  EXPECT_FALSE(Client().IsAuthenticated());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Stands for a device whose cloud dependencies are reported as unavailable and stay so, since Fix
// does nothing.
class BrokenDeviceTest : public BackendTest {
 protected:
  struct Dependencies : ICloudDependencies {
    Task<bool> Check() override { return TaskFromResult(false); }
    Task<> Fix() override { return {}; }
  };

  // The fixture's constructor runs before SetUp and the test body, so the replacement is in place
  // before either of them uses the client.
  BrokenDeviceTest() { Replace<ICloudDependencies, Dependencies>(); }
};

TEST_F(BrokenDeviceTest, TheClientEndsInErrorAndSignInGivesUp) {
  // The 6 bounds the wait: the sign-in has to give up by itself and return no user instead of
  // hanging.
  EXPECT_FALSE(Loop().Await(Client().AuthenticateAnonymously(), 6));
  EXPECT_EQ(Client().Status(), State::Error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dependencies fix failed")));
}

TEST_F(GatewayTest, CallsWaitForTheLogin) {
  // Made before there is a user. The call is held, survives the sign-in unsent, and goes out once
  // when the login completes.
  Client().LeaveGuild();
  SignIn();
  Settle();
  EXPECT_THAT(server->Calls("guilds-leave"), IsEmpty());
  SignInAndLogIn();
  EXPECT_EQ(server->Calls("guilds-leave").size(), 1u);
  const Json login = server->Calls("users-login").at(0);
  EXPECT_EQ(login["utcOffset"], "00:00:00");
  EXPECT_TRUE(login["currDedOvoArenaEnergyCap"].is_number());
  // The scores travel as a string that itself contains JSON, so they have to be parsed a second
  // time.
  EXPECT_EQ(Json::parse(login["scores"].get<std::string>())[0]["name"], "power");

  // Once signed out the server no longer knows the player, so a call waits for the next login again.
  Client().SignOutOfFirebase();
  EXPECT_FALSE(Client().IsLoggedIn());
  Client().LeaveGuild();
  Settle();
  // The count is still 1, from the first call; the second is being held.
  EXPECT_EQ(server->Calls("guilds-leave").size(), 1u);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The login answers what the server said of it: taken, taken for an account of the beta, or refused, which leaves
// the calls that need a login waiting.
TEST_F(GatewayTest, TheLoginAnswersWhetherTheServerTookItAndWhetherItCameFromTheBeta) {
  const LogCapture log;
  // Gives the session a player to log in with, so the first refusal below comes from the missing
  // user and not from a missing player.
  Get<FakeSession>().StartNewGame();
  const Ref<Player> player = Get<FakeSession>().LocalPlayer();
  const auto login = [&] {
    const LoginResult result = Loop().Await(Client().Login(player));
    return std::pair(result.success, result.isBetaUpgrade);
  };
  // Nobody to log in: the server, which would refuse a login without a user, is not asked.
  EXPECT_EQ(login(), std::pair(false, false));
  EXPECT_THAT(server->Calls("users-login"), IsEmpty());
  SignIn();
  server->Refuse("users-login", "not now");
  EXPECT_EQ(login(), std::pair(false, false));
  EXPECT_FALSE(Client().IsLoggedIn());
  server->Reply("users-login", {{"isBetaUpgrade", true}});
  EXPECT_EQ(login(), std::pair(true, true));
  EXPECT_TRUE(Client().IsLoggedIn());
  // An empty reply is still a successful login; the absent isBetaUpgrade reads as false.
  server->Reply("users-login", Json::object());
  EXPECT_EQ(login(), std::pair(true, false));
  // Each answer times its own outcome, and nothing is left open.
  const auto logins =
      Where(log.service->endedSpans, [](const std::string& name) { return name.starts_with("FirebaseManager.Login"); });
  EXPECT_THAT(logins, ElementsAre("FirebaseManager.Login.Failed", "FirebaseManager.Login.Success",
                                  "FirebaseManager.Login.Success"));
  EXPECT_EQ(log.service->openSpans, 0);
  // Without a player nothing is asked.
  const size_t asked = server->Calls("users-login").size();
  EXPECT_EQ(Loop().Await(Client().Login(nullptr)).success, false);
  EXPECT_EQ(server->Calls("users-login").size(), asked);
  TakeErrors();
}

class UninstallTokenTest : public BackendTest {
 protected:
  // Records the tokens it accepts. While fails is set it throws before recording, so a failed
  // hand-over leaves no trace in tokens.
  struct Attribution : IAttributionService {
    Task<std::string> Start() override { return TaskFromResult(std::string("{}")); }
    std::string DeviceId() override { return "device"; }
    void SetCustomerUserId(const std::string&) override {}
    void SendEvent(const std::string&, const LogFields&) override {}
    void UpdateServerUninstallToken(const std::string& token) override {
      if (fails) throw std::runtime_error("offline");
      tokens.push_back(token);
    }
    bool fails = false;
    std::vector<std::string> tokens;
  };

  // Member initializers run before the constructor's body, so attribution already exists when it
  // is bound. The test keeps the same instance, which lets it switch fails and read tokens.
  UninstallTokenTest() { container.BindInstance(attribution).As<IAttributionService>(); }

  // Logs in again without signing in again, which is how one test can hold several logins of the
  // same run.
  void LogIn() {
    Client().Login(Get<FakeSession>().LocalPlayer());
    Settle();
  }

  Ref<Attribution> attribution = MakeRef<Attribution>();
};

// The login hands the stored push token to the attribution service, once a run: not before there is a token, and
// again at the next login when the service failed to take it.
TEST_F(UninstallTokenTest, TheLoginHandsThePushTokenOverOnceARun) {
  SignInAndLogIn();
  EXPECT_THAT(attribution->tokens, IsEmpty());

  Preferences::SetString(SignInPreferences::DEVICE_TOKEN_KEY, "push-1");
  attribution->fails = true;
  // The service throws here. The failure is logged and does not count as handed over, so the next
  // login offers push-1 again.
  LogIn();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not register uninstall token")));
  attribution->fails = false;
  LogIn();
  // A token that changes after a successful hand-over is not sent in the same run, hence push-1
  // alone in the list.
  Preferences::SetString(SignInPreferences::DEVICE_TOKEN_KEY, "push-2");
  LogIn();
  EXPECT_THAT(attribution->tokens, ElementsAre("push-1"));
}

TEST_F(GatewayTest, NothingWaitsForEverForASignInThatDoesNotCome) {
  const Task<BackendResult<bool>> leaving = Client().LeaveGuild();
  IDatabaseServices& database = Get<IDatabaseServices>();
  const auto write = database.SetData("a", "1", IDatabaseServices::SetDataMode::ToPath);
  // The limit of 90 is longer than the minute after which waiting ends, so the exception comes
  // from the read giving up. The same wait also lets the call and the write above run out.
  EXPECT_THROW(Loop().Await(database.GetDataInt("a"), 90), CloudError);
  Settle();
  ASSERT_TRUE(leaving.IsDone());
  EXPECT_EQ(leaving.Get().Error().message, "Connection issue, please try again later");
  // Unlike the read, which throws, a write that gave up answers false.
  EXPECT_FALSE(write.Get().Value());
  // Nobody signed in for a minute is a device that is offline, and the log says so as it says a lost connection.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_THAT(log.warnings, Contains(HasSubstr("Exception in IDatabaseServices.SetData: the connection is lost")));

  SignInAndLogIn();
  // A call that was given up on is dropped, so a later login must not send it.
  EXPECT_THAT(server->Calls("guilds-leave"), IsEmpty());
}

TEST_F(GatewayTest, EveryKindOfFailureReachesTheCaller) {
  SignInAndLogIn();
  // Returns the error's two codes and its message as one string. IsDone is checked again because
  // Get on an unfinished task would have no result to give.
  const auto failure = [&] {
    const Task<BackendResult<bool>> leaving = Client().LeaveGuild();
    EXPECT_TRUE(Loop().RunUntil([&] { return leaving.IsDone(); }));
    return leaving.IsDone() ? leaving.Get().Error().ToString() : "";
  };
  server->Refuse("guilds-leave", "full", 507, 2);
  EXPECT_EQ(failure(), "(507) (2) full");
  server->Break(CloudOps::CALL_FUNCTION, CloudErrorCode::Internal, "INTERNAL");
  // Without codes from the server both read as 0.
  EXPECT_EQ(failure(), "(0) (0) INTERNAL");
  // The break set above still stands, but an answer delayed by 1000 comes after the call has
  // stopped waiting, so the message is about time.
  Get<LocalTransport>().SetDelay(1000);
  EXPECT_THAT(failure(), HasSubstr("in time"));

  Get<LocalTransport>().SetOnline(false);
  Settle();
  EXPECT_EQ(failure(), "(0) (0) Connection issue, please try again later");
  // The delay goes back to 0 before the connection returns, or the check that follows would still
  // be waiting for slow answers.
  Get<LocalTransport>().SetDelay(0);
  Get<LocalTransport>().SetOnline(true);
  Settle();
  Get<IInternetConnectionManager>().RefreshConnectionStatusIfOffline();
  Settle();
  EXPECT_TRUE(Get<IInternetConnectionManager>().IsConnectedToInternet());
}

// A lost server is found out at once: calls meanwhile are not made, and the game is online again when it is back.
TEST_F(GatewayTest, TheGameIsOfflineFromTheLossOfTheServerUntilItIsBack) {
  SignInAndLogIn();
  IInternetConnectionManager& connection = Get<IInternetConnectionManager>();
  std::vector<bool> changes;
  // The event carries no value, so the handler asks the manager for the new state. One entry per
  // change shows that neither the loss nor the return is announced twice.
  connection.onInternetConnectionChanged.Add([&] { changes.push_back(connection.IsConnectedToInternet()); });
  Get<LocalTransport>().SetOnline(false);
  Settle();
  EXPECT_THAT(changes, ElementsAre(false));
  const Task<BackendResult<bool>> leaving = Client().LeaveGuild();
  Settle();
  ASSERT_TRUE(leaving.IsDone());
  EXPECT_EQ(leaving.Get().Error().message, "Connection issue, please try again later");
  EXPECT_THAT(server->Calls("guilds-leave"), IsEmpty());
  Get<LocalTransport>().SetOnline(true);
  Settle();
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(GatewayTest, TypedCallsReadTheReplyOrNameTheProblem) {
  SignInAndLogIn();
  IBackendServices& gateway = Get<IBackendServices>();
  const auto call = [&] { return Loop().Await(gateway.ExecuteRemoteFunctionWithData<GuildBannerData>("f", {})); };
  server->Reply("f", {{"shape", 3}});
  EXPECT_EQ(call().Value().shape, 3);
  // The reply is still the object with a shape, which does not fit a request for a plain string.
  EXPECT_EQ(Loop().Await(gateway.ExecuteRemoteFunctionWithData<std::string>("f", {})).Error().message,
            "Invalid returned type, should be String");
  server->Reply("f", {{"shape", "round"}});
  EXPECT_THAT(call().Error().message, testing::StartsWith("f() - Deserialization failure: "));
  server->Refuse("f", "x");
  EXPECT_EQ(call().Error().message, "f() - x");
  // One logged error for each of the three failed calls: wrong type, unreadable field and refusal.
  EXPECT_EQ(TakeErrors().size(), 3u);
}

// A call that the connection failed, offline or lost on the way, is logged as a warning with what the call was; one
// that the server refused, as an error.
TEST_F(GatewayTest, ALostConnectionIsLoggedAsAWarningAndARefusalAsAnError) {
  SignInAndLogIn();
  IBackendServices& gateway = Get<IBackendServices>();
  LocalTransport& transport = Get<LocalTransport>();
  const auto call = [&] { return Loop().Await(gateway.ExecuteRemoteFunctionWithData<GuildBannerData>("f", {}), 90); };
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* logged;
    bool isLostConnection;
  };
  // The order matters. The refusal of "f" stays in force, and the later cases fail before it could
  // be seen; the delay is not taken back after its case, so that case stands last.
  const std::vector<Case> cases = {
      {"refused", [&] { server->Refuse("f", "x"); }, "f() - x", false},
      {"offline", [&] { transport.SetOnline(false); }, "f() - Connection issue, please try again later", true},
      {"no answer", [&] { transport.SetDelay(1000); }, "f() - The server did not answer in time.", true},
  };
  for (const auto& [name, arrange, logged, isLostConnection] : cases) {
    SCOPED_TRACE(name);
    // Warnings pile up over the loop, so those of the previous case are dropped first.
    log.warnings.clear();
    arrange();
    Settle();
    EXPECT_EQ(call().Error().isLostConnection, isLostConnection);
    if (isLostConnection) {
      EXPECT_THAT(TakeErrors(), IsEmpty());
      EXPECT_THAT(log.warnings, Contains(HasSubstr(logged)));
    } else {
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(logged)));
    }
    transport.SetOnline(true);
    Settle();
    Get<IInternetConnectionManager>().RefreshConnectionStatusIfOffline();
    Settle();
  }
}

TEST_F(GatewayTest, ImpersonationServesOneCallOfADevelopmentBuild) {
  SignIn();
  IBackendServices& gateway = Get<IBackendServices>();
  Client().SetImpersonateId("other");
  // Outside a development build the id is not passed on, and asking does not use it up: the next
  // request still gets "other".
  EXPECT_FALSE(gateway.GetFunctionParamsDict().contains("devUserId"));
  Settings::Set("developmentBuild", "true");
  // The first request takes the borrowed id, the second is back to the player's own.
  for (const char* id : {"other", "me"})
    EXPECT_EQ(std::get<std::string>(gateway.GetFunctionParamsDict()["devUserId"]), id);
}

TEST_F(GatewayTest, DatabaseServicesWaitForTheDatabase) {
  using Mode = IDatabaseServices::SetDataMode;
  IDatabaseServices& database = Get<IDatabaseServices>();
  // Started before there is a user, so the write waits. The leading slash makes no difference, as
  // the value is read back from "a/b".
  const auto write = database.SetData("/a/b", GuildBannerData{.shape = 4}, Mode::ToPath);
  Settle();
  EXPECT_FALSE(write.IsDone());
  SignIn();
  EXPECT_TRUE(Loop().Await(write).Value());
  EXPECT_EQ(Loop().Await(database.GetDataJson<GuildBannerData>("a/b")).Value().shape, 4);
  // The record is stored field by field, so one field can be read by its own path.
  EXPECT_EQ(Loop().Await(database.GetDataInt("a/b/shape")).Value(), 4);
  // A path that holds nothing reads as 0 and is not an error.
  EXPECT_EQ(Loop().Await(database.GetDataInt("nothing")).Value(), 0);

  // Each append gets a key of its own, so two equal values leave two entries.
  for (int count = 0; count < 2; ++count) Loop().Await(database.SetData("list", "1", Mode::ToPathAppendKey));
  EXPECT_EQ(server->At("list").size(), 2u);
  server->Break(CloudOps::DB_SET, CloudErrorCode::PermissionDenied);
  EXPECT_FALSE(Loop().Await(database.SetData("a", "1", Mode::ToPath)).Value());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exception in IDatabaseServices.SetData")));
}

}  // namespace
}  // namespace velmora
