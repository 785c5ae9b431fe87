// A stable sort. That of libstdc++ 12 uses a deprecated function, which clang 19 makes our error.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/namespaces.h"

namespace Vaskel::inline Tools {

// By rising key; equal keys keep their order. By insertion, which suits lists of some hundreds.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
  for (auto next = items.begin(); next != items.end(); ++next) {
    std::rotate(std::ranges::upper_bound(items.begin(), next, std::invoke(key, *next), {}, key), next,
                next + 1);
  }
}

}  // namespace Vaskel::inline Tools
