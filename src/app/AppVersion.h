#pragma once

#include <QString>

// "Corvane 2.10": the title, a blank, the major version, ".", then the minor
// version and the revision written one after the other.
QString mainWindowCaption();
