#pragma once

#include <QString>

// "Corvane 2.10": the title, a blank, the major version, ".", then the minor
// version and the revision (the fourth part) written one after the other; the
// build number (the third part) is never shown.
QString mainWindowCaption();
