/*
 * Builds the symbols and the two catalogues from the content files. Load first creates the symbols
 * group by group, then adds the extras and the look-alike lists, and last reads the sets, which
 * need the groups and the look-alikes complete. The library owns the symbols; groups, pools and
 * time symbols hold plain pointers to them. A name that doesn't fit is reported through Require on
 * the Json value it came from.
 */
#include "board/symbols/symbol_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/timer/symbol_time_scriptable_object.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

// What the catalogues' sets are made of.
struct PoolSources {
  std::map<std::string, SymbolList, std::less<>> Groups;
  std::vector<SymbolList> LookAlikes;

  // A symbol is alike to itself even when no list names it. Likeness doesn't pass from list to
  // list: if a shares one with b, and b another with c, a and c still differ.
  bool AreAlike(const SymbolScriptableObject* a, const SymbolScriptableObject* b) const {
    return a == b || std::ranges::any_of(LookAlikes, [&](const SymbolList& alike) {
             return std::ranges::count(alike, a) > 0 && std::ranges::count(alike, b) > 0;
           });
  }
};

// Skins are numbered from 0 without gaps, as the search ends at the first missing face: with faces
// 0, 1 and 3 the symbol has two skins.
std::vector<SkinMetadata> FindSkins(const SpriteAtlas& sprites, std::string_view name) {
  std::vector<SkinMetadata> skins;
  for (int index = 0; const Sprite* face = sprites.Find(fmt::format("symbols/{}_{}", name, index)); ++index) {
    skins.push_back({face, index});
  }
  return skins;
}

void ReadExtras(SymbolScriptableObject& symbol, const Json& json, const Assets& assets) {
  json.Only({"content"});
  if (const auto content = json.Find("content")) {
    content->Only({"face", "body"});
    // This keeps the sprite's address, so the assets have to outlive the library.
    symbol.CustomContent = {&assets.Sprites.Read((*content)["face"]), (*content)["body"].Colour()};
  }
}

// Of symbols that look alike, a pool keeps the one whose group is named first.
SymbolList ReadPool(const Json& groupNames, const PoolSources& sources) {
  SymbolList pool;
  for (const Json& name : groupNames.Items(1)) {
    const auto group = sources.Groups.find(name.Text());
    name.Require(group != sources.Groups.end(), "a group of art/symbols.json");
    for (const SymbolScriptableObject* symbol : group->second) {
      // This also drops a symbol that comes up twice, because it is alike to itself.
      if (std::ranges::none_of(pool, [&](const auto* other) { return sources.AreAlike(symbol, other); })) {
        pool.push_back(symbol);
      }
    }
  }
  return pool;
}

// The symbols of `pool` that `skinned` names neither singly nor by their group.
SymbolList ReadBareSymbols(const Json& skinned, const SymbolList& pool, const PoolSources& sources) {
  // Starts from the whole pool and strikes out what is named, so an empty list leaves the pool
  // bare.
  SymbolList bare = pool;
  for (const Json& name : skinned.Items()) {
    const auto group = sources.Groups.find(name.Text());
    const auto isNamed = [&](const SymbolScriptableObject* symbol) {
      // A group's name wins over a symbol's of the same name.
      return group == sources.Groups.end() ? symbol->Name == name.Text()
                                           : std::ranges::count(group->second, symbol) > 0;
    };
    // A name that strikes nothing is an error. That catches unknown names, symbols outside the
    // pool and repeats, such as a symbol listed after its own group.
    name.Require(std::erase_if(bare, isNamed) > 0, "a group or a symbol of this pool, named once");
  }
  return bare;
}

std::vector<SymbolsDBSet> ReadSets(const Json& json, const PoolSources& sources) {
  std::vector<SymbolsDBSet> sets;
  for (const Json& set : json.Items(1)) {
    set.Only({"untilLevel", "groups", "skinned"});
    const SymbolList pool = ReadPool(set["groups"], sources);
    sets.push_back({set["untilLevel"].Int(1), pool, ReadBareSymbols(set["skinned"], pool, sources)});
  }
  return sets;
}

}  // namespace

SymbolLibrary SymbolLibrary::Load(const Assets& assets) {
  const Json config = Json::Load(assets.Folders.Content / "config/symbols.json");
  config.Only({"timeSymbol", "extras", "lookAlikes", "classic", "dailyPuzzles"});

  SymbolLibrary library;
  PoolSources sources;
  for (const auto& [group, members] : Json::Load(assets.Folders.Content / "art/symbols.json").Members()) {
    for (const auto& [name, picture] : members.Members()) {
      auto symbol = name == config["timeSymbol"].Text() ? std::make_unique<SymbolTimeScriptableObject>()
                                                        : std::make_unique<SymbolScriptableObject>();
      symbol->Name = name;
      symbol->FaceImageSkins = FindSkins(assets.Sprites, name);
      picture.Require(symbol->SkinCount() > 0, "a symbol whose faces are baked");
      // Taken before the pointer is moved into the map; the move leaves the symbol itself where it
      // is.
      sources.Groups[group].push_back(symbol.get());
      // The names are the map's keys across the groups, so one name can't stand in two of them.
      picture.Require(library._symbols.emplace(name, std::move(symbol)).second,
                      "a name that no other symbol has");
    }
  }
  for (const auto& [name, extras] : config["extras"].Members()) {
    // Must come before the at() below, which would throw an error that doesn't point to the file.
    extras.Require(library.Find(name), "the name of a symbol");
    // Goes to the map directly, since Find gives a const symbol and the extras change it.
    ReadExtras(*library._symbols.at(name), extras, assets);
  }
  for (const Json& names : config["lookAlikes"].Items()) {
    SymbolList& alike = sources.LookAlikes.emplace_back();
    for (const Json& name : names.Items(2)) alike.push_back(&library.Read(name));
  }

  library.Classic.Sets = ReadSets(config["classic"], sources);
  library.DailyPuzzles.Sets = ReadSets(config["dailyPuzzles"], sources);
  library.Classic.TimeSymbol = library.DailyPuzzles.TimeSymbol = &library.Read(config["timeSymbol"]);
  return library;
}

const SymbolScriptableObject* SymbolLibrary::Find(std::string_view name) const {
  // The map's transparent comparison lets a string_view be looked up without making a string.
  const auto found = _symbols.find(name);
  return found == _symbols.end() ? nullptr : found->second.get();
}

const SymbolScriptableObject& SymbolLibrary::Read(const Json& name) const {
  const SymbolScriptableObject* symbol = Find(name.Text());
  name.Require(symbol, "a symbol of art/symbols.json");
  return *symbol;
}

}  // namespace Vaskel
