/*
 * Holds one team member's login name, real name and mail address. The ID starts at -1. Only
 * cDeveloperCollection, as a friend, assigns it when adding, so a developer built directly has no
 * real key.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "tracker/HexKey.h"

// One member of the project's team.
class cDeveloper {
 public:
  cDeveloper() = default;
  cDeveloper(QString name, QString realName, QString mail)
      : name_(std::move(name)), realName_(std::move(realName)), mail_(std::move(mail)) {}

  int32_t ID() const { return id_; }
  // Derived from the ID on each call; the collection files the developer under this text.
  QString Key() const { return hexKey(id_); }

  const QString& Name() const { return name_; }
  void setName(const QString& value) { name_ = value; }
  const QString& RealName() const { return realName_; }
  void setRealName(const QString& value) { realName_ = value; }
  const QString& Mail() const { return mail_; }
  void setMail(const QString& value) { mail_ = value; }

 private:
  friend class cDeveloperCollection;
  int32_t id_ = -1;
  QString name_;
  QString realName_;
  QString mail_;
};
