// Ports for a test of one piece of the game: each records what it was asked.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/analytics.h"
#include "engine/ports/http_client.h"
#include "engine/ports/native_bridge.h"
#include "engine/ports/ports.h"
#include "engine/ports/purchase_service.h"
#include "platform/headless/memory_ports.h"

namespace pluck {

// Played grows with each Play, while Volumes keeps the latest volume of each voice until that
// voice is stopped. A clip doesn't run out by itself here, so its voice stays in Volumes until
// Stop.
struct TestAudio : AudioOutput {
  void Play(Voice voice, const AudioClip& clip, float volume) override {
    Played.push_back(clip.Name);
    Volumes[voice] = volume;
  }
  // Also makes an entry for a voice that isn't playing.
  void SetVolume(Voice voice, float volume) override { Volumes[voice] = volume; }
  void Stop(Voice voice) override { Volumes.erase(voice); }

  std::vector<std::string> Played;
  std::map<Voice, float> Volumes;
};

// Both kinds of haptics add to one count. Tilt and Language are for a test to set, and are read
// afresh at each call.
struct TestDevice : Device {
  void PlayHapticEmphasis(float /*amplitude*/, float /*frequency*/) override { ++Haptics; }
  void PlayHapticPreset(HapticPreset /*preset*/) override { ++Haptics; }
  Quat Attitude() const override { return Tilt; }
  std::string LanguageCode() const override { return Language; }
  std::string CountryCode() const override { return "GB"; }
  void OpenUrl(std::string_view url) override { Urls.emplace_back(url); }
  // Only the latest request is kept: showing and then hiding leaves false.
  void ShowKeyboard(bool shown) override { Keyboard = shown; }
  void ShowNotice(const Notice& notice) override { Notices.push_back(notice); }

  int Haptics = 0;
  Quat Tilt = kNoRotation;
  std::string Language = "en";
  std::vector<std::string> Urls;
  bool Keyboard = false;
  std::vector<Notice> Notices;
};

// Plugins of all classes write to the one list of calls and give the one answer, so Calls alone
// doesn't tell which object was called.
struct TestNative : NativeBridge {
  struct Plugin : NativeObject {
    explicit Plugin(TestNative& owner) : Bridge(owner) {}
    std::string Call(std::string_view method, const Arguments& arguments) override {
      Bridge.Calls.emplace_back(method, arguments);
      // The answer as it stands at this moment, so a test may change it between two calls.
      return Bridge.Answer;
    }
    // A reference, so the bridge has to outlive the plugins it creates.
    TestNative& Bridge;
  };

  std::unique_ptr<NativeObject> Create(std::string_view className) override {
    Created.emplace_back(className);
    return std::make_unique<Plugin>(*this);
  }

  std::vector<std::string> Created;
  std::vector<std::pair<std::string, NativeObject::Arguments>> Calls;
  std::string Answer;
};

// Design and progression events go into separate lists. Each list is in the order of its calls,
// but the order between the two kinds is not kept.
struct TestAnalytics : Analytics {
  void Initialize(std::string_view build) override { Build = build; }
  void Design(std::string_view name, float value) override { Events.emplace_back(name, value); }
  void Progression(const ProgressionEvent& event) override { Progressions.push_back(event); }

  std::string Build;
  std::vector<std::pair<std::string, float>> Events;
  std::vector<ProgressionEvent> Progressions;
};

// Answers nothing, unless a test puts a real client behind it.
struct TestHttp : HttpClient {
  void Get(HttpRequest request, std::function<void(HttpResponse)> done) override {
    // Copied before the request is moved on below, and recorded even when no client is there to
    // answer. In that case the callback is dropped without being called.
    Requests.push_back(request);
    if (!Real) return;
    // The callback holds this port, which must therefore still be there when an answer comes.
    Real->Get(std::move(request), [this, done = std::move(done)](HttpResponse response) {
      // Counted before the caller's callback runs, so that code in it already finds its own answer
      // in the total.
      ++Answers;
      done(std::move(response));
    });
  }
  void Poll() override {
    if (Real) Real->Poll();
  }

  std::vector<HttpRequest> Requests;
  std::size_t Answers = 0;
  std::unique_ptr<HttpClient> Real;
};

// A store that never starts.
struct TestPurchases : PurchaseService {
  // The listener is dropped, so it hears neither of products nor of a failure.
  void Initialize(std::vector<ProductDefinition> /*products*/, PurchaseListener& /*listener*/,
                  Lifeline /*life*/) override {}
  std::string PriceText(std::string_view /*productId*/) const override { return {}; }
  void InitiatePurchase(std::string_view /*productId*/) override {}
  void Acknowledge(std::string_view /*transactionId*/) override {}
  void Poll() override {}
};

// Counts the writes to each key, whether or not they change its value, and keeps the keys set aside.
struct TestSettings : MemorySettings {
  void Set(std::string_view key, Value value) override {
    // A new key starts at zero, so its first write makes the count 1. Writes that a test makes
    // through this port to prepare its data count too.
    ++Writes[std::string(key)];
    MemorySettings::Set(key, std::move(value));
  }
  void SetAsideUnreadable(std::string_view key) override {
    Unreadable.emplace_back(key);
    MemorySettings::SetAsideUnreadable(key);
  }

  std::map<std::string, int, std::less<>> Writes;
  std::vector<std::string> Unreadable;
};

// While it is full, no file can be written, and each file keeps what it had. A name in `Folders` holds a
// folder: there, but it can't be read or written over, only moved.
struct TestFiles : MemoryFiles {
  std::optional<std::string> Read(std::string_view name) const override {
    return Folders.contains(name) ? std::nullopt : MemoryFiles::Read(name);
  }
  bool Exists(std::string_view name) const override {
    // A folder's name exists although Read gives nothing for it, which sets it apart from a name
    // that isn't there.
    return Folders.contains(name) || MemoryFiles::Exists(name);
  }
  bool Write(std::string_view name, std::string_view contents) override {
    return !Full && !Folders.contains(name) && MemoryFiles::Write(name, contents);
  }
  bool Rename(std::string_view from, std::string_view to) override {
    // A name already taken, by a file or a folder, refuses the move and leaves both as they were.
    // Full is not asked, so moves work on a full disk too.
    if (Exists(to)) return false;
    const auto folder = Folders.find(from);
    if (folder == Folders.end()) return MemoryFiles::Rename(from, to);
    // A folder is no more than its name: with "a" in the set, moving "a" to "b" leaves "b".
    Folders.erase(folder);
    Folders.emplace(to);
    return true;
  }

  bool Full = false;
  std::set<std::string, std::less<>> Folders;
};

struct TestPorts {
  Ports Bundle() {
    // Filled by position, so the order here must stay that of Ports.
    return {Clock, Log, Settings, Files, Http, Audio, Device, Native, Analytics, Purchases, Seed};
  }

  ManualClock Clock;
  MemoryLog Log;
  TestSettings Settings;
  TestFiles Files;
  TestHttp Http;
  TestAudio Audio;
  TestDevice Device;
  TestNative Native;
  TestAnalytics Analytics;
  TestPurchases Purchases;
  // The same in each new TestPorts, so that a test starts from the same seed at every run unless
  // it sets another.
  std::uint64_t Seed = 1;
};

}  // namespace pluck
