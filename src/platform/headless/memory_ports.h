// Ports that keep everything in memory and record what the game does, for a game without a machine round it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ports/audio_output.h"
#include "engine/ports/clock.h"
#include "engine/ports/data_files.h"
#include "engine/ports/device.h"
#include "engine/ports/log_sink.h"
#include "engine/ports/settings_store.h"

namespace pluck {

// Time stands still here until Set or Advance is called, and it begins at a fixed noon, so runs
// are repeatable.
class ManualClock : public Clock {
 public:
  // Only the result is floored to milliseconds; _passed keeps the fractions. Three advances of 0.4
  // ms therefore show as 1 ms, where flooring each one would lose them all.
  DateTime Now() const override { return _set + std::chrono::floor<std::chrono::milliseconds>(_passed); }
  void Set(DateTime now) {
    _set = now;
    // Without this, time advanced earlier would be added to the new start.
    _passed = {};
  }
  void Advance(std::chrono::duration<double> time) { _passed += time; }

 private:
  DateTime _set = std::chrono::local_days(2027y / 3 / 10) + 12h;
  std::chrono::duration<double> _passed{};
};

class MemoryLog : public LogSink {
 public:
  struct Line {
    LogLevel Level;
    std::string Text;
  };

  void Write(LogLevel level, std::string_view line) override { Lines.push_back({level, std::string(line)}); }

  std::vector<Line> Lines;
};

class MemorySettings : public SettingsStore {
 public:
  const Values& All() const override { return _values; }
  void Set(std::string_view key, Value value) override { _values[std::string(key)] = std::move(value); }
  void Delete(std::string_view key) override { _values.erase(std::string(key)); }
  void DeleteAll() override { _values.clear(); }
  // Set and Delete take effect at once, so there is nothing left to write.
  bool Commit() override { return true; }

 private:
  Values _values;
};

class MemoryFiles : public DataFiles {
 public:
  std::optional<std::string> Read(std::string_view name) const override {
    const auto found = _files.find(name);
    return found == _files.end() ? std::nullopt : std::optional(found->second);
  }
  bool Write(std::string_view name, std::string_view contents) override {
    _files[std::string(name)] = contents;
    return true;
  }
  // Refuses when `from` is missing or `to` exists, and so also when both are the same name.
  // Nothing is changed in that case, whereas Write replaces a file that exists.
  bool Rename(std::string_view from, std::string_view to) override {
    auto found = _files.find(from);
    if (found == _files.end() || _files.contains(to)) return false;
    // Erasing destroys the entry, so its contents are moved out first.
    std::string contents = std::move(found->second);
    _files.erase(found);
    _files.emplace(std::string(to), std::move(contents));
    return true;
  }
  void Delete(std::string_view name) override { _files.erase(std::string(name)); }

 private:
  // The transparent comparison lets Read and Rename search by string_view without building a
  // string.
  std::map<std::string, std::string, std::less<>> _files;
};

}  // namespace pluck
