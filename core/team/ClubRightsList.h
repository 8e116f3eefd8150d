#pragma once

#include <QList>

class CPlayer;
class CTeam;

// The players whose rights the club holds in the league, in player-list order,
// read from its own index of rights instead of the whole world's records. The
// index may still name a few whose rights went elsewhere since (they are
// passed over) and may stand out of order after a load. Retired men never
// count; the inactive ones only when asked for.
QList<CPlayer*> ClubRightsList(const CTeam& club, int league, bool withInactive);
