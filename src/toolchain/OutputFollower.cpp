/*
 * Polls the run document's stdout.txt or stderr.txt in its output folder on a fixed timer,
 * emitting the whole text on each tick that can read it.
 */
#include "toolchain/OutputFollower.h"

#include "toolchain/OutputText.h"
#include "toolchain/ToolchainHost.h"

OutputFollower::OutputFollower(ToolchainHost& host, Stream stream, QObject* parent)
    : QObject(parent), host_(host), stream_(stream) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &OutputFollower::poll);
}

void OutputFollower::poll() {
  SourceDocument* document = host_.mainSourceDocument();
  if (!document) document = host_.activeSourceDocument();
  // Untitled documents are skipped, since the output folder is derived from the file name.
  if (!document || document->filename().isEmpty()) return;
  const QString name = stream_ == Stream::StandardOutput ? QStringLiteral("/stdout.txt") : QStringLiteral("/stderr.txt");
  const std::optional<QString> text = readOutputFile(outputFolder(document->filename(), host_.project()) + name);
  if (text) emit textRead(*text);
}
