#include "support/virtual_display.h"

#include <X11/Xlib.h>

#include <csignal>
#include <stdexcept>

#include "support/eventually.h"

namespace pluck {
namespace {

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

}  // namespace

// The server picks a free number, and prints it once it is ready.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1000x1000x24", "-nolisten", "tcp", "-noreset"}) {
  if (!Eventually([&] { return _server.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + _server.Errors());
  }
  _name = ":" + FirstLine(_server.Output());
}

VirtualDisplay::~VirtualDisplay() {
  // So that it removes its socket.
  _server.Signal(SIGTERM);
  _server.Wait();
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"DISPLAY=" + _name, "xdotool"});
  ChildProcess xdotool(std::move(arguments));
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Errors());
  return xdotool.Output();
}

std::string VirtualDisplay::FindGameWindow() const {
  return FirstLine(Xdotool({"search", "--sync", "--onlyvisible", "--class", "corvessa.vaskel.pluck"}));
}

void VirtualDisplay::CloseWindow(const std::string& id) const {
  Display* display = XOpenDisplay(_name.c_str());
  if (!display) throw std::runtime_error("Cannot reach the display " + _name);
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = std::stoul(id),
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

}  // namespace pluck
