#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QDate>

class QComboBox;

// "Auto-play to date": the target of a run of simulated days, picked as day,
// month and year between tomorrow and 31 December of the world's year + 19.
// OK stores the date in the world state and asks the top bar for the run.
class SimToDateDialog : public BaseDialog
{
    Q_OBJECT
public:
    SimToDateDialog(QWidget* parent, int width, int height, const QString& title, const QString& displayText,
                    const QString& okButton, const QString& cancelButton, const QString& helpButton);

    const QDate& Target() const { return m_Target; }
    QComboBox* YearCombo() const { return m_pYear; }
    QComboBox* MonthCombo() const { return m_pMonth; }
    QComboBox* DayCombo() const { return m_pDay; }

    // The date of year, month and day; a day the month does not have becomes
    // the month's last day.
    static QDate ClampedDate(int year, int month, int day);

signals:
    void progressWorld(int type = -1);

public slots:
    void EditYear(int index);
    void EditMonth(int index);
    void EditDay(int index);
    void updateDateCombos();
    void okReactionSlot() override;

private:
    // The first day that can be chosen: the day after today.
    static QDate Tomorrow();
    // The target, kept between tomorrow and the last day of the year list.
    void SetTarget(const QDate& date);

    QDate m_Target;
    QComboBox* m_pYear = nullptr;
    QComboBox* m_pMonth = nullptr;
    QComboBox* m_pDay = nullptr;
};
