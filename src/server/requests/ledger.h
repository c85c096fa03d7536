#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace velmora::server {

// What the servers of one process count together for each account, whichever of them serves its connections: so that
// a process of several workers holds exactly what it would hold with one. Each worker consults it from its own
// thread. A server of its own has one of its own.
class Ledger {
 public:
  // Counts another connection of the account, or says that it holds `most` already.
  bool CountConnection(const std::string& userId, size_t most);
  void ForgetConnection(const std::string& userId);

  enum class Listening { Held, TooMany, TooManyApart, TooManyAlike };
  // What bounds an account's listeners: `most` in all, `mostApart` of those worked out apart, and `mostAlike` of one
  // place and query.
  struct ListenerBounds {
    size_t most = 0;
    size_t mostApart = 0;
    size_t mostAlike = 0;
  };
  // Holds another listener of the account, of the place and query that `alike` names, or says which bound it reached.
  Listening HoldListener(const std::string& userId, bool isApart, const std::string& alike,
                         const ListenerBounds& bounds);
  void ReleaseListener(const std::string& userId, bool isApart, const std::string& alike);

  // Sign-outs committed by any of the servers; each notes its own once it is committed, and gives how many there were
  // before it.
  int64_t SignOuts() const { return signOuts.load(std::memory_order_acquire); }
  int64_t CountSignOut() { return signOuts.fetch_add(1, std::memory_order_acq_rel); }

 private:
  struct Held {
    size_t connections = 0;
    size_t listeners = 0;
    size_t apart = 0;
    // By place and query.
    std::map<std::string, size_t, std::less<>> alike;
    bool IsEmpty() const { return connections == 0 && listeners == 0; }
  };

  std::mutex mutex;
  // Only of accounts that hold something.
  std::map<std::string, Held, std::less<>> heldBy;
  std::atomic<int64_t> signOuts = 0;
};

}  // namespace velmora::server
