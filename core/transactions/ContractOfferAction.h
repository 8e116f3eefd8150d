#pragma once

#include <QString>
#include <QVector>

#include <cstdint>

class CContract;
class CPersonnel;
class CPlayer;
class CTeam;

// The terms a manager sets on the contract offer page.
struct ContractTerms
{
    uint16_t years = 0;
    // A salary a year for the first `years` years; -1 (or nothing) for none.
    QVector<int> major;
    // The minor-league salary a year of a two-way offer; -1 for none.
    QVector<int> minor;
    bool twoWay = false;
    bool noTrade = false;
    bool noMovement = false;
    uint16_t role = 0;
    int terminationLeagueId = -1;
    bool minorOption = false;
};

// A human manager's contract offer to a player, as the offer page and the
// tests make it: the terms written into the open offer, the money the club
// holds for it, the player's answer and, on submitting, the signing now or the
// days he takes to decide.
class ContractOfferAction
{
public:
    // The offer is the player's contract at offerIndex (an open offer of the
    // manager's club); manager is the human manager at the keys.
    ContractOfferAction(CPlayer& player, CTeam& club, int offerIndex, const CPersonnel* manager);

    // Why the terms cannot be asked about or submitted; empty when they can.
    QString Check(const ContractTerms& terms) const;
    // ASK FOR RESPONSE: the terms become a new round of the talks; true when
    // the player accepts them.
    bool AskForResponse(const ContractTerms& terms);
    // SUBMIT OFFER: a junior contract, and an offer in the season to a player
    // whose rights another club holds, is signed at once (one of the club's
    // own players agrees for next season); any other offer waits for the
    // player's decision, which a free agent in the regular season makes at
    // once when a single manager plays, and otherwise after his decision days.
    void Submit(const ContractTerms& terms);

    CContract* Offer() const;

private:
    // The terms into the offer; the minor-league salaries as set on the page
    // (asking) or none (a signing at once).
    void WriteTerms(CContract& offer, const ContractTerms& terms, bool minors) const;
    void WriteClauses(CContract& offer, const ContractTerms& terms) const;
    bool IsOwnPlayer() const;

    CPlayer& m_Player;
    CTeam& m_Club;
    int m_iOfferIndex;
    const CPersonnel* m_pManager;
};
