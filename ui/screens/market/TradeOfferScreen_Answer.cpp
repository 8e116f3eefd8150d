// The trade offer screen's TRADE INFO box, the offer going out, the other
// club's answer and the trade carried out.
#include "ui/screens/market/TradeOfferScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CTradeOffer.h"
#include "core/transactions/TradeAnswer.h"
#include "core/transactions/TradeMoves.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/market/MarketListScreen.h"
#include "ui/tables/TextEdit.h"

#include <QPushButton>
#include <algorithm>

namespace TradeOfferScreenAnswerLocal
{

// Falls back to a line without a manager's name when the club's manager index is negative or the
// lookup finds nobody. Both names go in through one arg call, so a percent sign with a digit
// inside a club's name is not taken for the second placeholder.
QString GmLine(const CTeam& club)
{
    const CPersonnel* manager =
        club.GetManagerIndex() >= 0 ? DATABASE::GetPersonnel(club.GetManagerIndex()) : nullptr;
    if (manager)
        return QStringLiteral("%1 GM %2: ").arg(club.GetDisplayName(true), manager->GetFullName());
    return QStringLiteral("%1 GM: ").arg(club.GetFullName());
}

// The key of what an offer holds, for the scout's cached word on it.
QString OfferKey(const CTradeOffer& offer)
{
    // Each list adds its part even when empty, so a part's position tells which list it came from.
    // Player 12 on the proposer's side and player 12 on the partner's side therefore give
    // different keys. Within a list the order counts too: "12,40" and "40,12" are two keys.
    QStringList parts;
    for (const QVector<int>* list :
         {&offer.m_vecProposerPlayers, &offer.m_vecPartnerPlayers, &offer.m_vecProposerRights,
          &offer.m_vecPartnerRights, &offer.m_vecProposerPicks, &offer.m_vecPartnerPicks,
          &offer.m_vecProposerPicksTwo, &offer.m_vecPartnerPicksTwo})
    {
        QStringList ids;
        for (int id : *list)
            ids << QString::number(id);
        parts << ids.join(QLatin1Char(','));
    }
    // Money, both clubs and the kind of offer are in the key because a change in one of them must
    // bring a new appraisal. Today's date makes an unchanged offer be weighed again on another
    // day.
    parts << QString::number(offer.m_iId) << QString::number(offer.m_iProposerId)
          << QString::number(offer.m_iPartnerId) << QString::number(offer.m_iProposerMoney)
          << QString::number(offer.m_iPartnerMoney) << QString::number(offer.m_bTrade)
          << CPerson::Today().toString(Qt::ISODate);
    return parts.join(QLatin1Char('|'));
}

// The players of one side of an offer, by name, for a message (plain text).
QString PlayerNames(const QVector<int>& ids)
{
    // An id without a player is left out, so the result can be empty even when the list is not.
    // CompletedText tests the joined names, not the ids, before it writes a club's line.
    QStringList names;
    for (int id : ids)
        if (const CPlayer* p = DATABASE::GetPlayer(id))
            names << p->GetFullName();
    return names.join(QStringLiteral(", "));
}

} // namespace TradeOfferScreenAnswerLocal

using namespace TradeOfferScreenAnswerLocal;

// The fixed answers hold HTML line breaks, so the result belongs in a box filled with setHtml and
// not in a plain text message. A Deal leaves the switch and takes the closing return; Reasoned is
// the one verdict that reads the offer itself.
QString TradeOfferScreen::AnswerText(uint16_t code, const CTradeOffer& offer)
{
    switch (TradeAnswer::VerdictOf(code))
    {
    case TradeAnswer::Verdict::Reasoned:
        return offer.GetAnswerText();
    case TradeAnswer::Verdict::FarTooWeak:
        return tr("The offer is far too weak and you have to offer much more.");
    case TradeAnswer::Verdict::TooWeak:
        return tr("The offer is too weak. You have to increase your offer to make this possible.");
    case TradeAnswer::Verdict::NearlyThere:
        return tr("This is an interesting offer but you have to increase your offer a little.");
    case TradeAnswer::Verdict::Deal:
        break;
    }
    return tr("Ok, let's make a deal.") + QStringLiteral("<br><br>") + tr("Please finalize the trade.");
}

// Picks the text by the offer's contents first and by its state second, and switches the offer and
// finalize buttons on the way. The partner may still be null here, so each use of it is guarded;
// without an offer or a proposer there is only the prompt.
void TradeOfferScreen::ShowInfoText()
{
    CTradeOffer* offer = Offer();
    CTeam* proposer = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    CTeam* partner = offer ? DATABASE::GetTeam(offer->m_iPartnerId) : nullptr;
    if (!offer || !proposer)
    {
        m_pTradeText->setHtml(tr("Please make your trade offer!"));
        return;
    }
    const bool humanFirst = proposer->m_bHumanManaged;
    // Escaping also turns the report's own line breaks into text, so the replace after it brings
    // back exactly those and leaves other markup escaped.
    QString report = TradeMoves::InfoText(*offer);
    // Names come from the world's files: shown as text, never as markup.
    report = report.toHtmlEscaped().replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>"));
    const bool several = HasSeveralHumanManagers();
    QString text;
    // Only the proposer's side is tested: whatever is asked of the partner, the prompt stays until
    // the proposer gives something. The report still follows it, so the requested items can be
    // seen.
    if (offer->m_vecProposerPlayers.isEmpty() && offer->m_vecProposerRights.isEmpty() &&
        offer->m_vecProposerPicks.isEmpty() && offer->m_vecProposerPicksTwo.isEmpty() &&
        offer->m_iProposerMoney <= 0)
        text = tr("Please make your trade offer!") + QStringLiteral("<br><br>") + report;
    else
    {
        // No partner picked yet: nobody to offer to.
        if (!several && partner)
            m_pOfferButton->setEnabled(true);
        // A negative reason means there is no answer to show yet. The branches below test it
        // again, so that no GM line appears without words after it.
        const QString answer = offer->m_iReason >= 0 ? offer->GetAnswerText().toHtmlEscaped() : QString();
        if (offer->GetState() == CTradeOffer::StateRejected)
        {
            text = report + QStringLiteral("<br><br>");
            if (offer->m_iReason >= 0 && partner)
                text += GmLine(*partner).toHtmlEscaped() + answer;
        }
        else if (offer->GetState() == CTradeOffer::StateAccepted)
        {
            text = tr("This offer is accepted!");
            if (!several)
            {
                // An accepted offer can be carried out but not sent again, hence the swap of the
                // two buttons. With several human managers neither button is touched here.
                m_pFinalizeButton->setEnabled(true);
                m_pOfferButton->setEnabled(false);
            }
        }
        else if ((offer->m_vecProposerPicks.isEmpty() && offer->m_vecProposerPicksTwo.isEmpty()) ||
                 !offer->m_vecProposerPlayers.isEmpty() || !offer->m_vecProposerRights.isEmpty())
        {
            // Reached by money alone, or by any offer with players or rights. One draft pick plus
            // money, without a player or rights, fails the condition above and gets the bare
            // report, without appraisal or answer.
            text = report + QStringLiteral("<br><br>");
            if (offer->m_bTrade && partner)
            {
                // The scout weighs the offer only when it changed.
                const QString key = OfferKey(*offer);
                if (key != m_sAppraisalKey)
                {
                    // The appraisal is escaped before it is stored, so the cached text can go into
                    // the HTML as it is. Text and key are set together; a key without its text
                    // would show the word on an earlier offer.
                    m_sAppraisal = TradeMoves::ScoutAppraisal(*offer).toHtmlEscaped();
                    m_sAppraisalKey = key;
                }
                text += m_sAppraisal + QStringLiteral("<br><br>");
            }
            // The club across the table speaks: the partner when a human manages the proposer,
            // otherwise the proposer.
            const CTeam* speaker = humanFirst ? partner : proposer;
            if (offer->m_iReason >= 0 && speaker)
                text += GmLine(*speaker).toHtmlEscaped() + answer;
        }
        else
            text = report;
    }
    m_pTradeText->setHtml(text);
}

// Has two endings: an immediate answer keeps the manager on this screen, while a sent offer leads
// to the home screen with a message. CheckContractMax stands last in the test, so it runs only for
// an offer with both clubs in place.
void TradeOfferScreen::OfferTradeSlot()
{
    CTradeOffer* offer = Offer();
    CTeam* proposer = offer ? DATABASE::GetTeam(offer->m_iProposerId) : nullptr;
    if (!offer || !proposer || !DATABASE::GetTeam(offer->m_iPartnerId) || !CheckContractMax())
        return;
    if (m_bImmediate)
    {
        const int shown = m_iOfferId;
        const TradeMoves::Answer answer = TradeMoves::AnswerNow(*offer);
        if (!answer.offer || !DATABASE::GetTeam(answer.offer->m_iPartnerId))
            return;
        // The answer may come with a different offer than the one shown. The screen must follow
        // its id before the refresh, because Offer, and with it the finalize step, works from
        // m_iOfferId.
        m_iOfferId = answer.offer->m_iId;
        if (answer.offer->m_iId != shown || answer.offer->GetState() == CTradeOffer::StateHumanProposal)
        {
            UpdateCombos();
            updateScreen();
        }
        // Written after updateScreen, so that the answer's words are the last thing put into the
        // box.
        m_pTradeText->setHtml(AnswerText(answer.code, *answer.offer));
        if (TradeAnswer::VerdictOf(answer.code) == TradeAnswer::Verdict::Deal && !HasSeveralHumanManagers())
            m_pFinalizeButton->setEnabled(true);
        return;
    }
    CTradeOffer* sent = TradeMoves::Send(*offer, m_bTransferOnly, ActingManager());
    // Send can hand back another offer object; from here on its id, partner and delay count.
    if (sent != offer)
        m_iOfferId = sent->m_iId;
    offer = sent;
    emit openHomeScreen(false);
    const CTeam* partner = DATABASE::GetTeam(offer->m_iPartnerId);
    // A delay of 0 is told as 1 day, and 3 stays 3; the same number picks the singular or plural
    // form.
    emit openMessageDialog(
        tr("Trade Offer"),
        tr("Your offer has been sent to the %1.\nTheir answer will reach you in %n day(s).", nullptr,
           std::max<int>(1, offer->m_usReplyDelay))
            .arg(partner ? partner->GetFullName() : QString()),
        tr("Ok"), QString(), QString());
}

void TradeOfferScreen::FinalizeTradeSlot()
{
    CTradeOffer* offer = Offer();
    if (!offer || !CheckContractMax())
        return;
    // An answer days old: the world may have moved on since.
    const QString refusal = TradeMoves::CompletionRefusal(*offer);
    if (!TradeMoves::Complete(*offer, ActingManager(), m_bTransferOnly))
    {
        Refuse(refusal);
        emit openHomeScreen(false);
        return;
    }
    emit openHomeScreen(false);
    emit openMessageDialog(tr("Trade"), CompletedText(*offer), tr("Ok"), QString(), QString());
}

// A transfer is answered before the check for moved players, since agreeing the fee only opens the
// contract talks. For a trade that check decides between the failure text and the list of players.
QString TradeOfferScreen::CompletedText(const CTradeOffer& offer)
{
    const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    const CTeam* partner = DATABASE::GetTeam(offer.m_iPartnerId);
    const QString proposerName = proposer ? proposer->GetFullName() : QString();
    const QString partnerName = partner ? partner->GetFullName() : QString();
    const CPlayer* key = DATABASE::GetPlayer(offer.m_iKeyPlayerId);
    if (!offer.m_bTrade)
        return tr("The transfer fee is agreed. You may now offer %1 a contract.")
            .arg(key ? key->GetFullName() : QString());
    if (!TradeAnswer::PlayersMoved(offer))
        return tr("The trade could not be carried out.");
    QString text = tr("The trade between the %1 and the %2 is complete.").arg(proposerName, partnerName);
    // The sides cross over: the proposer's players are the ones the partner received. A side that
    // gave no players, only picks for instance, adds no line.
    const QString toPartner = PlayerNames(offer.m_vecProposerPlayers);
    const QString toProposer = PlayerNames(offer.m_vecPartnerPlayers);
    if (!toProposer.isEmpty())
        text += QStringLiteral("\n") + tr("To the %1: %2").arg(proposerName, toProposer);
    if (!toPartner.isEmpty())
        text += QStringLiteral("\n") + tr("To the %1: %2").arg(partnerName, toPartner);
    return text;
}

// Only leaves the screen; the offer is neither withdrawn nor changed here.
void TradeOfferScreen::CancelTradeSlot()
{
    emit openHomeScreen(false);
}
