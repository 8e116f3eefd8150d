// The two leader-board views of the league statistics page: twelve categories
// of the league's regular season, each with its leader above the following
// places.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "ui/screens/league/LeagueStatsScreen.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QPixmap>

namespace LeagueStatsBoardsLocal
{
// One leader box: order ranks the candidates and value gives what is shown for the leader and the
// places after him. The two must measure the same thing, or the list looks unsorted.
struct Category
{
    const char* title;
    // Puts the best player of the category first, as FillLeaderBoards takes the first one for the
    // leader.
    PlayerComparator order;
    // The value shown: a number, or a text for decimals and times.
    QVariant (*value)(const CPlayer&);
};

// Falls back to Qt's own formatting while no helper exists.
QString Decimal(double value, int decimals)
{
    return g_pHelper ? g_pHelper->GetDecimalText(value, decimals) : QString::number(value, 'f', decimals);
}

// In percent, from 0 to 100: 11 won of 20 taken give 55.0. The factor 100.0 also keeps the
// division from being done in integers.
double FaceoffPercent(const CPlayer& p)
{
    const auto& t = p.SkaterTotals();
    return t.m_iFaceoffsTaken > 0 ? t.m_iFaceoffsWon * 100.0 / t.m_iFaceoffsTaken : 0.0;
}

// Goals against for 3600 seconds on ice: 10 goals in 14400 seconds give 2.5.
double GoalsAgainstAverage(const CPlayer& p)
{
    const auto& t = p.GoalieTotals();
    return t.m_iTimeOnIce > 0 ? t.m_iGoalsAgainst * 3600.0 / t.m_iTimeOnIce : 0.0;
}

// A share from 0 to 1, not a percentage: 30 shots with 3 goals give 0.9. The cast comes before the
// division, which would otherwise cut each share below 1 to 0.
double SaveFraction(const CPlayer& p)
{
    const auto& t = p.GoalieTotals();
    return t.m_iShotsAgainst > 0 ? double(t.m_iShotsAgainst - t.m_iGoalsAgainst) / t.m_iShotsAgainst : 0.0;
}

// A goal-against average and a save share of nothing are 0, never a division.
bool ByGoalsAgainstAverage(const CPlayer* a, const CPlayer* b)
{
    // The only order here that puts the smaller number first. Equal averages go by last name, so
    // that the places don't depend on the order of the candidates.
    const double x = GoalsAgainstAverage(*a), y = GoalsAgainstAverage(*b);
    if (x != y)
        return x < y;
    return QString::compare(a->GetLastName(), b->GetLastName(), Qt::CaseSensitive) < 0;
}

// Compares the unrounded shares, so two goalies shown with the same text can still be ranked by a
// smaller difference.
bool BySavePercentage(const CPlayer* a, const CPlayer* b)
{
    const double x = SaveFraction(*a), y = SaveFraction(*b);
    if (x != y)
        return x > y;
    return QString::compare(a->GetLastName(), b->GetLastName(), Qt::CaseSensitive) < 0;
}

bool ByFaceoffPercentage(const CPlayer* a, const CPlayer* b)
{
    const double x = FaceoffPercent(*a), y = FaceoffPercent(*b);
    if (x != y)
        return x > y;
    return QString::compare(a->GetLastName(), b->GetLastName(), Qt::CaseSensitive) < 0;
}

// Saves aren't read from a counter but worked out as shots against minus goals against, just as
// the SAVES category shows them.
bool BySaves(const CPlayer* a, const CPlayer* b)
{
    const int x = a->GoalieTotals().m_iShotsAgainst - a->GoalieTotals().m_iGoalsAgainst;
    const int y = b->GoalieTotals().m_iShotsAgainst - b->GoalieTotals().m_iGoalsAgainst;
    if (x != y)
        return x > y;
    return QString::compare(a->GetLastName(), b->GetLastName(), Qt::CaseSensitive) < 0;
}

// The lambdas capture nothing, which is what lets them turn into the plain function pointer in
// Category. The cast to int gives the QVariant one number type whatever the counter's own type is.
#define SKATER(member) [](const CPlayer& p) { return QVariant(int(p.SkaterTotals().member)); }
#define GOALIE(member) [](const CPlayer& p) { return QVariant(int(p.GoalieTotals().member)); }

// The boxes in their order 1-5, 7-11, 13, 14.
const Category kSkaterCategories[12] = {
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "GOALS"), ComparePlayerGoalsDesc, SKATER(m_iGoals)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "ASSISTS"), ComparePlayerAssistsDesc, SKATER(m_iAssists)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "POINTS"), ComparePlayerPointsDesc,
     [](const CPlayer& p) { return QVariant(int(p.SkaterTotals().m_iGoals) + p.SkaterTotals().m_iAssists); }},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SHOTS"), ComparePlayerShotsDesc, SKATER(m_iShots)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "PLUS/MINUS"), ComparePlayerPlusMinusDesc, SKATER(m_iPlusMinus)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "FACEOFF PCT"), ByFaceoffPercentage,
     [](const CPlayer& p) { return QVariant(Decimal(FaceoffPercent(p), 1)); }},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "HITS"), ComparePlayerHitsDesc, SKATER(m_iHits)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "FIGHTS WON"), ComparePlayerFightsWonDesc, SKATER(m_iFightsWon)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SHOTS BLOCKED"), ComparePlayerShotsBlockedDesc,
     SKATER(m_iShotsBlocked)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "PENALTY MINUTES"), ComparePlayerPenaltyMinutesDesc,
     SKATER(m_iPenaltyMinutes)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "POWERPLAY GOALS"), ComparePlayerPowerPlayGoalsDesc,
     SKATER(m_iPowerPlayGoals)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SHORTHANDED GOALS"), ComparePlayerShortHandedGoalsDesc,
     SKATER(m_iShortHandedGoals)},
};

// Uses the same twelve positions as the skater table, so an entry moved here moves to another box.
// SAVES at position 5 lands in box 7, where the skaters have FACEOFF PCT.
const Category kGoalieCategories[12] = {
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "WINS"), ComparePlayerWinsDesc, GOALIE(m_iWins)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "LOSSES"), ComparePlayerLossesDesc, GOALIE(m_iLosses)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "TIES / OT LOSSES"), ComparePlayerOvertimeLossesDesc,
     GOALIE(m_iOvertimeLosses)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "GOALS AGAINST"), ComparePlayerGoalsAgainstDesc,
     GOALIE(m_iGoalsAgainst)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "GOALS AGAINST AVR."), ByGoalsAgainstAverage,
     [](const CPlayer& p) { return QVariant(Decimal(GoalsAgainstAverage(p), 2)); }},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SAVES"), BySaves,
     [](const CPlayer& p)
     { return QVariant(int(p.GoalieTotals().m_iShotsAgainst) - p.GoalieTotals().m_iGoalsAgainst); }},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SAVE PCT."), BySavePercentage,
     [](const CPlayer& p)
     {
         // The helper is given the share itself, not a percentage; without it, 0.9 is shown as
         // 0.900.
         return QVariant(g_pHelper ? g_pHelper->GetSavePercentageText(SaveFraction(p))
                                   : QString::number(SaveFraction(p), 'f', 3));
     }},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "GOALS"), ComparePlayerGoalieGoalsDesc, GOALIE(m_iGoals)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "ASSISTS"), ComparePlayerGoalieAssistsDesc, GOALIE(m_iAssists)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "SHUTOUTS"), ComparePlayerShutoutsDesc, GOALIE(m_iShutouts)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "GAMES PLAYED"), ComparePlayerGoalieGamesPlayedDesc,
     GOALIE(m_iGamesPlayed)},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "TIME ON ICE"), ComparePlayerGoalieTimeOnIceDesc,
     [](const CPlayer& p)
     {
         // The time is kept in seconds. Without the helper, whole minutes are shown, so 7199
         // seconds give 119.
         return QVariant(g_pHelper ? g_pHelper->GetTimeText(p.GoalieTotals().m_iTimeOnIce, true)
                                   : QString::number(p.GoalieTotals().m_iTimeOnIce / 60));
     }},
};
#undef SKATER
#undef GOALIE

// The league's played games a club, as the leader boards count them.
int PlayedGamesPerTeam(const CLeague& league)
{
    // Each played game adds one, not one for each side, and a null game is passed over.
    int played = 0;
    for (int i = 0; i < league.GetGameCount(); ++i)
        if (const CGame* game = league.GetGame(i); game && game->m_bPlayed)
            ++played;
    const int teams = league.CountTeams(-1, -1);
    // An integer division that drops the rest: 1230 played games and 30 teams give 41. Without
    // teams the plain count is returned, which avoids dividing by zero.
    return teams > 0 ? played / teams : played;
}

// Takes a null label, since findChild returns null when no label has the name.
void SetPicture(QLabel* label, const QImage& image)
{
    if (!label)
        return;
    if (image.isNull())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(image));
}
} // namespace LeagueStatsBoardsLocal

// Fills all twelve boxes from one list of candidates. Switching between skaters and goalies reuses
// the same labels and tables, so every part of a box is written each time, also when it has no
// leader.
void LeagueStatsScreen::FillLeaderBoards(bool goalies)
{
    using namespace LeagueStatsBoardsLocal;
    // Clicks on the box rows read the player's index from here, so it has to match the column
    // written at the end of the loop.
    m_iIdColumn = kBoxIdColumn;
    CLeague* league = DATABASE::GetLeague(m_iLeague);
    // Counts the leader as well, at 22 pixels a row. A table 161 pixels high gives 8, which means
    // the leader and seven rows of 154 pixels in all. The first box stands for the others, which
    // are equally high.
    const int rows = int(m_apBoxTables[0]->height() / 22.0 + 1.0);
    QList<CPlayer*> candidates;
    // Without a league the list stays empty, and each box then shows dashes and no pictures.
    if (league)
        league->GetLeaders(candidates, goalies ? 601 : 518, false, 0, 0, 1);
    // With 41 games a team the limit is 246.
    const int faceoffMinimum = league ? 6 * PlayedGamesPerTeam(*league) : 0;
    const Category* categories = goalies ? kGoalieCategories : kSkaterCategories;

    for (int i = 0; i < 12; ++i)
    {
        const Category& category = categories[i];
        const QString n = QString::number(kBoxes[i]);
        // A copy for each category, so that neither the sorting nor the removal below reaches the
        // next one.
        QList<CPlayer*> ordered = candidates;
        SortPlayers(ordered, category.order, ShownContext(-1, m_iLeague));
        // Box 7 is the faceoff category for skaters only. A player exactly at the limit is dropped
        // too, so at 246 he needs 247 faceoffs. Removing keeps the order, so the best one left
        // becomes the leader.
        if (!goalies && kBoxes[i] == 7)
            ordered.removeIf([faceoffMinimum](const CPlayer* p)
                             { return p->SkaterTotals().m_iFaceoffsTaken <= faceoffMinimum; });
        CPlayer* leader = ordered.isEmpty() ? nullptr : ordered.first();

        if (auto* title = findChild<QLabel*>(QStringLiteral("_Header") + n))
            title->setText(tr(category.title));
        if (auto* value = findChild<QLabel*>(QStringLiteral("_Value") + n))
            value->setText(leader ? category.value(*leader).toString() : QStringLiteral("-"));
        if (auto* name = findChild<QLabel*>(QStringLiteral("_Name") + n))
            name->setText(leader ? leader->GetLink(false, false) : QStringLiteral("-"));
        // A category without a leader shows no picture rather than an old one.
        SetPicture(findChild<QLabel*>(QStringLiteral("_PlayerPic") + n),
                   leader ? leader->GetPicture() : QImage());
        // A leader without a team gives null here, and his logo label is emptied.
        const CTeam* leaderTeam = leader ? DATABASE::GetTeam(leader->GetTeamId()) : nullptr;
        SetPicture(findChild<QLabel*>(QStringLiteral("_TeamPic") + n),
                   leaderTeam ? leaderTeam->GetLogo() : QImage());

        Table* table = m_apBoxTables[i];
        // Deletes the old rows too, as the tree owns its items.
        table->clear();
        table->setColumnCount(4);
        // The value column holds a goalie's four-figure minutes on ice.
        table->SetColumns({20, 20, 0, 42}, {tr("P"), QString(), tr("Name"), tr("")});
        const int alignments[4] = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignLeft, Qt::AlignRight};
        for (int c = 0; c < 4; ++c)
            table->model()->setHeaderData(c, Qt::Horizontal, alignments[c], Qt::TextAlignmentRole);
        const int shown = std::min<int>(rows, ordered.size());
        // Starts at 1 because place 0 is the leader shown above the table; the first row is
        // therefore numbered 2. With one candidate or none the table stays empty.
        for (int place = 1; place < shown; ++place)
        {
            CPlayer* p = ordered[place];
            auto* row = new TableItem(table);
            row->setData(0, Qt::DisplayRole, place + 1);
            // A player whose team isn't found gets a text in place of the logo.
            if (const CTeam* team = DATABASE::GetTeam(p->GetTeamId()))
                row->setIcon(1, QIcon(QPixmap::fromImage(team->GetLogo())));
            else
                row->setText(1, tr("FA"));
            row->setTextAlignment(1, Qt::AlignCenter);
            row->setText(2, p->GetShortName());
            QFont bold = row->font(2);
            bold.setBold(true);
            row->setFont(2, bold);
            row->setData(3, Qt::DisplayRole, category.value(*p));
            row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            // Column 4 lies behind the four visible ones: the item keeps the value, but the table
            // doesn't show it.
            row->setData(kBoxIdColumn, Qt::DisplayRole, p->GetId());
        }
    }
}
