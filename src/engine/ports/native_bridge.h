// The way to the native plug-in, which answers through Engine::SendMessage.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pluck {

class NativeObject {
 public:
  using Arguments = std::vector<std::variant<int, std::string>>;

  virtual ~NativeObject() = default;
  // The method's result as text; empty when it has none.
  virtual std::string Call(std::string_view method, const Arguments& arguments) = 0;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // Null when the device has no such class.
  virtual std::unique_ptr<NativeObject> Create(std::string_view className) = 0;
};

}  // namespace pluck
