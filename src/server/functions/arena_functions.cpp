#include "server/functions/arena_functions.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/collections/sort.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/unadjusted_player_reward.h"
#include "server/content/server_content.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/battle_dice.h"
#include "server/functions/battle_verdicts.h"
#include "server/functions/function_registry.h"
#include "server/functions/held_heroes.h"
#include "server/functions/hero_checks.h"
#include "server/functions/inbox.h"

namespace velmora::server {
namespace {

namespace Params = ServerContract::Params::Arena;

constexpr size_t PARTY_MAX_SIZE = 5;
constexpr size_t OPPONENTS_OFFERED = 5;
constexpr size_t LOGS_LISTED = 50;
constexpr size_t MAX_HERO_BYTES = 32 << 10;
constexpr int32_t NO_RESULT = static_cast<int32_t>(BattleResult::None);
constexpr int32_t WIN = static_cast<int32_t>(BattleResult::Win);
constexpr int32_t LOSE = static_cast<int32_t>(BattleResult::Lose);

using CardKeys = PotentialBattleDTO::Keys;
using StakeKeys = ScoresDTO::Keys;
using CardPartyKeys = CharacterPartyDTO::Keys;

// What the arena keeps below its place, which only the server reads, each record's keys spelt once for the functions
// that store it and those that read it back.
namespace Kept {
// {userId}: a player's defence, a `Party`.
constexpr char DEFENSES[] = "defenses";
// {roundKey}/{userId}: a player's score in a round.
constexpr char SCORES[] = "scores";
// {userId}: a player's opponents, an `Offers`.
constexpr char OFFERS[] = "offers";
// {logId}: a battle, a `Log`.
constexpr char LOGS[] = "logs";
// {userId}/{logId}: the battles that a player fought in, on either side.
constexpr char USER_LOGS[] = "userLogs";
// The next id of a card or a log.
constexpr char NEXT_ID[] = "nextId";
// {roundKey}: the rounds that battles were fought in and that their end has not paid yet, each an `OpenRound`.
constexpr char OPEN_ROUNDS[] = "openRounds";

// A party as the server keeps it, a defence or the attackers of a log: its power and its heroes' records, and of a
// defence the version of the game that set it.
struct Party {
  struct Keys {
    static constexpr char POWER[] = "power";
    static constexpr char CHARACTERS[] = "characters";
    static constexpr char VERSION[] = "version";
  };
};

// A player's opponents in a round: each an `Offer`.
struct Offers {
  struct Keys {
    static constexpr char ROUND[] = "round";
    static constexpr char ITEMS[] = "items";
  };
};

// An opponent offered: the defender's user id, empty for a bot, and the card that the player is shown.
struct Offer {
  struct Keys {
    static constexpr char DEFENDER[] = "defender";
    static constexpr char CARD[] = "card";
  };
};

// A battle from its start: who fought it, in which round, over which offer, its `BattleResult`, the attacking `Party`,
// the card that it was fought over, the seed of its dice (`OpenedBattle::Keys::SEED`) and when it ended.
struct Log {
  struct Keys {
    static constexpr char ATTACKER[] = "attacker";
    static constexpr char DEFENDER[] = "defender";
    static constexpr char ROUND[] = "round";
    static constexpr char OFFER_ID[] = "offerId";
    static constexpr char RESULT[] = "result";
    static constexpr char ATTACKING_PARTY[] = "attackingParty";
    static constexpr char CARD[] = "card";
    static constexpr char END_TIME[] = "endTime";
  };
};

// A round to be paid: when it ends and the version of its tiers.
struct OpenRound {
  struct Keys {
    static constexpr char END_TIME[] = "endTime";
    static constexpr char TIERS_VERSION[] = "tiersVersion";
  };
};
}  // namespace Kept

using PartyKeys = Kept::Party::Keys;
using OffersKeys = Kept::Offers::Keys;
using OfferKeys = Kept::Offer::Keys;
using LogKeys = Kept::Log::Keys;

const TreePath ARENA(ServerContract::Paths::ARENA);
const TreePath DEFENSES = ARENA / Kept::DEFENSES;
const TreePath SCORES = ARENA / Kept::SCORES;
const TreePath OFFERS = ARENA / Kept::OFFERS;
const TreePath LOGS = ARENA / Kept::LOGS;
const TreePath USER_LOGS = ARENA / Kept::USER_LOGS;
const TreePath NEXT_ID = ARENA / Kept::NEXT_ID;
const TreePath OPEN_ROUNDS = ARENA / Kept::OPEN_ROUNDS;

struct Round {
  // Where the round's scores are kept.
  std::string key;
  EventDto event;
};

// The rounds that are running or still to come, the running one first.
std::vector<Round> RoundsAt(const ServerContent& content, int64_t now) {
  std::vector<Round> rounds;
  for (const Scheduled<ArenaCycle>& entry : content.arenaCycles) {
    const ArenaCycle round = entry.RoundAt(now);
    if (round.endTime <= now) continue;
    const int64_t period = int64_t{entry.repeatDays} * Scheduled<ArenaCycle>::DAY_MS;
    const auto number = static_cast<int32_t>(period == 0 ? 0 : (round.startTime - entry.record.startTime) / period);
    rounds.push_back({round.id,
                      {.id = round.number + number,
                       .startDate = round.startTime,
                       .endDate = round.endTime,
                       .definition = {.tiersVersion = round.tiersVersion}}});
  }
  StableSort(rounds, [](const Round& a, const Round& b) { return a.event.startDate < b.event.startDate; });
  return rounds;
}

[[noreturn]] void RefuseNoCycle() { Refuse(ErrorCodes::DedOvo::NoEvents, "The arena is closed until its next cycle."); }

// The round that battles count in now.
Round RunningRound(const FunctionCall& call, const ServerContent& content) {
  const std::vector<Round> rounds = RoundsAt(content, call.now);
  if (rounds.empty() || rounds.front().event.startDate > call.now) RefuseNoCycle();
  return rounds.front();
}

int32_t ScoreOf(const TreeStore& tree, const std::string& roundKey, const std::string& userId) {
  const Json score = tree.Get(SCORES / roundKey / userId);
  return score.is_number_integer() ? score.get<int32_t>() : 0;
}

int32_t CurrentScore(const FunctionCall& call, const ServerContent& content) {
  const std::vector<Round> rounds = RoundsAt(content, call.now);
  return rounds.empty() ? 0 : ScoreOf(call.tree, rounds.front().key, call.userId);
}

int32_t NewId(TreeStore& tree) {
  const Json next = tree.Get(NEXT_ID);
  const int32_t id = next.is_number_integer() ? next.get<int32_t>() : 1;
  tree.Set(NEXT_ID, id + 1);
  return id;
}

// A party as the game sends it: at most five heroes, each the JSON text of its record.
Json ReadParty(const Arguments& params, const char* name, size_t leastSize) {
  const Json& list = params.Value(name);
  if (!list.is_array() || list.size() < leastSize || list.size() > PARTY_MAX_SIZE) Arguments::Reject(name);
  Json party = Json::array();
  for (const Json& hero : list) {
    if (!hero.is_string() || hero.get_ref<const std::string&>().size() > MAX_HERO_BYTES) Arguments::Reject(name);
    const auto record = FromJson<CharacterData>(hero.get_ref<const std::string&>());
    if (!record || record->positionIndex < 0 || record->positionIndex >= static_cast<int32_t>(PARTY_MAX_SIZE) ||
        !IsWithinTheGamesTiers(*record)) {
      Arguments::Reject(name);
    }
    party.push_back(ToTree(*record));
  }
  return party;
}

Json GetSession(const FunctionCall& call, const ServerContent& content) {
  const std::vector<Round> rounds = RoundsAt(content, call.now);
  if (rounds.empty()) RefuseNoCycle();
  InitSessionDto session;
  for (const Round& round : rounds) {
    session.events.push_back(round.event);
    const int32_t version = round.event.definition.tiersVersion;
    const auto tiers = std::ranges::find(content.arenaTiers, version, &VersionedTiersDto::tierVersion);
    if (std::ranges::count(session.versionedTiers, version, &VersionedTiersDto::tierVersion) == 0) {
      session.versionedTiers.push_back(*tiers);
    }
  }
  session.player.score = ScoreOf(call.tree, rounds.front().key, call.userId);
  const Json version = call.tree.Get(DEFENSES / call.userId / PartyKeys::VERSION);
  if (version.is_string()) session.player.defensePartyVersion = version;
  return ToTree(session);
}

Json GetScore(const FunctionCall& call, const ServerContent& content) {
  return ToTree(GetPlayerScoreResponseDTO{.score = CurrentScore(call, content)});
}

// The heroes that a player sends to fight for them, in attack or in defence, are of their cloud save, where the server
// holds one; the save is the game's own upload. A player of whom it holds none fights as a new game can, with no more
// than the power of its strongest hero.
void HoldToTheSave(const FunctionCall& call, const Json& party) {
  const std::vector<Ref<CharacterData>> heroes = HeroesOf(party);
  if (const auto saved = SavedHeroes(call.tree, call.userId); !saved.empty()) {
    for (const Ref<CharacterData>& hero : heroes) {
      if (!IsOfTheSavedHeroes(*hero, saved)) {
        Refuse(ErrorCodes::General::PermissionDenied, "A hero of the party is not one of your saved heroes.");
      }
    }
  } else if (WeighedPower(heroes, {}) > NewGamePower()) {
    Refuse(ErrorCodes::General::PermissionDenied, "The party is stronger than a new game's, and you have no save.");
  }
}

// Stored with the version of the game that sent it, so that a game of another version sends its own again. Its heroes,
// whom others fight, are held to the save as an attack's are, and its power, which the attackers' cards show, is no
// more than the heroes of the player's cloud save give, as the login's.
Json SetDefenseParty(const FunctionCall& call) {
  // A player who has put no hero in defence yet has an empty one.
  const Json party = ReadParty(call.params, Params::CHARACTERS, 0);
  HoldToTheSave(call, party);
  const int32_t power = BoundByHeldPower(call.params.Count(Params::POWER), HeldPower(call.tree, call.userId));
  call.tree.Set(DEFENSES / call.userId,
                {{PartyKeys::POWER, power},
                 {PartyKeys::CHARACTERS, party},
                 {PartyKeys::VERSION, call.params.Text(ServerContract::Params::Common::APP_VERSION)}});
  return ToTree(SetDefensePartyResponseDTO{.success = true});
}

// What a win and a loss would change of a score, against an opponent of the other score: more for beating one who
// stands higher, less for losing to one.
ScoresDTO Stakes(int32_t score, int32_t otherScore) {
  constexpr int32_t BASE = 20, STEP = 10, LEAST = 5, MOST = 40;
  const int32_t lead = (otherScore - score) / STEP;
  ScoresDTO stakes;
  stakes.winScoreDelta = std::clamp(BASE + lead, LEAST, MOST);
  stakes.loseScoreDelta = -std::clamp(BASE - lead, LEAST, MOST);
  return stakes;
}

std::string NameOf(const TreeStore& tree, const std::string& userId) {
  const Json name = tree.Get(UserRecords::Record(userId) / ArenaPlayer::Keys::NAME);
  return name.is_string() ? name.get<std::string>() : ArenaPlayer::UNKNOWN_NAME;
}

struct Opponent {
  // Empty for a bot.
  std::string userId;
  std::string name;
  int32_t score = 0;
  CharacterPartyDTO party;
};

CharacterPartyDTO PartyFromRecord(const Json& defense, const Json& statuses) {
  CharacterPartyDTO party;
  party.power = defense.value(PartyKeys::POWER, 0);
  for (const Json& hero : defense.value(PartyKeys::CHARACTERS, Json::array())) {
    const auto record = FromJson<Ref<CharacterData>>(ToJsonText(hero));
    if (!record || !*record) continue;
    party.characters.push_back({.id = (*record)->serialId, .extendedCharacter = *record});
  }
  if (statuses.is_array()) {
    if (auto read = FromJson<std::vector<PotentialStatus>>(ToJsonText(statuses))) party.globalStatuses = *read;
  }
  return party;
}

// Who an offer is against: a player by their user id, a bot by its name.
std::string OpponentKey(const std::string& userId, const std::string& name) {
  return userId.empty() ? "bot:" + name : userId;
}

// Other players who have set a defence party come first, the nearest in score first; bots make up the rest. Among the
// players, and among the bots, those of the offers being replaced come last, so that new opponents are new wherever
// there are others to offer.
std::vector<Opponent> FindOpponents(const FunctionCall& call, const ServerContent& content, const Round& round,
                                    int32_t score, const std::set<std::string>& offeredBefore) {
  std::vector<Opponent> players;
  Json defenses = call.tree.Get(DEFENSES);
  if (!defenses.is_object()) defenses = Json::object();
  for (const auto& [userId, defense] : defenses.items()) {
    // Nobody is offered to themselves, nor a defence without heroes.
    if (userId == call.userId || defense[PartyKeys::CHARACTERS].empty()) continue;
    players.push_back({userId, NameOf(call.tree, userId), ScoreOf(call.tree, round.key, userId),
                       PartyFromRecord(defense, call.tree.Get(UserRecords::GlobalStatuses(userId)))});
  }
  std::vector<Opponent> bots;
  const ArenaBots& configured = content.arenaBots;
  for (size_t i = 0; i < configured.inputParties.size(); ++i) {
    bots.push_back({"", configured.inputNames[i], configured.inputScores[i], configured.inputParties[i]});
  }
  const auto nearest = [score](const Opponent& a, const Opponent& b) {
    return std::abs(a.score - score) < std::abs(b.score - score);
  };
  StableSort(players, nearest);
  StableSort(bots, nearest);
  const auto isNew = [&offeredBefore](const Opponent& opponent) {
    return !offeredBefore.contains(OpponentKey(opponent.userId, opponent.name));
  };
  std::vector<Opponent> chosen;
  for (std::vector<Opponent>* source : {&players, &bots}) {
    for (const bool fresh : {true, false}) {
      for (Opponent& opponent : *source) {
        if (chosen.size() < OPPONENTS_OFFERED && isNew(opponent) == fresh) chosen.push_back(std::move(opponent));
      }
    }
  }
  return chosen;
}

// The caller's offers: cards of the running round with what the server needs to settle them.
Json OffersOf(const FunctionCall& call, const Round& round) {
  const Json offers = call.tree.Get(OFFERS / call.userId);
  if (!offers.is_object() || offers[OffersKeys::ROUND] != round.key) return Json::array();
  return offers[OffersKeys::ITEMS];
}

Json CardsOf(const Json& offers) {
  Json cards = Json::array();
  for (const Json& offer : offers) cards.push_back(offer[OfferKeys::CARD]);
  return {{ServerContract::Replies::ITEMS, cards}};
}

// New opponents for the caller in the running round, in place of those they had.
Json GenerateOffers(const FunctionCall& call, const ServerContent& content, const Round& round) {
  const int32_t score = ScoreOf(call.tree, round.key, call.userId);
  const std::string name = NameOf(call.tree, call.userId);
  std::set<std::string> offeredBefore;
  for (const Json& offer : OffersOf(call, round)) {
    offeredBefore.insert(OpponentKey(offer.value(OfferKeys::DEFENDER, ""),
                                     offer[OfferKeys::CARD].value(CardKeys::DEFENDER_DISPLAY_NAME, "")));
  }
  Json offers = Json::array();
  for (Opponent& opponent : FindOpponents(call, content, round, score, offeredBefore)) {
    PotentialBattleDTO card;
    card.potentialBattleId = NewId(call.tree);
    card.defenderDisplayName = opponent.name;
    card.attackerDisplayName = name;
    card.party = std::move(opponent.party);
    card.party.id = card.potentialBattleId;
    card.battleResult = BattleResult::None;
    card.attackStats = Stakes(score, opponent.score);
    card.defendStats = Stakes(opponent.score, score);
    card.isAttack = true;
    card.attackerScore = score;
    card.defenderScore = opponent.score;
    card.attackerId = call.userId;
    card.defenderId = opponent.userId;
    offers.push_back({{OfferKeys::DEFENDER, opponent.userId}, {OfferKeys::CARD, ToTree(card)}});
  }
  call.tree.Set(OFFERS / call.userId, {{OffersKeys::ROUND, round.key}, {OffersKeys::ITEMS, offers}});
  return offers;
}

Json GeneratePotential(const FunctionCall& call, const ServerContent& content) {
  return CardsOf(GenerateOffers(call, content, RunningRound(call, content)));
}

// A player who has no opponents yet in the running round gets their first.
Json GetPotential(const FunctionCall& call, const ServerContent& content) {
  const std::vector<Round> rounds = RoundsAt(content, call.now);
  if (rounds.empty() || rounds.front().event.startDate > call.now) return CardsOf(Json::array());
  const Json offers = OffersOf(call, rounds.front());
  return CardsOf(offers.empty() ? GenerateOffers(call, content, rounds.front()) : offers);
}

void SettleUnfinishedBattles(const FunctionCall& call);

// The battle is fought with dice of the server's seed, which the log keeps for its end.
Json StartBattle(const FunctionCall& call, const ServerContent& content, BattleDice& dice) {
  const int64_t offerId = call.params.Integer(Params::POTENTIAL_BATTLE_ID, 1, INT32_MAX);
  const Json party = ReadParty(call.params, Params::ATTACKING_PARTY, 1);
  HoldToTheSave(call, party);
  const int32_t power = BoundByHeldPower(call.params.Count(Params::POWER), HeldPower(call.tree, call.userId));
  const Round round = RunningRound(call, content);
  const Json offers = OffersOf(call, round);
  const auto offer = std::ranges::find_if(
      offers, [&](const Json& o) { return o[OfferKeys::CARD][CardKeys::POTENTIAL_BATTLE_ID] == offerId; });
  if (offer == offers.end()) Refuse(ErrorCodes::General::PermissionDenied, "That opponent is not on your list.");
  const Json& card = (*offer)[OfferKeys::CARD];
  if (card[CardKeys::BATTLE_RESULT] == WIN) Refuse(ErrorCodes::General::PermissionDenied, "You have beaten them.");

  SettleUnfinishedBattles(call);
  using RoundKeys = Kept::OpenRound::Keys;
  call.tree.Set(OPEN_ROUNDS / round.key, {{RoundKeys::END_TIME, round.event.endDate},
                                          {RoundKeys::TIERS_VERSION, round.event.definition.tiersVersion}});
  const int32_t logId = NewId(call.tree);
  const int64_t seed = dice.NextSeed();
  call.tree.Set(LOGS / std::to_string(logId),
                {{LogKeys::ATTACKER, call.userId},
                 {LogKeys::DEFENDER, (*offer)[OfferKeys::DEFENDER]},
                 {LogKeys::ROUND, round.key},
                 {LogKeys::OFFER_ID, offerId},
                 {LogKeys::RESULT, NO_RESULT},
                 {LogKeys::ATTACKING_PARTY, {{PartyKeys::POWER, power}, {PartyKeys::CHARACTERS, party}}},
                 {LogKeys::CARD, card},
                 {OpenedBattle::Keys::SEED, seed}});
  for (const Json& userId : {Json(call.userId), (*offer)[OfferKeys::DEFENDER]}) {
    if (!userId.get_ref<const std::string&>().empty()) {
      call.tree.Set(USER_LOGS / userId.get<std::string>() / std::to_string(logId), true);
    }
  }
  StartBattleResponseDTO reply;
  reply.battleLog.id = logId;
  reply.seed = seed;
  return ToTree(reply);
}

// What the score really moved by: a score never falls below nothing, so a loss can take less than the card staked.
int32_t AddScore(TreeStore& tree, const std::string& roundKey, const std::string& userId, int32_t delta) {
  const TreePath place = SCORES / roundKey / userId;
  const int32_t before = ScoreOf(tree, roundKey, userId);
  const int32_t after = std::max(0, before + delta);
  tree.Set(place, after);
  return after - before;
}

// Moves both scores by what the card offered and keeps on the log what each side really gained or lost, and marks a
// won card on the attacker's list, ended now.
void Settle(const FunctionCall& call, const TreePath& place, const Json& log, bool isWon) {
  Json card = log[LogKeys::CARD];
  const std::string& roundKey = log[LogKeys::ROUND].get_ref<const std::string&>();
  const char* attackerDelta = isWon ? StakeKeys::WIN_SCORE_DELTA : StakeKeys::LOSE_SCORE_DELTA;
  const char* defenderDelta = isWon ? StakeKeys::LOSE_SCORE_DELTA : StakeKeys::WIN_SCORE_DELTA;
  Json& attackStakes = card[CardKeys::ATTACK_STATS];
  attackStakes[attackerDelta] = AddScore(call.tree, roundKey, call.userId, attackStakes[attackerDelta].get<int32_t>());
  if (const std::string defender = log[LogKeys::DEFENDER]; !defender.empty()) {
    Json& defendStakes = card[CardKeys::DEFEND_STATS];
    defendStakes[defenderDelta] = AddScore(call.tree, roundKey, defender, defendStakes[defenderDelta].get<int32_t>());
  }
  call.tree.Update(place,
                   {{LogKeys::RESULT, isWon ? WIN : LOSE}, {LogKeys::END_TIME, call.now}, {LogKeys::CARD, card}});

  if (isWon) {
    Json offers = call.tree.Get(OFFERS / call.userId);
    for (Json& offer : offers[OffersKeys::ITEMS]) {
      Json& offered = offer[OfferKeys::CARD];
      if (offered[CardKeys::POTENTIAL_BATTLE_ID] == log[LogKeys::OFFER_ID]) {
        offered[CardKeys::BATTLE_RESULT] = WIN;
        offered[CardKeys::END_TIME] = call.now;
      }
    }
    if (offers.is_object() && offers[OffersKeys::ROUND] == roundKey) call.tree.Set(OFFERS / call.userId, offers);
  }
}

// A battle that its attacker never ended is lost once they start another: leaving a losing battle changes nothing.
void SettleUnfinishedBattles(const FunctionCall& call) {
  const Json ids = call.tree.Get(USER_LOGS / call.userId);
  if (!ids.is_object()) return;
  for (const auto& [id, _] : ids.items()) {
    const TreePath place = LOGS / id;
    const Json log = call.tree.Get(place);
    if (log.is_object() && log[LogKeys::ATTACKER] == call.userId && log[LogKeys::RESULT] == NO_RESULT) {
      Settle(call, place, log, /*isWon=*/false);
    }
  }
}

// A battle that ran out of time is the attacker's loss. A result is given once, by the attacker.
Json EndBattle(const FunctionCall& call) {
  const int64_t logId = call.params.Integer(Params::BATTLE_LOG_ID, 1, INT32_MAX);
  const int64_t given = call.params.Integer(Params::RESULT, NO_RESULT, WIN);
  if (given != NO_RESULT && given != LOSE && given != WIN) Arguments::Reject(Params::RESULT);
  const TreePath place = LOGS / std::to_string(logId);
  const Json log = call.tree.Get(place);
  if (!log.is_object() || log[LogKeys::ATTACKER] != call.userId) {
    Refuse(ErrorCodes::General::PermissionDenied, "That is not your battle.");
  }
  if (log[LogKeys::RESULT] != NO_RESULT) Refuse(ErrorCodes::General::PermissionDenied, "That battle is over.");
  // A loss, and a battle that ran out of time, cost only the attacker, so they are taken as said, however far the
  // record goes: a retreat or the clock may stop a battle with an order under way, whose winning blow the record shows
  // given, or whose rolls never came. A win is worked out from the battle's record.
  if (given == WIN) {
    const std::string attacker = log[LogKeys::ATTACKER];
    const Json& defence = log[LogKeys::CARD][CardKeys::PARTY];
    const HeldSide attacking{HeroesOf(log[LogKeys::ATTACKING_PARTY][PartyKeys::CHARACTERS]),
                             StatusesOf(call.tree.Get(UserRecords::GlobalStatuses(attacker)))};
    const HeldSide defending{HeroesOf(defence.value(CardPartyKeys::CHARACTERS, Json::array())),
                             StatusesOf(defence.value(CardPartyKeys::GLOBAL_STATUSES, Json::array()))};
    const bool isWon = WorkOutBattle(call.params, attacking, defending, KeptSeed(log)) == BattleInfoResult::Victory;
    if (isWon != (given == WIN)) {
      Refuse(ErrorCodes::General::PermissionDenied, "The battle's record does not end as its result says.");
    }
  }
  Settle(call, place, log, given == WIN);
  return ToTree(EndBattleResponseDTO{.success = true});
}

// The newest first; each as the caller saw it, attacker or defender, with the other side's heroes.
Json GetLogs(const FunctionCall& call) {
  const Json ids = call.tree.Get(USER_LOGS / call.userId);
  std::vector<int32_t> order;
  if (ids.is_object()) {
    for (const auto& [id, _] : ids.items()) order.push_back(std::stoi(id));
  }
  std::ranges::sort(order, std::greater());
  if (order.size() > LOGS_LISTED) order.resize(LOGS_LISTED);
  Json items = Json::array();
  for (const int32_t id : order) {
    const Json log = call.tree.Get(LOGS / std::to_string(id));
    Json card = log[LogKeys::CARD];
    card[CardKeys::IS_ATTACK] = log[LogKeys::ATTACKER] == call.userId;
    if (!card[CardKeys::IS_ATTACK]) {
      // A defender is shown who came at them: the attacking party, where the attacker saw the defence.
      const std::string attacker = log[LogKeys::ATTACKER];
      CharacterPartyDTO party =
          PartyFromRecord(log[LogKeys::ATTACKING_PARTY], call.tree.Get(UserRecords::GlobalStatuses(attacker)));
      party.id = card[CardKeys::PARTY].value(CardPartyKeys::ID, 0);
      card[CardKeys::PARTY] = ToTree(party);
    }
    card[CardKeys::BATTLE_RESULT] = log[LogKeys::RESULT];
    card[CardKeys::END_TIME] = log.value(LogKeys::END_TIME, int64_t{0});
    using ListedKeys = BattleLogDTO::Keys;
    items.push_back(
        {{ListedKeys::ID, id}, {ListedKeys::RESULT, log[LogKeys::RESULT]}, {ListedKeys::POTENTIAL_BATTLE, card}});
  }
  return {{ServerContract::Replies::ITEMS, items}};
}

// The tier of a score: the last whose threshold it reaches, the first when it reaches none.
const TierDto* TierOf(const VersionedTiersDto& tiers, int32_t score) {
  const TierDto* reached = tiers.tiers.empty() ? nullptr : &tiers.tiers.front();
  for (const TierDto& tier : tiers.tiers) {
    if (tier.minScore <= score) reached = &tier;
  }
  return reached;
}

}  // namespace

// Each player who fought in the round gets a message in the inbox with what the tier reached pays, and the round is
// closed in the same transaction.
void PayEndedArenaRounds(TreeStore& tree, const ServerContent& content, int64_t now) {
  const Json open = tree.Get(OPEN_ROUNDS);
  if (!open.is_object()) return;
  for (const auto& [key, round] : open.items()) {
    using RoundKeys = Kept::OpenRound::Keys;
    if (round.value(RoundKeys::END_TIME, int64_t{0}) > now) continue;
    const auto tiers = std::ranges::find(content.arenaTiers, round.value(RoundKeys::TIERS_VERSION, 0),
                                         &VersionedTiersDto::tierVersion);
    const Json scores = tree.Get(SCORES / key);
    if (tiers != content.arenaTiers.end() && scores.is_object()) {
      for (const auto& [userId, score] : scores.items()) {
        const TierDto* tier = score.is_number_integer() ? TierOf(*tiers, score.get<int32_t>()) : nullptr;
        if (!tier) continue;
        ArenaMessage message;
        message.type = ArenaMessageType::DedovoCycleEnded;
        message.time = now;
        message.displayText = "Arena Cycle Ended";
        message.infoPath = "The arena's cycle has ended, my lord. Your tier pays you these rewards.";
        Json rewards = Json::array();
        for (const RewardsWithRangeDTO& entry : tier->playerRewards) {
          if (!entry.reward || entry.reward->amount <= 0) continue;
          rewards.push_back(ToTree(UnadjustedPlayerRewardDTO{.rewardType = entry.reward->rewardType,
                                                             .amount = entry.reward->amount,
                                                             .itemId = entry.reward->itemId,
                                                             .var1 = entry.reward->var1}));
        }
        if (!rewards.empty()) LeaveInInbox(tree, userId, "dedovo-" + key, message, rewards);
      }
    }
    tree.Set(OPEN_ROUNDS / key, nullptr);
  }
}

void AddArenaFunctions(FunctionRegistry& functions, const ServerContent& content, BattleDice& dice) {
  // Any call of the arena's pays the rounds that have ended first.
  const auto paying = [&content](FunctionRegistry::Function function) {
    return [function = std::move(function), &content](const FunctionCall& call) {
      PayEndedArenaRounds(call.tree, content, call.now);
      return function(call);
    };
  };
  functions.Add(ServerContract::Functions::ARENA_INIT_SESSION, paying(With(GetSession, &content)));
  functions.Add(ServerContract::Functions::ARENA_GET_SCORE, paying(With(GetScore, &content)));
  functions.Add(ServerContract::Functions::ARENA_SET_DEFENSE_PARTY, paying(SetDefenseParty));
  functions.Add(ServerContract::Functions::ARENA_GENERATE_POTENTIAL, paying(With(GeneratePotential, &content)));
  functions.Add(ServerContract::Functions::ARENA_GET_POTENTIAL, paying(With(GetPotential, &content)));
  functions.Add(ServerContract::Functions::ARENA_START_BATTLE,
                paying([&content, &dice](const FunctionCall& call) { return StartBattle(call, content, dice); }));
  functions.Add(ServerContract::Functions::ARENA_END_BATTLE, paying(EndBattle));
  functions.Add(ServerContract::Functions::ARENA_GET_LOGS, paying(GetLogs));
}

}  // namespace velmora::server
