#pragma once

#include "core/database/FileVersions.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>

class CPlayer;
class CTeam;
class QDataStream;

// One team's view of one player, owned by the player's report list (at most one
// report per team). For a human-managed team the seen values replace the
// player's true ability and potential wherever that team looks at him.
class CScoutReport
{
public:
    double m_dSeenAbility = 0;
    double m_dSeenPotential = 0;
    int m_iTeamId = -1;
    // 0..4, 4 the most detailed; 3 once a report has gone stale.
    uint16_t m_usLevel = 0;
    // Remaining errors of the report, in percent.
    double m_dAbilityError = 0;
    double m_dPotentialError = 0;
    // The scouting page's texts (may hold "<br>"); null until first assigned.
    QByteArray m_sStrength;
    QByteArray m_sWeakness;
    QByteArray m_sPersonality;
    QByteArray m_sAbilityText;
    QByteArray m_sPotentialText;
    QByteArray m_sRecommendation;
    // Position in the player's report list when the report was made; never renumbered.
    int m_iReportIndex = -1;
    int m_iPlayerId = -1;
    // Staff member named by the last-updated line; -1 none.
    int m_iScoutId = -1;
    QDate m_dateUpdated;
    // The team has scouted the player.
    bool m_bComplete = false;

    // The entry inside the player's record (or, in the oldest teams files, the
    // club's); the players-file version it is read with decides which fields an
    // old file holds.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int version = kPlayersFileVersion);
};
