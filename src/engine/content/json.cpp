/*
 * Parses a text into one tree and hands out light handles to its values. A handle holds a share of
 * the document, a pointer to its node and the path that led there, so it stays valid however long
 * the caller keeps it. Find, Members and Items make handles with longer paths, and the typed
 * accessors check the node before they convert it. Whatever doesn't fit ends in Fail, which builds
 * its message from the document's name, the path and the node.
 */
#include "engine/content/json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pluck {

using Tree = nlohmann::ordered_json;

// Handles point straight into Root, so it must not change once Parse has returned. The ordered
// tree keeps the fields as the file has them, which Members relies on.
struct Json::Document {
  std::string Name;
  Tree Root;
};

// Keeps the library's type out of the header.
struct Json::Value {
  const Tree* Node;

  const Tree* operator->() const { return Node; }
  const Tree& operator*() const { return *Node; }
};

namespace {

std::string Describe(const Tree& value) {
  constexpr std::size_t kLongest = 60;
  if (value.is_object()) return "an object";
  if (value.is_array()) return fmt::format("a list of {}", value.size());
  // Everything beyond ASCII is escaped, so the cut at 60 bytes can't split a character, and bytes
  // that aren't valid UTF-8 are replaced rather than throwing while a complaint is being written.
  const std::string text = value.dump(-1, ' ', true, Tree::error_handler_t::replace);
  return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

// A bound at the limit of its type counts as not given: Int(1, 3600) reads "a whole number from 1
// to 3600", Int(1) "a whole number of at least 1", and Int() just "a whole number".
template <class Number>
std::string DescribeRange(std::string_view kind, Number min, Number max) {
  if (max != std::numeric_limits<Number>::max()) return fmt::format("{} from {} to {}", kind, min, max);
  if (min != std::numeric_limits<Number>::lowest()) return fmt::format("{} of at least {}", kind, min);
  return std::string(kind);
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const void* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

Json::Value Json::Raw() const {
  return {static_cast<const Tree*>(_value)};
}

Json Json::Load(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: the file is missing or can't be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string());
}

Json Json::Parse(std::string_view text, std::string name) {
  auto document = std::make_shared<Document>();
  document->Name = std::move(name);
  try {
    document->Root = Tree::parse(text);
  } catch (const Tree::exception& error) {
    throw ContentError(fmt::format("{}: expected JSON: {}", document->Name, error.what()));
  }
  // Taken before the return, where the move leaves `document` empty before the other arguments are
  // read.
  const Tree* root = &document->Root;
  return {std::move(document), root, ""};
}

std::vector<std::pair<std::string, Json>> Json::LoadAll(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::pair<std::string, Json>> files;
  // With an error code, a missing folder gives an empty range instead of throwing, so the loop is
  // skipped and the check after it complains.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json")
      files.emplace_back(entry.path().stem().string(), Load(entry.path()));
  }
  if (error) throw ContentError(fmt::format("{}: the folder is missing or can't be read", folder.string()));
  // A directory is listed in no particular order; sorting makes the result the same on every
  // device.
  std::ranges::sort(files, {}, &std::pair<std::string, Json>::first);
  return files;
}

Json Json::Member(std::string_view field, const void* value) const {
  // The top level has an empty path, which gets no dot: "levels" first, and later
  // "levels[3].duration".
  return {_document, value, _path.empty() ? std::string(field) : fmt::format("{}.{}", _path, field)};
}

Json Json::operator[](std::string_view field) const {
  if (std::optional<Json> found = Find(field)) return *std::move(found);
  // A handle without a node, made only to complain: it carries the path of the absent field, and
  // Fail reports "found nothing".
  Member(field, nullptr).Fail("this field");
}

// A field that is present but null is found, so the Or methods refuse it rather than use their
// fallback.
std::optional<Json> Json::Find(std::string_view field) const {
  Require(IsObject(), "an object");
  const auto found = Raw()->find(std::string(field));
  if (found == Raw()->end()) return std::nullopt;
  return Member(field, &*found);
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Require(IsObject(), "an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& member : Raw()->items())
    members.emplace_back(member.key(), Member(member.key(), &member.value()));
  return members;
}

// Fails on the unknown field's own handle, so that the complaint gives its path. Returns the same
// object, so that the check can stand in front of a read.
const Json& Json::Only(std::initializer_list<std::string_view> fields) const {
  for (const auto& [name, value] : Members()) {
    if (std::ranges::find(fields, name) == fields.end()) {
      value.Fail(fmt::format("no such field (there are {})", fmt::join(fields, ", ")));
    }
  }
  return *this;
}

std::vector<Json> Json::Items(std::size_t atLeast) const {
  Require(IsList(), "a list");
  if (Raw()->size() < atLeast) Fail(fmt::format("a list of at least {}", atLeast));
  std::vector<Json> items;
  // Before the push, the size of `items` is the index of the item being added, so the first is
  // "[0]".
  for (const Tree& item : *Raw())
    items.push_back({_document, &item, fmt::format("{}[{}]", _path, items.size())});
  return items;
}

std::vector<Json> Json::Exactly(std::size_t count) const {
  if (!IsList() || Raw()->size() != count) Fail(fmt::format("a list of {} numbers", count));
  return Items();
}

bool Json::IsText() const {
  return Raw()->is_string();
}

bool Json::IsList() const {
  return Raw()->is_array();
}

bool Json::IsObject() const {
  return Raw()->is_object();
}

bool Json::Bool() const {
  Require(Raw()->is_boolean(), "true or false");
  return Raw()->get<bool>();
}

int Json::Int(int min, int max) const {
  // Compared as doubles, which hold every int exactly, so that 3000000000 is refused before the
  // conversion to int could mangle it. A number written as 2.0 isn't an integer to the parser and
  // is refused too.
  if (!Raw()->is_number_integer() || Raw()->get<double>() < min || Raw()->get<double>() > max) {
    Fail(DescribeRange("a whole number", min, max));
  }
  return Raw()->get<int>();
}

float Json::Float(float min, float max) const {
  // Measured as a double first, because 1e39 doesn't fit a float. When this is false, the short
  // circuit below also keeps a value that isn't a number from being converted.
  const bool fits = Raw()->is_number() && std::abs(Raw()->get<double>()) <= std::numeric_limits<float>::max();
  if (!fits || Raw()->get<float>() < min || Raw()->get<float>() > max)
    Fail(DescribeRange("a number", min, max));
  return Raw()->get<float>();
}

std::string Json::Text() const {
  Require(IsText(), "a text");
  return Raw()->get<std::string>();
}

Vec2 Json::Vector2() const {
  const std::vector<Json> items = Exactly(2);
  return {items[0].Float(), items[1].Float()};
}

Vec3 Json::Vector3() const {
  const std::vector<Json> items = Exactly(3);
  return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Vec3Int Json::Vector3Int() const {
  const std::vector<Json> items = Exactly(3);
  return {items[0].Int(), items[1].Int(), items[2].Int()};
}

Color Json::Colour() const {
  // A value that isn't text and a text that isn't a colour end in the same complaint.
  const std::optional<Color> colour = IsText() ? Color::Parse(Text()) : std::nullopt;
  if (!colour) Fail("a colour such as #FFC83D");
  return *colour;
}

bool Json::BoolOr(std::string_view field, bool fallback) const {
  const std::optional<Json> found = Find(field);
  return found ? found->Bool() : fallback;
}

int Json::IntOr(std::string_view field, int fallback, int min) const {
  const std::optional<Json> found = Find(field);
  // Only a value from the file is held to `min`; the fallback is returned as it is.
  return found ? found->Int(min) : fallback;
}

float Json::FloatOr(std::string_view field, float fallback) const {
  const std::optional<Json> found = Find(field);
  return found ? found->Float() : fallback;
}

std::string Json::TextOr(std::string_view field, std::string fallback) const {
  const std::optional<Json> found = Find(field);
  return found ? found->Text() : std::move(fallback);
}

void Json::Fail(std::string_view expected) const {
  // Reads, for example, "levels.json: the top level: expected an object, found a list of 3".
  throw ContentError(fmt::format("{}: {}: expected {}, found {}", _document->Name,
                                 _path.empty() ? "the top level" : _path, expected,
                                 _value ? Describe(*Raw()) : "nothing"));
}

}  // namespace pluck
