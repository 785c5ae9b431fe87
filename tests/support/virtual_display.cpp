#include "support/virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <stdexcept>

#include "support/eventually.h"

namespace pluck {
namespace {

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// A window that goes between the listing of the windows and the reading of its title, as a game's does when
// it fails to start, is no error; Xlib's own handler would end the test.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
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

std::string VirtualDisplay::FindWindowTitled(const std::string& title) const {
  Display* display = XOpenDisplay(_name.c_str());
  if (!display) throw std::runtime_error("Cannot reach the display " + _name);
  const auto handler = XSetErrorHandler(IgnoreError);
  const Atom titleAtom = XInternAtom(display, "_NET_WM_NAME", False);
  const auto propertyOf = [&](Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long length = 0, left = 0;
    unsigned char* text = nullptr;
    std::string found;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format,
                           &length, &left, &text) == Success &&
        text) {
      found.assign(reinterpret_cast<const char*>(text), length);
      XFree(text);
    }
    return found;
  };
  // As a window manager reads it: the older title of a toolkit that sets only that.
  const auto titleOf = [&](Window window) {
    const std::string title = propertyOf(window, titleAtom);
    return title.empty() ? propertyOf(window, XA_WM_NAME) : title;
  };
  Window shown = None;
  Eventually([&] {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    for (unsigned int i = 0; i < count && shown == None; ++i) {
      if (titleOf(children[i]) == title) shown = children[i];
    }
    if (children) XFree(children);
    return shown != None;
  });
  XCloseDisplay(display);
  XSetErrorHandler(handler);
  if (shown == None) throw std::runtime_error("No window shows the title " + title);
  return std::to_string(shown);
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
