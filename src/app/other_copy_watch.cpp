#include "app/other_copy_watch.h"

#include "app/instance_lock.h"
#include "core/async/waits.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "platform/folders.h"

namespace velmora {

void OtherCopyWatch::Bind(Binder& b) {
  b("message", message);
  b("playButton", playButton);
  b("Play", &OtherCopyWatch::Play);
}

void OtherCopyWatch::OnStarted() { StartRoutine(Watch()); }

Task<> OtherCopyWatch::Watch() {
  for (;;) {
    co_await WaitRealSeconds(LOOK_SECONDS);
    // Let go at once: the game that starts here takes the save for itself.
    if (InstanceLock(Folders::Data()).TryAcquire()) break;
  }
  message->SetText(FREE);
  playButton->SetActive(true);
}

void OtherCopyWatch::Play() { GetEngine().RequestRestart(); }

}  // namespace velmora
