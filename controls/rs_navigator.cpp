#include "controls/rs_navigator.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include "common/errors.h"
#include "common/message.h"

namespace ww {

QIcon NavigatorIcon(TNavigationButtons button) {
    QPixmap pixmap(15, 15);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    auto triangle = [&p](double tipX, double baseX) {
        QPainterPath path;
        path.moveTo(tipX, 7.5);
        path.lineTo(baseX, 2.5);
        path.lineTo(baseX, 12.5);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (button) {
        case nbFirst:
            p.drawRect(QRectF(3, 2.5, 2, 10));
            triangle(5, 11);
            break;
        case nbNext:
            triangle(11, 5);
            break;
        case nbPrior:
            triangle(4, 10);
            break;
        case nbLast:
            triangle(10, 4);
            p.drawRect(QRectF(10, 2.5, 2, 10));
            break;
        case nbList:
            for (int y : {3, 7, 11}) {
                p.drawRect(QRectF(2, y, 2, 2));
                p.drawRect(QRectF(5, y, 8, 2));
            }
            break;
        case nbNew:
            p.setBrush(QColor(0, 128, 0));
            p.drawRect(QRectF(6.5, 2.5, 2, 10));
            p.drawRect(QRectF(2.5, 6.5, 10, 2));
            break;
        case nbDelete:
            p.setBrush(QColor(176, 0, 0));
            p.drawRect(QRectF(2.5, 6.5, 10, 2));
            break;
    }
    p.end();
    return QIcon(pixmap);
}

TRSNavigator::TRSNavigator(QWidget* parent) : QWidget(parent) {
    for (int i = 0; i < kNavButtonCount; ++i) {
        const auto b = static_cast<TNavigationButtons>(i);
        auto* button = new QToolButton(this);
        button->setObjectName("NavigatorButton");
        button->setIcon(NavigatorIcon(b));
        button->setIconSize(QSize(15, 15));
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
        connect(button, &QToolButton::clicked, this, [this, b] { Click(b); });
        buttons_[i] = button;
    }
    nav_.OnStateChanged = [this] { Refresh(); };
    resize(RecordNavigator::kButtonSize * 7, RecordNavigator::kButtonSize);
    Refresh();
}

void TRSNavigator::Click(TNavigationButtons button) {
    try {
        nav_.Click(button);
    } catch (const WwError& e) {
        ShowError(e.what());
        Refresh();
    }
}

void TRSNavigator::KeyDownHandler(int key, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers held =
        shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key < Qt::Key_A || key > Qt::Key_Z) return;
    try {
        nav_.KeyDownHandler(static_cast<char32_t>(key), held == Qt::AltModifier);
    } catch (const WwError& e) {
        ShowError(e.what());
        Refresh();
    }
}

bool TRSNavigator::TakeKeyPress(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The letters of First, Next, Prior, Last, List, New and Delete, in button order.
    static constexpr int kLetters[kNavButtonCount] = {Qt::Key_F, Qt::Key_N, Qt::Key_P, Qt::Key_L,
                                                      Qt::Key_I, Qt::Key_E, Qt::Key_D};
    if (key->modifiers() != Qt::AltModifier) return false;
    for (int b = 0; b < kNavButtonCount; ++b)
        if (key->key() == kLetters[b] && nav_.VisibleButtons().Has(TNavigationButtons(b))) {
            KeyDownHandler(key->key(), key->modifiers());
            return true;
        }
    return false;
}

QSize TRSNavigator::sizeHint() const {
    return {nav_.BarWidth(), RecordNavigator::kButtonSize};
}

void TRSNavigator::Refresh() {
    for (int i = 0; i < kNavButtonCount; ++i) {
        const auto b = static_cast<TNavigationButtons>(i);
        buttons_[i]->setVisible(nav_.VisibleButtons().Has(b));
        buttons_[i]->setEnabled(nav_.Enabled(b));
        buttons_[i]->setToolTip(QString::fromStdString(nav_.Hints()[i]));
    }
    LayOut();
}

void TRSNavigator::resizeEvent(QResizeEvent*) {
    LayOut();
}

void TRSNavigator::LayOut() {
    const int n = nav_.VisibleButtons().Count();
    if (n == 0) return;
    if (width() != nav_.BarWidth()) setFixedWidth(nav_.BarWidth());
    const int w = width() / n;
    int x = 0;
    for (int i = 0; i < kNavButtonCount; ++i) {
        if (!nav_.VisibleButtons().Has(static_cast<TNavigationButtons>(i))) continue;
        buttons_[i]->setGeometry(x, 0, w, height());
        x += w;
    }
}

}  // namespace ww
