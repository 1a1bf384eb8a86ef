#pragma once

#include <QString>
#include <optional>

// Booleans in settings files: written "True" or "False"; read as those words
// in any letter case or as a number (0 false, any other true). Anything else
// is not a boolean.
std::optional<bool> readBooleanSettingText(const QString& text);
QString booleanSettingText(bool value);
