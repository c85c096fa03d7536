#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "core/ownership/tracked.h"

namespace velmora {

class FrameLoop;

// Lets any thread have an action run on the main thread, in order, in a following frame.
class MainThreadDispatcher : public Tracked {
 public:
  MainThreadDispatcher();

  void Enqueue(std::function<void()> action);

 private:
  void RunQueue();

  FrameLoop& loop;
  std::recursive_mutex mutex;
  std::deque<std::function<void()>> executionQueue;
};

}  // namespace velmora
