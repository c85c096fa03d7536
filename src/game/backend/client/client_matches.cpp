/*
 * Sends fought matches to the server, finds opponents, and reads players, leagues, hero rewards
 * and sales. Gateway calls return JSON, which small coroutines such as Membership and ChosenHero
 * turn into a typed value or an error. Direct database reads answer a caught failure with null or
 * false. A new match must first get its key from the server's reply, since StoreMatchKeyAndUpload
 * sets that key before it uploads the battle data, and a match with an empty key is not downloaded
 * again.
 */
#include <nlohmann/json.hpp>

#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/client/fetch.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/connection/lost_connection.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/battle/records/battle_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/shop/live_sale_data.h"

namespace velmora {

using VortisanLogger::LogError;
using VortisanLogger::LogWarning;

namespace {

namespace LeagueParams = ServerContract::Params::Leagues;

// Upper bound on the players one query fetches, from which a single opponent is drawn at random.
constexpr int32_t OPPONENT_CANDIDATES = 20;
// Range of the factor that turns the local player's power into the cap of the first search: a
// power of 1000 gives a cap between 975 and 1025.
constexpr std::pair<float, float> OPPONENT_POWER_FACTOR = {0.975f, 1.025f};

// Points at the whole cycle node of the arena's league. GetLeagueCurrCycle reads it entirely,
// while IsCurrCycle goes one step deeper and fetches just the id.
DatabaseQuery CurrentCycle(ArenaTypes arenaType) {
  return DatabaseQuery(ServerContract::Paths::LEAGUES_DATA)
      .Child(GetArenaDefinition(arenaType).leagueName)
      .Child(ServerContract::Paths::Steps::CURRENT_CYCLE);
}

// Tests data before its cycle, so a caller may follow league.data->cycle once this has returned
// true.
bool HasCycle(const ArenaLeague& league) { return league.data && league.data->cycle; }

// The match that a message brings along, with the key that ends the message's path.
Ref<ArenaMatch> CarriedMatch(const ArenaMessage& message) {
  // Null sends GetMatch on to the database, whereas GetMatchBattleData then has nothing to
  // download for.
  if (!message.match || !message.match->ContainsSerializedInfo()) return nullptr;
  // This writes into the message's own match, so the key stays there after the call. A path that
  // ends in "/m42" leaves "m42" as the key.
  message.match->matchKey = LastPathComponent(message.infoPath);
  return message.match;
}

// The match without its record, which travels beside it for the server to fight again, and later as a file of its
// own for the defender to watch.
FunctionParams MatchParams(const ArenaMatch& match) {
  FunctionParams params = {{ServerContract::Params::Matches::MATCH, ToJson(match)}};
  // Record and seed go out together or not at all; a match without battle data is sent alone.
  if (match.battleData) {
    params[ServerContract::Params::Battles::RECORD] = match.battleData->LeanText();
    params[ServerContract::Params::Battles::SEED] = match.diceSeed;
  }
  return params;
}

// A reply that is no membership is refused with what it said.
Task<BackendResult<Ref<ArenaLeagueData>>> Membership(Task<BackendResult<Json>> call, ArenaTypes arenaType) {
  using Joined = BackendResult<Ref<ArenaLeagueData>>;
  // The task and the arena type are taken by value because they must live in the coroutine across
  // this suspension, when the caller's own variables may be gone.
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return Joined(answer.Error(), ResultErrorReportMode::None);
  const DataSnapshot reply(DatabaseQuery(), answer.Value());
  if (!reply.Exists()) co_return Joined({.message = "(empty)"}, ResultErrorReportMode::None);
  const Expected<Ref<ArenaLeagueData>> data = FromJson<Ref<ArenaLeagueData>>(reply.RawJson());
  if (!data) {
    // A reply that reads as text becomes the error message as it is; for anything else the raw
    // JSON is used, so the caller can still see what came back.
    const std::string text = reply.AsText().value_or(reply.RawJson());
    LogError("JoinLeague: Could not parse league data:" + text + "-" + reply.RawJson());
    co_return Joined({.message = text}, ResultErrorReportMode::None);
  }
  (*data)->arenaType = arenaType;
  // The arena type was set from the request, whatever the parsed reply held in that field.
  co_return *data;
}

// A reply without the hero is no choice taken.
Task<BackendResult<int32_t>> ChosenHero(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return BackendResult<int32_t>(answer.Error(), ResultErrorReportMode::None);
  const DataSnapshot reply(DatabaseQuery(), answer.Value());
  if (!reply.HasChild(ServerContract::Replies::Leagues::HERO_ID)) {
    co_return BackendResult<int32_t>({.message = "Didn't get an hero id from the server"}, ResultErrorReportMode::None);
  }
  co_return BackendRecords::ReadInt(reply.Child(ServerContract::Replies::Leagues::HERO_ID));
}

}  // namespace

// The upload has to wait for the reply, because the match key comes with it. The callback shares
// ownership of the match but holds a plain pointer to the manager, which must therefore outlive
// the call. The caller learns nothing of the outcome.
void FirebaseManager::AddArenaMatch(Ref<ArenaMatch> match) {
  ExecuteRemoteFunction(
      ServerContract::Functions::MATCHES_ADD_USERS_MATCH, MatchParams(*match),
      [this, match](const DataSnapshot& reply) { StoreMatchKeyAndUpload(match, reply); }, nullptr);
}

// Not a coroutine itself: the parameters are built before it returns, so league, location and
// energy log need not outlive the call. The waiting is done in KeyedAndUploaded, which holds the
// match by value. Keep that split if this is changed, or the references could dangle.
Task<bool> FirebaseManager::AddMinesMatch(const ArenaLeague& league, Ref<ArenaMatch> match,
                                          const OverworldLocation& location,
                                          const std::optional<EnergyUsageLog>& energyUsageLog) {
  if (!league.IsDataValid()) {
    LogError("Tried to add a mines match but the league data is invalid");
    return TaskFromResult(false);
  }
  FunctionParams params = TileParams(league, location, energyUsageLog);
  // Match fields are laid over the tile fields, so on an equal name the match's value wins. The
  // temporary map lives until the loop ends, which allows its values to be moved out.
  for (auto& [name, value] : MatchParams(*match)) params[name] = std::move(value);
  return KeyedAndUploaded(CallGateway(ServerContract::Functions::MAPS_ADD_TILE_MATCH, std::move(params)), match);
}

// True takes both a successful call and a match key in its reply.
Task<bool> FirebaseManager::KeyedAndUploaded(Task<BackendResult<Json>> call, Ref<ArenaMatch> match) {
  const BackendResult<Json> answer = co_await call;
  co_return answer.IsOk() && StoreMatchKeyAndUpload(match, DataSnapshot(DatabaseQuery(), answer.Value()));
}

// Without a key in the reply the match is left unchanged and nothing is uploaded.
bool FirebaseManager::StoreMatchKeyAndUpload(const Ref<ArenaMatch>& match, const DataSnapshot& reply) {
  const std::optional<std::string> key = reply.Child(ServerContract::Replies::Matches::MATCH_KEY).AsText();
  if (!key) return false;
  // Set before the upload begins, so that the storage manager is handed a match that already has
  // its key.
  match->matchKey = *key;
  // No callback is passed, so a true result says that the key was stored, not that the upload has
  // finished.
  storageManager->UploadMatchBattleData(match, nullptr);
  return true;
}

// Prefers the match carried by the message, which saves a database read, and otherwise loads it
// from infoPath. A failed read gives null without a log entry; UpdateMessageContent still
// announces the message in that case.
Task<Ref<ArenaMatch>> FirebaseManager::GetMatch(Ref<ArenaMessage> message) {
  if (const Ref<ArenaMatch> match = CarriedMatch(*message)) co_return match;
  try {
    co_return BackendRecords::ReadWithKey(co_await database->Get(DatabaseQuery(message->infoPath)),
                                          &ArenaMatch::matchKey);
  } catch (const std::exception&) {
    co_return nullptr;
  }
}

Task<Ref<ArenaMatch>> FirebaseManager::GetMatchBattleData(Ref<ArenaMessage> message) {
  const Ref<ArenaMatch> match = CarriedMatch(*message);
  if (!match) LogError("Tried to get match battle data without a  match, aborting");
  // Returns null for a missing match, and the match as it is when its key is empty, in both cases
  // without a download.
  if (!match || match->matchKey.empty()) co_return match;
  // Whether or not the replay came, the match is what there is.
  const TaskCompletionSource<bool> downloaded;
  // The storage manager reports through a callback, so the completion source turns that into
  // something to await. The lambda holds its own copy of the source.
  storageManager->DownloadMatchBattleData(match, [downloaded](bool done) { downloaded.SetResult(done); });
  co_await downloaded.GetTask();
  co_return match;
}

// Searches in two rounds: first close below the player's own power, then from the lowest power
// upwards. The result is null if neither round finds an opponent or a read throws.
Task<Ref<ArenaExtendedPlayer>> FirebaseManager::GetRandomBattlePlayer(Ref<ArenaPlayer> localPlayer) {
  // Starting at 1 also passes over the nodes of "users" that are no users.
  const DatabaseQuery byPower =
      DatabaseQuery(ServerContract::Paths::USERS).OrderByChild(ArenaPlayer::Keys::POWER).StartAt(1.0);
  try {
    // Drawn anew for each search, so the cap and with it the set of candidates can shift between
    // two searches at the same power.
    const double maxPower = GameRandom::NextFloat(OPPONENT_POWER_FACTOR) * static_cast<float>(localPlayer->power);
    // Ordered by power and cut from the end, this takes the strongest players at or below the cap.
    // With a cap of 1010 and 50 players beneath it, the 20 nearest to 1010 are fetched.
    Ref<ArenaPlayer> opponent =
        GetRandomPlayerFromResult(co_await database->Get(byPower.EndAt(maxPower).LimitToLast(OPPONENT_CANDIDATES)));
    // Reached when the first round was empty or held just blocked players and the local player.
    // The cap is dropped here, so the opponent may also be stronger than the player.
    if (!opponent)
      opponent = GetRandomPlayerFromResult(co_await database->Get(byPower.LimitToFirst(OPPONENT_CANDIDATES)));
    // Caught just below, so an empty search ends like a failed read: a warning and null.
    if (!opponent) throw std::runtime_error("There is nobody to fight.");
    co_return co_await GetArenaExtendedPlayer(opponent);
  } catch (const std::exception& error) {
    LogWarning(Format("Cannot get a random player - {0}", error.what()));
    co_return nullptr;
  }
}

// Draws without putting back: a rejected candidate is removed before the next draw, so the loop
// ends after at most as many draws as there are candidates. An empty result gives null at once.
Ref<ArenaPlayer> FirebaseManager::GetRandomPlayerFromResult(const DataSnapshot& result) const {
  for (std::vector<DataSnapshot> candidates = result.Children(); !candidates.empty();) {
    const auto drawn = candidates.begin() + GameRandom::GetRandom().Next(static_cast<int32_t>(candidates.size()));
    const Ref<ArenaPlayer> player = BackendRecords::ReadPlayer(*drawn);
    // The power query can return the local player too, who must not be matched against themselves.
    if (!player->isBlocked && player->userId != userId) return player;
    candidates.erase(drawn);
  }
  return nullptr;
}

// Null covers a database that isn't ready as well as a failed read, so callers must be able to go
// on without the info.
Task<Ref<ArenaPlayerExtendedInfo>> FirebaseManager::GetPlayerExtendedInfo(std::string playerId) {
  if (!IsDBReady()) co_return nullptr;
  try {
    DataSnapshot record = co_await database->Get(DatabaseQuery(ServerContract::Paths::USERS_EXTENDED).Child(playerId));
    // A player without an extended record is read from the basic one instead, so the result may
    // hold less than usual.
    if (!record.Exists()) record = co_await database->Get(DatabaseQuery(ServerContract::Paths::USERS).Child(playerId));
    co_return BackendRecords::Read<ArenaPlayerExtendedInfo>(record);
  } catch (const std::exception& error) {
    LogRequestFailure("Could not get extended info", error);
    co_return nullptr;
  }
}

// The result is built even for an invalid id or when the info could not be loaded; the extended
// part is then passed as a null pointer.
Task<Ref<ArenaExtendedPlayer>> FirebaseManager::GetArenaExtendedPlayer(Ref<ArenaPlayer> playerToGet) {
  Ref<ArenaPlayerExtendedInfo> info;
  if (playerToGet->IsValidPlayer()) {
    info = co_await GetPlayerExtendedInfo(playerToGet->userId);
  } else {
    LogError("Trying to get extended data of non-valid user id");
  }
  co_return MakeRef<ArenaExtendedPlayer>(*playerToGet, info ? &*info : nullptr);
}

// Null after a failed read, which is logged here.
Task<Ref<ArenaCycle>> FirebaseManager::GetLeagueCurrCycle(ArenaTypes arenaType) {
  Ref<ArenaCycle> cycle;
  try {
    cycle = BackendRecords::Read<ArenaCycle>(co_await database->Get(CurrentCycle(arenaType)));
  } catch (const std::exception& error) {
    LogRequestFailure("Could not curr cycle", error);
  }
  co_return cycle;
}

// Compares the id stored on the server with the league's own, reading just that one field. Callers
// get false for a null league, an unready database or a league without a cycle.
Task<bool> FirebaseManager::IsCurrCycle(Ref<ArenaLeague> league) {
  if (!IsDBReady() || !league) co_return false;
  std::optional<std::string> currentId;
  try {
    // Only CloudError is caught here; other exceptions travel on to whoever awaits the task.
    currentId = (co_await database->Get(CurrentCycle(league->GetArenaType()).Child(ArenaCycle::Keys::ID))).AsText();
  } catch (const CloudError& error) {
    LogRequestFailure("Could not get curr cycle data", error);
  }
  // HasCycle must come first, as it guards the dereference after it. After a failed read currentId
  // holds no value and so equals no id, which makes the answer false.
  co_return HasCycle(*league) && currentId == league->data->cycle->id;
}

// A league without a cycle is refused locally, since its cycle id is needed for the request.
Task<BackendResult<bool>> FirebaseManager::ValidateLeague(const ArenaLeague& league) {
  if (!HasCycle(league)) {
    LogWarning("ValidateLeague: missing league data");
    return TaskFromResult(BackendResult<bool>({.message = "invalid"}, ResultErrorReportMode::None));
  }
  return Done(CallGateway(ServerContract::Functions::LEAGUES_VALIDATE, {{LeagueParams::NAME, league.LeagueName()},
                                                                        {LeagueParams::CYCLE, league.data->cycle->id},
                                                                        {LeagueParams::GROUP, league.data->group}}));
}

// The arena type is sent as its league name and also handed to Membership, which stamps it on the
// parsed data.
Task<BackendResult<Ref<ArenaLeagueData>>> FirebaseManager::JoinLeague(ArenaTypes arenaType) {
  return Membership(CallGateway(ServerContract::Functions::LEAGUES_JOIN,
                                {{LeagueParams::NAME, GetArenaDefinition(arenaType).leagueName}}),
                    arenaType);
}

Task<BackendResult<int32_t>> FirebaseManager::ChooseHeroReward(const LiveEvent& liveEvent, int32_t heroId) {
  return SendHeroChoice(LeagueParams(liveEvent), heroId);
}

Task<BackendResult<int32_t>> FirebaseManager::ChooseHeroReward(const ArenaLeague& league, int32_t heroId) {
  return SendHeroChoice(LeagueParams(league), heroId);
}

// Shared end of both ChooseHeroReward overloads, which differ in where the league fields come
// from. LeagueParams is called as a function there, while before "::" it names the namespace
// alias, because lookup in that place ignores functions.
Task<BackendResult<int32_t>> FirebaseManager::SendHeroChoice(FunctionParams params, int32_t heroId) {
  params[LeagueParams::HERO_ID] = heroId;
  return ChosenHero(CallGateway(ServerContract::Functions::LEAGUES_CHOOSE_HERO_REWARD, std::move(params)));
}

Task<std::optional<std::vector<Ref<LiveSaleData>>>> FirebaseManager::GetLiveSales() {
  using Sales = std::vector<Ref<LiveSaleData>>;
  // Bridges the callbacks to a task. An empty list means that there are no sales, while nullopt
  // means that the request failed, so callers should keep the two apart.
  const TaskCompletionSource<std::optional<Sales>> sales;
  const auto onSales = [sales](const Sales& read) { sales.SetResult(read); };
  const auto onFailure = [sales](const ErrorData&) { sales.SetResult(std::nullopt); };
  CallGateway(ServerContract::Functions::SALES_GET, {}, BackendRecords::Parsing<Sales>(onSales, onFailure), onFailure);
  return sales.GetTask();
}

Task<BackendResult<std::vector<FeaturedHeroEventDto>>> FirebaseManager::GetFeaturedHeroEvents() {
  return Fetch<std::vector<FeaturedHeroEventDto>>(ServerContract::Functions::FEATURED_HEROES_GET, {});
}

}  // namespace velmora
