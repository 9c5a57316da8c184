#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "reports/ui/frm_form_copy.h"
#include "reports/ui/frm_form_type.h"

namespace ww {
namespace {

template <typename T>
T* Named(QWidget& dialog, const QString& text) {
    for (T* w : dialog.findChildren<T*>())
        if (w->text() == text) return w;
    return nullptr;
}

// Runs the dialog modally; `act` works on it once it is shown.
template <typename Dialog>
int RunWith(Dialog& dialog, std::function<void()> act) {
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

TEST(FrmFormCopy, StartsFromTheLastChoiceAndKeepsItWhenClosed) {
    PrintChoices choices;
    {
        TFrmFormCopy dialog("Form 941", choices);
        EXPECT_EQ(dialog.windowTitle(), "Form 941");
        ASSERT_NE(Named<QLabel>(dialog, "Select a Form Type to print"), nullptr);
        EXPECT_TRUE(Named<QRadioButton>(dialog, "Filing Copy")->isChecked());
        const int result = RunWith(dialog, [&] {
            Named<QRadioButton>(dialog, "File Copy")->click();
            Named<QPushButton>(dialog, "&Ok")->click();
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
    EXPECT_EQ(choices.formCopy, FormCopy::File);
    {
        TFrmFormCopy dialog("Schedule B (Form 941)", choices);
        EXPECT_TRUE(Named<QRadioButton>(dialog, "File Copy")->isChecked());
        const int result = RunWith(dialog, [&] {
            Named<QRadioButton>(dialog, "Filing Copy")->click();
            Named<QPushButton>(dialog, "&Cancel")->click();
        });
        EXPECT_EQ(result, QDialog::Rejected);  // nothing is printed
    }
    EXPECT_EQ(choices.formCopy, FormCopy::Filing);
}

TEST(FrmFormType, MaskIsSetAgainEachTimeAndTheTypeIsKept) {
    PrintChoices choices;
    choices.maskSsn = false;
    {
        TFrmFormType dialog(choices);
        EXPECT_EQ(dialog.windowTitle(), "Form W-2 Type");
        EXPECT_TRUE(Named<QRadioButton>(dialog, "Employee Copy")->isChecked());
        auto* mask = Named<QCheckBox>(dialog, "&Mask SSN on Employee/Employer Copy");
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->isChecked());
        const int result = RunWith(dialog, [&] {
            Named<QRadioButton>(dialog, "SSA Laser Copy")->click();
            mask->click();
            Named<QPushButton>(dialog, "&Ok")->click();
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
    EXPECT_EQ(choices.w2CopyType, W2CopyType::SsaLaser);
    EXPECT_FALSE(choices.maskSsn);

    TFrmFormType again(choices);
    EXPECT_TRUE(Named<QRadioButton>(again, "SSA Laser Copy")->isChecked());
    EXPECT_TRUE(Named<QCheckBox>(again, "&Mask SSN on Employee/Employer Copy")->isChecked());
    EXPECT_TRUE(choices.maskSsn);
    const struct {
        const char* text;
        W2CopyType type;
    } types[] = {{"Employee Copy", W2CopyType::Employee},
                 {"Employer Copy", W2CopyType::Employer},
                 {"State Filing Copy", W2CopyType::StateFiling}};
    for (const auto& t : types) {
        Named<QRadioButton>(again, t.text)->click();
        again.done(QDialog::Rejected);
        EXPECT_EQ(choices.w2CopyType, t.type) << t.text;
    }
}

}  // namespace
}  // namespace ww
