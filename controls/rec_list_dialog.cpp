#include "controls/rec_list_dialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "controls/tabbed_list_box.h"
#include "store/employee_list.h"

namespace ww {
namespace {

// The table's heights include a title bar and borders of this size.
constexpr int kFrameHeight = 30;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

}  // namespace

TFrmRecList::TFrmRecList(const std::vector<RecIndexData>& index, QWidget* parent)
    : QDialog(parent), list_(new TTabbedListBox(this)) {
    setWindowTitle(QStringLiteral("Employee List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    list_->SetTabStops({19});
    for (const RecIndexData& entry : index) list_->addItem(QString::fromStdString(entry.Name));
    list_->setCurrentRow(-1, QItemSelectionModel::Clear);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TFrmRecList::accept);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &TFrmRecList::accept);
    connect(cancel, &QPushButton::clicked, this, &TFrmRecList::reject);

    const RecListGeometry g = RecListGeometryFor(static_cast<int>(index.size()));
    setFixedSize(kWidth, g.dialogHeight - kFrameHeight);
    list_->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, g.listHeight);
    const int buttonsLeft = (kWidth - 2 * kButtonWidth - kMargin) / 2;
    ok->setGeometry(buttonsLeft, g.buttonsTop, kButtonWidth, kButtonHeight);
    cancel->setGeometry(buttonsLeft + kButtonWidth + kMargin, g.buttonsTop, kButtonWidth,
                        kButtonHeight);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmRecList::accept() {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    selected_ = chosen.isEmpty() ? -1 : list_->row(chosen.first());
    QDialog::accept();
}

void TFrmRecList::reject() {
    selected_ = -1;
    QDialog::reject();
}

bool ShowEmployeeList(TFrmDataModule& dm, QWidget* parent) {
    return ShowEmployeeList(dm, [parent](const std::vector<RecIndexData>& index) {
        TFrmRecList dialog(index, parent);
        dialog.exec();
        return dialog.Selected();
    });
}

}  // namespace ww
