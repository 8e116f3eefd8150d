#pragma once

#include <QRect>
#include <QString>

class QComboBox;
class QDate;
class QSpinBox;
class QLabel;
class QWidget;

// The pieces every section of the league editor is made of: the "info"
// background with its title bar, the row labels and the record selectors.
namespace LeagueEditForm
{
// The row pitch of every section: its first row lies one pitch below its top.
constexpr int kRowPitch = 20;

// The section's background and title; the background is returned.
QLabel* BuildSection(QWidget* page, const QRect& box, const QString& title);
// A row label (20 high) of the given style name.
QLabel* BuildRowLabel(QWidget* page, const QString& text, const QRect& rect,
                      const char* styleName = "panel_profile_label");
// A selector of records: " None" with its none value first, then the records
// as the caller adds them; SortRecords then orders the entries by their texts,
// " None" staying first.
QComboBox* BuildRecordCombo(QWidget* page, const char* name, const QRect& rect, int noneValue,
                            int listHeight);
void SortRecords(QComboBox* combo);
// The nations (flag and name, data the nation index) and the regions (name,
// data the region id) of the world.
void AddNations(QComboBox* combo);
void AddRegions(QComboBox* combo);
// Selects the entry whose data equals the value; none when no entry has it.
void SelectData(QComboBox* combo, int value);
} // namespace LeagueEditForm

namespace LeagueEditForm
{
// A money box of the given range of stored dollars, shown and typed in the
// currency of the settings (euros in a euro game): an amount left alone keeps
// its dollars, one typed is stored as the least dollars that show as typed.
QSpinBox* BuildMoneyBox(QWidget* page, const char* name, const QRect& rect, int minimum, int maximum);
} // namespace LeagueEditForm

namespace LeagueEditDates
{
// The year a day and month entered for a stored date take: today's year while
// that day still lies ahead of today in the year, else the stored date's year.
int YearFor(const QDate& stored, int month, int day, const QDate& today);
// The date a day and month give for a stored date; a day the month lacks in
// that year becomes the month's last day.
QDate DateFor(const QDate& stored, int month, int day, const QDate& today);
} // namespace LeagueEditDates
