#pragma once

#include <QString>
#include <QVector>

#include <cstdint>

class CContract;
class CLeague;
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

    // Where the talks stand before the player answers, in the page's words.
    struct Standing
    {
        enum class Kind
        {
            Open,      // he will answer the offer
            Refused,   // the page is closed to the offer: `refusal` says why
            Unchanged, // the club's age limits stop the talk, and the page says nothing new
        };
        Kind kind = Kind::Open;
        QString refusal;
    };
    // Refused, for a player of another organisation, when the protected list
    // has no room for one more pending offer or the contract maximum is
    // reached; for any player, when he comes from another continent and will
    // not consider the club's offers (he decides that once, by a draw, the
    // first time such a club talks to him), when he is too young for the
    // league or too old for any length (maxLength below 1), or when the
    // shortest length the rules ask is longer than the longest the club may
    // offer.
    Standing TalksStanding(int minLength, int maxLength);
    // What he says about the offer now; talks he refuses are closed, and the
    // average salary offered is remembered.
    QString Answer();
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

    // Opening the page: the club's open offer to him, or a new one started
    // (which he may refuse at once); an offer he agreed to shows his answer
    // again. Where several managers play, his contracts go into the team file.
    struct Opened
    {
        int offerIndex = -1;
        bool existed = false; // the club's offer was open before the page
    };
    static Opened Open(CPlayer& player, CTeam& club, const CLeague* league);
    // Leaving the page: the offer it stood blocked on (withdrawBlocked), and
    // one that never got a salary, are withdrawn with the money they held.
    void Leave(bool withdrawBlocked);
    // CANCEL on talks the page started: the offer stays open with the club,
    // not yet asked about.
    void Cancel(bool startedByThePage);
    // MATCH OFFER: the club's own talks end and the offer sheet at sheetIndex
    // becomes his contract with the club.
    void MatchOfferSheet(int sheetIndex);

    // REMOVE OFFER on the lists of the club's offers: the open offer to the
    // player is taken back with the money it held, the talks closed as ended
    // by the club (reported as WorldChange::Offers). False when the club had
    // no open offer to him.
    static bool Withdraw(CTeam& club, CPlayer& player);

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
