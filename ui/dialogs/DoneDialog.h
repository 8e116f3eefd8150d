#pragma once

#include <QWidget>

// "Confirmation!": tells the user, by number, that an action has been done.
// Its OK closes it.
class DoneDialog : public QWidget
{
    Q_OBJECT
public:
    DoneDialog(QWidget* parent, int type);

    // The two lines of a confirmation number; any unknown number is "Done!".
    static QStringList Lines(int type);
    // Where a 600 x 300 box stands in a window of that size.
    static QPoint Place(int windowWidth, int windowHeight);

signals:
    void updateMainScreen();

public slots:
    void closeSlot();

protected:
    void paintEvent(QPaintEvent* event) override;
};
