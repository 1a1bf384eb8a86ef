#pragma once

#include <QString>
#include <cstdint>

// One bug, task or request of a tracker. Dates are OLE Automation dates.
class cTrackerItem {
 public:
  int32_t ID() const { return id_; }

  const QString& Summary() const { return summary_; }
  void setSummary(const QString& value) { summary_ = value; }
  const QString& DetailedDesc() const { return detailedDesc_; }
  void setDetailedDesc(const QString& value) { detailedDesc_ = value; }
  const QString& Category() const { return category_; }
  void setCategory(const QString& value) { category_ = value; }
  const QString& Module() const { return module_; }
  void setModule(const QString& value) { module_ = value; }
  int32_t Priority() const { return priority_; }
  void setPriority(int32_t value) { priority_ = value; }
  int16_t Completed() const { return completed_; }
  // Percent done, kept within 0..100. Takes a wide value so that nothing is
  // cut before the clamp.
  void setCompleted(int32_t value);
  const QString& AssignedTo() const { return assignedTo_; }
  void setAssignedTo(const QString& value) { assignedTo_ = value; }
  const QString& SubmittedBy() const { return submittedBy_; }
  void setSubmittedBy(const QString& value) { submittedBy_ = value; }
  double DateCreated() const { return dateCreated_; }
  void setDateCreated(double value) { dateCreated_ = value; }
  double DateModified() const { return dateModified_; }
  void setDateModified(double value) { dateModified_ = value; }
  double DateClosing() const { return dateClosing_; }
  void setDateClosing(double value) { dateClosing_ = value; }
  bool Closed() const { return closed_; }
  void setClosed(bool value) { closed_ = value; }
  bool Hidden() const { return hidden_; }
  void setHidden(bool value) { hidden_ = value; }
  bool Locked() const { return locked_; }
  void setLocked(bool value) { locked_ = value; }

  // Every field equal, the ID included.
  cTrackerItem Copy() const { return *this; }
  bool operator==(const cTrackerItem& other) const = default;

  // After an edit: an item that differs from `before` was modified at `now`,
  // and closed then when the edit closed it.
  void noteChange(const cTrackerItem& before, double now);

 private:
  friend class cTracker;
  int32_t id_ = -1;
  QString summary_;
  QString detailedDesc_;
  QString category_;
  QString module_;
  int32_t priority_ = 1;
  int16_t completed_ = 0;
  QString assignedTo_;
  QString submittedBy_;
  double dateCreated_ = 0.0;
  double dateModified_ = 0.0;
  double dateClosing_ = 0.0;
  bool closed_ = false;
  bool hidden_ = false;
  bool locked_ = false;
};
