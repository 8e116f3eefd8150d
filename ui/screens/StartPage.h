#pragma once

#include <QWidget>

// The first page the player sees before a game is opened.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent = nullptr);
};
