// The box score's lists: goals and penalties period by period, the shootout,
// both clubs' skaters and goaltenders, and the two panels that close the page.

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/sim/GameStatSums.h"
#include "core/team/CTeam.h"
#include "ui/game/BoxscorePage.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <set>

namespace BoxscoreRows
{
// Marks a penalty event whose detail names no type. BuildPeriod tests for it apart from the list's
// size, so it never picks an entry, even from a list long enough to hold that index.
constexpr uint16_t kNoPenaltyType = 9999;

// Goal, penalty and ice times in these lists all go through here, so seconds are written the same
// way in each.
QString TimeText(int seconds)
{
    return HelperOrDefault().GetTimeText(seconds, false);
}

// A null player gives an empty text; the two assist columns rely on that for goals with one helper
// or none.
QString FullName(const CPlayer* player)
{
    return player ? player->GetFullName() : QString();
}

// Keeps the player's id in the row beside the name shown, so the row can be traced back to its
// player. A row whose player was not found gets no id.
void SetId(QTreeWidgetItem* row, const CPlayer* player)
{
    if (player)
        row->setData(BoxscorePage::kIdColumn, Qt::DisplayRole, player->GetId());
}

// A null team or a club without a logo gives an empty icon, so callers set the result without a
// check.
QIcon LogoIcon(const CTeam* team)
{
    QIcon icon;
    if (team && !team->GetLogo().isNull())
        icon.addPixmap(QPixmap::fromImage(team->GetLogo()));
    return icon;
}

// Both ends are included: 5 to 6 sets two columns. The flags travel as plain integers, hence the
// cast.
void SetAlignments(QTreeWidgetItem* row, int from, int to, int alignment)
{
    for (int c = from; c <= to; ++c)
        row->setTextAlignment(c, static_cast<Qt::Alignment>(alignment));
}

// Reads a goal's detail: 2 is a power play, 3 short-handed, and every other value falls through to
// even strength. A free function has no tr() of its own, so the page's translation context is
// named.
QString StrengthText(uint16_t detail)
{
    if (detail == 2)
        return QCoreApplication::translate("BoxscorePage", "PP");
    if (detail == 3)
        return QCoreApplication::translate("BoxscorePage", "SH");
    return QCoreApplication::translate("BoxscorePage", "ES");
}
} // namespace BoxscoreRows

// --- Period and shootout summaries ---

int BoxscorePage::BuildPeriods(int y)
{
    // The members carry the score from one BuildPeriod call to the next. It starts at zero here,
    // and the periods must be built in playing order, or the scores beside later goals would be
    // wrong.
    m_aiRunningScore[0] = m_aiRunningScore[1] = 0;
    for (int p = 1; p <= 3; ++p)
        y = BuildPeriod(y, Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "PERIOD %1 SUMMARY")).arg(p), p, 0, true);
    // Every overtime that had a goal or a penalty, however long the game ran.
    std::set<int> overtimes;
    // Period 4 stands for every overtime, told apart by the overtime number. The set drops repeats
    // and sorts: events from overtimes 2, 1 and 2 give blocks 1 and 2, in the order the running
    // score needs.
    for (const CGameEvent& e : m_pGame->m_vEvents)
        if (e.m_iPeriod == 4 && (e.m_iKind == CGameEvent::Goal || e.m_iKind == CGameEvent::Penalty))
            overtimes.insert(OvertimeOf(e.m_iOvertimeNumber));
    for (int overtime : overtimes)
        y = BuildPeriod(y, Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "OT %1 SUMMARY")).arg(overtime), 4,
                        overtime, false);
    return y;
}

// Lays out one block from y downwards, title, goals, then penalties, and returns the y at which
// the next block starts. Each table is filled by its own pass over the game's events. The overtime
// number matters only for period 4; the regular periods pass 0.
int BoxscorePage::BuildPeriod(int y, const QString& title, int period, int overtime, bool keepEmptyTitle)
{
    const int wt = m_iWidth - 18;
    QLabel* titleLabel = AddLabel(kTitle, QRect(kLeft, y, wt, 20), title);
    y += 20;
    // For period 4 the overtime must match as well; otherwise a goal of the second overtime would
    // also be listed, and counted again, in the block of the first.
    const auto inPeriod = [&](const CGameEvent& e)
    {
        if (e.m_iPeriod != period)
            return false;
        return period != 4 || OvertimeOf(e.m_iOvertimeNumber) == overtime;
    };

    const QString awayHead = Abbreviation(m_pAway).toUpper();
    const QString homeHead = Abbreviation(m_pHome).toUpper();
    Table* goals = AddTable(
        {75, 75, -1, 200, 200, 75, 75},
        {Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TIME")), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TEAM")),
         Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SCORER")), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "ASSIST")),
         Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "ASSIST")), awayHead, homeHead},
        {kLeftFlag, kLeftFlag, kLeftFlag, kLeftFlag, kLeftFlag, kCentred, kCentred});
    int goalRows = 0;
    for (const CGameEvent& e : m_pGame->m_vEvents)
    {
        if (e.m_iKind != CGameEvent::Goal || !inPeriod(e))
            continue;
        // The running score counts every goal of the game so far.
        ++m_aiRunningScore[e.m_iTeam == m_pHome->GetId() ? 1 : 0];
        ++goalRows;
        auto* row = new TableItem(goals);
        row->setText(0, BoxscoreRows::TimeText(e.m_iTime));
        row->setIcon(1, BoxscoreRows::LogoIcon(e.m_iTeam == m_pHome->GetId() ? m_pHome : m_pAway));
        row->setTextAlignment(1, Qt::AlignLeft);
        // When the scorer is not found, name and id stay out, but the row keeps its time, logo and
        // score, since the goal is already counted.
        if (const CPlayer* scorer = DATABASE::GetPlayer(e.m_iPlayer1))
        {
            // One arg() call with both values fills the places in a single pass, so a percent sign
            // and digit within a name are not taken for a place.
            row->setText(2, QStringLiteral("%1 (%2)").arg(scorer->GetFullName(),
                                                          BoxscoreRows::StrengthText(e.m_iDetail)));
            BoxscoreRows::SetId(row, scorer);
        }
        // A negative id means no assist and becomes null before any lookup, which leaves the cell
        // empty.
        row->setText(3,
                     BoxscoreRows::FullName(e.m_iPlayer2 >= 0 ? DATABASE::GetPlayer(e.m_iPlayer2) : nullptr));
        row->setText(4,
                     BoxscoreRows::FullName(e.m_iPlayer3 >= 0 ? DATABASE::GetPlayer(e.m_iPlayer3) : nullptr));
        // The score after this goal, visitors first: at 1-1, a goal by the home club shows 1 and
        // 2.
        row->setData(5, Qt::DisplayRole, m_aiRunningScore[0]);
        row->setData(6, Qt::DisplayRole, m_aiRunningScore[1]);
        BoxscoreRows::SetAlignments(row, 5, 6, kCentred);
    }
    PlaceTable(goals, y, wt, goalRows);
    // The height is read only after PlaceTable has laid the table out for its number of rows.
    y += goals->height();

    const CLeague* penaltyLeague = PenaltyLeague();
    Table* penalties = AddTable({75, 75, -1},
                                {Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TIME")),
                                 Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TEAM")),
                                 Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "PENALTY"))},
                                {kLeftFlag, kLeftFlag, kLeftFlag});
    int penaltyRows = 0;
    for (const CGameEvent& e : m_pGame->m_vEvents)
    {
        if (e.m_iKind != CGameEvent::Penalty || !inPeriod(e))
            continue;
        ++penaltyRows;
        auto* row = new TableItem(penalties);
        row->setText(0, BoxscoreRows::TimeText(e.m_iTime));
        row->setIcon(1, BoxscoreRows::LogoIcon(e.m_iTeam == m_pHome->GetId() ? m_pHome : m_pAway));
        row->setTextAlignment(1, Qt::Alignment());
        if (const CPlayer* player = DATABASE::GetPlayer(e.m_iPlayer1))
        {
            QString text = player->GetFullName();
            // A type the league's list does not hold shows the name alone.
            if (e.m_iDetail != BoxscoreRows::kNoPenaltyType && penaltyLeague &&
                e.m_iDetail < penaltyLeague->m_vPenaltyTypes.size())
            {
                // The index was checked against the size just above. A type shown as Hooking with
                // 2 minutes adds "(Hooking, 2 Minutes)" after the name.
                const CPenaltyType& type = penaltyLeague->m_vPenaltyTypes.at(e.m_iDetail);
                text += tr(" (%1, %2 Minutes)").arg(type.ShownName()).arg(type.m_iMinutes);
            }
            row->setText(2, text);
            BoxscoreRows::SetId(row, player);
        }
    }
    PlaceTable(penalties, y, wt, penaltyRows);
    y += penalties->height();

    if (!keepEmptyTitle && goalRows == 0 && penaltyRows == 0)
    {
        titleLabel->hide();
        y -= 20;
    }
    return y;
}

// Lists period 5, which BuildPeriods leaves out. The score here is a tally of its own from zero
// and does not touch the running score of the game.
int BoxscorePage::BuildShootout(int y)
{
    const int wt = m_iWidth - 18;
    AddLabel(kTitle, QRect(kLeft, y, wt, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SHOOTOUT SUMMARY")));
    y += 20;
    Table* table = AddTable({75, -1, 100, 75, 75},
                            {Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TEAM")),
                             Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SCORER")),
                             Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "RESULT")),
                             Abbreviation(m_pAway).toUpper(), Abbreviation(m_pHome).toUpper()},
                            {kLeftFlag, kLeftFlag, kLeftFlag, kCentred, kCentred});
    int scored[2] = {};
    int rows = 0;
    for (const CGameEvent& e : m_pGame->m_vEvents)
    {
        if (e.m_iPeriod != 5)
            continue;
        const int side = e.m_iTeam == m_pHome->GetId() ? 1 : 0;
        // A period-5 event of any other kind is shown as a miss.
        const bool goal = e.m_iKind == CGameEvent::Goal;
        if (goal)
            ++scored[side];
        ++rows;
        auto* row = new TableItem(table);
        row->setIcon(0, BoxscoreRows::LogoIcon(side == 1 ? m_pHome : m_pAway));
        row->setTextAlignment(0, Qt::AlignLeft);
        if (const CPlayer* shooter = DATABASE::GetPlayer(e.m_iPlayer1))
        {
            row->setText(1, shooter->GetFullName());
            BoxscoreRows::SetId(row, shooter);
        }
        row->setText(2, goal ? Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SCORE"))
                             : Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "MISS")));
        // The tally after this attempt: a visitors' goal, a home miss and another visitors' goal
        // read 1-0, 1-0, 2-0.
        row->setData(3, Qt::DisplayRole, scored[0]);
        row->setData(4, Qt::DisplayRole, scored[1]);
        BoxscoreRows::SetAlignments(row, 3, 4, kCentred);
    }
    // Every attempt of a shootout is listed, scored or not.
    PlaceTable(table, y, wt, rows);
    return y + table->height();
}

// --- Player summary ---

void BoxscorePage::FillPlayerRows(Table* table, const CTeam* team, int side)
{
    const CHelper& helper = HelperOrDefault();
    // Adds a row for each dressed skater of the club and sums the club's totals in the same pass,
    // so only listed players count in them.
    for (CPlayer* player : m_pGame->m_lDressedPlayers)
    {
        if (!player || !ListsSkater(player, team))
            continue;
        // Dereferenced without a check: this relies on ListsSkater accepting only players who have
        // a skater line.
        const CSkaterGameEntry& line = *SkaterLine(player);
        auto* row = new TableItem(table);
        row->setText(0, CPlayer::GetPositionShort(player->m_iPosition));
        row->setText(1, player->GetFullName());
        // The order must match the headings from G to SHF in BuildPlayerSummary. These eleven
        // figures fill columns 2 to 12, and the loop's bound is tied to their number.
        const int numbers[] = {line.m_iGoals,          line.m_iAssists,     line.m_iPlusMinus,
                               line.m_iShots,          line.m_iMissedShots, line.m_iShotsBlocked,
                               line.m_iPenaltyMinutes, line.m_iHits,        line.m_iTakeaways,
                               line.m_iGiveaways,      line.m_iShifts};
        for (int i = 0; i < 11; ++i)
            row->setData(2 + i, Qt::DisplayRole, numbers[i]);
        // Total ice time is the sum of its three parts: 900 seconds at even strength, 120 on the
        // power play and 60 short-handed make 1080, or 18 minutes.
        row->setText(
            13, BoxscoreRows::TimeText(line.m_iTimeEven + line.m_iTimePowerPlay + line.m_iTimeShortHanded));
        row->setText(14, BoxscoreRows::TimeText(line.m_iTimePowerPlay));
        row->setText(15, BoxscoreRows::TimeText(line.m_iTimeShortHanded));
        row->setText(16, BoxscoreRows::TimeText(line.m_iTimeEven));
        row->setData(17, Qt::DisplayRole, line.m_iFaceoffsWon);
        // Losses are derived from attempts and wins: 12 won of 20 gives 8 lost, and a share of 60
        // percent in the next column.
        row->setData(18, Qt::DisplayRole, line.m_iFaceoffsTaken - line.m_iFaceoffsWon);
        // Without a single faceoff there is no share; the dash also keeps the division from having
        // a zero divisor.
        row->setText(19, line.m_iFaceoffsTaken > 0
                             ? helper.GetDecimalText(line.m_iFaceoffsWon * 100.0 / line.m_iFaceoffsTaken, 1)
                             : QStringLiteral("-"));
        BoxscoreRows::SetId(row, player);
        BoxscoreRows::SetAlignments(row, 0, 1, kLeftFlag);
        BoxscoreRows::SetAlignments(row, 2, 19, kRightCells);

        // The figures are added to what the array already holds, side 0 for the visitors and 1 for
        // the home club. BuildShotsAndPowerPlay reads the power-play goals from it, so the player
        // summary must be built before the goaltending part.
        uint16_t* totals = m_aTotals[side];
        totals[TotalShots] += line.m_iShots;
        totals[TotalPim] += line.m_iPenaltyMinutes;
        totals[TotalHits] += line.m_iHits;
        totals[TotalGiveaways] += line.m_iGiveaways;
        totals[TotalTakeaways] += line.m_iTakeaways;
        totals[TotalFaceoffsWon] += line.m_iFaceoffsWon;
        totals[TotalPowerPlayGoals] += line.m_iPowerPlayGoals;
    }
    table->sortItems(0, Qt::AscendingOrder);
}

int BoxscorePage::BuildPlayerSummary(int y)
{
    const int wt = m_iWidth - 18;
    // Room for the skaters the league dresses (18 at least), and for every
    // listed player beyond that.
    int rows = kSkaterRows;
    // The league's rules can only raise the count: with a minimum of 18, rules for 20 skaters give
    // 20 rows. They are not consulted while the game is in play.
    if (!m_Variant.gameInPlay && m_pLeague)
        if (const CRules* rules = DATABASE::GetRules(m_pLeague->GetRulesId()))
            rows = std::max<int>(rows, rules->GetEligibleSkaters());
    AddLabel(kTitle, QRect(kLeft, y, wt, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "PLAYER SUMMARY")));
    y += 20;
    QList<int> widths;
    QStringList captions;
    QList<int> alignments;
    // These eighteen headings follow position and name, so they label columns 2 to 19 in the order
    // FillPlayerRows writes them. Here they are only marked for translation; Tr translates them
    // below.
    const char* heads[] = {
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "G"),   QT_TRANSLATE_NOOP("ScrollBoxLabel", "A"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "+/-"), QT_TRANSLATE_NOOP("ScrollBoxLabel", "SOG"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "MS"),  QT_TRANSLATE_NOOP("ScrollBoxLabel", "BS"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "PIM"), QT_TRANSLATE_NOOP("ScrollBoxLabel", "HT"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "TK"),  QT_TRANSLATE_NOOP("ScrollBoxLabel", "GV"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "SHF"), QT_TRANSLATE_NOOP("ScrollBoxLabel", "TOT"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "PP"),  QT_TRANSLATE_NOOP("ScrollBoxLabel", "SH"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "EV"),  QT_TRANSLATE_NOOP("ScrollBoxLabel", "FOW"),
        QT_TRANSLATE_NOOP("ScrollBoxLabel", "FOL"), QT_TRANSLATE_NOOP("ScrollBoxLabel", "FO%")};
    // Times of the game need room for "18:42", the faceoff share for "100.0",
    // in the font the lists take from the page (the system's, larger on a
    // screen of more dots per inch), with the cell's margins on both sides.
    const QFontMetrics metrics(font());
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // The widest of the three wins, with 50 as the floor. With margins of 6, a text of 38 pixels
    // needs 46 and the column stays at 50; one of 60 makes it 68.
    const int wideFigure =
        std::max({50, metrics.horizontalAdvance(QStringLiteral("100.0")) + margins + 2,
                  metrics.horizontalAdvance(QStringLiteral("88:88")) + margins + 2});
    Table* tables[2] = {};
    const CTeam* teams[] = {m_pAway, m_pHome};
    for (int side = 0; side < 2; ++side)
    {
        widths = {40, -1};
        captions = {Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "POS")), teams[side]->GetFullName(-1).toUpper()};
        alignments = {kLeftFlag, kLeftFlag};
        for (const char* head : heads)
        {
            // The untranslated heading is compared, so the same columns are wide in every
            // language.
            const QByteArray caption(head);
            const bool wide = caption == "TOT" || caption == "PP" || caption == "SH" || caption == "EV" ||
                              caption == "FO%";
            widths << (wide ? wideFigure : 40);
            captions << Tr(head);
            alignments << kRightFlag;
        }
        tables[side] = AddTable(widths, captions, alignments);
        TableWidgets::TipWholeHeading(tables[side], 1);
        FillPlayerRows(tables[side], teams[side], side);
        // Both clubs are filled before either table is placed, because the longer list sets the
        // room for both: 18 and 20 listed skaters give each table at least 20 rows.
        rows = std::max(rows, tables[side]->topLevelItemCount());
    }
    for (Table* table : tables)
    {
        PlaceTable(table, y, wt, table->topLevelItemCount(), rows);
        y += table->height();
    }
    return y;
}

// --- Goaltending, shots on goal, power play ---

void BoxscorePage::FillGoalieRows(Table* table, const CTeam* team)
{
    // Works like FillPlayerRows, but adds nothing to the totals and leaves the rows in the order
    // of the dressed list.
    for (CPlayer* player : m_pGame->m_lDressedPlayers)
    {
        if (!player || !ListsGoalie(player, team))
            continue;
        const CGoalieGameEntry& line = *GoalieLine(player);
        auto* row = new TableItem(table);
        row->setText(0, player->GetPositionShort());
        row->setText(1, player->GetShortName());
        row->setData(2, Qt::DisplayRole, line.m_iShotsAgainst);
        row->setData(3, Qt::DisplayRole, line.m_iGoalsAgainst);
        // Saves are derived: 30 shots and 2 goals against give 28.
        row->setData(4, Qt::DisplayRole, line.m_iShotsAgainst - line.m_iGoalsAgainst);
        row->setText(5, SavePercentageText(line.m_iShotsAgainst, line.m_iGoalsAgainst));
        row->setText(6, BoxscoreRows::TimeText(line.m_iTimeOnIce));
        row->setData(7, Qt::DisplayRole, line.m_iPenaltyMinutes);
        BoxscoreRows::SetId(row, player);
        BoxscoreRows::SetAlignments(row, 0, 1, kLeftFlag);
        BoxscoreRows::SetAlignments(row, 2, 7, kRightCells);
    }
}

// Puts the two goaltender tables side by side with the two panels under them. It returns the page
// height that BuildShotsAndPowerPlay sets, not a y for a further block.
int BoxscorePage::BuildGoaltending(int y)
{
    const int wg = m_iWidth - 18;
    // Half the usable width less half the gap: of 800 pixels each table takes 398, and the 4
    // between them make up the rest.
    const int tw = (m_iWidth - 18) / 2 - 2;
    AddLabel(kTitle, QRect(kLeft, y, wg, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "GOALTENDING SUMMARY")));
    const int figure = m_Variant.goalieFigureWidth;
    Table* tables[2] = {};
    const CTeam* teams[] = {m_pAway, m_pHome};
    int rows = kGoalieRows;
    for (int side = 0; side < 2; ++side)
    {
        tables[side] = AddTable(
            {40, -1, 40, 40, 40, figure, figure, 40},
            {Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "POS")), teams[side]->GetFullName(-1).toUpper(),
             Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SA")), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "GA")),
             Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SV")), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SV%")),
             Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TOI")), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "PIM"))},
            {kLeftFlag, kLeftFlag, kRightFlag, kRightFlag, kRightFlag, kRightFlag, kRightFlag, kRightFlag});
        TableWidgets::TipWholeHeading(tables[side], 1);
        FillGoalieRows(tables[side], teams[side]);
        rows = std::max(rows, tables[side]->topLevelItemCount());
    }
    // A third goaltender gets a row of his own: the tables grow with him.
    PlaceTable(tables[0], y + 20, tw, tables[0]->topLevelItemCount(), rows);
    PlaceTable(tables[1], y + 20, tw, tables[1]->topLevelItemCount(), rows);
    // PlaceTable is given a y and a width but no x, so the second table is moved beside the first
    // after both are placed.
    tables[1]->move(kLeft + tables[0]->width() + 4, y + 20);
    BuildShotsAndPowerPlay(y + 20 + tables[0]->height() - 2, tables[1]->width());
    return m_iPageHeight;
}

void BoxscorePage::BuildShotsAndPowerPlay(int ys, int width)
{
    const int xs = 3;
    const bool overtime = m_Counts.overtime;
    // What is left for the club names. Without overtime, the four 25-pixel columns 1, 2, 3 and T
    // take up exactly the 100.
    const int n = width - 100 - (overtime ? 20 : 0);
    const Qt::Alignment right = Qt::AlignRight;
    AddLabel(kPanel, QRect(xs, ys, width, 75));
    AddLabel(kTitle, QRect(xs, ys, n, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SHOTS ON GOAL")));
    QStringList heads = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    if (overtime)
        heads << QStringLiteral("OT");
    heads << QStringLiteral("T");
    for (int k = 0; k < heads.size(); ++k)
        AddLabel(kTitle, QRect(xs + n + 25 * k, ys, 25, 20), Tr(heads.at(k).toLatin1().constData()), right);
    AddLinkLabel(kCell, QRect(xs, ys + 20, n, 20), m_pAway->GetLink(true, false, false));
    AddLinkLabel(kCell, QRect(xs, ys + 40, n, 20), m_pHome->GetLink(true, false, false));
    const int periods = overtime ? 4 : 3;
    // Column k shows period k + 1, as the counts are indexed from 1, and the column after the last
    // period adds them up: 10, 8 and 12 shots end in a total of 30.
    for (int k = 0; k <= periods; ++k)
        for (int side = 0; side < 2; ++side)
        {
            int value = 0;
            if (k < periods)
                value = m_Counts.shots[side][k + 1];
            else
                for (int p = 1; p <= periods; ++p)
                    value += m_Counts.shots[side][p];
            AddLabel(kCell, QRect(xs + n + 25 * k, ys + 20 + 20 * side, 25, 20), QString::number(value),
                     right);
        }

    const int xp = xs + width + 4;
    const int np = width - 100;
    AddLabel(kPanel, QRect(xp, ys, width, 75));
    AddLabel(kTitle, QRect(xp, ys, np, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "POWER PLAY SUMMARY")));
    AddLabel(kTitle, QRect(xp + np, ys, 50, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "PPG")), right);
    AddLabel(kTitle, QRect(xp + np + 50, ys, 50, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "PPO")), right);
    AddLinkLabel(kCell, QRect(xp, ys + 20, np, 20), m_pAway->GetLink(true, false, false));
    AddLinkLabel(kCell, QRect(xp, ys + 40, np, 20), m_pHome->GetLink(true, false, false));
    for (int side = 0; side < 2; ++side)
        AddLabel(kCell, QRect(xp + np, ys + 20 + 20 * side, 50, 20),
                 QString::number(m_aTotals[side][TotalPowerPlayGoals]), right);
    // The rows are visitors first; the game's sides are home first.
    for (int side = 0; side < 2; ++side)
        AddLabel(kCell, QRect(xp + np + 50, ys + 20 + 20 * side, 50, 20),
                 QString::number(m_pGame ? CountPowerPlays(*m_pGame, 1 - side) : 0), right);
    // The page ends below the two panels.
    m_iPageHeight = ys + 75 + 3;
}
