// A checked reader of content files, whose every complaint names the file, the field and what was expected.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace pluck {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a document. Every accessor throws ContentError when the value isn't what it asks for:
//   levels.json: levels[3].duration: expected a whole number from 1 to 3600, found "soon"
class Json {
 public:
  static Json Load(const std::filesystem::path& file);
  // `name` stands for the file in complaints.
  static Json Parse(std::string_view text, std::string name);
  // Every .json file directly in `folder`, with its name less the ending, sorted by that.
  static std::vector<std::pair<std::string, Json>> LoadAll(const std::filesystem::path& folder);

  // Objects.
  Json operator[](std::string_view field) const;
  std::optional<Json> Find(std::string_view field) const;
  // In the document's order.
  std::vector<std::pair<std::string, Json>> Members() const;
  // Refuses any other field, which is most likely a misspelt optional one.
  const Json& Only(std::initializer_list<std::string_view> fields) const;

  // Lists.
  std::vector<Json> Items(std::size_t atLeast = 0) const;

  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
  float Float(float min = std::numeric_limits<float>::lowest(),
              float max = std::numeric_limits<float>::max()) const;
  // A number of seconds that isn't negative.
  Seconds Duration() const { return Seconds(Float(0)); }
  std::string Text() const;
  Vec2 Vector2() const;
  Vec3 Vector3() const;
  Vec3Int Vector3Int() const;
  // "#RRGGBB" or "#RRGGBBAA".
  Color Colour() const;

  // The value that a text names.
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (IsText() && Text() == name) return value;
      names += (names.empty() ? "one of " : ", ") + std::string(name);
    }
    Fail(names);
  }

  // Optional fields.
  bool BoolOr(std::string_view field, bool fallback) const;
  int IntOr(std::string_view field, int fallback, int min = std::numeric_limits<int>::min()) const;
  float FloatOr(std::string_view field, float fallback) const;
  std::string TextOr(std::string_view field, std::string fallback) const;

  // For the checks that only the reader of a file knows: `expected` reads on from the word "expected".
  [[noreturn]] void Fail(std::string_view expected) const;
  void Require(bool holds, std::string_view expected) const {
    if (!holds) Fail(expected);
  }

 private:
  struct Document;
  struct Value;

  Json(std::shared_ptr<const Document> document, const void* value, std::string path);
  Value Raw() const;
  Json Member(std::string_view field, const void* value) const;
  std::vector<Json> Exactly(std::size_t count) const;

  std::shared_ptr<const Document> _document;
  const void* _value;
  std::string _path;
};

}  // namespace pluck
