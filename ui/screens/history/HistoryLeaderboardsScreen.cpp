/*
 * Shows a league's records as a book of skater or goalie statistics, and for one statistic a
 * ranked board of careers or of single seasons. A link in the book picks the statistic and the
 * mode, and updateScreen then rebuilds the whole page through the guard. The numbers come from the
 * league's record book: lines are first cut to those with enough games, then the best are taken by
 * the order for the statistic's code. The row position in the book ties everything together, as
 * links, the hidden key column and the row labels use the same index. The chosen board therefore
 * depends on the book that was built last.
 */
#include "ui/screens/history/HistoryLeaderboardsScreen.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CRecordBook.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/PanelProfileLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace HistoryLeaderboardsScreenLocal
{
// A season whose year has this value is passed over by ScanSeasons.
constexpr uint16_t kNoYear = 9999;

// The code selects both the value read from a record line and the order the lines are ranked in.
// The label is the untranslated source text, translated when the book is built.
struct Statistic
{
    const char* label;
    int code;
};

// A row's position is the number its links carry, so rows may be moved freely as long as nothing
// stores that number beyond the page. Skater codes have to stay below 600.
const Statistic kSkaterRows[] = {
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Goals"), 518},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Assists"), 519},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Points"), 521},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Plus/Minus"), 510},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Faceoffs Won"), 502},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Hits"), 512},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Penalty Minutes"), 511},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Powerplay Goals"), 528},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Shorthanded Goals"), 529},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Games Played"), 520},
};

// Goals, assists and games played have codes of their own here, so a code alone tells whether a
// board is about goalies.
const Statistic kGoalieRows[] = {
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Wins"), 601},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Losses"), 602},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Save Percentage"), 606},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Shutouts"), 607},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Games Played"), 611},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Goals Against Average"), 605},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Goals"), 608},
    {QT_TRANSLATE_NOOP("HistoryLeaderboardsScreen", "Assists"), 609},
};

// The two rates and plus/minus are named because they follow rules of their own below: the rates
// need more games, a lower average is better, and plus/minus can be negative.
constexpr int kSavePercentage = 606;
constexpr int kGoalsAgainstAverage = 605;
constexpr int kPlusMinus = 510;
// Games a goalie needs in a season for the save percentage (at least) and the
// average (more than), and in a career for either (more than).
constexpr int kSeasonRateGames = 25;
constexpr int kCareerRateGames = 200;

bool IsBoardCode(int code)
{
    // The -1 that stands for no chosen board is in neither table, so it is turned down here along
    // with unknown codes.
    for (const Statistic& s : kSkaterRows)
        if (s.code == code)
            return true;
    for (const Statistic& s : kGoalieRows)
        if (s.code == code)
            return true;
    return false;
}

bool IsGoalieCode(int code)
{
    // This works because the skater codes run from 502 to 529 and the goalie codes from 601 to
    // 611.
    return code >= 600;
}

// The lines of a season or of the careers that play more games than the
// league's minimum.
std::vector<const CRecordLine*> Qualified(const std::vector<CRecordLine>& lines, int minimum)
{
    // The result points into the given vector and copies nothing, so it may be used only as long
    // as that vector lives and is not changed. The minimum itself is not enough: with a minimum of
    // 10, a line of 10 games is left out and one of 11 stays.
    std::vector<const CRecordLine*> out;
    out.reserve(lines.size());
    for (const CRecordLine& r : lines)
        if (r.m_iGamesPlayed > minimum)
            out.push_back(&r);
    return out;
}

// The leader of the list by the statistic; null for an empty list.
const CRecordLine* Leader(const std::vector<const CRecordLine*>& lines, int code)
{
    // The order puts the better line first, so the smallest element is the best one. Among lines
    // the order holds equal, the first in the list wins.
    const auto best = std::min_element(lines.begin(), lines.end(), RecordLineOrder{code});
    return best == lines.end() ? nullptr : *best;
}

// Sorts the first n places of the list, best first, and drops the rest.
void KeepBest(std::vector<const CRecordLine*>& lines, int code, int n)
{
    // The cut is limited to the list's length, so a list shorter than n is sorted completely and
    // loses nothing.
    const auto end = lines.begin() + std::min<ptrdiff_t>(n, lines.size());
    std::partial_sort(lines.begin(), end, lines.end(), RecordLineOrder{code});
    lines.erase(end, lines.end());
}

CPlayer* PlayerAt(bool retired, int index)
{
    // Active and retired players are two lists with their own indices, so an index means nothing
    // without its retired flag.
    return retired ? DATABASE::GetRetiredPlayer(index) : DATABASE::GetPlayer(index);
}

QLabel* FlagLabel(const CPlayer* p)
{
    // Needs a player; an unknown nation gives an empty label. The label has no parent until a
    // table cell takes it.
    auto* label = new QLabel();
    label->setAlignment(Qt::AlignCenter);
    if (const CNation* nation = DATABASE::GetNation(p->GetNationId()))
        label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    return label;
}

QString BoardLink(const char* kind, int k, const QString& caption)
{
    // Row 3 of the season links becomes the address Season#3, which openLabelLinkSlot takes apart
    // again. The kind is never translated, only the caption is, so the parsing works in every
    // language.
    return QStringLiteral("<a href=%1#%2 style=\"color: #0052a3;text-decoration:none\">%3</a>")
        .arg(QLatin1String(kind))
        .arg(k)
        .arg(caption);
}
} // namespace HistoryLeaderboardsScreenLocal

using namespace HistoryLeaderboardsScreenLocal;

// A record of a book's row: its holder with the number and season.
struct HistoryLeaderboardsScreen::Record
{
    // A null player means that nobody holds the record, and the row then leaves that side empty.
    // The starting value of -1 lies below any count, and a career record keeps -1 as its year.
    CPlayer* player = nullptr;
    bool retired = false;
    double value = -1;
    int year = -1;

    void Take(const CRecordLine& r, int code, int season)
    {
        player = r.m_pPlayer;
        retired = r.m_bRetired;
        value = r.Value(code);
        year = season;
    }
};

HistoryLeaderboardsScreen::HistoryLeaderboardsScreen(QWidget* parent, LeagueRef league) : ScreenBase(parent, kScreenType)
{
    // Only the frame is built here; the page itself appears with the first updateScreen.
    m_iLeagueId = league.league;
    BuildForm();
}

HistoryLeaderboardsScreen::HistoryLeaderboardsScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    // The positions must match the list that SaveHistoryEntry writes: the league first, then the
    // mode. A mode beyond the known ones is caught in Rebuild.
    m_iLeagueId = entry.GetValue(0).toInt();
    m_usMode = static_cast<uint16_t>(entry.GetValue(1).toInt());
    BuildForm();
}

HistoryLeaderboardsScreen::~HistoryLeaderboardsScreen()
{
    // Leaving the screen by any way that destroys it records the entry. In a destructor the call
    // reaches this class's own version.
    SaveHistoryEntry();
}

void HistoryLeaderboardsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, int(m_usMode)});
}

void HistoryLeaderboardsScreen::BuildForm()
{
    // Rebuild addresses the buttons by position, 0 for skaters and 1 for goalies, and the slot
    // names must match the methods below.
    m_PageButtons =
        HistoryFrame::Build(this, HistoryFrame::Tab::Leaderboards,
                            {{QT_TRANSLATE_NOOP("HistoryFrame", "SKATER LEADERBOARDS"), 200, "setSkater"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "GOALIE LEADERBOARDS"), 200, "setGoalies"}},
                            true);
    m_iBoardCode = -1;
}

void HistoryLeaderboardsScreen::setSkater()
{
    m_usMode = ModeSkaterBook;
    updateScreen();
}

void HistoryLeaderboardsScreen::setGoalies()
{
    m_usMode = ModeGoalieBook;
    updateScreen();
}

void HistoryLeaderboardsScreen::ChooseBoard(int k)
{
    // The caller has to check k against the labels first. Labels and m_bSkaterRows both stem from
    // the last book built: row 2 is Points with 521 after the skater book, but Save Percentage
    // with 606 after the goalie book.
    m_sBoardName = m_RowLabels.at(k);
    m_iBoardCode = m_bSkaterRows ? kSkaterRows[k].code : kGoalieRows[k].code;
}

void HistoryLeaderboardsScreen::openLabelLinkSlot(QString text)
{
    // For Career#2 the sign is at 6 and the row is 2. A link without the sign, or with nothing
    // after it, is ignored.
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash == text.size() - 1)
        return;
    const int k = text.mid(hash + 1).toInt();
    // The row must be one of the book the link came from.
    if (k < 0 || k >= m_RowLabels.size())
        return;
    ChooseBoard(k);
    if (text.contains(QLatin1String("Career")))
        m_usMode = ModeCareerBoard;
    else if (text.contains(QLatin1String("Season")))
        m_usMode = ModeSeasonBoard;
    updateScreen();
}

void HistoryLeaderboardsScreen::OpenLeaderboardSlot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // The row's index comes from the hidden key column, not from its place in the list, so it
    // would hold after a reordering too.
    const int k = item->text(m_iKeyColumn).toInt();
    if (k < 0 || k >= m_RowLabels.size())
        return;
    ChooseBoard(k);
    m_usMode = ModeCareerBoard;
    updateScreen();
}

void HistoryLeaderboardsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    emit openPlayerInfoScreen({item->text(m_iKeyColumn).toInt()});
}

void HistoryLeaderboardsScreen::updateScreen()
{
    // The rebuild emits progress signals on its way, and a handler that asks for another update
    // must not delete the page being filled.
    m_Guard.Run([this]() { Rebuild(); });
}

void HistoryLeaderboardsScreen::Rebuild()
{
    // The league is looked up anew each time, as the pointer of an earlier rebuild need not be
    // valid any more.
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    // The table is a child of the content and goes with it, so its pointer is cleared right after.
    delete m_pContent;
    m_pTable = nullptr;
    if (m_usMode > ModeSeasonBoard)
        return;
    // The button of the open book is disabled. m_bSkaterRows is set only by the two books, so a
    // board keeps the side of the book it was reached from.
    switch (m_usMode)
    {
    case ModeSkaterBook:
        m_bSkaterRows = true;
        m_PageButtons[0]->show();
        m_PageButtons[1]->show();
        m_PageButtons[0]->setEnabled(false);
        m_PageButtons[1]->setEnabled(true);
        break;
    case ModeGoalieBook:
        m_bSkaterRows = false;
        m_PageButtons[0]->show();
        m_PageButtons[1]->show();
        m_PageButtons[0]->setEnabled(true);
        m_PageButtons[1]->setEnabled(false);
        break;
    default:
        // On a board both buttons work, since either of them leads back to a book.
        m_PageButtons[0]->setEnabled(true);
        m_PageButtons[1]->setEnabled(true);
        break;
    }
    m_pContent = HistoryFrame::MakeContent(this);
    // This comparison and the range check above rely on the order of the modes: the two books come
    // before the two boards.
    const bool book = m_usMode <= ModeGoalieBook;
    m_pTable = HistoryFrame::MakeTable(this, m_pContent, book);
    if (!book)
    {
        // MakeTable switches focus and selection off; the boards need both back so that a row can
        // be selected.
        m_pTable->setFocusPolicy(Qt::StrongFocus);
        m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    const int width = m_usMode == ModeGoalieBook ? g_iScreenWidth + 2 : g_iScreenWidth - 2;
    // The content starts at 53 on the screen, so 25 more puts the table at 78, just where the
    // title bar ends.
    m_pTable->setGeometry(0, 25, width, m_pContent->height() - 25);
    m_BrowsePlayers.clear();
    m_pTable->clear();
    // A league that is not in the game has no records.
    if (m_pLeague)
    {
        switch (m_usMode)
        {
        case ModeSkaterBook:
            BuildRecordBook(false);
            break;
        case ModeGoalieBook:
            BuildRecordBook(true);
            break;
        case ModeCareerBoard:
            BuildCareerBoard();
            break;
        default:
            BuildSeasonBoard();
            break;
        }
    }
    // The content is new on a screen that may already be visible, so it has to be shown
    // explicitly, once it is filled.
    m_pContent->show();
}

template <class Step> void HistoryLeaderboardsScreen::ScanSeasons(Step&& step)
{
    // The league must exist, which Rebuild checks before it builds any page. The dialog opened
    // here is closed by the caller after its scan, so each use needs a closeProgressDialog.
    const int archived = HistoryFrame::ArchivedSeasons(*m_pLeague);
    emit openProgressDialog(archived);
    for (int i = 0; i <= archived; ++i)
    {
        // The progress dialog repaints from the screen manager's side; the
        // work itself never runs the event loop, so no click lands in it.
        emit updateProgressDialog(i, HistoryLeaderboardsScreen::tr("Processing"));
        // The loop runs one step past the archive, and that last step is the current season: with
        // 3 archived seasons, 0 to 2 are read from the history and 3 is the running one. A new
        // league without an archive is still scanned once.
        const int year = i < archived ? m_pLeague->GetStructureHistory(i, 0) : CPerson::CurrentSeason();
        if (year == kNoYear)
            continue;
        step(year);
    }
}

void HistoryLeaderboardsScreen::BuildRecordBook(bool goalies)
{
    // Finds the holders in two passes, season by season and then over the careers, and only
    // afterwards adds the rows, one for each statistic.
    const Statistic* rows = goalies ? kGoalieRows : kSkaterRows;
    const int count = goalies ? int(std::size(kGoalieRows)) : int(std::size(kSkaterRows));
    m_pTable->setColumnCount(11);
    // Columns 0 to 4 belong to the season record, 5 names the statistic, 6 to 9 belong to the
    // career record in mirrored order, and 10 is the row's key.
    m_pTable->SetColumns({150, 35, 75, 75, 75, 0, 75, 75, 35, 150, 0},
                         {tr("PLAYER"), QString(), goalies ? tr("VALUE") : tr("Value"), tr("YEAR"),
                          tr("BOARD"), tr("STAT"), tr("BOARD"), tr("VALUE"), QString(), tr("PLAYER"),
                          QString()});
    m_pTable->setColumnHidden(10, true);
    HistoryFrame::AlignHeader(m_pTable, {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                         Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                         Qt::AlignHCenter, Qt::AlignRight, Qt::AlignHCenter});

    // Each record starts with a value that a real one beats. For the average, where less is
    // better, that is a high number instead of -1.
    std::vector<Record> season(count), career(count);
    for (int k = 0; k < count; ++k)
        if (rows[k].code == kGoalsAgainstAverage)
            season[k].value = 9999;
    const CRecordBook& book = CRecordBook::Of(*m_pLeague);
    const int minimum = m_pLeague->GetLeaderMinimumGames();

    ScanSeasons(
        [&](int year)
        {
            const std::vector<const CRecordLine*> lines = Qualified(book.SeasonLines(year, goalies), minimum);
            for (int k = 0; k < count; ++k)
            {
                const int code = rows[k].code;
                Record& record = season[k];
                if (code == kSavePercentage || code == kGoalsAgainstAverage)
                {
                    // The best rate among the goalies who played enough games.
                    std::vector<const CRecordLine*> enough;
                    // A goalie with exactly 25 games counts for the save percentage but not for
                    // the average; with 26 he counts for both. The league's own minimum has
                    // already been applied to these lines.
                    for (const CRecordLine* r : lines)
                        if (code == kSavePercentage ? r->m_iGamesPlayed >= kSeasonRateGames
                                                    : r->m_iGamesPlayed > kSeasonRateGames)
                            enough.push_back(r);
                    const CRecordLine* candidate = Leader(enough, code);
                    if (!candidate)
                        continue;
                    // A rate must be above zero to count, since an average of 0 would otherwise be
                    // the lowest and win. After a record of 2.35, an average of 2.10 takes it,
                    // while another 2.35 does not.
                    const double v = candidate->Value(code);
                    if (v > 0 && (code == kSavePercentage ? v > record.value : v < record.value))
                        record.Take(*candidate, code, year);
                    continue;
                }
                const CRecordLine* leader = Leader(lines, code);
                if (!leader)
                    continue;
                // A zero would beat the starting -1, so it is ruled out separately: a statistic
                // nobody has scored in shows no holder. Plus/minus must be positive.
                const double v = leader->Value(code);
                // Only a strictly greater number takes the record: an equal one
                // leaves it with the earlier season.
                if (v > record.value && (code == kPlusMinus ? v > 0 : v != 0))
                    record.Take(*leader, code, year);
            }
        });

    // Careers are one list and need no scan, so the minimum is applied once.
    const std::vector<const CRecordLine*> careers = Qualified(book.CareerLines(goalies), minimum);
    for (int k = 0; k < count; ++k)
    {
        const int code = rows[k].code;
        if (code == kSavePercentage || code == kGoalsAgainstAverage)
        {
            // At 200 games a career is still left out, at 201 it is in. Rates of zero are removed
            // before the leader is picked, because a zero average would come out as the best.
            std::vector<const CRecordLine*> enough;
            for (const CRecordLine* r : careers)
                if (r->m_iGamesPlayed > kCareerRateGames && r->Value(code) > 0)
                    enough.push_back(r);
            if (const CRecordLine* leader = Leader(enough, code))
                career[k].Take(*leader, code, -1);
            continue;
        }
        const CRecordLine* leader = Leader(careers, code);
        if (!leader)
            continue;
        // The career side follows the season's rule: no record for a zero, and plus/minus has to
        // reach at least 1.
        const double v = leader->Value(code);
        if (code == kPlusMinus ? v >= 1 : v != 0)
            career[k].Take(*leader, code, -1);
    }
    // Ends the dialog that ScanSeasons opened, after the career pass as well.
    emit closeProgressDialog();

    // The labels are filled before any row is added, because AddRecordRow reads its own label from
    // them. They also set the range of rows that the link slots accept.
    m_RowLabels.clear();
    for (int k = 0; k < count; ++k)
        m_RowLabels << tr(rows[k].label);
    m_iKeyColumn = 10;
    for (int k = 0; k < count; ++k)
        AddRecordRow(k, season[k], career[k], goalies);
}

void HistoryLeaderboardsScreen::AddRecordRow(int k, const Record& season, const Record& career, bool goalies)
{
    const int code = goalies ? kGoalieRows[k].code : kSkaterRows[k].code;
    const CHelper& helper = HistoryFrame::Helper();
    // Values arrive as doubles. Skater numbers are cut to whole ones, so 52.0 is stored as 52, and
    // the two goalie rates become formatted text.
    auto valueOf = [&](double v) -> QVariant
    {
        if (!goalies)
            return qint64(v);
        if (code == kGoalsAgainstAverage)
            return helper.GetDecimalText(v, 2);
        if (code == kSavePercentage)
            return helper.GetSavePercentageText(v);
        return v;
    };
    auto* item = new TableItem(m_pTable);
    for (int c = 1; c <= 8; ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
    item->setTextAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
    // The hidden key is what OpenLeaderboardSlot reads back to find the row's statistic.
    item->setData(10, Qt::DisplayRole, k);
    // Without a holder the cells on this side stay empty, but the row and its board links are
    // still there.
    if (season.player)
    {
        m_pTable->setItemWidget(item, 0,
                                HistoryFrame::MakeLinkLabel(this,
                                                            season.player->GetLink(true, season.retired),
                                                            Qt::AlignLeft | Qt::AlignVCenter));
        m_pTable->setItemWidget(item, 1, FlagLabel(season.player));
        item->setData(2, Qt::DisplayRole, valueOf(season.value));
        item->setData(3, Qt::DisplayRole, goalies ? QVariant(double(season.year)) : QVariant(season.year));
    }
    item->setData(4, Qt::DisplayRole, -1);
    item->setData(6, Qt::DisplayRole, -1);
    StandartLabelClick* seasonLink =
        HistoryFrame::MakeLinkLabel(this, BoardLink("Season", k, tr("Season")), Qt::AlignCenter);
    StandartLabelClick* careerLink =
        HistoryFrame::MakeLinkLabel(this, BoardLink("Career", k, tr("Career")), Qt::AlignCenter);
    // The board links stay on the page: they lead to the boards, not to a profile.
    seasonLink->disconnect(this);
    // This drops every connection from the label to the screen, including the forwarding that
    // MakeLinkLabel made. It has to come before the connects below, or it would cut those as well.
    careerLink->disconnect(this);
    connect(seasonLink, &QLabel::linkActivated, this, &HistoryLeaderboardsScreen::openLabelLinkSlot);
    connect(careerLink, &QLabel::linkActivated, this, &HistoryLeaderboardsScreen::openLabelLinkSlot);
    m_pTable->setItemWidget(item, 4, seasonLink);
    m_pTable->setItemWidget(item, 6, careerLink);
    auto* label = new PanelProfileLabel();
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setText(m_RowLabels.at(k));
    m_pTable->setItemWidget(item, 5, label);
    // The career side has no year cell, as its value covers all seasons.
    if (career.player)
    {
        item->setData(7, Qt::DisplayRole, valueOf(career.value));
        m_pTable->setItemWidget(item, 8, FlagLabel(career.player));
        m_pTable->setItemWidget(item, 9,
                                HistoryFrame::MakeLinkLabel(this,
                                                            career.player->GetLink(true, career.retired),
                                                            Qt::AlignLeft | Qt::AlignVCenter));
    }
}

namespace HistoryLeaderboardsScreenLocal
{
// The columns of the two boards; the season board keeps the first six.
void SetBoardColumns(Table* table, bool career, const QString& boardName)
{
    const QString none;
    if (career)
    {
        // The count comes before the alignment, which needs the columns to exist. The games played
        // take column 6 here, so the value moves to column 8 under the board's name.
        table->setColumnCount(9);
        table->SetColumns({65, 20, 200, 20, 45, 20, 65, 20, 0},
                          {Table::tr("RANK"), none, Table::tr("PLAYER"), none, none, none, Table::tr("GP"),
                           none, boardName});
        HistoryFrame::AlignHeader(table, {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter,
                                          Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft,
                                          Qt::AlignHCenter, Qt::AlignLeft});
    }
    else
    {
        // Without games played, the value stands in column 6.
        table->setColumnCount(7);
        table->SetColumns({65, 20, 200, 20, 45, 20, 0},
                          {Table::tr("RANK"), none, Table::tr("PLAYER"), none, none, none, boardName});
        HistoryFrame::AlignHeader(table, {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter,
                                          Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft});
    }
}
} // namespace HistoryLeaderboardsScreenLocal

void HistoryLeaderboardsScreen::BuildCareerBoard()
{
    SetBoardColumns(m_pTable, true, m_sBoardName);
    const int code = m_iBoardCode;
    // The columns are set before this check, so without a valid statistic the page shows its
    // header over an empty list.
    if (!IsBoardCode(code))
        return;
    const bool goalies = IsGoalieCode(code);
    const CRecordBook& book = CRecordBook::Of(*m_pLeague);
    std::vector<const CRecordLine*> lines =
        Qualified(book.CareerLines(goalies), m_pLeague->GetLeaderMinimumGames());
    // The same bound as for the book's career rates, so a goalie with 200 games is removed. It
    // must come before the cut to the best places, or short careers would take places from the
    // others.
    if (code == kSavePercentage || code == kGoalsAgainstAverage)
        std::erase_if(lines, [](const CRecordLine* r) { return r->m_iGamesPlayed <= kCareerRateGames; });
    KeepBest(lines, code, kCareerBoardShown);
    const CHelper& helper = HistoryFrame::Helper();
    int rank = 0;
    for (const CRecordLine* r : lines)
    {
        auto* item = new TableItem(m_pTable);
        // Ranks are simply counted, so two players with the same number get ranks that follow each
        // other, not a shared one.
        item->setData(0, Qt::DisplayRole, ++rank);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : {2, 4, 6, 8})
            item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        // The retired flag travels with the line, so that the link opens the matching form of the
        // profile.
        m_pTable->setItemWidget(item, 2,
                                HistoryFrame::MakeLinkLabel(this, r->m_pPlayer->GetLink(true, r->m_bRetired),
                                                            Qt::AlignLeft | Qt::AlignVCenter));
        m_pTable->setItemWidget(item, 4, FlagLabel(r->m_pPlayer));
        item->setData(6, Qt::DisplayRole, int(r->m_iGamesPlayed));
        const double v = r->Value(code);
        if (code == kSavePercentage)
            item->setData(8, Qt::DisplayRole, helper.GetSavePercentageText(v));
        else if (code == kGoalsAgainstAverage)
            item->setData(8, Qt::DisplayRole, v);
        else
            item->setData(8, Qt::DisplayRole, qint64(v));
    }
    m_pTable->sortItems(0, Qt::AscendingOrder);
}

// Keeps one running list of the best season lines while the seasons are scanned. A line stands for
// one season, so a player can appear several times.
void HistoryLeaderboardsScreen::BuildSeasonBoard()
{
    SetBoardColumns(m_pTable, false, m_sBoardName);
    const int code = m_iBoardCode;
    if (!IsBoardCode(code))
        return;
    const bool goalies = IsGoalieCode(code);
    const bool rate = code == kSavePercentage || code == kGoalsAgainstAverage;
    const CRecordBook& book = CRecordBook::Of(*m_pLeague);
    const int minimum = m_pLeague->GetLeaderMinimumGames();

    // A kept line is a copy of what the board needs, so it does not depend on the season's line
    // list, which ends with each step.
    struct Kept
    {
        CPlayer* player;
        bool retired;
        int index;
        double value;
    };
    std::vector<Kept> kept;
    // The comparison is strict, so equal numbers do not beat each other, and the average is turned
    // around because less is better.
    auto beats = [code](double v, double w) { return code == kGoalsAgainstAverage ? v < w : v > w; };
    ScanSeasons(
        [&](int year)
        {
            std::vector<const CRecordLine*> lines = Qualified(book.SeasonLines(year, goalies), minimum);
            if (rate)
                std::erase_if(lines,
                              [](const CRecordLine* r) { return r->m_iGamesPlayed <= kSeasonRateGames; });
            // No more than the kept list's length of a season can enter it.
            KeepBest(lines, code, kSeasonBoardKept);
            for (const CRecordLine* r : lines)
            {
                const double v = r->Value(code);
                // The list is kept best first, and the new line goes before the first one it
                // beats. With 60, 55 and 50 kept, a new 55 lands between the old 55 and the 50, so
                // the season scanned earlier stays ahead.
                const auto place =
                    std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return beats(v, k.value); });
                const Kept line{r->m_pPlayer, r->m_bRetired, r->m_iIndex, v};
                if (place != kept.end())
                {
                    kept.insert(place, line);
                    // The insertion may push the list one over its limit; its last and therefore
                    // worst line then goes.
                    if (int(kept.size()) > kSeasonBoardKept)
                        kept.pop_back();
                }
                else if (int(kept.size()) < kSeasonBoardKept)
                    kept.push_back(line);
                else
                    break; // the season's later lines are no better
            }
        });
    emit closeProgressDialog();

    const CHelper& helper = HistoryFrame::Helper();
    int rank = 0;
    for (int i = 0; i < int(kept.size()) && i < kSeasonBoardShown; ++i)
    {
        // The player is fetched by index, from the list that the flag names, only for the lines
        // that are shown.
        CPlayer* player = PlayerAt(kept[i].retired, kept[i].index);
        // A line without a player is passed over before the rank is counted, so the ranks have no
        // gap. It still uses up one of the shown places, and the board is then a row shorter.
        if (!player)
            continue;
        auto* item = new TableItem(m_pTable);
        item->setData(0, Qt::DisplayRole, ++rank);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        for (int c : {2, 4, 6})
            item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        m_pTable->setItemWidget(item, 2,
                                HistoryFrame::MakeLinkLabel(this, player->GetLink(true, kept[i].retired),
                                                            Qt::AlignLeft | Qt::AlignVCenter));
        m_pTable->setItemWidget(item, 4, FlagLabel(player));
        const double v = kept[i].value;
        if (code == kSavePercentage)
            item->setData(6, Qt::DisplayRole, helper.GetSavePercentageText(v));
        else if (code == kGoalsAgainstAverage)
            item->setData(6, Qt::DisplayRole, helper.GetDecimalText(v, 2));
        else
            item->setData(6, Qt::DisplayRole, v);
    }
    // The rows were added by rising rank, and sorting by that column keeps them so.
    m_pTable->sortItems(0, Qt::AscendingOrder);
}
