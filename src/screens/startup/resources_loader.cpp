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
    co_await NextFrame();
    PrefabeStoreManager::Instance();
    onProgress(1);
    VortisanStatisticsCollector::Current().spriteStoreManagerLoaded = true;
  }
  didFinishLoading = true;
}

}  // namespace velmora
