#pragma once

#include "ui/widgets/DragText.h"

#include <QLabel>
#include <QPoint>

class QDrag;
class QMimeData;

// One slot of a line editor (a place in a line, pair or special unit): it shows
// a player, takes players dropped on it and can be dragged to another slot. It
// holds no game data: it reports what the user did, with its code, and the
// owning screen changes the lines and redraws the slots.
class LineupLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LineupLabel(QWidget* parent = nullptr);

    USHORT m_usLabel = 0;
    USHORT m_usLabelOld = 0;
    int m_iPlayerId = -1;
    int m_iPlayerIdOld = -1;
    bool m_bDragEnabled = true;
    bool m_bClearEnabled = true;
    QDrag* m_pDrag = nullptr;
    QMimeData* m_pMimeData = nullptr;
    QPoint m_DragStartPosition;

    // The text a drag of this slot carries: "0/<player>/<code>".
    QString DragTextOfSlot() const;

signals:
    void labelClicked(USHORT label);
    void playerDroped(USHORT label);
    void playerDropedChange(USHORT label, USHORT labelOld);
    void clearLabel(USHORT label);
    void BackSlotClicked();
    void NextSlotClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
