/*
 * Shows a league's award winners in a table with one row per season and one column per award type
 * of the chosen sub-tab. The three sub-tab slots set m_usSubTab and call updateScreen, which runs
 * Rebuild through m_Guard. Rebuild throws the old content away, looks the league up again, lays
 * out the columns and calls FillCell for the winners. FillCell relies on the m_pLeague, m_pTable
 * and m_usSubTab that Rebuild works with, and places a label with the winner's link and season
 * numbers. League id and sub-tab are saved on destruction so that the page can be reopened as it
 * was.
 */
#include "ui/screens/history/HistoryAwardsScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QPushButton>

namespace HistoryAwardsScreenLocal
{
constexpr int kFirstAwardSeason = 1901;
constexpr int kRegularSeason = 1;
constexpr int kPlayoffLines = 5;

// Widths of the award columns only; Rebuild puts the season column in front. Each list needs as
// many entries as TypesOfSubTab returns for the same sub-tab, since the column count is taken from
// here and the cell positions from there. The default serves the four misc awards.
QList<int> Widths(int subTab)
{
    switch (subTab)
    {
    case HistoryAwardsScreen::SubTabSkaters:
        return {180, 180, 180, 185, 185};
    case HistoryAwardsScreen::SubTabGoalies:
        return {250, 250, 250};
    default:
        return {220, 220, 220, 220};
    }
}

// A winner's playoff numbers of a season: his lines of every playoff
// competition the league has held (today's playoffs or earlier ones), whatever
// league the lines name, since competition lines carry none.
template <class Totals, class Sum>
Totals SumPlayoffs(CPlayer& player, int league, int season, Totals& scratch, Sum sum)
{
    // Stays at its default values when the league has held no playoffs.
    Totals total;
    for (int i = 0; i < g_Tournaments.size(); ++i)
    {
        const CTournament* t = g_Tournaments.at(i);
        if (!t || t->m_iKind != CTournament::KindPlayoffs || t->m_iLeagueId != league)
            continue;
        (player.*sum)(season, -1, -1, kPlayoffLines, t->GetId());
        // scratch is the player's own totals object, the one the sum call has just written. It
        // must come in by reference: a copy would add the same stale numbers for each competition.
        total.AddTotals(scratch);
    }
    return total;
}
} // namespace HistoryAwardsScreenLocal

using namespace HistoryAwardsScreenLocal;

// The order here is the order of the columns: a type's index plus one is its column. A new type
// also needs a width in Widths, and a case in FillCell unless the general numbers suit it.
QList<int> HistoryAwardsScreen::TypesOfSubTab(int subTab)
{
    switch (subTab)
    {
    case SubTabSkaters:
        return {CAward::TypeMostGoals, CAward::TypeMostPoints, CAward::TypeBestPlusMinus,
                CAward::TypeBestDefenceman, CAward::TypeDefensiveForward};
    case SubTabGoalies:
        return {CAward::TypeBestGoalie, CAward::TypeSavePercentage, CAward::TypeFewestGoalsAgainst};
    case SubTabMisc:
        return {CAward::TypeMostValuable, CAward::TypePlayoffMostValuable, CAward::TypeChosenByLeague,
                CAward::TypeGeneralManager};
    default:
        return {};
    }
}

HistoryAwardsScreen::HistoryAwardsScreen(QWidget* parent, LeagueRef league) : ScreenBase(parent, kScreenType)
{
    m_iLeagueId = league.league;
    BuildForm();
}

// Reads the values in the order SaveHistoryEntry writes them, league id first and sub-tab second.
HistoryAwardsScreen::HistoryAwardsScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    m_iLeagueId = entry.GetValue(0).toInt();
    m_usSubTab = static_cast<uint16_t>(entry.GetValue(1).toInt());
    BuildForm();
}

// The members are still alive at this point, so the entry holds the sub-tab last shown.
HistoryAwardsScreen::~HistoryAwardsScreen()
{
    SaveHistoryEntry();
}

void HistoryAwardsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, int(m_usSubTab)});
}

void HistoryAwardsScreen::BuildForm()
{
    // The buttons must stand in the order of the sub-tab values, because Rebuild compares a
    // button's index with m_usSubTab. The slots are given by name as strings, so renaming one
    // means changing it here as well; the compiler will not notice.
    m_PageButtons =
        HistoryFrame::Build(this, HistoryFrame::Tab::Awards,
                            {{QT_TRANSLATE_NOOP("HistoryFrame", "SKATER AWARDS"), 200, "setSkater"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "GOALIE AWARDS"), 200, "setGoalies"},
                             {QT_TRANSLATE_NOOP("HistoryFrame", "MISC AWARDS"), 200, "setMisc"}},
                            true);
}

void HistoryAwardsScreen::setSkater()
{
    m_usSubTab = SubTabSkaters;
    updateScreen();
}

void HistoryAwardsScreen::setGoalies()
{
    m_usSubTab = SubTabGoalies;
    updateScreen();
}

void HistoryAwardsScreen::setMisc()
{
    m_usSubTab = SubTabMisc;
    updateScreen();
}

void HistoryAwardsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    if (button != 0 || !item)
        return;
    emit openPlayerInfoScreen({item->text(0).toInt()});
}

void HistoryAwardsScreen::updateScreen()
{
    m_Guard.Run([this]() { Rebuild(); });
}

void HistoryAwardsScreen::Rebuild()
{
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    // On the first run the pointer is null, which delete accepts. The table is made anew with each
    // content, so its old pointer is dropped here too.
    delete m_pContent;
    m_pTable = nullptr;
    // The button of the sub-tab on display is disabled, the others can be clicked.
    for (int i = 0; i < m_PageButtons.size(); ++i)
        m_PageButtons[i]->setEnabled(i != m_usSubTab);

    m_pContent = HistoryFrame::MakeContent(this);
    m_pTable = HistoryFrame::MakeTable(this, m_pContent, true);
    // The table leaves the top 25 pixels of the content free: in a content 600 high it is 575
    // high.
    m_pTable->setGeometry(0, 25, g_iScreenWidth - 2, m_pContent->height() - 25);
    m_pTable->setSortingEnabled(true);
    m_pTable->sortByColumn(0, Qt::DescendingOrder);
    m_BrowsePlayers.clear();
    m_pTable->clear();

    const QList<int> types = TypesOfSubTab(m_usSubTab);
    // A league that is not in the game has no awards.
    const QVector<CAward> none;
    // Without a league the reference binds to the empty list, so the loops below do nothing and
    // the page keeps its headings with no rows.
    const QVector<CAward>& awards = m_pLeague ? m_pLeague->m_vAwards : none;
    QStringList names;
    // One blank name per type up front, so that names can be filled by index. A type the league
    // does not award keeps a blank heading, and the columns after it stay in place. If two awards
    // share a type, the later one names the column.
    for (int i = 0; i < types.size(); ++i)
        names << QString();
    for (const CAward& award : awards)
        if (const int at = types.indexOf(award.m_iType); at >= 0)
            names[at] = award.m_sName;

    QStringList labels = {tr("SEASON")};
    for (const QString& name : names)
        labels << name.toUpper();
    // The season column comes first with width 0, followed by the award columns: the skater tab
    // has 1 + 5 = 6 in all, matching its six labels.
    QList<int> widths = {0};
    widths << Widths(m_usSubTab);
    m_pTable->setColumnCount(widths.size());
    m_pTable->SetColumns(widths, labels);
    for (int column = 1; column < widths.size(); ++column)
        TableWidgets::TipWholeHeading(m_pTable, column);
    QList<Qt::Alignment> left;
    for (int i = 0; i < widths.size(); ++i)
        left << Qt::AlignLeft;
    HistoryFrame::AlignHeader(m_pTable, left);

    for (int season = kFirstAwardSeason; season <= CPerson::CurrentSeason(); ++season)
    {
        // Looks through all the league's awards, not only those of this sub-tab. A season in which
        // only a goalie award was given therefore has a row on the skater tab as well, with empty
        // cells.
        bool given = false;
        for (const CAward& award : awards)
            for (int e = 0; e < award.m_iWinnerCount && !given; ++e)
                given = award.GetWinnerValue(e, CAward::WinnerSeason) == season;
        if (!given)
            continue;
        auto* item = new TableItem(m_pTable);
        item->setData(0, Qt::DisplayRole, HistoryFrame::Helper().GetSeasonText(season));
        for (const CAward& award : awards)
        {
            // Awards belonging to another sub-tab are passed over, so FillCell only meets types
            // that TypesOfSubTab lists for the current one.
            const int at = types.indexOf(award.m_iType);
            if (at < 0)
                continue;
            for (int e = 0; e < award.m_iWinnerCount; ++e)
                if (award.GetWinnerValue(e, CAward::WinnerSeason) == season)
                    FillCell(item, at + 1, award, e, season);
        }
    }
    // The loop adds the seasons from the oldest up; the descending sort on the season text turns
    // them round.
    m_pTable->sortItems(0, Qt::DescendingOrder);
    m_pContent->show();
}

// Fills one cell, or leaves it empty when the winner cannot be found. m_pLeague is not null here:
// with no league the award list is empty and this is never called.
void HistoryAwardsScreen::FillCell(TableItem* item, int column, const CAward& award, int entry, int season)
{
    const int type = award.m_iType;
    const int index = award.GetWinnerValue(entry, CAward::WinnerId);
    const bool retired = award.GetWinnerValue(entry, 3) != 0;
    const int league = m_pLeague->GetId();
    QString text;
    if (type == CAward::TypeGeneralManager)
    {
        // A manager marked as retired leaves the cell empty; unlike players, managers have no
        // second lookup for the retired.
        if (retired)
            return;
        const CPersonnel* manager = DATABASE::GetPersonnel(index);
        if (!manager)
            return;
        text = manager->GetLink(true, false);
        // The wins are added only if he has a regular season line in this league for that year;
        // otherwise the link stands alone.
        if (const CStaffSeasonLine* line = manager->FindSeasonLine(league, -1, -1, kRegularSeason, season))
            text += QStringLiteral("<br>") + tr("Wins: ") + QString::number(line->m_iWins) +
                    QStringLiteral("<br>");
    }
    else
    {
        CPlayer* player = retired ? DATABASE::GetRetiredPlayer(index) : DATABASE::GetPlayer(index);
        if (!player)
            return;
        const CHelper& helper = HistoryFrame::Helper();
        // On the skater and goalie tabs the tab decides which numbers are summed. The misc awards
        // can go to either, so there the player himself decides.
        bool skater = m_usSubTab == SubTabSkaters;
        if (m_usSubTab == SubTabMisc)
            skater = player->IsSkater();
        // Only one of the two is filled, the other keeps its defaults. The cases below must read
        // the one that fits their sub-tab: s for the skater awards, g for the goalie awards.
        CSkaterTotals s;
        CGoalieTotals g;
        // The one award judged on playoff numbers; the other types use the regular season of this
        // league.
        if (type == CAward::TypePlayoffMostValuable)
        {
            if (skater)
                s = SumPlayoffs(*player, league, season, player->SkaterTotals(), &CPlayer::SumSkaterStats);
            else
                g = SumPlayoffs(*player, league, season, player->GoalieTotals(), &CPlayer::SumGoalieStats);
        }
        else if (skater)
        {
            // The call returns nothing of use here: it leaves its result in the player's totals,
            // so the copy has to follow it directly, before another sum overwrites them.
            player->SumSkaterStats(season, league, -1, kRegularSeason, -1);
            s = player->SkaterTotals();
        }
        else
        {
            player->SumGoalieStats(season, league, -1, kRegularSeason, -1);
            g = player->GoalieTotals();
        }
        QString numbers;
        switch (type)
        {
        case CAward::TypeMostGoals:
            numbers = tr("Goals: ") + QString::number(s.m_iGoals);
            break;
        case CAward::TypeMostPoints:
            numbers = tr("Points: ") + QString::number(s.m_iPoints);
            break;
        case CAward::TypeBestPlusMinus:
            numbers = tr("Plus/Minus: ") + QString::number(s.m_iPlusMinus);
            break;
        case CAward::TypeBestDefenceman:
        case CAward::TypeDefensiveForward:
            numbers = tr("Points: ") + QString::number(s.m_iPoints) + tr(" Plus/Minus: ") +
                      QString::number(s.m_iPlusMinus);
            break;
        case CAward::TypeBestGoalie:
            numbers = tr("GP: ") + QString::number(g.m_iGamesPlayed) + tr(" SV%: ") +
                      helper.GetSavePercentageText(g.m_dSavePercentage) + tr(" SO: ") +
                      QString::number(g.m_iShutouts);
            break;
        case CAward::TypeSavePercentage:
            numbers = tr("Save Perc.: ") + helper.GetSavePercentageText(g.m_dSavePercentage);
            break;
        case CAward::TypeFewestGoalsAgainst:
            numbers = tr(" Goals Against: ") + QString::number(g.m_iGoalsAgainst);
            break;
        default:
            // Reached by the misc awards given to players, where s or g was filled according to
            // the same flag.
            if (skater)
                numbers = tr("GP: ") + QString::number(s.m_iGamesPlayed) + tr(" Points: ") +
                          QString::number(s.m_iPoints) + tr(" Plus/Minus: ") +
                          QString::number(s.m_iPlusMinus);
            else
                numbers = tr("GP: ") + QString::number(g.m_iGamesPlayed) + tr(" Save Perc.: ") +
                          helper.GetSavePercentageText(g.m_dSavePercentage) + tr(" Shutouts: ") +
                          QString::number(g.m_iShutouts);
            break;
        }
        text = player->GetLink(true, retired) + QStringLiteral("<br>") + numbers + QStringLiteral("<br>");
    }
    StandartLabelClick* label = HistoryFrame::MakeLinkLabel(this, text, Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    // Filled cells all hold the same -1 beneath the label, so the winner can be read from the
    // label only.
    item->setData(column, Qt::DisplayRole, -1);
    // The item has to be in the tree already, which Rebuild sees to by creating it with the table
    // as parent. The tree takes ownership of the label and deletes it along with the table.
    m_pTable->setItemWidget(item, column, label);
}
