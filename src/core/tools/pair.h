// The key and value of which configuration tables are made, and a map that loads them.
#pragma once

#include <map>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/log.h"

namespace Vaskel::inline Tools {

template <class T1, class T2>
struct Pair {
  T1 Key{};
  T2 Value{};
};

template <class T1, class T2>
class DictLoader : public std::map<T1, T2> {
 public:
  // Replaces the contents. The first pair of a key wins.
  void Load(const std::vector<Pair<T1, T2>>& pairs) {
    this->clear();
    for (const auto& [key, value] : pairs) {
      if (!this->emplace(key, value).second) Log::Error("Same key exists! - Check collection");
    }
  }
};

}  // namespace Vaskel::inline Tools
