#pragma once

#include <QString>

class FileAssociations;

// The association changes that the preferences and the start-up offer make alike.

// The Fenix interpreter of the Fenix folder named in Config.ini, else the one
// on PATH (findFenixProgram); an empty text when there is none.
QString configuredInterpreter(const QString& configFile);

// Associates or releases one extension so that it matches `wanted`.
void applyAssociation(FileAssociations& associations, const QString& extension, bool wanted);

// ".dcb": a wanted association is made afresh, so that it follows the Fenix
// folder. False when it is wanted but no interpreter is found: the old
// association is gone then, and the caller tells the user in its own words.
bool applyDcbAssociation(FileAssociations& associations, const QString& configFile, bool wanted);
