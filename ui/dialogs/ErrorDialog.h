#pragma once

#include <QWidget>

// "Error": the confirmation's box without picture or button, for a screen
// that shows an error line of its own in "standartBlue".
class ErrorDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorDialog(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
