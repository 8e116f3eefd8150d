#pragma once

#include <QTabBar>

// The tab row that pages a long player list in blocks of 100: "1 - 100",
// "101 - 200", ... up to the list's length.
class PlayerTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit PlayerTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}

    // Makes the tabs for a list of that many players again and selects the
    // tab of the index, without telling the owner that the tab changed.
    void RebuildTabs(int index, int players);
};
