#pragma once

#include "ui/widgets/DragText.h"

#include <QLabel>
#include <QPoint>

class QDrag;
class QMimeData;

// A player's marker on the tactics screens' zone map: it can be dragged onto a
// zone and asks for the player's pop-up while the pointer rests on it. Nothing
// is dropped on a marker.
class PositionLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PositionLabel(QWidget* parent = nullptr);

    USHORT m_usLabel = 0;
    bool m_bDragEnabled = true;
    int m_iPlayerId = -1;
    QDrag* m_pDrag = nullptr;
    QMimeData* m_pMimeData = nullptr;
    QPoint m_DragStartPosition;

signals:
    // Declared for the owners' connections; a marker is never clicked.
    void labelClicked(USHORT label);
    void OpenPlayerPopup(int player_id, bool retired = false);
    void ClosePlayerPopup();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
};
