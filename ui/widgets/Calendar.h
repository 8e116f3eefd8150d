#pragma once

#include <QWidget>
#include <vector>

class CalendarDay;

// The top bar's strip of days: yesterday, today and as many days after as the
// width of the interface leaves room for. The number of days is fixed when the
// strip is made.
class Calendar : public QWidget
{
    Q_OBJECT
public:
    explicit Calendar(QWidget* parent = nullptr);

    // Days that fit into the strip of an interface this wide.
    static int DaysForScreenWidth(int screenWidth);

    std::vector<CalendarDay*> m_Days;

signals:
    void openLabelLink(QString link);

public slots:
    // Dates the days from yesterday on and fills them.
    void setDaysLabel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildDays();
};
