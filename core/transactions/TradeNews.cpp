// Trade and transfer proposals, answers and the transactions news.
#include "core/news/TradeNews.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"
#include "core/transactions/CTradeOffer.h"

using namespace NewsSupport;

namespace TradeNewsLocal
{
// What one side of an offer gives.
struct TradeSide
{
    // The lists are references into the offer, so a side must not outlive the offer it was made
    // from. The counts and the cash are copies taken when the side is made and do not follow later
    // changes.
    const QList<int>& players;
    const QVector<int>& firstPicks;
    uint16_t firstPickCount;
    const QVector<int>& secondPicks;
    uint16_t secondPickCount;
    const QList<int>& rights;
    int cash;
};

TradeSide ProposerSide(const CTradeOffer& offer)
{
    // The values are matched to TradeSide by position, so the order here and in PartnerSide must
    // follow the field order; the two pick lists share a type and could be swapped unnoticed.
    return {offer.m_vecProposerPlayers,  offer.m_vecProposerPicks,       offer.m_usProposerPickCount,
            offer.m_vecProposerPicksTwo, offer.m_usProposerPickTwoCount, offer.m_vecProposerRights,
            offer.m_iProposerMoney};
}

TradeSide PartnerSide(const CTradeOffer& offer)
{
    return {offer.m_vecPartnerPlayers,  offer.m_vecPartnerPicks,       offer.m_usPartnerPickCount,
            offer.m_vecPartnerPicksTwo, offer.m_usPartnerPickTwoCount, offer.m_vecPartnerRights,
            offer.m_iPartnerMoney};
}

// Pick i of a side's pair list: the issuing club's text of that row of its
// first or second pick table; empty when the pair or the club is missing.
QString PickText(const QVector<int>& pairs, int i, bool firstDraft)
{
    // Each pick takes two entries, row then issuing club: in {3, 12, 5, 7} pick 1 is row 5 of club
    // 7. Pick 2 would need entries 4 and 5, so it gives an empty text. The test matters because
    // callers loop to a separately stored count, not to the length of the list.
    if (2 * i + 1 >= pairs.size())
        return QString();
    const int row = static_cast<uint16_t>(pairs.at(2 * i));
    const CTeam* issuer = DATABASE::GetTeam(static_cast<uint16_t>(pairs.at(2 * i + 1)));
    if (!issuer)
        return QString();
    // The pick's text goes into an HTML body, hence the escaping here; callers insert it as it is.
    return (firstDraft ? issuer->GetPickName(row, true) : issuer->GetPickDescription(row, false))
        .toHtmlEscaped();
}

// "25-year-old Left Wing <link>"
QString ProposalPlayerLine(const CPlayer& player)
{
    // The three values go in with one arg call, which fills the markers in a single pass; a
    // percent sign with a digit in a position name or link is then not taken for a marker.
    return NewsText::tr("%1-year-old %2 %3")
        .arg(QString::number(player.GetAge()), player.GetPositionName().toHtmlEscaped(), PersonLink(&player));
}

// The items of one side in a proposal or a reaction. Every item, found or not,
// is separated from the one before it; the receiving side's rights each end
// with a paragraph; only a reaction lists cash.
QString ProposalItems(const TradeSide& side, bool receivingSide, bool withCash)
{
    QString text;
    bool listed = false;
    const auto separate = [&]
    {
        // The first call only sets the flag; each later one writes the comma and break. The flag
        // also tells the end of the function whether the side listed anything.
        if (listed)
            text += QStringLiteral(", ") + kLineBreak;
        listed = true;
    };
    for (int id : side.players)
    {
        separate();
        if (const CPlayer* player = DATABASE::GetPlayer(id))
            text += ProposalPlayerLine(*player);
    }
    for (int i = 0; i < side.firstPickCount; ++i)
    {
        separate();
        const QString pick = PickText(side.firstPicks, i, true);
        if (!pick.isEmpty())
            text += NewsText::tr("the %1 pick").arg(pick);
    }
    for (int i = 0; i < side.secondPickCount; ++i)
    {
        separate();
        const QString pick = PickText(side.secondPicks, i, false);
        if (!pick.isEmpty())
            text += NewsText::tr("the %1 pick").arg(pick);
    }
    // An index loop is used because the heading goes before the first entry only. It is written
    // even if that player is not found, so the ones after him still stand under it.
    for (int i = 0; i < side.rights.size(); ++i)
    {
        separate();
        if (i == 0)
            text += NewsText::tr("the rights of ") + kLineBreak;
        if (const CPlayer* player = DATABASE::GetPlayer(side.rights.at(i)))
        {
            text += ProposalPlayerLine(*player);
            if (receivingSide)
                text += kParagraph;
        }
    }
    if (withCash && side.cash > 0)
    {
        separate();
        text += NewsText::tr("%1 cash").arg(Money(side.cash)) + kLineBreak;
    }
    // The flag decides, not an empty text: a side whose only player cannot be found does not read
    // as "nothing".
    if (!listed)
        text += NewsText::tr("nothing");
    return text;
}

// "The <offering club> would send: ... to the <receiving club>, getting: ... in return."
QString ProposalExchange(const CTradeOffer& offer, bool withCash)
{
    const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    const CTeam* partner = DATABASE::GetTeam(offer.m_iPartnerId);
    return NewsText::tr("The %1 would send:").arg(ClubLink(proposer)) + kParagraph +
           ProposalItems(ProposerSide(offer), false, withCash) + kParagraph +
           NewsText::tr(" to the %1, getting: ").arg(ClubLink(partner)) + kParagraph +
           ProposalItems(PartnerSide(offer), true, withCash) + NewsText::tr(" in return.");
}

// The manager of the club by name, or the club's general manager by the club.
QString ManagerName(const CTeam* club, const char* fallback)
{
    // An index below 0 means the club has no manager; that, a missing club and a person not found
    // all lead to the fallback.
    const CPersonnel* manager =
        club && club->GetManagerIndex() >= 0 ? DATABASE::GetPersonnel(club->GetManagerIndex()) : nullptr;
    if (manager)
        return PersonName(manager);
    // The fallback arrives as a plain literal that the caller marked with QT_TRANSLATE_NOOP, and
    // it is translated here at run time; a new caller must mark its text the same way or it stays
    // untranslated.
    return NewsText::tr(fallback).arg(ClubShortLink(club));
}

QString ReactionQuote(const CTradeOffer& offer, unsigned level)
{
    // Levels from 6 up are the accepting ones, matching the test in PostTradeReactionNews; a
    // wording moved across that border would contradict the ACCEPTED or NO WAY of the subject.
    if (level >= 9)
        return NewsText::tr("That is a great offer. I'm accepting immediately!");
    switch (level)
    {
    case 8:
        return NewsText::tr("That is a good offer. Let's do this trade right now, ok?");
    case 7:
        return NewsText::tr("OK, that doesn't sound too bad. I agree to execute this trade now.");
    case 6:
        return NewsText::tr("This is barely fair, so let's trade now before I reconsider.");
    case 5:
        return NewsText::tr("I cannot agree to this trade, but it's close to being alright.");
    case 4:
        return NewsText::tr("That's not a fair deal, you have to offer us some more.");
    case 3:
        return NewsText::tr("That's not a fair offer, don't bother me with talks like that.");
    case 2:
        return NewsText::tr("That's a bad deal for us, I don't bother discussing this.!");
    case 1:
        return NewsText::tr("You are kidding, right? I'd never accept this deal!");
    default:
        // Only level 0 gets here: it gives the offer's own reason if one is set, or for -1 the
        // same words as level 1.
        return offer.m_iReason != -1 ? offer.GetAnswerText().toHtmlEscaped()
                                     : NewsText::tr("You are kidding, right? I'd never accept this deal!");
    }
}

// A proposal or an answer for the manager of the club; it carries the offer.
void FileTradeMessage(const CTeam* recipientClub, const CTeam* refClub, const CTradeOffer& offer,
                      const QString& subject, const QString& body)
{
    auto message =
        NewMessageToManager(recipientClub, CMessage::CategoryGeneral, CMessage::RefTeam, IdOf(refClub));
    // When no message could be made for the club's manager, nothing is filed and the caller is not
    // told.
    if (!message)
        return;
    // The offer is tied to the message by this id, since the reference made above names the other
    // club.
    message->m_iAnswerCode = offer.m_iId;
    message->SetSubject(subject);
    message->SetBody(body);
    File(std::move(message), true);
}

// The transactions news of a deal between the offer's two clubs, with the
// players it names.
void FileTradeItem(const CTeam& proposer, const CTeam& partner, const QList<int>& players,
                   const QString& subject, const QString& body)
{
    auto message = NewMessage(CMessage::KindNews, CMessage::CategoryTransactions);
    // The news is filed under the proposer, while both clubs and both leagues are attached, so a
    // deal across leagues names each.
    message->m_iRefKind = CMessage::RefLeague;
    message->m_iRefId = proposer.m_iId;
    for (int id : players)
        message->AddPlayer(id);
    message->AddTeam(proposer.m_iId);
    message->AddTeam(partner.m_iId);
    message->AddLeague(proposer.GetLeagueId());
    message->AddLeague(partner.GetLeagueId());
    message->SetSubject(subject);
    message->SetBody(body);
    File(std::move(message), false);
}

// One side's list for the trade news, an item a line, and its key player: the
// first of its players found.
QString SummaryItems(const TradeSide& side, const CPlayer*& keyPlayer)
{
    QString text;
    bool listed = false;
    const auto separate = [&]
    {
        if (listed)
            text += kLineBreak;
        listed = true;
    };
    // The format decides between a player and his rights; both must keep the markers in the order
    // link, position, age.
    const auto describe = [](const CPlayer& player, const char* format)
    {
        return NewsText::tr(format).arg(PersonLink(&player), player.GetPositionShort(),
                                        QString::number(player.GetAge()));
    };
    // Set first, so the caller reads null and not an older value when the side lists no player
    // that can be found.
    keyPlayer = nullptr;
    for (int id : side.players)
    {
        separate();
        if (const CPlayer* player = DATABASE::GetPlayer(id))
        {
            text += describe(*player, QT_TRANSLATE_NOOP("News", "%1, %2, %3"));
            if (!keyPlayer)
                keyPlayer = player;
        }
    }
    for (int i = 0; i < side.firstPickCount; ++i)
    {
        separate();
        text += PickText(side.firstPicks, i, true);
    }
    for (int i = 0; i < side.secondPickCount; ++i)
    {
        separate();
        text += PickText(side.secondPicks, i, false);
    }
    // Rights do not set the key player: a side that gives rights or picks alone has none, and the
    // news then falls back to the plain title.
    for (int id : side.rights)
    {
        separate();
        if (const CPlayer* player = DATABASE::GetPlayer(id))
            text += describe(*player, QT_TRANSLATE_NOOP("News", "Rights to %1, %2, %3"));
    }
    if (side.cash > 0)
    {
        separate();
        text += Money(side.cash);
    }
    if (!listed)
        text += NewsText::tr("nothing");
    return text;
}

// A star is a player above the league's good level for his best position.
bool IsStar(const CPlayer& player, const CLeague& league)
{
    // The level itself is not enough: with a good level of 75, an overall of 75 is no star and 76
    // is.
    return player.m_iOverall >
           league.GetGoodLevelForPosition(static_cast<uint16_t>(player.GetBestPosition(true)), true);
}
} // namespace TradeNewsLocal

using namespace TradeNewsLocal;

void PostTradeReactionNews(const CTeam* answeringClub, const CTeam* proposingClub, const CTradeOffer* offer,
                           unsigned answerLevel)
{
    if (!offer)
        return;
    const bool accepted = answerLevel >= 6;
    const QString subject =
        NewsText::tr("Reaction to Trade Proposal from %1: %2")
            .arg(ClubName(answeringClub), accepted ? NewsText::tr("ACCEPTED!") : NewsText::tr("NO WAY!"));
    QString body =
        NewsText::tr("You have just been informed by %1")
            .arg(ManagerName(answeringClub, QT_TRANSLATE_NOOP("News", "the general manager of the %1")));
    body += accepted ? NewsText::tr(" that he accepts your trade proposal.")
                     : NewsText::tr(" that he cannot accept your trade proposal.");
    body += NewsText::tr(" He said: \"%1\"").arg(ReactionQuote(*offer, answerLevel)) + kParagraph;
    body += ProposalExchange(*offer, true);
    // Only an accepted offer asks for a next step: a trade is completed or rejected, while a
    // transfer still needs a contract with the player.
    if (accepted)
        body +=
            QStringLiteral("\n\n") +
            (offer->m_bTrade
                 ? NewsText::tr(" You have 14 days to complete or reject the trade. Use the controls below.")
                 : NewsText::tr(" You have 14 days to negotiate a new contract and sign the player after "
                                "finalizing this "
                                "offer. Use the controls below."));
    FileTradeMessage(proposingClub, answeringClub, *offer, subject, body);
}

void PostTradeOfferNews(const CTeam* proposingClub, const CTeam* otherClub, const CTradeOffer* offer)
{
    if (!offer)
        return;
    const QString body =
        ManagerName(proposingClub, QT_TRANSLATE_NOOP("News", "The general manager of %1")) +
        NewsText::tr(" proposes the following trade:") + kParagraph + ProposalExchange(*offer, false) +
        NewsText::tr("<br><br>You have 14 days to complete or reject the trade. Use the controls below.");
    FileTradeMessage(otherClub, proposingClub, *offer,
                     NewsText::tr("Trade Proposal from %1").arg(ClubName(proposingClub)), body);
}

void PostTransferOfferNews(const CTeam* proposingClub, const CTeam* humanClub, const CTradeOffer* offer)
{
    if (!offer)
        return;
    // The club that pays is read from the offer, while the manager's name and the subject come
    // from the parameter, so the caller must pass clubs that fit the offer.
    const CTeam* offeringClub = DATABASE::GetTeam(offer->m_iProposerId);
    // The text with "getting:" has only the marker %2; arg fills the lowest-numbered marker left,
    // so the club's name still lands there.
    QString body = ManagerName(proposingClub, QT_TRANSLATE_NOOP("News", "The general manager of %1")) +
                   NewsText::tr(" proposes the following transfer:") + kParagraph +
                   NewsText::tr("The %1 would offer:").arg(ClubLink(offeringClub)) + kParagraph +
                   Money(offer->m_iProposerMoney) + kParagraph +
                   NewsText::tr("to the %2, getting:").arg(ClubName(humanClub)) + kParagraph;
    // A missing key player is logged and leaves a gap in the text, but the message is still filed.
    if (const CPlayer* player = DATABASE::GetPlayer(offer->m_iKeyPlayerId))
        body += ProposalPlayerLine(*player);
    else
        LogLine(QStringLiteral("Trade Proposal - KeyPlayer -> NULL "));
    body += NewsText::tr(" in return.");
    FileTradeMessage(humanClub, proposingClub, *offer,
                     NewsText::tr("Transfer Proposal from %1").arg(ClubName(proposingClub)), body);
}

void PostTransferNews(const CTradeOffer* offer)
{
    // A missing offer leaves both clubs null, so one test covers it along with a club or league
    // not found.
    const CTeam* proposer = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    const CTeam* partner = offer ? DATABASE::GetTeam(offer->m_iPartnerId) : nullptr;
    const CLeague* league = ClubLeague(proposer);
    if (!proposer || !partner || !league)
        return;
    const QString fee = Money(offer->m_iProposerMoney);
    const CPlayer* player = DATABASE::GetPlayer(offer->m_iKeyPlayerId);
    using namespace TextKind;
    FileTradeItem(*proposer, *partner, player ? QList<int>{player->m_iId} : QList<int>(),
                  Text(239, proposer, Team, partner, Team, league, League, player, Player, &fee, String),
                  Text(240, proposer, Team, partner, Team, league, League, player, Player, &fee, String));
}

void PostTradeSummaryNews(const CTradeOffer* offer)
{
    const CTeam* proposer = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    const CTeam* partner = offer ? DATABASE::GetTeam(offer->m_iPartnerId) : nullptr;
    const CLeague* league = ClubLeague(proposer);
    if (!proposer || !partner || !league)
        return;
    const CPlayer* proposerKey = nullptr;
    const CPlayer* partnerKey = nullptr;
    const QString proposerItems = SummaryItems(ProposerSide(*offer), proposerKey);
    const QString partnerItems = SummaryItems(PartnerSide(*offer), partnerKey);

    using namespace TextKind;
    const bool keys = proposerKey && partnerKey;
    // Both key players are measured against the proposer's league, even if the partner plays
    // elsewhere. Without a key player on each side the star test is skipped, which keeps a null
    // pointer from being dereferenced.
    const bool stars = keys && IsStar(*proposerKey, *league) && IsStar(*partnerKey, *league);
    QString subject;
    // Texts 24 and 25 name a player of each side, so they need both keys; a deal of a player for
    // picks gets the plain title.
    if (keys)
        subject = Text(stars ? 24 : 25, proposer, Team, partner, Team, league, League, proposerKey, Person,
                       partnerKey, Person);
    else
        subject =
            NewsText::tr("Trade between %1 and %2").arg(ClubDisplayName(proposer), ClubDisplayName(partner));
    // The body follows the same choice as the subject: star deals pair 24 with 23, others pair 25
    // or the plain title with 26.
    const QString body = Text(stars ? 23 : 26, proposer, Team, partner, Team, league, League, &proposerItems,
                              String, &partnerItems, String);
    FileTradeItem(*proposer, *partner, offer->m_vecProposerPlayers + offer->m_vecPartnerPlayers, subject,
                  body);
}
