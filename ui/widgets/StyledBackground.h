#pragma once

class QWidget;

// Paints the style sheet's background of a plain widget, which a QWidget
// subclass does not draw on its own; called from its paintEvent.
void PaintStyledBackground(QWidget* widget);
