// What the manager's scout says about the other club of an offer, and about
// how it will answer the offer.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CTradeOffer.h"

#include <QCoreApplication>

namespace TeamTradeInfoLocal
{
// Builds the scout's texts on an offer as translated strings. GetTradeInfoText describes a club's
// needs and money for a trade, or quotes the selling club's fee for a transfer. The first quote
// writes the price into the player and the offer, so this call is no pure read, and later calls
// reuse what was stored. GetScoutTradeAppraisal has TeamTrades score the offer from the computer
// club's side and turns the score into a sentence. Offers, clubs and people are looked up by id
// through DATABASE.
struct TradeInfoText
{
    // Translations are looked up under the context name CTeam. With another name the lookups would
    // miss and the English source text would show.
    Q_DECLARE_TR_FUNCTIONS(CTeam)
};

QString MoneyText(int amount)
{
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}

// Without a helper the amount comes back unrounded, just as MoneyText falls back to bare digits,
// so a price can still be quoted.
int RoundUp(int amount)
{
    return g_pHelper ? g_pHelper->RoundMoney(amount, true) : amount;
}
} // namespace TeamTradeInfoLocal

QString TeamTrades::GetTradeInfoText(CTeam& team, int scoutId, CTradeOffer* offer)
{
    using namespace TeamTradeInfoLocal;
    if (!offer)
        return QString();
    // The other club is whichever side is not team: the proposer when team is the partner,
    // otherwise the partner.
    CTeam* other =
        DATABASE::GetTeam(offer->m_iPartnerId == team.m_iId ? offer->m_iProposerId : offer->m_iPartnerId);
    // If the club or its manager is not found, a transfer quote still works, with no negotiating
    // bonus and an empty name.
    const CPersonnel* manager = other ? DATABASE::GetPersonnel(other->GetManagerIndex()) : nullptr;
    const CPersonnel* scout = scoutId >= 0 ? DATABASE::GetPersonnel(scoutId) : nullptr;
    const QString prefix = scout ? scout->GetFullName() : TradeInfoText::tr("Scout appraisal: ");

    if (offer->m_bTrade)
    {
        // The exact text "none." is the marker for a club without needs. It must match what
        // GetPositionNeedsText gives, or the marker itself would be printed as a weakness.
        const QString weakness = team.GetPositionNeedsText(false);
        QString text = weakness != QLatin1String("none.")
                           ? TradeInfoText::tr("Your Scout %1 thinks that the %2 have a weakness at %3")
                                 .arg(prefix, team.GetFullName(), weakness)
                           : TradeInfoText::tr("Your scout %1 thinks that the %2 have no real weakness")
                                 .arg(prefix, team.GetFullName());
        text += QStringLiteral("<br><br>");
        const CRules* rules = DATABASE::GetLeagueRules(team.GetLeague());
        // The payroll and budget sentence is added only where the league's rules give a maximum
        // age above 20. A club without rules gets the first sentence alone.
        if (rules && rules->GetMaxAge() > 20)
            text += TradeInfoText::tr("%1s current total payroll is %2 and as rumor has it a budget of %3.")
                        .arg(team.GetDisplayName(), MoneyText(team.GetPayroll(true, false)),
                             MoneyText(team.m_iBudget));
        return text;
    }

    CPlayer* player = DATABASE::GetPlayer(offer->m_iKeyPlayerId);
    if (!player)
    {
        LogLine(QStringLiteral("Trade Offer Info Text - KeyPlayer -> NULL "));
        return QString();
    }
    const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
    if (!club)
        LogLine(QStringLiteral("Trade Offer Info Text - League -> NULL "));
    // Zero means that no price has been fixed yet. Execute sets the field back to zero when the
    // player moves, so his next club fixes a price of its own.
    if (player->m_iTransferFeeAsked == 0)
    {
        // The first look fixes the price, and the seller asks 20 to 40 % above it.
        const double bonus = manager ? manager->m_iNegotiating / 20.0 : 0;
        // The player keeps the plain value and only the offer gets the marked-up price. With a
        // value of 1,000,000 and r at 0.5 the factor is 1.2 + 0.1 = 1.3, so 1,300,000 goes to
        // RoundUp. The division by 20.0 keeps the fraction of the bonus: a negotiating skill of 10
        // gives 0.5.
        player->m_iTransferFeeAsked = player->GetTransferValue(club, bonus);
        const double r = g_Random.NextReal();
        offer->m_iAskingPrice = RoundUp(static_cast<int>(player->m_iTransferFeeAsked * (1.2 + 0.2 * r)));
    }
    return TradeInfoText::tr("%1: We want %2 for %3.")
        .arg(manager ? manager->GetFullName() : QString(), MoneyText(offer->m_iAskingPrice),
             player->GetFullName());
}

QString TeamTrades::GetScoutTradeAppraisal(CTeam& /*team*/, int offerId)
{
    using namespace TeamTradeInfoLocal;
    CTradeOffer* offer = DATABASE::GetTradeOffer(offerId);
    CTeam* proposer = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    CTeam* partner = offer ? DATABASE::GetTeam(offer->m_iPartnerId) : nullptr;
    if (!proposer || !partner)
    {
        LogLine(QStringLiteral("GetScoutTradeAppraisal - Offer -> NULL "));
        return QString();
    }
    // Between two human managers there is no computer answer to predict, so the text stays empty.
    if (proposer->m_bHumanManaged && partner->m_bHumanManaged)
        return QString();
    // Stays null when both clubs are run by the computer. The offer is still appraised then, but
    // under the neutral prefix instead of a scout's name.
    const CTeam* human =
        proposer->m_bHumanManaged ? proposer : (partner->m_bHumanManaged ? partner : nullptr);
    const CPersonnel* scout = human ? DATABASE::GetPersonnel(human->GetBestScoutIndex(true)) : nullptr;

    uint16_t code;
    // The club whose answer is predicted must be the computer's. The partner is asked if no human
    // manages it, otherwise the proposer, which is then the computer club because two human clubs
    // have already returned above.
    if (offer->m_bTrade)
        code = !partner->m_bHumanManaged ? TeamTrades::EvaluateTradeOffer(*partner, offer, false)
                                         : TeamTrades::EvaluateTradeOffer(*proposer, offer, true);
    else
        code = !partner->m_bHumanManaged ? TeamTrades::EvaluateTransferOffer(*partner, offer, true)
                                         : TeamTrades::EvaluateTransferOffer(*proposer, offer, true);

    QString sentence;
    // The scores run from refusal at 0 to certain acceptance at 9, and some neighbours share a
    // sentence. The code is unsigned, so the default takes everything from 10 up to 65535.
    switch (code)
    {
    case 0:
        sentence = TradeInfoText::tr("They will never accept this offer!");
        break;
    case 1:
    case 2:
    case 3:
        sentence = TradeInfoText::tr("It's hardly likely that they will accept this offer.");
        break;
    case 4:
        sentence = TradeInfoText::tr("Maybe I am wrong, but I don't think that they will accept this offer.");
        break;
    case 5:
        sentence = TradeInfoText::tr("I think this is a well balanced offer.");
        break;
    case 6:
        sentence = TradeInfoText::tr("I think that they will probably accept this offer.");
        break;
    case 7:
    case 8:
        sentence = TradeInfoText::tr("It's very likely that they will accept this offer.");
        break;
    case 9:
        sentence = TradeInfoText::tr("I'm sure that they will accept this offer.");
        break;
    default:
        sentence = TradeInfoText::tr("I think we're offering way too much!");
        break;
    }
    const QString prefix =
        scout ? TradeInfoText::tr("%1: ").arg(scout->GetFullName()) : TradeInfoText::tr("Scout appraisal: ");
    return prefix + sentence;
}
