#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class QDataStream;

// One entry of a league's transaction log: a signing, release, trade, transfer,
// waiver claim or roster move. A human manager keeps copies of his clubs' moves
// in his own list.
class CTransaction
{
public:
    // What kind of move an entry is; the number is stored with it. The roster
    // moves are written by TransactionLog, one place each.
    enum Kind : uint8_t
    {
        KindNone = 0, // a signing: shown on the side of the club left only
        KindSigning = 0,
        KindTrade = 1,
        KindWaiverClaim = 2,
        KindDraft = 3,
        KindRetiredInSeason = 6,
        KindReleasedByTeam = 7,
        KindReleased = 8,
        KindExtension = 9,
        KindCalledUp = 10,
        KindSentDown = 11, // also a move to the reserve list
        KindMove = 11,     // a background league's player moved to another club
        KindToInjuryList = 12,
        KindFromInjuryList = 13,
        KindRetiredRecord = 14,
        KindTryout = 15,
        KindCount = 16
    };

    QDate m_dDate;
    // What kind of move it was (0-15). A kind other than 0 also shows the move in
    // the log of the manager of the club the player joins.
    uint8_t m_iKind = KindNone;
    int32_t m_iPlayerId = -1;
    int32_t m_iTeamFrom = -1; // the club the player leaves (or that acts)
    int32_t m_iTeamTo = -1;   // the club he joins
    QString m_sText;          // "Signing", "Released", "Transfer (%1)", ...
    // In a manager's own log: false when his club was the club left, true when it was the club joined.
    bool m_bManagerSide = false;

    bool ShowsReceivingSide() const { return m_iKind != KindNone; }
    bool Concerns(int team) const { return team >= 0 && (m_iTeamFrom == team || m_iTeamTo == team); }

    bool Save(QDataStream& out) const;
    // Reads into this record; on a damaged entry it stays as it was and gives false.
    bool Load(QDataStream& in);
    // The smallest entry: a date, a kind, three ids, an empty text and a flag.
    static constexpr qint64 kMinStoredBytes = 4 + 1 + 3 * 4 + 4 + 1;
};
