#pragma once

#include "ui/widgets/DragText.h"

#include <QLabel>

// A zone of the tactics screens' zone map; a position marker dropped on it asks
// the owner to move that position here.
class ZoneLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZoneLabel(QWidget* parent = nullptr);

    USHORT m_usLabel = 0;
    // Where the zone lies in its parent; markers are stacked from here.
    USHORT m_usX = 0;
    USHORT m_usY = 0;

signals:
    void labelClicked(USHORT label);
    void posDroped(USHORT labelFrom, USHORT labelTo);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
