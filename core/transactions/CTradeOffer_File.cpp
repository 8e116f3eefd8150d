// The "trade.dat" entry of a trade offer, field by field in one fixed order. The
// date is stored as three ints, every list as a count and its ints, each pick
// list with its pair count after it.
#include "core/transactions/CTradeOffer.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/StreamCounts.h"

namespace TradeOfferEntryLocal
{
// A pick list and its pair count: the count must name exactly the pairs held.
bool ReadPicks(QDataStream& in, QVector<int>& picks, uint16_t& count)
{
    if (!ReadCountedList(in, picks))
        return false;
    in >> count;
    return StreamOk(in) && picks.size() % 2 == 0 && count == picks.size() / 2;
}

bool NamesMissingPlayer(const QVector<int>& ids)
{
    for (int id : ids)
        if (!DATABASE::GetPlayer(id))
            return true;
    return false;
}
} // namespace TradeOfferEntryLocal

bool CTradeOffer::Save(QDataStream& out) const
{
    out << qint32(m_iId) << qint32(m_dateMade.year()) << qint32(m_dateMade.month())
        << qint32(m_dateMade.day()) << qint32(m_iKeyPlayerId) << qint32(m_iProposerId) << qint32(m_iPartnerId)
        << quint16(m_usState) << qint32(m_iReason);
    WriteCountedList(out, m_vecProposerPlayers);
    WriteCountedList(out, m_vecPartnerPlayers);
    WriteCountedList(out, m_vecProposerRights);
    WriteCountedList(out, m_vecPartnerRights);
    WriteCountedList(out, m_vecProposerPicks);
    out << quint16(m_usProposerPickCount);
    WriteCountedList(out, m_vecPartnerPicks);
    out << quint16(m_usPartnerPickCount);
    WriteCountedList(out, m_vecProposerPicksTwo);
    out << quint16(m_usProposerPickTwoCount);
    WriteCountedList(out, m_vecPartnerPicksTwo);
    out << quint16(m_usPartnerPickTwoCount);
    out << quint16(m_usAnswerDays) << quint16(m_usReplyDelay) << qint32(m_iProposerMoney)
        << qint32(m_iPartnerMoney) << m_bTrade << quint16(m_usRounds) << qint32(m_iAskingPrice);
    return StreamOk(out);
}

bool CTradeOffer::Load(QDataStream& in)
{
    CTradeOffer o;
    qint32 id = 0, year = 0, month = 0, day = 0, keyPlayer = 0, proposer = 0, partner = 0, reason = 0;
    in >> id >> year >> month >> day >> keyPlayer >> proposer >> partner >> o.m_usState >> reason;
    if (!StreamOk(in) || o.m_usState >= kStateCount)
        return false;
    o.m_iId = id;
    o.m_dateMade = QDate(year, month, day); // a date the calendar does not have reads as none
    o.m_iKeyPlayerId = keyPlayer;
    o.m_iProposerId = proposer;
    o.m_iPartnerId = partner;
    o.m_iReason = reason;
    if (!ReadCountedList(in, o.m_vecProposerPlayers) || !ReadCountedList(in, o.m_vecPartnerPlayers) ||
        !ReadCountedList(in, o.m_vecProposerRights) || !ReadCountedList(in, o.m_vecPartnerRights) ||
        !TradeOfferEntryLocal::ReadPicks(in, o.m_vecProposerPicks, o.m_usProposerPickCount) ||
        !TradeOfferEntryLocal::ReadPicks(in, o.m_vecPartnerPicks, o.m_usPartnerPickCount) ||
        !TradeOfferEntryLocal::ReadPicks(in, o.m_vecProposerPicksTwo, o.m_usProposerPickTwoCount) ||
        !TradeOfferEntryLocal::ReadPicks(in, o.m_vecPartnerPicksTwo, o.m_usPartnerPickTwoCount))
        return false;
    qint32 proposerMoney = 0, partnerMoney = 0, askingPrice = 0;
    in >> o.m_usAnswerDays >> o.m_usReplyDelay >> proposerMoney >> partnerMoney >> o.m_bTrade >>
        o.m_usRounds >> askingPrice;
    if (!StreamOk(in))
        return false;
    o.m_iProposerMoney = proposerMoney;
    o.m_iPartnerMoney = partnerMoney;
    o.m_iAskingPrice = askingPrice;

    // A live offer that names a player or club the world does not have can
    // never be carried out: it is set free rather than left to fail later.
    if (o.m_usState != StateFree &&
        ((o.m_iKeyPlayerId != -1 && !DATABASE::GetPlayer(o.m_iKeyPlayerId)) ||
         !DATABASE::GetTeam(o.m_iProposerId) || !DATABASE::GetTeam(o.m_iPartnerId) ||
         TradeOfferEntryLocal::NamesMissingPlayer(o.m_vecProposerPlayers) ||
         TradeOfferEntryLocal::NamesMissingPlayer(o.m_vecPartnerPlayers) ||
         TradeOfferEntryLocal::NamesMissingPlayer(o.m_vecProposerRights) ||
         TradeOfferEntryLocal::NamesMissingPlayer(o.m_vecPartnerRights)))
    {
        LogLine(QStringLiteral(
                    "CTradeOffer::Load - offer %1 names a player or club that does not exist; set free ")
                    .arg(id));
        o.m_usState = StateFree;
    }
    *this = o;
    return true;
}
