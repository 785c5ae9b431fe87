#include "platform/headless/headless_platform.h"

namespace pluck {

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& contentFolder,
                                   std::filesystem::path dataFolder)
    : Store(PriceList(contentFolder), Recorder), _dataFolder(std::move(dataFolder)) {
  Plugin.SetAdEnding(AdEnding::Complete);
  Store.SetPurchaseEnding(PurchaseEnding::Approve);
}

DataFolder& HeadlessPlatform::Data() {
  return _data ? *_data : _data.emplace(_dataFolder);
}

Ports HeadlessPlatform::Connect(std::uint64_t seed) {
  DataFolder& data = Data();
  return {.Clock = Clock,
          .Log = Recorder,
          .Settings = data.Settings,
          .Files = data.Files,
          .Http = _http.emplace(),
          .Audio = Recorder,
          .Device = Recorder,
          .Native = Plugin,
          .Analytics = _analytics,
          .Purchases = Store,
          .Seed = seed};
}

void HeadlessPlatform::Disconnect() {
  _http.reset();
  _data.reset();
}

}  // namespace pluck
