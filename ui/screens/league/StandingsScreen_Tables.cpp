// The standings screen's content: the steps every view takes first, and the
// league views (one table section per division, per conference, or one for the
// whole league) with their cut-off rows.
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/league/StandingsScreen.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ClubMarkColour.h"
#include "ui/widgets/HeaderTableLabel.h"

#include <QPixmap>

namespace StandingsTablesLocal
{
// The column widths; the sixteenth only when a section has sixteen titles.
QList<int> ColumnWidths(int headers)
{
    // Fifteen widths in column order: position, logo and club name come first, and the result
    // columns start at index 3.
    QList<int> widths{35, 35, 0, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60};
    if (headers == 16)
        widths << 50;
    return widths;
}

// Gives 0 when the league has no rules, so callers can test for a positive count without checking
// the rules themselves.
int RelegatedTeams(const CLeague* league)
{
    const CRules* rules = DATABASE::GetLeagueRules(league);
    return rules ? rules->m_iRelegationTeams : 0;
}

// The league above: owner of the first competition with this league as partner.
const CLeague* UpperLeague(int league)
{
    // List order decides when several competitions name this league as partner. Null entries in
    // the global list are skipped.
    for (const CTournament* t : g_Tournaments)
        if (t && t->m_iOtherLeagueId == league)
            return DATABASE::GetLeague(t->GetLeagueId());
    return nullptr;
}

enum class Result
{
    OvertimeLoss,
    ShootoutLoss,
    Draw
};
// Whether the league's rules give points for the result, and so a column.
bool PointsFor(const CRules* rules, Result result)
{
    if (!rules)
        return false;
    // A result worth 0 points gets no column, and FillResultColumns then adds it to the losses.
    // Without rules the same happens to all three results.
    switch (result)
    {
    case Result::OvertimeLoss:
        return rules->GetPointsLossOvertime() > 0;
    case Result::ShootoutLoss:
        return rules->GetPointsLossPenalties() > 0;
    case Result::Draw:
        return rules->GetPointsDraw() > 0;
    }
    return false;
}

// Stores the value as an int where setText would store a string, so the cell keeps a numeric
// value.
void SetNumber(QTreeWidgetItem* row, int column, int value)
{
    row->setData(column, Qt::DisplayRole, value);
}
} // namespace StandingsTablesLocal

using namespace StandingsTablesLocal;

// Puts the screen back to a full-size table with no bracket, because an earlier competition view
// may have split the area. It then gathers the context once and hands over to the league or the
// competition views.
void StandingsScreen::showStandings()
{
    const int w = LeagueScreenFrame::ScreenWidth();
    TableContext context;
    // Without an acting manager the team stays -1, so no club name gets the highlight colour.
    if (const CPersonnel* manager = ActingManager())
        context.managerTeam = manager->GetTeamId();

    m_pTableArea->show();
    m_pBracketArea->hide();
    m_pTableArea->setGeometry(0, m_iContentY, w, m_iContentHeight);
    m_pBracketArea->setGeometry(0, m_iContentY, w, m_iContentHeight);
    m_pTable->setGeometry(2, 0, w - 5, m_pTableArea->height());
    // The table stays hidden while its rows are built, and FinishTable shows it again. If there is
    // no league, it is left empty and hidden.
    m_pTable->hide();
    m_pTable->clear();
    if (!m_pLeague)
        return;

    context.league = m_pLeague;
    context.rules = DATABASE::GetLeagueRules(m_pLeague);
    context.playoffs = m_pLeague->GetPlayoffs(false);
    context.prePlayoffs = m_pLeague->GetPlayoffs(true);
    context.preRelegation = m_pLeague->GetPreRelegation();
    // An active pre-relegation serves the top of the table, not its bottom.
    if (context.preRelegation && context.preRelegation->IsActive())
        context.preRelegation = nullptr;
    context.relegation = m_pLeague->GetOwnRelegation();
    context.leagueHeaders = m_pLeague->GetStandingsHeader(-1, -1);
    const QList<int> widths = ColumnWidths(context.leagueHeaders.size());
    // The columns are set up before rows are added, with at least fifteen of them. FinishTable
    // later cuts the count to the number of titles.
    m_pTable->setColumnCount(widths.size());
    m_pTable->SetColumns(widths, {});

    // Relies on the order of the view codes: 0 to 2 are league views, 3 to 8 competitions. A code
    // above 8 draws nothing and leaves the table hidden.
    if (m_iView <= ViewLeague)
        ShowLeagueSections(context);
    else if (m_iView <= ViewPreRelegation)
        ShowCompetition(context);
}

void StandingsScreen::ShowLeagueSections(const TableContext& context)
{
    CLeague* league = context.league;
    // Appends one section to the shared table: a header row, then its teams with positions
    // starting again at 1. An index of -1 means that the section is not limited to a conference or
    // division.
    auto section = [&](int conference, int division, const QStringList& headers, bool byConference)
    {
        QList<CTeam*> teams;
        league->GetStandings(teams, conference, division);
        AddHeaderRow(headers);
        // Stays empty in the division view, so no row is marked there.
        QList<int> cutOffs;
        if (m_iView == ViewConference && byConference)
            cutOffs = ConferenceCutOffs(context, teams.size());
        else if (m_iView == ViewLeague)
            cutOffs = LeagueCutOffs(context, teams.size());
        for (int p = 1; p <= teams.size(); ++p)
        {
            const CTeam* team = teams.at(p - 1);
            QTreeWidgetItem* row = AddTeamRow(context, team, p, cutOffs.contains(p));
            if (team)
                FillResultColumns(row, team->m_currentSeason, PointsFor(context.rules, Result::OvertimeLoss),
                                  PointsFor(context.rules, Result::ShootoutLoss),
                                  PointsFor(context.rules, Result::Draw));
        }
    };

    if (m_iView == ViewDivision)
    {
        // Tries all 32 indexes and does not stop at the first unnamed one, so gaps between named
        // divisions do no harm. The conferences below work the same way with 8 indexes.
        for (int i = 0; i < 32; ++i)
            if (!league->GetDivisionName(i).isEmpty())
                section(-1, i, league->GetStandingsHeader(i, -1), false);
    }
    else if (m_iView == ViewConference)
    {
        for (int i = 0; i < 8; ++i)
            if (!league->GetConferenceName(i).isEmpty())
                section(i, -1, league->GetStandingsHeader(-1, i), true);
    }
    else
    {
        section(-1, -1, context.leagueHeaders, false);
    }
    // Called once after the last section, since the sections share one set of columns, sized by
    // the league's own titles.
    FinishTable(context.leagueHeaders.size());
}

void StandingsScreen::FinishTable(int columns)
{
    // Dropping the untitled columns resets the selection: the cut-off rows are
    // marked once the columns are settled.
    m_pTable->setColumnCount(columns);
    for (int i = 0; i < m_pTable->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* row = m_pTable->topLevelItem(i);
        // Header rows carry no cut-off mark; their missing data reads as false, so they stay
        // unselected.
        row->setSelected(row->data(0, kCutOffRole).toBool());
    }
    m_pTable->show();
}

// Titles are ordinary rows holding label widgets, which lets one table repeat them for each
// section.
void StandingsScreen::AddHeaderRow(const QStringList& headers)
{
    auto* row = new TableItem(m_pTable);
    for (int j = 0; j < headers.size(); ++j)
    {
        auto* label = new HeaderTableLabel();
        label->setText(headers.at(j));
        if (g_pHelper)
            label->setToolTip(g_pHelper->GetColumnTooltip(headers.at(j)));
        if (j >= 3)
            label->setAlignment(Qt::AlignCenter);
        // The row must already belong to the table when the widget is set. The table then owns the
        // label, so it needs no delete here.
        m_pTable->setItemWidget(row, j, label);
    }
    row->setText(kTeamColumn, QStringLiteral("-1"));
}

QTreeWidgetItem* StandingsScreen::AddTeamRow(const TableContext& context, const CTeam* team, int position,
                                             bool cutOff)
{
    auto* row = new TableItem(m_pTable);
    // Set before the null check, so a row without a team can still be the cut-off row. Such a row
    // stays blank but keeps its place in the order.
    row->setData(0, kCutOffRole, cutOff);
    if (!team)
        return row;
    row->setData(0, Qt::DisplayRole, position);
    if (!team->GetLogo().isNull())
        row->setIcon(1, QPixmap::fromImage(team->GetLogo()));
    row->setText(2, team->GetFullName(-1));
    row->setText(kTeamColumn, QString::number(team->m_iId));
    if (team->m_iId == context.managerTeam)
        row->setForeground(2, ClubMarkOnDark());
    // Runs past the last result column, so it need not know which optional columns the section
    // has.
    for (int column = 3; column <= 19; ++column)
        row->setTextAlignment(column, Qt::AlignCenter);
    // FillResultColumns copies the font of column 0 for the points, so this has to be set before
    // it runs.
    QFont bold = row->font(0);
    bold.setBold(true);
    row->setFont(0, bold);
    row->setFont(2, bold);
    return row;
}

// Fills from column 3 and moves right only for columns that exist: points land in column 6 with no
// optional column and in 9 with all three. Example: 10 regulation, 3 overtime and 2 shootout
// losses plus 1 tie, with only an overtime column, show 13 losses and 3 overtime losses.
int StandingsScreen::FillResultColumns(QTreeWidgetItem* row, const CStandingRecord& r, bool otColumn,
                                       bool soColumn, bool drawColumn) const
{
    // A result without a column of its own counts as a loss, so the result
    // columns always add up to the games played.
    int losses = r.m_iRegulationLosses;
    if (!otColumn)
        losses += r.m_iOvertimeLosses;
    if (!soColumn)
        losses += r.m_iShootoutLosses;
    if (!drawColumn)
        losses += r.m_iTies;
    const int wins = r.GetStandingsLine().wins;

    int column = 3;
    SetNumber(row, column++, r.GetGamesPlayed());
    SetNumber(row, column++, wins);
    SetNumber(row, column++, losses);
    if (otColumn)
        SetNumber(row, column++, r.m_iOvertimeLosses);
    if (soColumn)
        SetNumber(row, column++, r.m_iShootoutLosses);
    if (drawColumn)
        SetNumber(row, column++, r.m_iTies);
    row->setFont(column, row->font(0));
    SetNumber(row, column++, r.m_iPoints);
    const int goalsFor = r.m_iCount[CStandingRecord::GoalsFor];
    const int goalsAgainst = r.m_iCount[CStandingRecord::GoalsAgainst];
    SetNumber(row, column++, goalsFor);
    SetNumber(row, column++, goalsAgainst);
    SetNumber(row, column++, goalsFor - goalsAgainst);

    const int homeWins = r.m_iHomeRegulationWins + r.m_iHomeOvertimeWins + r.m_iHomeShootoutWins;
    // The counts are narrowed to 16 bits without sign, so a negative one would wrap to a large
    // number. The home counts must therefore not exceed the totals they are subtracted from below.
    // Without the helper the cell stays blank, but the column still advances.
    const auto record = [this](int w, int l, int o, int s, int d)
    {
        return g_pHelper ? g_pHelper->ConvertHomeAwayRecordToString(
                               m_pLeague, static_cast<uint16_t>(w), static_cast<uint16_t>(l),
                               static_cast<uint16_t>(o), static_cast<uint16_t>(s), static_cast<uint16_t>(d))
                         : QString();
    };
    row->setText(column++, record(homeWins, r.m_iHomeRegulationLosses, r.m_iHomeOvertimeLosses,
                                  r.m_iHomeShootoutLosses, r.m_iHomeTies));
    // Away figures are not read from the record but derived as total minus home: 20 wins with 12
    // at home give 8 away.
    row->setText(column++, record(wins - homeWins, r.m_iRegulationLosses - r.m_iHomeRegulationLosses,
                                  r.m_iOvertimeLosses - r.m_iHomeOvertimeLosses,
                                  r.m_iShootoutLosses - r.m_iHomeShootoutLosses, r.m_iTies - r.m_iHomeTies));
    row->setText(column++, g_pHelper
                               ? g_pHelper->GetPairText(r.m_iShootoutWins, r.m_iShootoutLosses)
                               : QStringLiteral("%1-%2").arg(r.m_iShootoutWins).arg(r.m_iShootoutLosses));
    // The competition table writes the streak at this index; the league views ignore it.
    return column;
}

// Gives positions inside one conference's section, where teams is that section's row count. A
// value outside the section simply matches no row.
QList<int> StandingsScreen::ConferenceCutOffs(const TableContext& context, int teams) const
{
    QList<int> cuts;
    if (context.playoffs && context.playoffs->m_iParticipantsMode == CTournament::ModeConferences)
    {
        // Half of the pre-playoff's first round is taken off, one half per conference. With a size
        // of 8 and a pre-playoff of 4, the cut-off is 8 - 2 = 6.
        int a1 = context.playoffs->GetFirstRoundSize(true);
        if (context.prePlayoffs)
            a1 -= context.prePlayoffs->GetFirstRoundSize(false) / 2;
        cuts << a1;
    }
    // With 16 teams and 2 relegated this marks row 14, the last one above the relegated places.
    if (const int rt = RelegatedTeams(context.league); rt > 0)
        cuts << teams - rt;
    if (const CLeague* upper = UpperLeague(context.league->GetId()))
        if (const int rt = RelegatedTeams(upper); rt > 0)
            cuts << teams - rt;
    return cuts;
}

// Works out four separate cut-offs for the whole-league table. One left at -1 matches no row, and
// two that fall on the same row mark it once.
QList<int> StandingsScreen::LeagueCutOffs(const TableContext& context, int teams) const
{
    const CLeague* league = context.league;
    int p1 = -1;
    int p2 = -1;
    int p3 = -1;
    int p4 = -1;
    // Applies when the playoff places come from the complete league; ConferenceCutOffs handles the
    // mode by conferences. With a first round of 8 and 2 pre-playoff qualifiers, p1 is 6.
    if (context.playoffs && context.playoffs->m_iParticipantsMode == CTournament::ModeCompleteLeague)
    {
        p1 = context.playoffs->GetFirstRoundSize(false);
        if (context.prePlayoffs)
            p1 -= context.playoffs->m_iPrePlayoffQualifiers;
    }
    // Continues from p1: if that is 6 and the pre-playoffs take 4 teams, the second line falls
    // under row 10, so rows 7 to 10 play them.
    if (context.prePlayoffs && league->GetConferenceCount() == 0)
        p2 = context.prePlayoffs->m_iFirstRoundTeams + p1;

    const CLeague* upper = nullptr;
    const CTournament* member = nullptr;
    // One pass looks for two things. A competition with this league as partner gives the upper
    // league and ends the search. Until then, a competition listing this league as a member is
    // remembered if no playoff cut-off was set, and a later match replaces an earlier one.
    for (const CTournament* t : g_Tournaments)
    {
        if (!t)
            continue;
        if (t->m_iOtherLeagueId == league->GetId())
        {
            upper = DATABASE::GetLeague(t->GetLeagueId());
            break;
        }
        if (p1 == -1 && p2 == -1 && t->m_lMemberLeagues.contains(league->GetId()))
            member = t;
    }
    if (upper)
        if (const int rt = RelegatedTeams(upper); rt > 0)
            p3 = teams - rt;
    // Shares the first round evenly among the member leagues: 32 teams from 4 leagues give 8
    // places here. The division drops a remainder, so 30 teams would give 7.
    if (member && !member->m_lMemberLeagues.isEmpty())
        p1 = member->m_iFirstRoundTeams / member->m_lMemberLeagues.size();
    // The widest claim on the bottom places is tried first: pre-relegation, then relegation, then
    // the plain count from the rules. With 14 teams and a pre-relegation of 4, the line falls
    // under row 10. If the rules relegate nobody, neither competition is looked at.
    if (const int rt = RelegatedTeams(league); rt > 0)
    {
        if (context.preRelegation)
            p4 = teams - context.preRelegation->m_iFirstRoundTeams;
        else if (context.relegation)
            p4 = teams - context.relegation->m_iRelegationLeagueTeams;
        else
            p4 = teams - rt;
    }
    return {p1, p2, p3, p4};
}
