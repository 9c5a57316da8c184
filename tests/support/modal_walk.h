#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace ww::test {

// Answers the modal windows a command opens one after another: each step names the window it
// expects and what the user does in it, which must close it.
class ModalWalk {
public:
    template <typename D>
    void Then(const char* what, std::function<void(D*)> act) {
        steps_.push_back({what, [act](QWidget* w) {
                              auto* dialog = qobject_cast<D*>(w);
                              if (dialog) act(dialog);
                              return dialog != nullptr;
                          }});
    }

    // Runs `command` (which opens the windows) with the walk answering them.
    void Run(const std::function<void()>& command) {
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
        timer.start();
        command();
        timer.stop();
        for (const Step_& s : steps_) ADD_FAILURE() << "never opened: " << s.what;
    }

private:
    struct Step_ {
        const char* what;
        std::function<bool(QWidget*)> act;
    };

    void Step() {
        QPointer<QWidget> w = QApplication::activeModalWidget();
        if (busy_ || !w || !w->isVisible()) return;
        busy_ = true;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        if (steps_.empty()) {
            ADD_FAILURE() << "an unexpected window: " << w->windowTitle().toStdString();
        } else {
            const Step_ step = steps_.front();
            steps_.pop_front();
            if (!step.act(w)) ADD_FAILURE() << "expected " << step.what << ", found "
                                            << w->windowTitle().toStdString();
            else if (w && w->isVisible())
                ADD_FAILURE() << step.what << " stayed open";
        }
        // A window left open by a failure is closed without its checks so the walk ends.
        if (auto* dialog = qobject_cast<QDialog*>(w.data()); dialog && dialog->isVisible())
            dialog->QDialog::done(QDialog::Rejected);
        busy_ = false;
    }

    std::deque<Step_> steps_;
    bool busy_ = false;
};

}  // namespace ww::test
