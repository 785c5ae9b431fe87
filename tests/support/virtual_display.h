// An X server without a screen, on which a test plays the person at the desk.
#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"

namespace pluck {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // The value for DISPLAY.
  const std::string& Name() const { return _name; }

  // Runs xdotool to its end and returns what it printed. Throws when it fails.
  std::string Xdotool(std::vector<std::string> arguments) const;
  // Waits until the game's window shows, and returns its id.
  std::string FindGameWindow() const;
  // Waits until a window of that title shows, and returns its id. xdotool can't read a title in UTF-8.
  std::string FindWindowTitled(const std::string& title) const;
  // Does what a window manager does for a click on the close button.
  void CloseWindow(const std::string& id) const;

 private:
  ChildProcess _server;
  std::string _name;
};

}  // namespace pluck
