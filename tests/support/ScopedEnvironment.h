#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable while it lives; the old value, or its
// absence, comes back afterwards.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const QByteArray& value)
      : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironmentVariable() { hadValue_ ? qputenv(name_, previous_) : qunsetenv(name_); }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  bool hadValue_;
  QByteArray previous_;
};
