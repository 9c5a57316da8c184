#include "controls/tabbed_list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>

namespace ww {
namespace {

// Draws the lines with the list's tab stops.
class TabbedDelegate : public QStyledItemDelegate {
public:
    explicit TabbedDelegate(TTabbedListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect rect =
            style ? style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) : opt.rect;
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setWrapMode(QTextOption::NoWrap);
        QList<qreal> tabs;  // from the text's left edge
        for (qreal stop : list_->TabPositions()) tabs.append(stop - rect.left());
        textOption.setTabArray(tabs);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(rect, text, textOption);
        painter->restore();
    }

private:
    TTabbedListBox* list_;
};

}  // namespace

TTabbedListBox::TTabbedListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TabbedDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TTabbedListBox::SetTabStops(const std::vector<int>& stops) {
    tabStops_.assign(stops.begin(), stops.begin() + std::min<std::size_t>(stops.size(), 100));
    viewport()->update();
}

QList<qreal> TTabbedListBox::TabPositions() const {
    QList<qreal> positions;
    const int average = fontMetrics().averageCharWidth();
    for (int stop : tabStops_) positions.append(stop * average);
    return positions;
}

}  // namespace ww
