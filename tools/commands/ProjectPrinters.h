#pragma once

#include <QString>

class cProject;

// What `project show` prints: a readable listing, or one JSON object.
QString projectAsText(const cProject& project);
QString projectAsJson(const cProject& project);
