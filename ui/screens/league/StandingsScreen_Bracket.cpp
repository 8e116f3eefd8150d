// The standings screen's competition views: how the table and the bracket
// share the content area, the knockout bracket's four boxes, and the table of a
// round robin or of a group stage.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/team/TeamStandings.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/league/StandingsScreen.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace StandingsBracketLocal
{
// Box 2 shows the round of sixteen, box 5 the final.
constexpr uint16_t kBoxRounds[4] = {CTournament::RoundOfSixteen, CTournament::RoundQuarterfinals,
                                    CTournament::RoundSemifinals, CTournament::RoundFinal};
} // namespace StandingsBracketLocal

using namespace StandingsBracketLocal;

// Runs after showStandings has emptied and hidden the table. It splits the content area first,
// then fills the parts in use. When the view has no competition it returns early, and the table
// stays hidden because FinishTable is never reached.
void StandingsScreen::ShowCompetition(const TableContext& context)
{
    const CTournament* competition = ViewCompetition(m_pLeague, m_iView);
    if (!competition)
        return;
    const int w = LeagueScreenFrame::ScreenWidth();
    const int y = m_iContentY;
    const int h = m_iContentHeight;
    const bool interleague = competition->m_iKind == CTournament::KindInterleague;
    // The two areas are stacked here. With a content height of 600 the table gets 0.35 * 600 - 30
    // = 180 and the bracket 390 directly below it, which leaves 30 free at the bottom.
    if (interleague && competition->m_bGroupStage)
    {
        // The group table above, the bracket below.
        m_pTableArea->setGeometry(0, y, w, static_cast<int>(0.35 * h - 30));
        m_pBracketArea->setGeometry(0, y + m_pTableArea->height(), w, static_cast<int>(0.65 * h));
        m_pTableArea->show();
        m_pBracketArea->show();
    }
    else
    {
        const bool table = !interleague && competition->m_bRoundRobin;
        m_pTableArea->setGeometry(0, y, w, h);
        m_pBracketArea->setGeometry(0, y, w, h);
        m_pTableArea->setVisible(table);
        m_pBracketArea->setVisible(!table);
    }
    // Must follow the area's setGeometry: showStandings sized the table for the full content
    // height, and the area may just have shrunk.
    m_pTable->setGeometry(2, 0, w - 5, m_pTableArea->height());

    if (competition->m_bRoundRobin)
        ShowCompetitionTable(context, *competition, true);
    else if (competition->m_bGroupStage)
        ShowCompetitionTable(context, *competition, false);

    // An interleague competition is judged by its current round, the others by their round robin
    // flag. HideBracket is needed as well as the area's own visibility, because in an interleague
    // group stage the bracket area stays visible and would keep showing labels from an earlier
    // fill.
    const bool knockout = interleague ? competition->GetCurrentRound() < 4 : !competition->m_bRoundRobin;
    if (knockout)
        FillBracket(*competition);
    else
        HideBracket();
}

void StandingsScreen::HideBracket()
{
    for (BracketBox& box : m_aBoxes)
    {
        box.background->hide();
        box.header->hide();
        // The arrays have room for eight series, but slots start as null, so the loop has to stop
        // at the box's own series count.
        for (int s = 0; s < box.series; ++s)
            for (int side = 0; side < 2; ++side)
            {
                box.picture[s][side]->hide();
                box.name[s][side]->hide();
                box.wins[s][side]->hide();
            }
    }
}

void StandingsScreen::FillBracket(const CTournament& competition)
{
    for (int b = 0; b < 4; ++b)
    {
        BracketBox& box = m_aBoxes[b];
        // Series lengths are stored in reverse round order: a round value of 1 reads element 3 - 1
        // = 2, and a length of 0 means the round is not played.
        const uint16_t round = kBoxRounds[b];
        // A round the competition does not play leaves its column empty; the
        // other columns keep their places.
        const bool played = competition.m_aiSeriesLength[3 - round] > 0;
        box.background->setVisible(played);
        box.header->setVisible(played);
        const QVector<int> entries = played ? competition.GetBracketSlots(round) : QVector<int>();
        if (played)
            box.header->setText(competition.GetRoundName(round));
        for (int s = 0; s < box.series; ++s)
        {
            for (int side = 0; side < 2; ++side)
            {
                QLabel* picture = box.picture[s][side];
                QLabel* name = box.name[s][side];
                QLabel* wins = box.wins[s][side];
                if (!played)
                {
                    picture->hide();
                    name->hide();
                    wins->hide();
                    continue;
                }
                // The slots form a flat list with four numbers per series: away club, away wins,
                // home club, home wins. For series 1 and the home side the club is at 4 + 2 = 6
                // and the wins at 7. A list that is too short gives -1, which is drawn as a dash.
                const int index = entries.value(4 * s + 2 * side, -1);
                const int count = entries.value(4 * s + 2 * side + 1, -1);
                const CTeam* team = index >= 0 ? DATABASE::GetTeam(index) : nullptr;
                // The labels are reused between fills, so without the clear a club lacking a logo
                // would show the previous club's picture.
                if (team && !team->GetLogo().isNull())
                    picture->setPixmap(QPixmap::fromImage(team->GetLogo()));
                else
                    picture->clear();
                picture->setVisible(team != nullptr);
                // The club's link in the box's own text colour: the light boxes
                // of the skin do not hold the links' light blue.
                name->setText(team ? ReadableColour::InTextColour(*name, team->GetLink(true, false, false))
                                   : QStringLiteral("-"));
                name->show();
                wins->setText(count >= 0 ? QString::number(count) : QStringLiteral("-"));
                wins->show();
            }
        }
    }
}

void StandingsScreen::ShowCompetitionTable(const TableContext& context, const CTournament& competition,
                                           bool roundRobin)
{
    const QStringList headers = competition.GetGroupTableHeaders(m_pLeague->GetRulesId());
    QList<CTeam*> teams;
    competition.GetSortedStandings(teams);
    AddHeaderRow(headers);

    const int n = teams.size();
    const int relegated = context.rules ? context.rules->m_iRelegationTeams : 0;
    int cutOff = -1;
    // With 8 teams and 2 relegated, a round robin marks row 8 - 2 = 6 if the context holds a
    // pre-relegation; otherwise row 2 is marked. The initial -1 matches no row, since positions
    // start at 1.
    if (relegated > 0)
        cutOff = roundRobin && context.preRelegation ? n - relegated : relegated;

    // The columns are recognised by their translated titles, so these strings must stay the same
    // as those in the header list. If a title is not found, its results are added to the losses
    // instead.
    const bool otColumn = headers.contains(QCoreApplication::translate("CTournament", "Loss OT"));
    const bool soColumn = headers.contains(QCoreApplication::translate("CTournament", "Loss PS"));
    for (int p = 1; p <= n; ++p)
    {
        const CTeam* team = teams.at(p - 1);
        QTreeWidgetItem* row = AddTeamRow(context, team, p, p == cutOff);
        if (!team)
            continue;
        // Draws have no column here and count as losses.
        const int column = FillResultColumns(row, team->m_CompetitionTotal, otColumn, soColumn, false);
        // The streak goes into the first column after the results: 13 with neither extra loss
        // column, 15 with both.
        row->setText(column, TeamStandings::GetStreakText(*team));
    }
    FinishTable(headers.size());
}
