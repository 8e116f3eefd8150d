/*
 * Finds the games one league has on one day and lays out a game label for each in rows as wide as
 * the screen allows. The constructor does it all once, for its league and day: GamesOfDay gives
 * index pairs, and SetGameLabel turns each into a child label, relays its signals and then places
 * the labels in the same order.
 */
#include "ui/screens/league/ScrollLabel.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/GameLabel.h"

#include <QDate>

ScrollLabel::ScrollLabel(QWidget* parent, int league, const QDate& day) : QWidget(parent)
{
    SetGameLabel(league, day);
}

QVector<QPair<int, int>> ScrollLabel::GamesOfDay(int league, const QDate& day)
{
    QVector<QPair<int, int>> games;
    if (const CLeague* own = DATABASE::GetLeague(league))
        for (int i = 0; i < own->GetGameCount(); ++i)
            if (own->GetGame(i)->IsOnDate(day))
                games.append({i, -1});
    for (int j = 0; j < g_Tournaments.size(); ++j)
    {
        const CTournament* competition = g_Tournaments.at(j);
        // A competition taken out in the league editor plays no more games.
        if (!competition || competition->m_bRemoved)
            continue;
        // One test joins the three ways a competition can belong to the league, so one that meets
        // two of them still adds its games once.
        const bool listed =
            competition->GetLeagueId() == league || competition->m_iOtherLeagueId == league ||
            (competition->m_iKind == CTournament::KindInterleague && competition->IncludesLeague(league));
        if (!listed)
            continue;
        for (int k = 0; k < competition->GetGameCount(); ++k)
        {
            const CGame* game = competition->GetGame(static_cast<uint16_t>(k));
            if (game->IsOnDate(day))
                games.append({game->m_iGameNumber, j});
        }
    }
    return games;
}

void ScrollLabel::SetGameLabel(int league, const QDate& day)
{
    for (const auto& [game, competition] : GamesOfDay(league, day))
    {
        auto* label = new GameLabel(this);
        // BuildLabel takes no arguments, so the three fields that name the game are set before it
        // runs.
        label->m_iLeague = league;
        label->m_iGame = game;
        label->m_iCompetition = competition;
        label->BuildLabel();
        m_GameLabels.append(label);
        connect(label, &GameLabel::openBoxscoreScreen, this, &ScrollLabel::openBoxscoreScreen);
        connect(label, &GameLabel::openGameScreen, this, &ScrollLabel::openGameScreen);
        connect(label, &GameLabel::openGamePreviewScreen, this, &ScrollLabel::openGamePreviewScreen);
        connect(label, &GameLabel::openMessageDialog, this, &ScrollLabel::openMessageDialog);
    }

    int x = 10;
    int y = 10;
    m_iPlaceIndex = 0;
    for (GameLabel* label : std::as_const(m_GameLabels))
    {
        label->setGeometry(x, y, 458, 115);
        label->setObjectName(QLatin1String(GameLabel::kBackground));
        // Another column follows only if x + 930 lies left of the margin. At a width of 1920,
        // labels start at 10, 470, 930 and 1390; from 1390 the sum is 2320, so the row wraps.
        if (x + 930 < g_iScreenWidth - 11)
            x += kColumnPitch;
        else
            x = 10, y += kRowPitch;
        ++m_iPlaceIndex;
    }
}
