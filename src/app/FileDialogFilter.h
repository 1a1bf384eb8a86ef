#pragma once

#include <QString>

// Turns "Fenix Prg Files (*.prg)|*.prg|All Files (*.*)|*.*" into the filter
// text Qt's file dialogs take. Patterns match without regard to case, as
// users of the Windows program expect from "*.MAP"; the dialog shows the
// plain description when its name filter details are hidden.
QString qtFileDialogFilter(const QString& pipeFilter);

// The n-th (1-based) filter of the converted list, or an empty text.
QString qtFileDialogFilterAt(const QString& pipeFilter, int index);
