#pragma once

#include <QListWidget>

class WholeLineDelegate;

// The information list, where every line can be read whole: a line with line breaks takes a
// row of text for each of its lines, the list scrolls sideways to the end of its widest line,
// and a line that is not wholly in view shows whole as a tooltip.
class InfoLineList final : public QListWidget {
    Q_OBJECT
public:
    explicit InfoLineList(QWidget *parent = nullptr);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    bool showsWhole(const QListWidgetItem &item) const;

    WholeLineDelegate *m_rows;
};
