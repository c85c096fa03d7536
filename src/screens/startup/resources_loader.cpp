#include "screens/startup/resources_loader.h"

#include "core/async/waits.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_statistics_collector.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void ResourcesLoader::Load() {
  didFinishLoading = false;
  loading = LoadSingletons();
}

Task<> ResourcesLoader::LoadSingletons() {
  if (!std::exchange(didLoad, true)) {
    const auto span = ErrorReportWrapper::StartSpan("PrefabeStoreManager-Load");
    onProgress(0);
    // Where the frames come in real time, the store's some three hundred pictures are read and made on other cores
    // as the title's first frames go on, so that the frame that makes the store does not: made on the game's core,
    // they took one of those frames 7 ms, as it waited for the title's first pictures.
    if (scenes->FramesComeInRealTime()) assets->PrepareSpritesOf(assets->LoadTemplate(PrefabeStoreManager::TEMPLATE));
    do {
      co_await NextFrame();
    } while (!assets->AreSpritesPrepared());
    PrefabeStoreManager::Instance();
    onProgress(1);
    VortisanStatisticsCollector::Current().spriteStoreManagerLoaded = true;
  }
  didFinishLoading = true;
}

}  // namespace velmora
