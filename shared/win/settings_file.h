// Reading a deliverable's settings file (the format is in
// shared/settings_text.h). A file that is missing, unreadable or larger than
// a settings file can be gives no settings: every key keeps its default.
#pragma once

#include <string>

#include "shared/settings_text.h"

namespace shared::win {

SettingsText ReadSettingsFile(const std::wstring& path);

}  // namespace shared::win
