#pragma once

class CompileDriver;
class ToolchainHost;

// The Run menu's three commands. Each does nothing while the compiler runs.

// Compiles the main-source document, else the active source document.
void mnuExecuteCompile(ToolchainHost& host, CompileDriver& driver);
// Compiles and runs the project's main program (opened when needed), else the
// main-source or active document; the focus then returns to the active document.
void mnuExecuteRun(ToolchainHost& host, CompileDriver& driver);
// Compiles and runs the active source document.
void mnuExecuteRunThis(ToolchainHost& host, CompileDriver& driver);
