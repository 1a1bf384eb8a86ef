#pragma once

#include <QString>

// "Corvane 2.10": the title, a blank, the major version, ".", then the minor
// version and the revision (the fourth part) written one after the other; the
// build number (the third part) is never shown.
QString mainWindowCaption();
// The version as the caption shows it ("2.10").
QString shortVersion();

// The about box's version label: "." then major, minor and revision joined
// by "." (".2.1.1" for version 2.1.0.1); the build number is never shown.
QString aboutVersionLabel(int major, int minor, int revision);
QString aboutVersionLabel();
// The release as packages and the about box name it: "2.1.0".
QString releaseVersion();
