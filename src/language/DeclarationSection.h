#pragma once

#include <QString>
#include <functional>

class Tokenizer;

// Whether the line at `lineIndex` (0-based) of a source lies in a
// declaration section ("global", "local", "private", "const", a "type" or
// "struct", the line of a "process" or "function" itself), looking upwards
// from it until a word decides. It reads only what it is given: the
// document's lines (`lineAt`, 0-based) and, for each line, whether it starts
// inside a block comment (as the editor's colouring left it), so the answer
// for a line never depends on what was asked before.
bool IsInDeclarationSection(const Tokenizer& tokenizer, int lineIndex, const std::function<QString(int)>& lineAt,
                            const std::function<bool(int)>& startsInBlockComment);
