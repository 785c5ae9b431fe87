// A panel of developer options. It shows only in a debug build, but what it stored applies in every build.
#pragma once

#include <string>
#include <string_view>

#include "devconsole/configurator_attribute.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace Vaskel {

class DevConsole : public Component {
 public:
  static DevConsole& Instance();

  // Writes the stored values into the object's options and makes their rows. The object must outlive the
  // console.
  template <class T>
  void ExtractConfigurations(T& object) {
    for (const DevOption& option : DevOptionsOf(object)) AddOption(option);
  }

  void ShowIdle();
  void ShowConfigurations();
  void RestartLevel();
  // Erases the whole saved game and quits.
  void OnClearAccount();

  std::string VersionedName(std::string_view name) const;
  static std::string SerializeVector3(Vec3 vector);
  // Throws std::invalid_argument.
  static Vec3 DeserializeVector3(std::string_view serialized);

  Signal<> OnRestartLevel;
  // Raise it to make every option read its configured value again.
  int version = 1;
  bool pauseTimescale = true;

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnStart() override;
  void AddOption(const DevOption& option);
  void SetOpen(bool open);

  Node* _configurationsHolder = nullptr;
  Node* _idleHolder = nullptr;
  Node* _propertiesContainer = nullptr;
};

}  // namespace Vaskel
