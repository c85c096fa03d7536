/*
 * Collects actions from any thread under a mutex and runs them in the frame loop's update stage.
 */
#include "core/update/main_thread_dispatcher.h"

#include "core/async/frame_loop.h"

namespace velmora {

MainThreadDispatcher::MainThreadDispatcher() : loop(FrameLoop::Current()) {
  loop.Subscribe(FrameStage::Update, *this, [this] { RunQueue(); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  {
    const std::scoped_lock lock(mutex);
    executionQueue.push_back(std::move(action));
  }
  loop.Wake();
}

void MainThreadDispatcher::RunQueue() {
  // The mutex is recursive, so a running action may enqueue another, which this same loop then
  // runs. Other threads wait in Enqueue until the queue is empty.
  const std::scoped_lock lock(mutex);
  for (; !executionQueue.empty(); executionQueue.pop_front()) RunGuarded(executionQueue.front());
}

}  // namespace velmora
