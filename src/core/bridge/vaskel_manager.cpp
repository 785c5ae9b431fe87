/*
 * Keeps the plug-in, its callbacks and the delivered remote values in one app-local Bridge record,
 * and turns the game's requests into native calls by method name. Answers return by other routes:
 * the configuration as JSON text through SetRemoteConfigJson, and the end of a rewarded ad and the
 * user id through the private Report methods. Remote values are stored as text and parsed at each
 * read, with the caller's default covering what is absent or doesn't parse. Initialize has to run
 * first, since it creates both the AdManager and the plug-in that the other methods look for.
 */
#include "core/bridge/vaskel_manager.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/bridge/ad_manager.h"
#include "core/bridge/vaskel_remote_config.h"
#include "core/config/application_info.h"
#include "core/tools/text_parsing.h"
#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/ports/native_bridge.h"
#include "engine/ports/ports.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace Vaskel {
namespace {

constexpr std::string_view kPluginClass = "corvessa.vaskel.manager.VaskelManager";
// With 200 of every 1920 units of height, a screen 2400 pixels high has a banner of 250 pixels.
constexpr float kBannerShareOfHeight = 200.0f / 1920;

struct Bridge {
  bool IsInitialized = false;
  std::unique_ptr<NativeObject> Plugin;
  // Numbers and booleans are held as text too. std::less<> lets find take a string_view without
  // building a string.
  std::map<std::string, std::string, std::less<>> RemoteValues;
  VaskelManager::OnRemoteConfigInitiated OnRemoteConfig;
  // Holds a callback only while a rewarded ad is awaited, so an end reported at another time calls
  // nothing.
  std::optional<VaskelManager::OnRewardedCompleted> OnRewarded;
  std::optional<VaskelManager::OnFirebaseUserIdReady> OnUserId;
  Handle<VaskelRemoteConfig> AbTestQueue;
};

// Kept apart from Bridge because it is set by the callback that VaskelManagerInitializer hands to
// Initialize, not by the bridge itself.
struct Delivery {
  bool HasArrived = false;
};

Bridge& State() {
  return AppLocal<Bridge>();
}

// The members of a JSON object, in document order, repeated keys included; the parser's own objects would
// keep only the last of those. A value that is a list or an object is empty: nothing reads one, and nothing
// below the top level is kept.
class TopLevelMembers final : public nlohmann::json_sax<nlohmann::json> {
 public:
  using Member = std::pair<std::string, std::optional<std::string>>;

  // Empty when the text is not a JSON object.
  static std::optional<std::vector<Member>> Read(std::string_view json) {
    TopLevelMembers members;
    // A fault anywhere discards what was gathered before it, so a text cut short in the middle
    // delivers nothing at all.
    if (!nlohmann::json::sax_parse(json, &members)) return std::nullopt;
    return std::move(members._members);
  }

  bool null() override { return Value("null"); }
  bool boolean(bool value) override { return Value(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    // std::to_string would stop at six decimals and turn 0.0000001 into 0.000000. dump writes
    // digits that read back as the same number.
    return Value(nlohmann::json(value).dump());
  }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool key(string_t& key) override {
    // Keys inside nested values are ignored, as their values are.
    if (_depth == 1) _key = std::move(key);
    return true;
  }
  bool start_object(std::size_t /*elements*/) override { return Open(); }
  bool end_object() override { return Close(); }
  // The text itself must be an object.
  bool start_array(std::size_t /*elements*/) override { return _depth > 0 && Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

 private:
  // A bare scalar such as 5 arrives at depth 0, where false stops the parse. At depth 1 the value
  // completes the pair that key() began, and deeper down it is skipped while the parse goes on. So
  // {"a":1,"b":{"c":2}} gives a with "1" and b with no value.
  bool Value(std::optional<std::string> text) {
    if (_depth == 0) return false;
    if (_depth == 1) _members.emplace_back(std::move(_key), std::move(text));
    return true;
  }
  bool Open() {
    // This has to come before the depth grows, because Value adds a member only at depth 1. The
    // outermost brace opens at depth 0 and adds none.
    if (_depth == 1) Value(std::nullopt);
    ++_depth;
    return true;
  }
  bool Close() {
    --_depth;
    return true;
  }

  // 0 outside the object, 1 among its own members, and more inside a nested list or object.
  std::size_t _depth = 0;
  std::string _key;
  std::vector<Member> _members;
};

// Without a plug-in the call is skipped and the answer is empty, which GetSafeArea takes to mean
// the whole screen.
std::string Call(std::string_view method, const NativeObject::Arguments& arguments = {}) {
  return State().Plugin ? State().Plugin->Call(method, arguments) : std::string();
}

}  // namespace

void VaskelManager::Initialize(OnRemoteConfigInitiated callback) {
  Bridge& bridge = State();
  // The flag is set and tested in one step, so a second call returns before it can replace the
  // callback or add another AdManager.
  if (std::exchange(bridge.IsInitialized, true)) return;
  // The callback and the AdManager are in place before the plug-in is created, so that whatever it
  // reports finds its receiver.
  bridge.OnRemoteConfig = std::move(callback);
  World::Current().Root().AddChild<AdManager>("AdManager");
  bridge.Plugin = Ports::Current().Native.Create(kPluginClass);
  Ports::Current().Analytics.Initialize(kApplicationVersion);
}

void VaskelManager::ShowInterstitial() {
  Call("ShowInterstitial");
}

void VaskelManager::PlayRewarded(OnRewardedCompleted callback) {
  // Stored before the ad is requested, so that an end reported during the call still finds it. A
  // callback left from an earlier ad is replaced without being run.
  State().OnRewarded = std::move(callback);
  if (AdManager* receiver = AdManager::Instance()) receiver->RewardedStarted();
  Call("ShowRewarded");
}

bool VaskelManager::RewardedAvailable() {
  return AdManager::Instance() && AdManager::Instance()->RewardedAvailable();
}

bool VaskelManager::RewardedPlaying() {
  return AdManager::Instance() && AdManager::Instance()->RewardedIsPlaying();
}

void VaskelManager::ReportRewardedEnd(bool completed) {
  // The slot is emptied before the callback runs. A callback that starts another ad can therefore
  // store its own, and a repeated report of the same end does nothing.
  if (const auto callback = std::exchange(State().OnRewarded, std::nullopt)) (*callback)(completed);
}

void VaskelManager::ShowBanner() {
  Call("ShowBanner");
}

void VaskelManager::HideBanner() {
  Call("HideBanner");
}

void VaskelManager::ShowNativeReview() {
  Call("ShowNativeReview");
}

void VaskelManager::ReachLevel(int level) {
  Call("ReachLevel", {level});
}

void VaskelManager::SetRemoteConfigJson(std::string_view json) {
  const std::optional<std::vector<TopLevelMembers::Member>> members = TopLevelMembers::Read(json);
  if (!members) {
    Log::Warning("The remote configuration is not a JSON object, and the defaults hold.");
    return;
  }
  // The first member of a key is the one that counts, even if its value is one that nobody reads.
  std::set<std::string_view> delivered;
  for (const auto& [key, value] : *members) {
    // insert comes first in the condition so that a key counts as seen even without a value:
    // {"a":[1],"a":2} stores nothing for a. emplace leaves a value from an earlier delivery as it
    // is.
    if (delivered.insert(key).second && value) State().RemoteValues.emplace(key, *value);
  }
  // Runs once all the values are stored, so the callback can read them. An empty object counts as
  // a delivery too.
  if (State().OnRemoteConfig) State().OnRemoteConfig();
}

std::string VaskelManager::GetRemoteString(std::string_view key, std::string defaultValue) {
  const auto found = State().RemoteValues.find(key);
  return found == State().RemoteValues.end() ? std::move(defaultValue) : found->second;
}

int VaskelManager::GetRemoteInt(std::string_view key, int defaultValue) {
  // A delivered text that ParseInt turns down also gives the default, so the caller can't tell it
  // from an absent key. The float and boolean getters work the same way.
  return ParseInt(GetRemoteString(key, "")).value_or(defaultValue);
}

float VaskelManager::GetRemoteFloat(std::string_view key, float defaultValue) {
  return ParseFloat(GetRemoteString(key, "")).value_or(defaultValue);
}

bool VaskelManager::GetRemoteBool(std::string_view key, bool defaultValue) {
  return ParseBool(GetRemoteString(key, "")).value_or(defaultValue);
}

void VaskelManager::GameAnalyticsDesign(std::string_view eventName, float eventValue) {
  if (AdManager* receiver = AdManager::Instance()) receiver->GameAnalyticsDesign(eventName, eventValue);
}

void VaskelManager::GameAnalyticsProgression(ProgressionEvent event) {
  if (AdManager* receiver = AdManager::Instance()) receiver->GameAnalyticsProgression(std::move(event));
}

void VaskelManager::GetFirebaseUserId(OnFirebaseUserIdReady callback) {
  // This only registers the callback. An id reported earlier isn't kept, so the caller must
  // register before the report comes.
  State().OnUserId = std::move(callback);
}

void VaskelManager::ReportUserId(const std::string& id) {
  // The callback is copied, not taken out, so it stays registered for later reports and may
  // replace itself while it runs.
  if (const auto callback = State().OnUserId) (*callback)(id);
}

void VaskelManager::LinkRemoteConfig(VaskelRemoteConfig& queue) {
  State().AbTestQueue = queue;
}

void VaskelManager::StartABtestLevel(const AbTestLevel& level) {
  if (State().AbTestQueue) State().AbTestQueue->StartABtestLevel(level);
}

void VaskelManager::EndABtestLevel(const AbTestLevel& level, const AbTestOutcome& outcome) {
  if (State().AbTestQueue) State().AbTestQueue->EndABtestLevel(level, outcome);
}

// The plug-in answers "top/bottom/left/right".
Rect VaskelManager::GetSafeArea() {
  const Rect screen{Vec2(0), Screen::Size()};
  const std::string answer = Call("GetSafeArea");
  std::vector<float> insets;
  for (const std::string_view piece : Split(answer, '/')) {
    const std::optional<int> inset = ParseInt(piece);
    // One piece that isn't a whole number rejects the entire answer; insets are never applied in
    // part.
    if (!inset) return screen;
    insets.push_back(static_cast<float>(*inset));
  }
  if (insets.size() != 4) return screen;
  // The minimum corner takes left and bottom, the maximum right and top, since y grows upwards. On
  // a screen of 1080 by 1920, "80/40/10/20" gives the corners (10, 40) and (1060, 1840).
  return {Vec2(insets[2], insets[1]), screen.Max - Vec2(insets[3], insets[0])};
}

float VaskelManager::GetBannerHeight() {
  return Screen::Size().y * kBannerShareOfHeight;
}

void VaskelManager::LogFirebaseEvent(std::string eventName) {
  Call("LogFirebaseEvent", {std::move(eventName)});
}

void VaskelManager::GA(std::string page, std::string_view /*category*/, std::string_view /*action*/,
                       int /*amount*/) {
  LogFirebaseEvent(std::move(page));
}

void VaskelManager::SetFirebaseUserProperty(std::string property, std::string value) {
  Call("SetFirebaseUserProperty", {std::move(property), std::move(value)});
}

void VaskelManager::FBDeepLinkCallback(std::string data) {
  Call("FBDeferredAppLink", {std::move(data)});
}

void VaskelManager::Vibrate(std::chrono::milliseconds duration) {
  Call("Vibrate", {static_cast<int>(duration.count())});
}

void VaskelManager::IAP(std::string transactionId) {
  Call("IAP", {std::move(transactionId)});
}

void VaskelManagerInitializer::Init() {
  // This must be the first call of Initialize. After another one the callback would be dropped,
  // and IsInitialized would stay false even when the configuration arrives.
  VaskelManager::Initialize([] { AppLocal<Delivery>().HasArrived = true; });
}

bool VaskelManagerInitializer::IsInitialized() {
  return AppLocal<Delivery>().HasArrived;
}

}  // namespace Vaskel
