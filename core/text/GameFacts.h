#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CPlayer;

// The facts of a game about to be played that the game preview lists and a
// news story can quote: who plays his first game in the league, and who stands
// within reach of a round career number.
namespace GameFacts
{
enum class MilestoneKind
{
    Goals,
    Assists,
    Points,
    Wins,
    Shutouts,
    Saves
};

// The round number a career count of the kind is close to, or 0 when it is not
// close enough: goals, assists and points above 75 within five of the next
// fifty; wins above 75 one short of it; shutouts above 25 one short of the
// next twenty-five; saves above 2000 within forty of the next thousand.
int NextMilestone(MilestoneKind kind, int value);

// "A. Name (ABB) makes his league debut today." for one player; with several,
// their names joined with commas and a closing "and", followed by "are making
// their league debuts today."; empty for none.
QString DebutSentence(const QList<const CPlayer*>& debutants);

// "Full Name (ABB) could reach 100 goals (currently 95)." for every player of
// the list within reach of a milestone of the league, by kind (goals, assists,
// points of the skaters, then wins, shutouts, saves of the goalies) and in
// the list's order. Fills the players' career totals of the league.
QStringList MilestoneSentences(const QList<CPlayer*>& players, int league);

// The debut sentence of those of the list who play their first league game,
// then the milestone sentences: the game's facts in the order they are told.
QStringList Collect(const QList<CPlayer*>& dressed, int league);
} // namespace GameFacts
