/*
 * Simulates rewarded adverts on the device: a setting decides after one frame whether loading
 * succeeds, and showing waits for a panel or a plain timer and then raises the events of a watched
 * or skipped advert.
 */
#include "platform/adverts/rewarded_advert_service.h"

#include "core/async/waits.h"
#include "platform/settings.h"

namespace velmora {
namespace {

class LocalAdvert : public IRewardedAdvert, public Tracked {
 public:
  void Load() override { Fetch(); }
  bool IsLoaded() const override { return isLoaded; }
  // Clears the flag before anything is awaited, so one load is good for one showing; a second
  // `Show` without a new load ends in `onFailedToShow`.
  void Show() override { Play(std::exchange(isLoaded, false)); }

 private:
  Task<> Fetch() {
    co_await NextFrame();
    isLoaded = Settings::GetBool("adverts.available", true);
    if (isLoaded) {
      onLoaded();
    } else {
      onFailedToLoad("No advert is available");
    }
  }

  Task<> Play(bool wasLoaded) {
    // A handler usually replaces the advert with a fresh one, and the later events must still arrive.
    const Ref<LocalAdvert> keepAlive = RefTo(this);
    co_await NextFrame();
    if (!wasLoaded) {
      onFailedToShow("The advert is not loaded");
      co_return;
    }
    if (co_await Watch()) {
      onPaid(0, "USD");
      onRewardEarned();
    }
    onClosed();
  }

  Task<bool> Watch() {
    if (panel) co_return co_await panel->Play(LocalAdvertService::ADVERT_SECONDS);
    co_await WaitRealSeconds(LocalAdvertService::ADVERT_SECONDS);
    co_return true;
  }

  Inject<IAdvertPanel> panel;
  bool isLoaded = false;
};

}  // namespace

Task<> LocalAdvertService::Initialize() { return NextFrame(); }

Ref<IRewardedAdvert> LocalAdvertService::CreateAdvert(const std::string&) { return MakeRef<LocalAdvert>(); }

}  // namespace velmora
