#include "platform/standin/damaged_save_sheet.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "platform/standin/sheet.h"
#include "platform/storage/sqlite_settings.h"

namespace pluck {
namespace {

// The keys that a sheet names. The log names them all.
constexpr std::size_t kNamedKeys = 4;

// In terms, since a sheet at launch opens before the game has set the player's language.
SheetContent ContentOf(const SetAsideFile& file) {
  using Reason = SetAsideFile::Reason;
  SheetContent content{.Heading = "DamagedSave/Heading",
                       .Picture = "icons/gear",
                       .Title = "DamagedSave/Title",
                       .Detail = file.File.filename().string(),
                       .Body = "DamagedSave/Body",
                       .Confirm = "DamagedSave/Confirm",
                       .Terms = true};
  switch (file.Why) {
    case Reason::Damaged: break;
    case Reason::Foreign: content.Body = "ForeignSave/Body"; break;
    case Reason::UnreadableValues: {
      const std::size_t named = std::min(file.Keys.size(), kNamedKeys);
      std::string keys = fmt::format("{}", fmt::join(file.Keys.begin(), file.Keys.begin() + named, ", "));
      if (named < file.Keys.size()) keys += fmt::format(", … (+{})", file.Keys.size() - named);
      content.Title = "UnreadableSave/Title";
      content.Body = "UnreadableSave/Body";
      content.Parameters = {{"KEYS", std::move(keys)}};
      break;
    }
    case Reason::Found:
      content.Title = "FoundSave/Title";
      content.Body = "FoundSave/Body";
      break;
  }
  return content;
}

}  // namespace

void TellOfSetAsideSaves(SqliteSettings& settings) {
  for (const SetAsideFile& file : settings.TakeUntold()) {
    // Until the player has pressed its button, it is told again at the next launch, however the game ends.
    Sheet::Open(ContentOf(file), [&settings, seen = file.File](bool confirmed) {
      if (confirmed) settings.Seen(seen);
    });
  }
}

}  // namespace pluck
