#pragma once

#include "core/database/GlobalState.h"
#include "ui/tables/SortMemory.h"

#include <QHeaderView>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>

class CHelper;
class CLeague;
class CPlayer;
class QLabel;
class QPushButton;
class QWidget;
class ScreenBase;
class StandartLabelClick;
class Table;

// The frame the history screens share: the row
// of the six history tabs, the bar of the screen's page buttons, the bottom bar,
// and the pieces every page builds its content from.
namespace HistoryFrame
{
// The six tabs, left to right.
enum class Tab
{
    Players,
    Staff,
    Teams,
    Leagues,
    Leaderboards,
    Awards,
};

// A page button: its caption, width and the screen's slot (a name without
// parentheses) that a click calls.
struct PageButton
{
    const char* text;
    int width;
    const char* slot;
};

// The height of the tab row and the page bar together: where the content starts.
constexpr int kContentTop = 53;

// Builds the frame on the screen: name, geometry and tooltips of the screen,
// the tab row with the screen's own tab selected and disabled (a click on
// another tab emits the screen's signal that opens that history screen), the
// page bar with the page buttons (returned in their order), a title bar under
// the page bar when asked for, and the bottom bar. Captions go through the
// screen class's translation.
QList<QPushButton*> Build(ScreenBase* screen, Tab own, const QList<PageButton>& pages, bool titleBar);

// The frame of a page that stands beside the history tabs (the milestone
// watch, the hall of fame): one tab of its own, which opens nothing, then the
// page bar and the bottom bar as above.
QList<QPushButton*> BuildOwnTab(ScreenBase* screen, const char* text, int width, const char* objectName,
                                const QList<PageButton>& pages);

// The plain widget the page builds in, below the frame: made anew by each
// rebuild, which deletes the previous one with everything in it.
QWidget* MakeContent(ScreenBase* screen);

// An index without a row says why over its empty list (object name
// "EmptyIndexNote"): a league's history begins when its first season ends.
void NoteWhenEmpty(Table* table, const QString& text);
// The same note shown or taken away by the caller, for a list whose rows are
// not all entries (section rows, which the note stands below); a rebuilt
// page never shows two notes.
void ShowEmptyNote(Table* table, const QString& text, bool shown, int rowsAbove = 0);

// A list of the history pages: a header of the game's lists, the header's
// tooltip, the back and next mouse buttons forwarded as the screen's signals,
// no keyboard focus and no selection; "NoHover" names the calm style of the
// record lists. Rows order by their cells alone.
Table* MakeTable(ScreenBase* screen, QWidget* parent, bool noHover);

// Sets the alignment of each header section (horizontal and vertical).
void AlignHeader(Table* table, const QList<Qt::Alignment>& alignments);

// A clickable label (a person's link) whose links the screen forwards as its
// openLabelLink(QString).
StandartLabelClick* MakeLinkLabel(ScreenBase* screen, const QString& text, Qt::Alignment alignment);

// The display helper of the program (a plain one where none is made yet).
const CHelper& Helper();

// The number of seasons the league has archived (rows of its structure history).
int ArchivedSeasons(const CLeague& league);

// Whether the record is the one the retired list holds at his index: his
// links then open the retired form of his profile.
bool InRetiredList(const CPlayer* player);

// Orders a player's season lines oldest first, the lines of one season by
// their sequence.
template <class Line> void SortLinesBySeason(QList<Line>& lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b)
                     {
                         if (a.m_iSeason != b.m_iSeason)
                             return a.m_iSeason < b.m_iSeason;
                         return a.m_iSequence < b.m_iSequence;
                     });
}

// Sorts a player or staff list by the column and direction its page's lists
// were last sorted by and fills it.
template <class List> void SortAsRemembered(List* list)
{
    list->header()->setSortIndicator(list->SortMemory().column, list->SortMemory().Order());
    list->customSortByColumn(list->header()->sortIndicatorSection());
}

// Runs a page's rebuild so that a rebuild asked for while one runs (a click
// handled during the work) waits for it and runs afterwards, once: a rebuild
// never deletes the content that the running one still fills.
class RebuildGuard
{
public:
    void Run(const std::function<void()>& rebuild);
    bool IsRunning() const { return m_bRunning; }

private:
    bool m_bRunning = false;
    bool m_bPending = false;
};
} // namespace HistoryFrame
