#pragma once

#include <QString>
#include <QStringList>

class SymbolStore;

// The files of a program as the store knows them after a scan: the main
// source, then each include in the order it is included, each once.
QStringList programFiles(const SymbolStore& store, const QString& mainSource);
