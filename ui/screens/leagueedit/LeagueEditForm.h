#pragma once

#include <QRect>
#include <QString>

class QComboBox;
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
