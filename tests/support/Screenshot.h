#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// Set CORVANE_SCREENSHOT_DIR to keep the pictures tests take, for a look.
inline void keepScreenshot(const QImage& image, const QString& name) {
  const QString dir = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
  if (!dir.isEmpty()) image.save(QDir(dir).filePath(name));
}
