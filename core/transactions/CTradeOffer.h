#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <cstdint>

class CPersonnel;
class CPlayer;
class QDataStream;

// One trade offer (players, rights, first- and second-draft picks and cash both
// ways) or transfer offer (one player for a fee) from a proposer club to a
// partner club, who must answer. Offers are never removed from the world's list:
// a finished, withdrawn or void offer is set free and its place reused, so an
// offer's id is its position in the list.
//
// A pick is a pair of ints in a pick vector: the row of the pick in the issuing
// club's pick table, then the issuing club's id (never the pick's current
// owner). The pair counts always equal the pairs held.
//
// Sources: CTradeOffer (item and pick lists), CTradeOffer_File (the "trade.dat" entry),
// CTradeOffer_Answer (the partner's refusal in words), CTradeOffer_Execute (carrying it out).
class CTradeOffer
{
public:
    // Format version of "trade.dat"; its entries carry none of their own.
    static constexpr int kFileVersion = 0;

    enum State : uint16_t
    {
        StateOpen = 0,             // being put together, or waiting on a screen
        StateComputerProposal = 1, // the partner answers on the next day
        StateFree = 2,             // finished, withdrawn or void: the place may be reused
        StateRejected = 3,         // rejected, or expired without being completed
        StateHumanProposal = 4,    // the partner answers when the reply delay has run down
        StateAccepted = 5,         // waits for the human proposer to complete it
    };
    static constexpr uint16_t kStateCount = 6;
    // Reason codes of the partner's last appraisal.
    static constexpr int kReasonNone = -1;
    // Days a human proposer has to complete an accepted offer.
    static constexpr uint16_t kAnswerDays = 14;

    CTradeOffer() = default;

    uint16_t m_usAnswerDays = kAnswerDays;
    uint16_t m_usReplyDelay = 0;
    uint16_t m_usRounds = 0;  // a transfer's haggling rounds
    int m_iAskingPrice = 0;   // the fee the selling club quotes for the key player
    int m_iProposerMoney = 0; // cash the proposer adds; a transfer's fee
    int m_iPartnerMoney = 0;
    bool m_bTrade = true; // false: a transfer of the key player for a fee
    QVector<int> m_vecProposerPicks;
    uint16_t m_usProposerPickCount = 0;
    QVector<int> m_vecPartnerPicks;
    uint16_t m_usPartnerPickCount = 0;
    QVector<int> m_vecProposerPicksTwo;
    uint16_t m_usProposerPickTwoCount = 0;
    QVector<int> m_vecPartnerPicksTwo;
    uint16_t m_usPartnerPickTwoCount = 0;
    int m_iId = -1; // index in the world's list of offers
    QDate m_dateMade;
    int m_iKeyPlayerId = -1; // the player the offer was built around; -1 none
    int m_iProposerId = -1;
    int m_iPartnerId = -1;
    QVector<int> m_vecProposerPlayers;
    QVector<int> m_vecPartnerPlayers;
    // Players whose league rights (without a contract) each side gives.
    QVector<int> m_vecProposerRights;
    QVector<int> m_vecPartnerRights;
    uint16_t m_usState = StateOpen;
    // 0 not interesting, 1 too much salary added, 2 the offered players do not
    // interest the partner, 4 too much salary removed.
    int m_iReason = kReasonNone;
    // The partner's refusal in words for the reason; empty for any other reason
    // (CTradeOffer_Answer.cpp).
    QString GetAnswerText() const;

    uint16_t GetState() const { return m_usState; }
    void SetState(uint16_t state) { m_usState = state; }

    // Makes a free offer new for reuse: everything cleared but the id and the
    // date (every maker sets the date).
    void Reset();

    void RemoveProposerPlayer(int player);
    void RemovePartnerPlayer(int player);
    void RemoveProposerRights(int player);
    void RemovePartnerRights(int player);
    // rights clear: in either side's player list; set: in either rights list.
    bool IsPlayerListed(int player, bool rights) const;
    // In any of the four item lists.
    bool InvolvesPlayer(const CPlayer* player) const;
    bool InvolvesPlayerId(int player) const;

    // Adding a pick already listed, or removing one that is not, changes nothing.
    void AddProposerPick(int row, int team);
    void RemoveProposerPick(int row, int team);
    void AddPartnerPick(int row, int team);
    void RemovePartnerPick(int row, int team);
    void AddProposerPickTwo(int row, int team);
    void RemoveProposerPickTwo(int row, int team);
    void AddPartnerPickTwo(int row, int team);
    void RemovePartnerPickTwo(int row, int team);
    // firstDraft: in either first-draft pick list; else in a second-draft list.
    bool IsPickListed(int row, int team, bool firstDraft) const;

    // --- Carrying the offer out (CTradeOffer_Execute.cpp) ---
    // Whether every player, right and pick of the offer still belongs to the
    // club that gives it (an offer may wait days while the world moves on).
    bool IsStillValid() const;
    // Carries out an accepted offer: players, rights, picks and cash change
    // clubs, the deal is logged and reported, every other offer sharing a
    // player or pick is voided and both clubs are put in order again. A
    // transfer to a human-managed buyer only agrees the fee. An offer that is
    // no longer valid is voided instead. The offer ends free. skipProposerSetup
    // leaves the proposer's organisation as it is (the computer's pick trade).
    // `manager` is the human manager at the keys (null for none): a club whose
    // roster moves he makes himself is left for him to put in order.
    void Execute(const CPersonnel* manager, bool skipProposerSetup = false);

    // --- The "trade.dat" entry (CTradeOffer_File.cpp) ---
    bool Save(QDataStream& out) const;
    // Reads an entry into this offer, all or nothing: a damaged entry (a state
    // code or a pick list the game never writes) leaves it as it was and gives
    // false. An offer naming a player or club the loaded world does not have is
    // set free (logged), since it can never be carried out.
    bool Load(QDataStream& in);
};
