#pragma once

#include "ui/game/live/Module.h"

#include <QList>

class CGameEvent;
class QCheckBox;
class QLabel;
class QScrollArea;

// The shots and goals of the game as the live view picks them up, newest at
// the bottom: a numbered head line, who shot on whom, the assists of a goal,
// and a flag in the shooting side's colour. The filter above the list picks
// periods and strength situations; the rink's markers follow the same filter.
// Every call of addHighlights() takes the game's newest event into the list
// of picked-up events, whose place gives each event its number.
class HighlightsBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 465;
    // Entries added one by one leave room for the scroll bar that may come.
    static constexpr int kAddedTextWidth = 174;
    static constexpr int kRebuiltTextWidth = 167;

    explicit HighlightsBox(QWidget* parent);

    // The check boxes in the order of the settings' filter flags.
    QCheckBox* FilterCheck(int filter) const { return m_apChecks[filter]; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    QLabel* Content() const { return m_pContent; }
    // The entry labels: for each entry its text, then its flag.
    const QList<QLabel*>& Lines() const { return m_Lines; }
    int ContentHeight() const { return m_iContentHeight; }

    // The head line, the names and the flag's file of an entry; empty text
    // for an event that gets no entry (not a shot or goal, no shooter).
    struct Entry
    {
        QString text;
        QString flag;
        int height = 0;
    };
    static Entry MakeEntry(const CGameEvent& event, int number);

signals:
    void showRinkFlags();
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateHighlights();
    void addHighlights();
    void setFilter();

private:
    void AddEntry(const CGameEvent& event, int number, int textWidth);
    void Finish();

    static constexpr int kFilters = 8;
    QCheckBox* m_apChecks[kFilters] = {};
    QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pContent = nullptr;
    int m_iContentHeight = 0;
    QList<QLabel*> m_Lines;
};
