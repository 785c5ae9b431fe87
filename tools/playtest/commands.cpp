/*
 * Turns a line of text into an action on the playtest, and the outcome into a line of JSON. Read
 * looks up the first word in the table, and the command found there takes the rest of the words
 * and returns an Action. Only when the whole line has been read does RunCommand run that action,
 * which adds its keys to an answer that already says ok. An exception from either stage replaces
 * the answer with an error.
 */
#include "playtest/commands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "playtest/arguments.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/look.h"
#include "playtest/measure.h"
#include "playtest/playtest.h"
#include "playtest/soak/career.h"
#include "playtest/soak/hostile_remote.h"
#include "playtest/soak/spoilt_saves.h"

namespace pluck {
namespace {

using Answer = nlohmann::ordered_json;

// A command reads its arguments and returns what it will do, so that nothing is done for a faulty line.
using Action = std::function<void(Playtest&, Answer&)>;
using Command = Action (*)(Arguments&);

// An action that adds nothing to the answer.
template <class Method, class... Values>
Action Call(Method method, Values... values) {
  // The values are captured by copy, because the action runs after the command that read them has
  // returned.
  return [=](Playtest& playtest, Answer&) { (playtest.*method)(values...); };
}

// Gives null for an empty variant and the held value for any other. The branch is chosen at
// compile time for each alternative, so std::monostate needs no conversion to JSON.
template <class Variant>
Answer ToJson(const Variant& variant) {
  return std::visit(
      []<class T>(const T& value) -> Answer {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else {
          return value;
        }
      },
      variant);
}

// The way the value is written decides its type: 5 is stored as an integer, 5.0 as a float and "5"
// as a text.
Action Set(Arguments& arguments) {
  const std::string key = arguments.Word();
  // With exceptions off, malformed JSON gives a discarded value. It passes none of the type checks
  // below and so ends at the throw, as do true, null, lists and objects.
  const Answer json = Answer::parse(arguments.Rest(), nullptr, false);
  if (json.is_string()) return Call(&Playtest::Set, key, json.get<std::string>());
  if (json.is_number_float()) return Call(&Playtest::Set, key, json.get<float>());
  // Reading a number as int wraps when it doesn't fit, and the comparison with the double catches
  // that: 3000000000 would come back as -1294967296, so it is refused.
  if (json.is_number_integer() && json.get<double>() == json.get<int>()) {
    return Call(&Playtest::Set, key, json.get<int>());
  }
  throw PlaytestError("Expected a 32-bit integer, a float or a quoted text");
}

Action Drag(Arguments& arguments) {
  // The points are read in statements of their own because C++ doesn't fix the order in which a
  // call's arguments are evaluated. Read inside the call, the two ends could be swapped.
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  return Call(&Playtest::Drag, from, to, arguments.Milliseconds());
}

Action Message(Arguments& arguments) {
  // The name has to be taken before the call below, since Rest is evaluated among that call's
  // arguments.
  const std::string name = arguments.Word();
  return Call(&Playtest::Message, name, arguments.Rest());
}

Action SetClock(Arguments& arguments) {
  // The date is read in the capture, while the line is still being parsed; inside the body it
  // would be read only when the action runs.
  return [now = arguments.Date()](Playtest& playtest, Answer&) { playtest.Platform().Clock.Set(now); };
}

Action PressKey(Arguments& arguments) {
  return Call(&Playtest::PressKey,
              arguments.OneOf<Key>({{"backspace", Key::Backspace}, {"enter", Key::Enter}}));
}

Action Ads(Arguments& arguments) {
  using enum AdEnding;
  const auto ending =
      arguments.OneOf<AdEnding>({{"complete", Complete}, {"close", Close}, {"none", None}, {"sheet", Sheet}});
  return [=](Playtest& playtest, Answer&) { playtest.Platform().Plugin.SetAdEnding(ending); };
}

Action Store(Arguments& arguments) {
  using enum PurchaseEnding;
  const auto ending = arguments.OneOf<PurchaseEnding>(
      {{"approve", Approve}, {"decline", Decline}, {"hold", Hold}, {"fail", Fail}, {"sheet", Sheet}});
  return [=](Playtest& playtest, Answer&) { playtest.Platform().Store.SetPurchaseEnding(ending); };
}

Action MeasureFrames(Arguments& arguments) {
  const int frames = arguments.Count();
  // The second word is optional: "measure 600" leaves drawing off, and "measure 600 draw" turns it
  // on. AreUsedUp must be asked first, so that OneOf is called only when there is a word to read.
  const Drawing drawing =
      arguments.AreUsedUp() ? Drawing::Off : arguments.OneOf<Drawing>({{"draw", Drawing::On}});
  return [=](Playtest& playtest, Answer& answer) {
    const Measurement measured = Measure(playtest, frames, drawing);
    answer["median_ms"] = measured.Median.count();
    answer["p99_ms"] = measured.P99.count();
    answer["allocations"] = measured.Allocations;
    // The key is left out when draw calls weren't measured, so a missing count can't be mistaken
    // for zero.
    if (measured.DrawCalls) answer["draw_calls"] = *measured.DrawCalls;
  };
}

Answer Describe(const PlayResult& result) {
  return {{"won", result.Won}, {"lost", result.Lost}};
}

Action Play(Arguments& arguments) {
  return [levels = arguments.Count()](Playtest& playtest, Answer& answer) {
    // The result is merged into the answer, since assigning it would drop the "ok" that RunCommand
    // put there.
    answer.update(Describe(PlayLevels(playtest, levels)));
  };
}

Action Career(Arguments& arguments) {
  const int level = arguments.Count();
  // As in MeasureFrames, the last word may be missing, which means no restarts.
  const Restarts restarts =
      arguments.AreUsedUp() ? Restarts::Off : arguments.OneOf<Restarts>({{"restarts", Restarts::On}});
  return [=](Playtest& playtest, Answer& answer) {
    answer.update(Describe(PlayCareer(playtest, level, restarts)));
  };
}

Action Spoil(Arguments& arguments) {
  using enum Nonsense;
  // Both words are required, and in this order: "spoil each huge" is a full line.
  const auto keys = arguments.OneOf<Keys>({{"each", Keys::EachInTurn}, {"all", Keys::AllAtOnce}});
  const auto nonsense = arguments.OneOf<Nonsense>({{"negative", Negative},
                                                   {"least", Least},
                                                   {"huge", Huge},
                                                   {"vast", Vast},
                                                   {"empty", Empty},
                                                   {"garbled", Garbled},
                                                   {"retyped", OtherType}});
  return [=](Playtest& playtest, Answer& answer) {
    const SpoilReport report = SpoilSavedData(playtest, nonsense, keys, [&] { PlayLevels(playtest, 1); });
    // Any failure fails the whole command, and the number of trials is then not reported. The
    // failures are joined by line breaks, which JSON escapes, so the answer still fits on one
    // line.
    if (!report.Failures.empty()) throw PlaytestError(fmt::format("{}", fmt::join(report.Failures, "\n")));
    answer["trials"] = report.Trials;
  };
}

// It reads no arguments, so it has the signature of an Action itself, and the table only wraps it.
// AnswerSaved, AnswerEvents and AnswerLook work the same way.
void Hostile(Playtest& playtest, Answer& /*answer*/) {
  RelaunchWithHostileRemoteConfig(playtest, playtest.Seed());
}

Action Monkey(Arguments& arguments) {
  return [frames = arguments.Count()](Playtest& playtest, Answer& answer) {
    const MonkeyReport report = RunMonkey(playtest, frames);
    answer["frames"] = report.Frames;
    answer["launches"] = report.Launches;
  };
}

void AnswerSaved(Playtest& playtest, Answer& answer) {
  // Starting from an empty object makes the answer {} when nothing is saved, where an unset value
  // would be null.
  Answer& values = answer["values"] = Answer::object();
  for (const auto& [key, value] : playtest.Saved().All()) values[key] = ToJson(value);
}

void AnswerEvents(Playtest& playtest, Answer& answer) {
  // Set to an array even when there are no events, so a reader can loop over it without a check.
  Answer& events = answer["events"] = Answer::array();
  for (const PlatformEvent& event : playtest.Platform().Recorder.TakeEvents()) {
    events.push_back({{"kind", event.Kind}, {"name", event.Name}, {"value", ToJson(event.Value)}});
  }
}

Answer Describe(const SeenCube& cube) {
  // The zero only fills in for a missing point and is never reported: "at" below tests cube.At
  // again and gives null, so a hidden cube can't be taken for one at the corner.
  const Vec2Int at = cube.At.value_or(Vec2(0));
  return {{"kind", cube.Kind},
          {"cell", {cube.Cell.x, cube.Cell.y, cube.Cell.z}},
          {"obstacle", cube.Obstacle.empty() ? Answer() : Answer(cube.Obstacle)},
          {"tier", cube.Tier},
          {"at", cube.At ? Answer{at.x, at.y} : Answer()}};
}

// Writes out a single Look, so all the keys come from the same snapshot. Values that may be absent
// are written as null and lists as empty arrays, which keeps the set of top-level keys the same in
// every answer.
void AnswerLook(Playtest& playtest, Answer& answer) {
  const Sight sight = Look(playtest);
  answer["state"] = sight.State;
  answer["mode"] = sight.Mode;
  answer["level"] = sight.Level;
  answer["stage"] = sight.Stage;
  answer["coins"] = sight.Coins;
  answer["lives"] = sight.Lives;
  answer["time_left"] = sight.TimeLeft.count();
  answer["screens"] = sight.Screens;
  answer["stack_depth"] = sight.StackDepth;
  // An ordered_json object keeps its members in a vector, so adding a key to the answer can move
  // the earlier ones. This reference, like those to the texts and cubes, must be finished with
  // before the next key is added.
  Answer& buttons = answer["buttons"] = Answer::array();
  for (const SeenButton& button : sight.Buttons) {
    const Vec2Int at = button.Position;
    buttons.push_back({{"path", button.Path}, {"x", at.x}, {"y", at.y}});
  }
  Answer& texts = answer["texts"] = Answer::array();
  for (const SeenText& text : sight.Texts) texts.push_back({{"text", text.Text}, {"clipped", text.Clipped}});
  Answer& cubes = answer["cubes"] = Answer::array();
  for (const SeenCube& cube : sight.Cubes) cubes.push_back(Describe(cube));
  answer["tray"] = sight.Tray;
  answer["tray_slots"] = sight.TraySlots;
  // Both keys are there even without a hand, and the block below overwrites them together.
  answer["hand"] = answer["hand_gesture"] = nullptr;
  if (sight.Hand) {
    const Vec2Int at = sight.Hand->At;
    answer["hand"] = {at.x, at.y};
    answer["hand_gesture"] = sight.Hand->Swipes ? "swipe" : "tap";
  }
  answer["live"] = {{"nodes", sight.Live.Nodes},
                    {"tasks", sight.Live.Tasks},
                    {"tweens", sight.Live.Tweens},
                    {"screen_nodes", sight.Live.NodesByScreen},
                    {"pooled_nodes", sight.Live.PooledNodes}};
}

// The table is built on the first call and shared by later ones. Its lambdas capture nothing,
// which is what lets them convert to the plain function pointer that Command is. The keys are
// views of string literals, so they stay valid as long as the program runs.
const std::map<std::string_view, Command>& Commands() {
  static const std::map<std::string_view, Command> kCommands = {
      {"set", Set},
      {"remote", [](Arguments& a) { return Call(&Playtest::SetRemoteConfig, a.Rest()); }},
      {"boot", [](Arguments&) { return Call(&Playtest::Boot); }},
      {"launch", [](Arguments&) { return Call(&Playtest::Launch); }},
      {"quit", [](Arguments&) { return Call(&Playtest::Quit); }},
      {"kill", [](Arguments&) { return Call(&Playtest::Kill); }},
      {"wait", [](Arguments& a) { return Call(&Playtest::Wait, a.Milliseconds()); }},
      {"clock", SetClock},
      {"tap", [](Arguments& a) { return Call(&Playtest::Tap, a.Point()); }},
      {"drag", Drag},
      {"back", [](Arguments&) { return Call(&Playtest::Back); }},
      {"press", [](Arguments& a) { return Call(&Playtest::Press, a.Rest()); }},
      {"type", [](Arguments& a) { return Call(&Playtest::Type, a.Rest()); }},
      {"key", PressKey},
      {"ads", Ads},
      {"store", Store},
      {"message", Message},
      {"look", [](Arguments&) { return Action(AnswerLook); }},
      {"saved", [](Arguments&) { return Action(AnswerSaved); }},
      {"events", [](Arguments&) { return Action(AnswerEvents); }},
      {"shot", [](Arguments& a) { return Call(&Playtest::Shot, a.Rest()); }},
      {"measure", MeasureFrames},
      {"play", Play},
      {"monkey", Monkey},
      {"career", Career},
      {"spoil", Spoil},
      {"hostile", [](Arguments&) { return Action(Hostile); }},
  };
  return kCommands;
}

Action Read(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = Commands().find(name);
  if (command == Commands().end()) throw PlaytestError(fmt::format("There is no command '{}'", name));
  Action action = command->second(arguments);
  // This has to come after the command has taken its words and before the action is handed back. A
  // line with a word too many, such as "quit now", is thus caught while the game is still
  // untouched.
  arguments.RequireUsedUp();
  return action;
}

}  // namespace

std::string RunCommand(Playtest& playtest, std::string_view line) {
  Answer answer = {{"ok", true}};
  try {
    Read(line)(playtest, answer);
  } catch (const std::exception& error) {
    // The answer is replaced as a whole, so keys that the action added before it threw are gone.
    // What it had already done to the playtest is not undone.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Saved texts and echoed arguments need not be UTF-8.
  return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace pluck
