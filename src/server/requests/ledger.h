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

  enum class Listening { Held, TooMany, TooManyApart };
  // Holds another listener of the account, or says which bound it reached: `most` in all, or `mostApart` of those
  // worked out apart.
  Listening HoldListener(const std::string& userId, bool isApart, size_t most, size_t mostApart);
  void ReleaseListener(const std::string& userId, bool isApart);

  // Sign-outs committed by any of the servers; each notes its own once it is committed, and gives how many there were
  // before it.
  int64_t SignOuts() const { return signOuts.load(std::memory_order_acquire); }
  int64_t CountSignOut() { return signOuts.fetch_add(1, std::memory_order_acq_rel); }

 private:
  struct Held {
    size_t connections = 0;
    size_t listeners = 0;
    size_t apart = 0;
    bool IsEmpty() const { return connections == 0 && listeners == 0; }
  };

  std::mutex mutex;
  // Only of accounts that hold something.
  std::map<std::string, Held, std::less<>> heldBy;
  std::atomic<int64_t> signOuts = 0;
};

}  // namespace velmora::server
