// Keeps the leak checker's reports to our own leaks, in the programs that open a window.

// SDL unloads the graphics driver as it quits, and what the driver's globals held would then look lost.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
