#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cloud/database/query_filter.h"
#include "server/database/tree_path.h"
#include "server/requests/request.h"

namespace velmora::server {

class AccountService;
class Ledger;
class Store;
class TreeStore;

// The database as clients meet it: reads, writes and listeners, under the access rules.
class DatabaseService {
 public:
  // Of one account, over all its connections, on every server that shares its ledger. A game listens to a few dozen
  // places, and to a record of each player it shows.
  static constexpr size_t MAX_LISTENERS_PER_ACCOUNT = 2048;
  // Of them, those whose value is worked out for them alone on every change below their place: with a filter of their
  // own, or above the records of all users, which each reader sees apart. A game has a few of them for each chat,
  // league map and guild campaign it shows.
  static constexpr size_t MAX_LISTENERS_APART_PER_ACCOUNT = 64;
  // Of them, those of one place and query, which all hear the same. A game listens to a place a few times, once for
  // each of its screens and kinds of change that follow it.
  static constexpr size_t MAX_LISTENERS_ALIKE_PER_ACCOUNT = 16;
  static constexpr size_t MAX_PREFERENCES = 64;
  static constexpr size_t MAX_PREFERENCE_NAME_BYTES = 64;

  // Checks what a user appends to a list, and gives what is stored in its place.
  using AppendHandler = std::function<Json(const Request& request, const TreePath& list)>;

  // Counts each account's listeners in `ledger`, which the servers of one process share.
  DatabaseService(TreeStore& tree, const AccountService& accounts, Ledger& ledger, Operations& operations);
  DatabaseService(const DatabaseService&) = delete;
  // Gives back to the ledger the listeners that it still holds.
  ~DatabaseService();

  // Lets users append to the lists that match a pattern, whose last key is the user's own id.
  void AcceptAppends(std::string pattern, AppendHandler handler);
  // Tells the listeners of what has been committed at those places.
  // With `tell` false, each listener only takes what stands as what it last heard, and hears nothing.
  void Announce(const std::vector<TreePath>& changes, bool tell = true);
  void RemoveListenersOf(const Client& client);
  // Where servers share the store, they count an account's reads and listens together in it.
  void CountPacesIn(Store& store) {
    readsOf.CountIn(store, "reads of");
    writesOf.CountIn(store, "writes of");
  }

 private:
  struct Query {
    Caller caller;
    TreePath path;
    QueryFilter filter;
  };

  using ListenerId = std::pair<const Client*, int64_t>;
  struct Listener;
  using Listeners = std::map<ListenerId, Listener>;
  using Entry = Listeners::iterator;

  // Listeners kept together, each found and taken out directly by the slot that it holds for the group.
  struct Group {
    std::vector<Entry> entries;
    void Add(Entry entry, size_t Listener::* slot);
    void Remove(size_t at, size_t Listener::* slot);
  };

  // A place that listeners listen to, or that lies above one: its listeners, and the places within it by their key.
  struct Place {
    Place* above = nullptr;
    std::string key;
    std::map<std::string, std::unique_ptr<Place>, std::less<>> within;
    Group listeners;
  };

  struct Listener {
    Query query;
    // The text of the last value it heard, which the listeners that heard it alike share.
    std::shared_ptr<const std::string> lastValue;
    // Its session was open after so many sign-outs.
    int64_t openAfterSignOuts = -1;
    Place* place = nullptr;
    size_t placeSlot = 0;
    size_t userSlot = 0;
    // The last announcement that counted it among the affected.
    uint64_t foundBy = 0;
    // Counted among its account's listeners apart.
    bool isApart = false;
    // Its place and query, by which its account's listeners alike are counted.
    std::string alike;
  };

  // What one announcement's listeners of a place hear, read once for all who see it alike: by the place and the
  // reader, with the filter of each.
  struct SharedText {
    QueryFilter filter;
    std::shared_ptr<const std::string> value;
    // The event after its listener's number.
    std::string event;
  };
  struct SharedKeyOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return a.first != b.first ? std::less<>()(a.first, b.first)
                                : std::string_view(a.second) < std::string_view(b.second);
    }
  };
  using SharedTexts = std::map<std::pair<const Place*, std::string>, std::vector<SharedText>, SharedKeyOrder>;

  static Query ReadQuery(const Request& request);
  static ListenerId ReadListenerId(const Request& request);

  Json Evaluate(const Query& query) const;
  // Of the value, read only once for all who see it alike.
  const SharedText& Evaluated(const Listener& listener, SharedTexts& shared) const;
  Json Set(const Request& request);
  Json Push(const Request& request);
  void PaceRead(const Request& request);
  Json Listen(const Request& request);
  Json Unlisten(const Request& request);
  // False when the listener has ended.
  bool Refresh(const ListenerId& id, Listener& listener, SharedTexts& shared, bool tell) const;
  // Adds to `affected` the listeners whose value a change at that place may have changed, each once.
  void CollectAffected(const TreePath& change);
  void Take(const Group& group);
  void TakeWithin(const Place& place);
  // Of a listener already held in the ledger.
  void Add(const ListenerId& id, Listener listener);
  void Remove(Entry entry);

  TreeStore& tree;
  const AccountService& accounts;
  // How many listeners each account holds, and of them how many apart, here and on the servers that share it.
  Ledger& ledger;
  // Reads and listens of one account, each of which reads its place through: a game asks for a few hundred as it
  // opens its screens, and one of each record that it shows.
  Paces readsOf{300, 50};
  // Preferences written by one account: the game writes one as its player flips a switch of the settings, and each
  // write is a commit that every server of a shared database hears of. Every preference may be written twice at once.
  Paces writesOf{2 * static_cast<int32_t>(MAX_PREFERENCES), 250};
  std::map<std::string, AppendHandler> appendHandlers;
  Listeners listeners;
  // The same listeners by the place they listen to, and by their user, whose guild decides what they may see: a
  // change walks down its own place to find its listeners without looking at any others.
  Place root;
  std::map<std::string, Group, std::less<>> byUser;
  // Those of the announcement under way, and which one it is.
  std::vector<Entry> affected;
  uint64_t announcements = 0;
};

}  // namespace velmora::server
