#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>

// The base of the live game view's boxes: a frameless child of the live game
// screen that the user drags about by its top strip (the title bar), and
// that paints the background its object name gets from the skin. A box
// comes to the front when it is grabbed.
class Module : public QWidget
{
    Q_OBJECT
public:
    // How far down the grip reaches.
    static constexpr int kDragStripHeight = 60;

    explicit Module(QWidget* parent);

    bool IsDragging() const { return m_bDragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_DragOffset;
    // The grip spans the whole width of the box.
    uint16_t m_uDragZoneWidth = 0;
    bool m_bDragging = false;
};
