#pragma once

#include <QString>

// One symbol of the program inspector: a declaration found by the scanner, or
// the record of an include. Plain data; the scanner fills it, the store keeps
// it, the inspector tree and the symbol cache read it.
struct staticNode {
  QString filename{};      // absolute, normalised path of the declaring file
  QString Name{};          // the name as written; for an include, the included path
  qint16 Icon = 0;       // image of the inspector tree (see InspectorIcon), -1 for none
  qint16 lineNum = 0;    // kept for the cache file only; the scanner leaves it 0
  QString father{};        // Key of the enclosing process, function, type or struct
  QString Key{};           // unique in the store, compared without regard to case
  QString varType{};       // "process", "function", "import", "type", "struct", "var", "INCLUDE"
  QString varAmbient{};    // for "var": the section it was declared in
  QString parameters{};    // for "process" and "function": the parameter text

  bool operator==(const staticNode&) const = default;
};

// The images of the inspector tree, by index.
namespace InspectorIcon {
constexpr qint16 kNone = -1;
constexpr qint16 kProcess = 0;  // also include records, which are never shown
constexpr qint16 kPrivate = 1;
constexpr qint16 kTypeOrStruct = 2;
constexpr qint16 kLocal = 3;
constexpr qint16 kGlobal = 4;
constexpr qint16 kFunction = 5;
constexpr qint16 kConstOrMember = 6;
constexpr qint16 kImport = 7;
constexpr int kCount = 8;
}  // namespace InspectorIcon
