#pragma once

#include "support/when_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "support/scripted_messages.h"

// Texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace ww::test {

// Widget tests share one application object; every test records its messages.
class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance()) return;
        static int argc = 1;
        static char name[] = "ww_test_controls";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }

    ScriptedMessages messages;

    // Shows the window and waits until it is active, so that the focus moves as for a user.
    static void ShowActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Focus(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
};

}  // namespace ww::test
