#include <benchmark/benchmark.h>
#include <zlib.h>

#include "core/di/container.h"
#include "core/install_core.h"
#include "core/json/archive.h"
#include "core/runtime/runtime.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/install_save.h"
#include "game/save/player_save_data.h"
#include "support/sample_save.h"

namespace velmora {

namespace {

constexpr int32_t HEROES = 500;

struct Device {
  explicit Device(int32_t heroes = HEROES) : save(MakeSampleSave(heroes)) {
    InstallCore(container);
    InstallSave(container);
    container.Start();
  }

  Runtime runtime;
  Container container;
  const Ref<PlayerSaveData> save;
};

// All that a background save asks of a frame. Budget: 4 ms.
void SaveMainThread(benchmark::State& state) {
  const Device device;
  for (auto _ : state) benchmark::DoNotOptimize(ToJson(*device.save));
  state.counters["json_bytes"] = static_cast<double>(ToJson(*device.save).size());
}

// The save written to the file as the game writes it. Budget: twice SaveDeflateOnly, in processor time; the time by
// the clock also holds the wait for the disk to keep the file.
void SaveWhole(benchmark::State& state) {
  Device device;
  auto& saver = device.container.Resolve<DataSaver>();
  for (auto _ : state) {
    if (!saver.SavePlayerData(device.save, false)) state.SkipWithError("The save was not written");
  }
}

void SaveDeflateOnly(benchmark::State& state) {
  const Device device;
  const std::string json = ToJson(*device.save);
  std::vector<Bytef> packed(compressBound(json.size()));
  for (auto _ : state) {
    uLongf size = packed.size();
    benchmark::DoNotOptimize(compress(packed.data(), &size, reinterpret_cast<const Bytef*>(json.data()), json.size()));
  }
}

// Budget: 25 ms for 500 heroes, and no more than in proportion to the heroes beyond: 100 ms for 8,000.
void LoadSave(benchmark::State& state) {
  Device device(static_cast<int32_t>(state.range(0)));
  device.container.Resolve<DataSaver>().SavePlayerData(device.save, false);
  for (auto _ : state) {
    if (!DataLoader::LoadPlayerData()) state.SkipWithError("The save did not load");
  }
}

BENCHMARK(SaveMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDeflateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSave)->ArgName("heroes")->Arg(HEROES)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velmora
