// The frame loop, and the owner of everything that lives while the game runs.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/app_local.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/base/time.h"
#include "engine/ports/ports.h"

namespace pluck {

class Assets;

class Engine {
 public:
  // `assets` outlives the engine.
  Engine(const Ports& ports, const Assets& assets, Vec2Int screenSize);
  // Tears the scenes down and saves nothing more: without Quit, this is a kill.
  ~Engine();

  static Engine& Current();

  void RunFrame(Seconds length);
  // Runs the quit hooks, once, and saves what they wrote.
  void Quit();

  // Queues a message for the node of that name. One that is sent during a frame is delivered before that
  // frame is saved, so that what it pays is kept even if the game is killed right after; one sent between
  // frames, at the beginning of the next.
  void SendMessage(std::string nodeName, std::string method, std::string argument);

  const Ports& GetPorts() const { return _ports; }
  const Assets& GetAssets() const { return _assets; }

  // What the game asks of the platform's loop.
  int TargetFrameRate = 30;
  bool RunInBackground = true;
  bool QuitRequested = false;

  // The last chance to write what must be saved together with this frame's other changes.
  Signal<> OnBeforeCommit;
  // All that was written so far is safe. It isn't raised after a commit that failed.
  Signal<> OnCommitted;
  // From a commit that failed until one succeeds, what was written meanwhile is not safe; so too while a file
  // that is saved beside the store could not be written.
  bool IsSaveFailing() const { return _saveFailing || !_failingFiles.empty(); }
  Signal<> OnSaveFailingChanged;
  // Whether the last write of a file of the data folder that is saved with the frames succeeded. Its writer
  // tries again at each commit until it does. The change is announced at the frame's commit.
  void FollowFileSave(std::string_view name, bool saved);
  bool HasUnsavedFiles() const { return !_failingFiles.empty(); }

  // Something of the device's own, such as a sheet, covers the game, which holds its level meanwhile. Each
  // Cover is undone by one Uncover.
  bool IsCovered() const { return _covers > 0; }
  void Cover();
  void Uncover();
  Signal<> OnCoveredChanged;

 private:
  struct Message {
    std::string NodeName, Method, Argument;
  };

  void ReadPlatform();
  void DeliverMessages();
  void StepPhysics();
  void CommitSettings(bool atQuit = false);

  Ports _ports;
  const Assets& _assets;
  std::vector<Message> _messages;
  Seconds _physicsDebt{};
  bool _hasQuit = false;
  bool _saveFailing = false;
  std::set<std::string, std::less<>> _failingFiles;
  int _covers = 0;
  // Last, so that the locals can use the rest while they are destroyed.
  AppLocals _locals;
};

}  // namespace pluck
