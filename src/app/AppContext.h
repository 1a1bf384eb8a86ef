#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/AppSettings.h"
#include "app/FileAssociations.h"
#include "language/EditorWordLists.h"
#include "language/EditorLanguage.h"
#include "language/LanguageDefinition.h"
#include "editor/ui/frmDoc.h"
#include "inspector/ProgramInspector.h"
#include "inspector/SymbolStore.h"
#include "map/ColourTables.h"
#include "project/ProjectModel.h"
#include "project/RecentFiles.h"

class UserInterface;

// The program-wide state: created once in main (and afresh in every test)
// and handed to the windows that need it. No hidden globals.
struct AppContext {
  explicit AppContext(UserInterface& userInterface) : ui(userInterface) {}

  UserInterface& ui;
  AppSettings settings;
  // The desktop's file associations; the default changes nothing.
  std::shared_ptr<FileAssociations> associations = std::make_shared<FileAssociations>();

  // The languages the editors can colour, and the Fenix definition they came from.
  EditorLanguages languages;
  std::optional<LanguageDefinition> language;

  // The open project, if any (CurrentProject()), and its change signals.
  ProjectModel project;
  // The recent files and projects (read from recent.ini by the main window).
  RecentFiles recent{ui};
  // The source document marked as the project's main program, if any.
  QPointer<frmDoc> mainSource;
  // Untitled counters: they only grow during a run.
  quint16 sourceCounter = 0;
  quint16 mapCounter = 0;
  // Built by the start-up step "Loading conversion tables"; every map borrows
  // them, so they live as long as the program.
  std::unique_ptr<const ColourTables> colourTables;
  // Plug-in files whose registration failed at start-up: never loaded.
  QStringList refusedPlugins;

  // The program inspector: the symbols of the program being edited (they
  // outlive projects) and the scanner over them. The main window's
  // Workspace makes the inspector, since it answers its questions about the
  // open documents; none without a language definition.
  SymbolStore symbols;
  std::unique_ptr<ProgramInspector> inspector;
  // The completion and call-tip words every source document reads, refilled
  // after each scan.
  EditorWordLists wordLists;
};
