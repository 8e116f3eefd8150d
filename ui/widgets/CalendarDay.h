#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class StandartLabelClickCalendar;

// One day of the top bar's calendar strip: a headline ("YESTERDAY", "TODAY" or
// the date) over what the active manager's club does that day: its game's
// result or opponent as a link, or "NO GAME".
class CalendarDay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 181;
    static constexpr int kHeight = 36;

    explicit CalendarDay(QWidget* parent = nullptr);

    QLabel* m_pSeparator = nullptr;
    QLabel* m_pHeadline = nullptr;
    StandartLabelClickCalendar* m_pDisplaySub = nullptr;

signals:
    void openLabelLink(QString link);

public slots:
    void SetDate(QDate date);

protected:
    // Draws the style sheet's background, which a plain widget leaves out.
    void paintEvent(QPaintEvent* event) override;
};
