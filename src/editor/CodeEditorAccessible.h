#pragma once

// QScintilla's own accessible text interface turns every byte position into
// a character offset by walking the text from the start, on every edit and
// caret move, whether or not a screen reader listens: typing at the end of a
// big file then costs as much as the file. Source editors made while no
// assistive technology is active get a plain editable-text interface instead;
// while one is active they keep QScintilla's full one. Installed once.
void installCodeEditorAccessibleFactory();
