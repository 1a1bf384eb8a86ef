/*
 * Checks callBack, which calls the method that a property names on its calling object, passes
 * along any given arguments, and reports whether the call was made. RecordingPublisher records
 * each call it receives as text, so an empty record means nothing ran.
 */
#include <gtest/gtest.h>

#include "props/PropertyCallback.h"
#include "props/cProperty.h"
#include "props/RecordingPublisher.h"

namespace {

cProperty calling(QObject* publisher, const QString& method) {
  cProperty property;
  property.setCallingObject(publisher);
  property.setCallBackFunction(method);
  return property;
}

}  // namespace

TEST(PropertyCallbackTest, PublisherIsCalledByTheMethodItNamed) {
  RecordingPublisher publisher;
  EXPECT_TRUE(callBack(calling(&publisher, "valueChanged"), QVariant(14)));
  EXPECT_TRUE(callBack(calling(&publisher, "optionChosen"), 1, QStringLiteral("16 bits")));
  EXPECT_TRUE(callBack(calling(&publisher, "linkClicked")));
  EXPECT_EQ(publisher.calls, (QStringList{"value:14", "option:1:16 bits", "link"}));
}

TEST(PropertyCallbackTest, NothingIsCalledBeyondThePublishersInvocableMethods) {
  RecordingPublisher publisher;
  // No name, a name it lacks, a method it did not declare invocable, the wrong arguments.
  EXPECT_FALSE(callBack(calling(&publisher, ""), QVariant(1)));
  EXPECT_FALSE(callBack(calling(&publisher, "noSuchMethod"), QVariant(1)));
  EXPECT_FALSE(callBack(calling(&publisher, "notInvocable"), QVariant(1)));
  EXPECT_FALSE(callBack(calling(&publisher, "deleteLater()"), QVariant(1)));
  // linkClicked takes no argument, so a call that passes one is refused rather than having the
  // argument dropped.
  EXPECT_FALSE(callBack(calling(&publisher, "linkClicked"), QVariant(1)));
  EXPECT_TRUE(publisher.calls.isEmpty());
  // A publisher that is gone is not called.
  cProperty orphan;
  {
    RecordingPublisher gone;
    orphan = calling(&gone, "linkClicked");
  }
  // The property outlived its publisher, so callBack has to notice the publisher is gone instead
  // of calling through it.
  EXPECT_FALSE(callBack(orphan));
}
