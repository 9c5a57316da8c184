#include "workflow/ui/post_payroll_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "store/client_copies.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

class PostPayrollDialogTest : public test::WorkflowWidgetTest {};

TEST_F(PostPayrollDialogTest, BackupThatSucceededMovesTheFocusToPost) {
    const auto folder = dir / "external";
    std::filesystem::create_directories(folder);
    PostPayrollDialog dialog(dm, [&] { BackupClient(dm, folder); });
    EXPECT_EQ(dialog.windowTitle(), "Wagewright Post Current Payroll");
    EXPECT_EQ(dialog.findChild<QLabel*>("Heading")->text(), "POST THE CURRENT PAYROLL?");
    EXPECT_TRUE(dialog.findChild<QLabel*>("Heading")->font().bold());
    ShowActive(dialog);
    auto* backup = dialog.findChild<QPushButton*>("BtnBackup");
    EXPECT_EQ(QApplication::focusWidget(), backup);
    QTest::mouseClick(backup, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(folder / "X.P20"));
    EXPECT_EQ(messages.LastText(), "Backup completed successfully");
    EXPECT_EQ(QApplication::focusWidget(), dialog.PostButton());
    QTest::keyClick(dialog.PostButton(), Qt::Key_Space);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PostPayrollDialogTest, BackupNotMadeLeavesTheFocus) {
    dm.BackupDone = true;  // an earlier backup does not count
    bool ran = false;
    PostPayrollDialog dialog(dm, [&] { ran = true; });
    ShowActive(dialog);
    auto* backup = dialog.findChild<QPushButton*>("BtnBackup");
    QTest::mouseClick(backup, Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::focusWidget(), backup);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace ww
