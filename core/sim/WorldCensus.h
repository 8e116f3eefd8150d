#pragma once
// A count of the world's people at one moment: how many players are still in
// the game, where they play, how good the best of them are, and how many
// goals each league's games produced. The season benchmark prints it after
// every season and the long-run test holds a world to it, so that a world that
// wears out over a long career shows at once.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVector>

class CLeague;

struct LeagueCensus
{
    int leagueId = -1;
    QString abbreviation;
    int clubs = 0;
    int players = 0;       // on the rosters of its active clubs
    int best = 0;          // the best overall among them
    double topMean = 0;    // mean overall of the best two of every club
    double goalieMean = 0; // mean overall of every club's best goalie
    int games = 0;         // regular-season games played
    int goals = 0;

    double PlayersPerClub() const { return clubs > 0 ? double(players) / clubs : 0.0; }
    double GoalsPerGame() const { return games > 0 ? double(goals) / games : 0.0; }
};

struct WorldCensus
{
    int records = 0;    // player records, with the empty ones left by the retired
    int players = 0;    // neither retired nor gone
    int onClubs = 0;    // of them, on a club's roster
    int freeAgents = 0; // of them, with no club and no organisation
    int staff = 0;      // staff neither retired nor gone
    int best = 0;       // the best overall of a player on a club
    double topMean = 0; // mean overall of the world's best hundred on clubs
    QVector<LeagueCensus> leagues;

    // The world as the record lists hold it now.
    static WorldCensus Take();
    // Regular-season goals of a league's played games so far.
    static LeagueCensus CountGames(const CLeague& league, LeagueCensus census);
    const LeagueCensus* League(int leagueId) const;

    // Games of the leagues' schedules and of the competitions played game by
    // game that were due before the day and never played.
    static int CountUnplayedGames(const QDate& day);
    // Whether a line of the log speaks of a fault of the match engine: a zone
    // it lost, a shootout without a shooter, a game that did not end.
    static bool IsEngineWarning(QByteArrayView line);
};
