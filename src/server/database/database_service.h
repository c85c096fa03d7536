#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cloud/database/query_filter.h"
#include "server/database/tree_path.h"
#include "server/requests/request.h"

namespace velmora::server {

class AccountService;
class TreeStore;

// The database as clients meet it: reads, writes and listeners, under the access rules.
class DatabaseService {
 public:
  static constexpr size_t MAX_LISTENERS_PER_CLIENT = 2048;
  static constexpr size_t MAX_PREFERENCES = 64;
  static constexpr size_t MAX_PREFERENCE_NAME_BYTES = 64;

  // Checks what a user appends to a list, and gives what is stored in its place.
  using AppendHandler = std::function<Json(const Request& request, const TreePath& list)>;

  DatabaseService(TreeStore& tree, const AccountService& accounts, Operations& operations);

  // Lets users append to the lists that match a pattern, whose last key is the user's own id.
  void AcceptAppends(std::string pattern, AppendHandler handler);
  // Tells the listeners of what has been committed at those places.
  void Announce(const std::vector<TreePath>& changes);
  void RemoveListenersOf(const Client& client);

 private:
  struct Query {
    Caller caller;
    TreePath path;
    QueryFilter filter;
  };

  struct Listener {
    Query query;
    std::string lastValue;
    // Its session was open after so many sign-outs.
    int64_t openAfterSignOuts = -1;
  };

  using ListenerId = std::pair<const Client*, int64_t>;
  // A listener under a key of an index: the key's listeners lie together, in the order of their ids, and each one is
  // found and erased directly.
  using Keyed = std::pair<std::string, ListenerId>;
  struct KeyedOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const int order = std::string_view(a.first).compare(std::string_view(b.first));
      return order < 0 || (order == 0 && a.second < b.second);
    }
  };
  using Index = std::set<Keyed, KeyedOrder>;
  // The texts of the values that one change's listeners see, by place and reader, with the filter of each.
  using SharedTexts = std::map<std::string, std::vector<std::pair<QueryFilter, std::string>>, std::less<>>;

  static Query ReadQuery(const Request& request);
  static ListenerId ReadListenerId(const Request& request);

  Json Evaluate(const Query& query) const;
  // Of the value, read only once for all who see it alike.
  const std::string& EvaluatedText(const Query& query, SharedTexts& shared) const;
  Json Set(const Request& request);
  Json Push(const Request& request);
  Json Listen(const Request& request);
  Json Unlisten(const Request& request);
  // False when the listener has ended.
  bool Refresh(const ListenerId& id, Listener& listener, SharedTexts& shared) const;
  // The listeners whose value a change at that place may have changed, in the order of their ids.
  void CollectAffected(const TreePath& change, std::set<ListenerId>& affected) const;
  void Add(const ListenerId& id, Listener listener);
  void Remove(std::map<ListenerId, Listener>::iterator entry);

  TreeStore& tree;
  const AccountService& accounts;
  std::map<std::string, AppendHandler> appendHandlers;
  std::map<ListenerId, Listener> listeners;
  // The same listeners by the place they listen to, and by their user, whose guild decides what they may see: a
  // change then finds its listeners without looking at all the others.
  Index byPath;
  Index byUser;
};

}  // namespace velmora::server
