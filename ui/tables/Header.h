#pragma once

#include <QHeaderView>

// The header of the game's lists. It reports the section under the mouse so
// that the table can show the column's long name as the header's tooltip.
class Header : public QHeaderView
{
    Q_OBJECT
public:
    Header(Qt::Orientation orientation, QWidget* parent);
    ~Header() override;

    // The section under the mouse at the last move; -1 past the last section.
    int m_iHoverSection = -1;

signals:
    void changeEnter(int section);
    void changeLeave();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
