#include "platform/standin/damaged_save_sheet.h"

#include "engine/localization/localization.h"
#include "platform/standin/sheet.h"
#include "platform/storage/sqlite_settings.h"

namespace pluck {

void TellOfDamagedSave(const SqliteSettings& settings) {
  const auto& file = settings.DamagedFile();
  if (!file) return;
  Sheet::Open({.Heading = Translate("DamagedSave/Heading"),
               .Picture = "icons/gear",
               .Title = Translate("DamagedSave/Title"),
               .Detail = file->filename().string(),
               .Body = Translate("DamagedSave/Body"),
               .Confirm = Translate("DamagedSave/Confirm")});
}

}  // namespace pluck
