#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "calc/ui/city_form.h"
#include "calc/ui/company_form.h"
#include "calc/ui/employee_form.h"
#include "calc/ui/state_form.h"
#include "controls/dollar_edit.h"
#include "controls/widget_test.h"
#include "sample_client_test.h"
#include "common/program_home.h"
#include "common/shared_data.h"
#include "shell/shell_settings.h"
#include "shell/ui/cyan_dusk_style.h"
#include "store/data_module.h"
#include "support/temp_dir.h"

namespace ww::test {
namespace {
namespace fs = std::filesystem;

// The sample client, under the program's style sheet as the program applies it.
class ScreenScalingTest : public SampleClientTest {
protected:
    void SetUp() override {
        SampleClientTest::SetUp();
        qApp->setStyleSheet(CyanDuskStyleSheet());
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

// Whether the field shows its whole text: the text, the cursor and the edit's own margins of
// two pixels a side, inside the frame its style draws.
bool ShowsWholeText(QLineEdit* field) {
    const QMargins margins = field->textMargins();
    const int text = field->fontMetrics().horizontalAdvance(field->displayText()) + 1 + 4 +
                     margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QSize needed = field->style()->sizeFromContents(
        QStyle::CT_LineEdit, &option, QSize(text, field->height()), field);
    return needed.width() <= field->width();
}

// The framed entry fields of a screen (not the edit inside a drop-down or spin box).
std::vector<QLineEdit*> EntryFields(QWidget& form) {
    std::vector<QLineEdit*> fields;
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->hasFrame() && !qobject_cast<QComboBox*>(edit->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            fields.push_back(edit);
    return fields;
}

void ShowPolished(QWidget& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

TEST_F(ScreenScalingTest, TaxTablesShowTheirWidestAmountsAtEveryScaling) {
    for (int percent : {100, 85}) {
        std::vector<std::unique_ptr<QDialog>> screens;
        screens.push_back(std::make_unique<TFrmState>(*dm, percent));
        screens.push_back(std::make_unique<TFrmCity>(*dm, percent));
        for (auto& form : screens) {
            ShowPolished(*form);
            for (TDollarEdit* field : form->findChildren<TDollarEdit*>()) {
                const DollarField& rules = field->Rules();
                const double largest = std::pow(10.0, rules.DollarDigits()) -
                                       std::pow(10.0, -rules.CentDigits());
                field->SetValue(rules.MinusKey ? -largest : largest);
                EXPECT_TRUE(ShowsWholeText(field))
                    << percent << "% " << form->objectName().toStdString() << " "
                    << field->objectName().toStdString() << " "
                    << field->displayText().toStdString() << " in " << field->width();
            }
            form->hide();
        }
    }
}

TEST_F(ScreenScalingTest, ScreensShrinkAndKeepEveryTextWhole) {
    ShellSettings shell;
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>(int)>>>
        screens{
            {"company",
             [&](int percent) {
                 shell.scalingPct = percent;
                 return std::make_unique<TFrmCompany>(*dm, shell, false);
             }},
            {"state", [&](int percent) { return std::make_unique<TFrmState>(*dm, percent); }},
            {"city", [&](int percent) { return std::make_unique<TFrmCity>(*dm, percent); }},
            {"employee",
             [&](int percent) { return std::make_unique<TFrmEmployee>(*dm, percent); }},
        };
    for (const auto& [name, make] : screens) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> full = make(100);
        ShowPolished(*full);
        std::vector<bool> wholeAtFullSize;
        for (QLineEdit* field : EntryFields(*full))
            wholeAtFullSize.push_back(!field->displayText().isEmpty() && ShowsWholeText(field));
        const QSize fullSize = full->size();
        full.reset();

        std::unique_ptr<QDialog> small = make(85);
        ShowPolished(*small);
        EXPECT_LT(small->width(), fullSize.width());
        EXPECT_LT(small->height(), fullSize.height());
        const std::vector<QLineEdit*> fields = EntryFields(*small);
        ASSERT_EQ(fields.size(), wholeAtFullSize.size());
        int checked = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!wholeAtFullSize[i]) continue;
            ++checked;
            EXPECT_TRUE(ShowsWholeText(fields[i]))
                << fields[i]->objectName().toStdString() << " \""
                << fields[i]->displayText().toStdString() << "\" in " << fields[i]->width();
        }
        EXPECT_GT(checked, 5) << "the sample client fills the screen";
    }
}

// The navigator's dark-blue pictures need a light button face to be seen on the dark window:
// the company screen's state buttons and the employee screen's bar, New and Delete included.
TEST_F(ScreenScalingTest, NavigatorButtonsShowOnALightFace) {
    ShellSettings shell;
    std::vector<std::unique_ptr<QDialog>> screens;
    screens.push_back(std::make_unique<TFrmCompany>(*dm, shell, false));
    screens.push_back(std::make_unique<TFrmEmployee>(*dm, 100));
    for (const std::unique_ptr<QDialog>& screen : screens) {
        SCOPED_TRACE(screen->objectName().toStdString());
        ShowPolished(*screen);
        const QImage shot = screen->grab().toImage();
        int seen = 0;
        for (QToolButton* button : screen->findChildren<QToolButton*>("NavigatorButton")) {
            if (!button->isVisible()) continue;
            ++seen;
            const QColor face = shot.pixelColor(button->mapTo(screen.get(), QPoint(3, 3)));
            EXPECT_GT(face.lightness(), 160) << face.name().toStdString();
        }
        EXPECT_GE(seen, 5);
    }
}

}  // namespace
}  // namespace ww::test
