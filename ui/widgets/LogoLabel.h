#pragma once

#include <QLabel>

// A club or league logo shown faintly behind the live game view.
class LogoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LogoLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // Shows the picture at its own size, drawn at 15 per cent opacity over a
    // transparent ground.
    void SetFadedPixmap(const QPixmap& pixmap);
};
