#pragma once

#include <QTextEdit>

// A rich text box of the list family: the trade offer screen and the help
// dialog show their texts in it. Releasing the mouse does nothing, so a click
// never moves a caret into a read-only text.
class TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent) : QTextEdit(parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override {}
};
