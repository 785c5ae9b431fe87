// The name of a class as it is written in the source, without its namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace pluck {

std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string kName = TypeName(typeid(T));
  return kName;
}

}  // namespace pluck
