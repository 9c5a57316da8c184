#pragma once

#include <QListWidget>
#include <vector>

namespace ww {

// A list box whose lines may hold tab characters: the text after a tab starts at the next tab
// stop. Stops are counted in average character widths from the left edge; at most 100 count.
class TTabbedListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TTabbedListBox(QWidget* parent = nullptr);

    const std::vector<int>& TabStops() const { return tabStops_; }
    void SetTabStops(const std::vector<int>& stops);

    // The stops in pixels, for drawing.
    QList<qreal> TabPositions() const;

private:
    std::vector<int> tabStops_;
};

}  // namespace ww
