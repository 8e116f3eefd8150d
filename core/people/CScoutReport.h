#pragma once

#include "core/database/FileVersions.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>

class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;
class QDataStream;

// One team's view of one player, owned by the player's report list (at most one
// report per team). For a human-managed team the seen values replace the
// player's true ability and potential wherever that team looks at him.
// The record and its stored entry stand with the players; its members that
// find, fill and word a report read the clubs, their scouts and the texts and
// are defined in core/development/.
class CScoutReport
{
public:
    double m_dSeenAbility = 0;
    double m_dSeenPotential = 0;
    int m_iTeamId = -1;
    // 0..4: each full scouting pass raises it by one.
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

    // --- Stored entry (CScoutReport_File.cpp) ---
    // The entry inside the player's record (or, in the oldest teams files, the
    // club's); the players-file version it is read with decides which fields an
    // old file holds.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int version = kPlayersFileVersion);

    // --- Record (core/development/CScoutReport.cpp) ---
    // The team's report on the player: the last of the team's reports in his
    // list, or a new one appended to it. created (may be null) tells which.
    static CScoutReport* FindOrCreate(CPlayer& player, const CTeam& team, bool* created = nullptr);
    // Quick update from the best regional scouting values of the team's scouts:
    // ids, seen values, completion and date; level, errors and texts stay.
    void SetSeenValues(const CPlayer& player, const CTeam& team, double abilityScouting,
                       double potentialScouting);
    // "This report was last updated on ... by ...", the scout left out when unknown.
    QString GetLastUpdatedText() const;
    // What a league adds to every view from inside it, for this player (0 without a league).
    static double LeagueTerm(const CPlayer& player, const CLeague* league);
    // A value rounded to the nearest half, halves upward.
    static double HalfValue(double value);

    // --- Full pass (core/development/CScoutReport_Generate.cpp) ---
    // One scouting pass of the scout on the player for the team: seen values a
    // step closer to the truth, level and completion, and all six texts anew.
    // firstPass starts the errors from the player's own scouting error; setDate
    // records today (and the scout) as the report's update. Nothing without a
    // player, team or scout.
    void Generate(CPlayer* player, CTeam* team, const CPersonnel* scout, bool firstPass, bool setDate);

    // --- Team comparison (core/development/CScoutReport_Summary.cpp) ---
    // Rewrites the ability and potential texts: the player against the team's
    // own players of his position group.
    void WriteSummary();

    // While a batch is open, the comparison lists of each club are built once
    // and reused: open one around a run over many reports of clubs whose views
    // do not change meanwhile (the comparison texts of a whole club).
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // The batch open now (the innermost one), or null.
        static Batch* Current();

        struct Group
        {
            QVector<CPlayer*> players; // sorted, seen ability highest first
            QVector<double> abilities; // their seen abilities as half values
        };
        QHash<qint64, Group> m_hGroups;
        Batch* m_pOuter = nullptr;
    };

    // A sentence of the text templates in the local 8-bit encoding, about the
    // player, his team and league; the second form names a teammate as well
    // (who may be missing). Empty while no game's texts are loaded.
    static QByteArray AskText(int category, const CPlayer* player, const CTeam* team, const CLeague* league);
    static QByteArray AskText(int category, const CPlayer* player, const CPlayer* other, const CTeam* team,
                              const CLeague* league);

private:
    // The team's players of the player's position group, himself left out,
    // sorted by their seen ability; each one's ranking score is that value.
    static QVector<CPlayer*> ComparisonList(const CPlayer& player, const CTeam& team);
    void WriteComparisonTexts(const CPlayer& player, const CTeam& team, const CLeague* league,
                              const QVector<CPlayer*>& list);
};
