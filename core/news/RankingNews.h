#pragma once

#include <QList>
#include <QString>

class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;

// Ranked lists of the news. The rankings list every player they are given, in
// the given order; the callers cut a draft class to its best 25.

// The news network's ranking of a draft class.
void PostZevRankingNews(const CLeague* league, const QString& draftName, QList<const CPlayer*> players);
// The players a club's scout ranks: the draft class by the potential that this
// club sees in them (its own scout reports), the best first, of equals the
// earlier last name, cut to 25.
QList<const CPlayer*> RankProspectsFor(const CTeam* club, QList<const CPlayer*> draftClass);
// A club's scout ranks a draft class as his club sees it; news of the club.
void PostProspectRankingNews(const CLeague* league, const CTeam* club, const CPersonnel* scout,
                             const QString& draftName, QList<const CPlayer*> players);
// The annual newspaper poll of the league's players and coaches.
void PostPlayerPollNews(const CLeague* league);
