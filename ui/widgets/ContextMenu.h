#pragma once

#include <QMenu>

// The pop-up menu of the screens that act on a player or a club: the owners
// fill it with their actions and emit their requests from them.
class ContextMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ContextMenu(QWidget* parent = nullptr) : QMenu(parent) {}
};
