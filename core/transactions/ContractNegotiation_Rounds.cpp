// Talks on an offer: the player's answer to each round and the words he says.
#include "core/transactions/ContractNegotiation.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/ContractRefusal.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>

namespace
{
// Supplies tr() in the CPlayer translation context, so every sentence spoken here is looked up
// there; under another context name those translations would not be found.
struct NegotiationText
{
    Q_DECLARE_TR_FUNCTIONS(CPlayer)
};

QString Money(int amount)
{
    return HelperOrDefault().GetMoneyText(amount);
}

// Grades the round and tells whether the club moved: a better grade, or more
// money on the table than when he last answered.
bool GradeRound(CPlayer& player, CContract& offer, uint16_t& code)
{
    // A lower code is a better answer, and 0 means he accepts.
    code = player.GradeContractOffer(static_cast<uint16_t>(offer.m_iNumber));
    offer.PushAnswer(code);
    // With the last two answers both 3 and 900000 remembered in m_iOfferAmount, an average of
    // 900000 is no movement while 950000 is. The remembered amount is not updated here but in
    // GetNegotiationAnswerText, so that must not run between writing new terms and grading them,
    // or a raise would already count as old.
    return !(offer.m_iPreviousAnswer >= 0 && offer.m_iLastAnswer >= offer.m_iPreviousAnswer &&
             offer.m_iLastAnswer > 0 && offer.GetAverageSalary(false) <= offer.m_iOfferAmount);
}

// Days until he decides among his offers: 2 to 4 (5 only on the very top draw).
void DrawDecisionDays(CContract& offer)
{
    // The cast drops the fraction: a draw of 0.5 gives 2 + 1 = 3 days.
    offer.m_iDecisionDays = 2 + static_cast<int>(3 * g_Random.NextReal());
}

const CTeam* ManagerTeam(const CPersonnel* manager)
{
    return manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
}

// The line break goes only between lines, so an empty text gets no blank first line.
void AppendLine(QString& text, const QString& line)
{
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += line;
}
} // namespace

// Plays one round and returns true when the player accepts. The first path that fits handles it:
// open talks with a player no club holds or on an offer sheet, then open talks with his own club,
// then whatever is_signing_possible allows. The offer's m_iNumber must be its index in the
// player's contracts, because the offer is found again by it.
bool ContractNegotiation::AskForResponse(CPlayer& player, CContract* offer)
{
    if (!offer)
    {
        LogLine(QStringLiteral("AskForResponse - Contract -> NULL "));
        return false;
    }
    CTeam* team = DATABASE::GetTeam(offer->m_iContractTeamId);
    const uint16_t index = static_cast<uint16_t>(offer->m_iNumber);
    bool result = false;
    uint16_t code = 0;
    const bool open = offer->m_iStatus == CContract::StatusOffer && offer->m_bAskedForResponse;

    if (open && (player.m_iFranchiseTeamId < 0 || offer->m_bOfferSheet))
    {
        // Clearing the flag uses up the request: until the club asks again the talks do not count
        // as open, and this path grades no further round.
        offer->m_bAskedForResponse = false;
        const bool moved = GradeRound(player, *offer, code);
        if (moved || code == 0)
        {
            if (code == 0)
            {
                result = true;
                DrawDecisionDays(*offer);
            }
            else
            {
                player.ReduceContractDemand(code, index);
                // The player's contracts may have moved during the reduction, so the offer is
                // fetched again by index and the old pointer must not be used past this point.
                offer = player.GetContractAt(index);
                // ContractOfferAction::AskForResponse clears this flag before the round, so
                // finding it set after the reduction counts as acceptance. It is cleared again and
                // reported through the result instead.
                if (offer->m_bAgreed)
                {
                    offer->m_bAgreed = false;
                    result = true;
                }
                // After a round in which the club moved, the talks close here only if no rounds
                // were left to begin with; patience running out in this very round does not close
                // them yet.
                if (offer->m_iRoundsLeft > 0)
                    offer->LowerPatience(code);
                else
                    offer->m_iStatus = CContract::StatusClosed;
            }
        }
        else
        {
            // Without movement there is no reduced demand, and the talks close as soon as no
            // rounds are left.
            offer->LowerPatience(code);
            if (offer->m_iRoundsLeft == 0)
                offer->m_iStatus = CContract::StatusClosed;
        }
        return result;
    }

    if (open && team && team->GetId() == player.m_iFranchiseTeamId)
    {
        offer->m_bAskedForResponse = false;
        const bool moved = GradeRound(player, *offer, code);
        bool breakOff = false;
        if (moved)
        {
            // An offer already marked as agreed is not reported as a fresh acceptance.
            if (code == 0)
                result = !offer->m_bAgreed;
            else
            {
                player.ReduceContractDemand(code, index);
                offer = player.GetContractAt(index);
                // Patience that runs out in this round merely closes the offer. The harder
                // break-off below is for talks that had no rounds left already, or that stalled on
                // the last one.
                if (offer->m_iRoundsLeft > 0)
                {
                    offer->LowerPatience(code);
                    if (offer->m_iRoundsLeft == 0)
                        offer->m_iStatus = CContract::StatusClosed;
                }
                else
                    breakOff = true;
            }
        }
        else
        {
            offer->LowerPatience(code);
            breakOff = offer->m_iRoundsLeft == 0;
        }
        if (breakOff)
        {
            // An unrestricted free agent ends the talks and loses 15 contentment; any other player
            // keeps the offer alive as an offer sheet.
            if (player.m_bUnrestrictedFreeAgent)
            {
                offer->m_iStatus = CContract::StatusClosed;
                player.ChangeContentment(-15);
            }
            else
            {
                // His own club's talks failed: he waits for other clubs' offer
                // sheets, and the club's offer stands as one.
                player.m_bQualifyingOfferMade = true;
                // From now on a new request takes the first path above, even though the club is
                // still his own.
                offer->m_bOfferSheet = true;
                offer->m_bAgreed = true;
            }
            // With no rounds left, GetNegotiationAnswerText turns the converted sheet away with
            // the line about waiting for offer sheets, and ContractOfferAction::Check refuses more
            // terms.
            offer->m_iRoundsLeft = 0;
        }
        return result;
    }

    // Reached by a player another club holds, and also by an offer that is not open or not asked
    // about. A signing that is not possible returns before any change, so the request flag stays
    // as it was.
    if (!team || !team->is_signing_possible(&player, true))
        return false;
    offer->m_bAskedForResponse = false;
    const bool moved = GradeRound(player, *offer, code);
    if (moved || code == 0)
    {
        if (code == 0)
        {
            // Unlike the first path, acceptance here also marks the offer as agreed.
            offer->m_bAgreed = true;
            DrawDecisionDays(*offer);
            result = true;
        }
        else
        {
            player.ReduceContractDemand(code, index);
            offer = player.GetContractAt(index);
            if (offer->m_iRoundsLeft > 0)
                offer->LowerPatience(code);
            else
                offer->m_iStatus = CContract::StatusClosed;
        }
    }
    else
    {
        offer->LowerPatience(code);
        if (offer->m_iRoundsLeft == 0)
            offer->m_iStatus = CContract::StatusClosed;
    }
    return result;
}

// Builds the player's sentence, but is not a pure read: it closes refused talks and moves the
// remembered average. A second call on the same round can therefore find no progress where the
// first one did. Flat refusals are tested first, then the kinds of talks in turn, and the first
// that fits returns.
QString ContractNegotiation::GetNegotiationAnswerText(CPlayer& player, int index, const CPersonnel* manager)
{
    CContract* offer = index >= 0 ? player.GetContractAt(static_cast<uint16_t>(index)) : nullptr;
    if (!offer)
        return QString();
    CTeam* team = DATABASE::GetTeam(offer->m_iContractTeamId);
    const CLeague* league = team ? team->GetLeague() : nullptr;
    const CTeam* managerTeam = ManagerTeam(manager);

    // Without a text engine the phrase is empty, and the terms joined to it still appear.
    auto phrase = [&](int category) -> QString
    {
        if (!g_pTextEngine)
            return QString();
        using namespace TextKind;
        return g_pTextEngine->GetText(category, static_cast<const CPlayer*>(&player), Person,
                                      static_cast<const CTeam*>(team), Team, league, League,
                                      static_cast<const CContract*>(offer), Contract);
    };
    const QString years = QString::number(offer->m_usAskedYears);
    // The leading space is there because this text follows a phrase on the same line, while
    // wantLine starts a line of its own.
    const QString termsLine =
        NegotiationText::tr(" %1 and %2 year(s).").arg(Money(offer->m_iAskedSalary), years);
    const QString wantLine =
        NegotiationText::tr("I want %1 and %2 year(s).").arg(Money(offer->m_iAskedSalary), years);
    const bool twoWay = offer->IsTwoWay();
    // He either rejects two-way terms altogether or accepts them and complains about the
    // minor-league salary; both cannot be true at once.
    const bool twoWayRefusal = !player.AcceptsTwoWayTerms() && (twoWay || offer->m_bMinorOption);
    const bool minorComplaint = player.AcceptsTwoWayTerms() && twoWay && !offer->m_bMinorsSalaryOk;
    const QString higherMinors = NegotiationText::tr("I need a higher minor league salary!");

    QString extras;
    const CLeague* clauseLeague = DATABASE::GetLeague(player.m_iTerminationLeagueId);
    // The clause is not asked for when the manager's club plays in the very league it names.
    // Without a manager's club it is.
    if (clauseLeague && (!managerTeam || managerTeam->GetLeagueId() != clauseLeague->GetId()))
        extras += QLatin1Char('\n') + NegotiationText::tr("Additionally I want a %1 termination clause.")
                                          .arg(clauseLeague->GetAbbreviation());
    if (minorComplaint)
        extras +=
            QLatin1Char('\n') + NegotiationText::tr("Additionally I need a higher minor league salary!");
    if (offer->m_iAskedRole >= 0)
        extras += QLatin1Char('\n') + NegotiationText::tr("I want the following team role: %1.")
                                          .arg(HelperOrDefault().GetPlayerRoleText(offer->m_iAskedRole));
    // Only one clause is asked for; a wish for no trade hides one for no movement.
    if (offer->m_bAskNoTrade)
        extras += QLatin1Char('\n') + NegotiationText::tr("Additionally I want a No Trade Clause!");
    else if (offer->m_bAskNoMovement)
        extras += QLatin1Char('\n') + NegotiationText::tr("Additionally I want a No Movement Clause!");
    const QString demandBlock = wantLine + extras;

    // Progress since the last answer, remembered for the next round.
    const int average = offer->GetAverageSalary(false);
    // A better grade counts as progress even for less money, and the remembered amount then falls
    // too: answers going from 3 to 2 with the average down from 900000 to 800000 leave 800000 to
    // beat next time.
    bool progress = false;
    if (offer->m_iPreviousAnswer < 0 || offer->m_iLastAnswer < offer->m_iPreviousAnswer ||
        offer->m_iLastAnswer < 1 || offer->m_iOfferAmount < average)
    {
        progress = true;
        offer->m_iOfferAmount = average;
    }
    // A salary verdict of 1 is still good enough here, whereas the promise to sign further down
    // needs 0.
    const bool satisfied =
        offer->m_iLengthVerdict == 0 && (offer->m_iSalaryVerdict == 0 || offer->m_iSalaryVerdict == 1);
    const bool firstRound = offer->m_iLastAnswer == -1 && offer->m_iPreviousAnswer == -1;
    auto noProgress = [&]() -> QString
    {
        if (minorComplaint)
            return higherMinors;
        return phrase(20) + termsLine;
    };

    // The asked salary also carries refusal codes, so both refusal tests must come before any
    // return that shows termsLine or wantLine, or a code would be printed as an amount of money.
    if (IsRefusal(offer->m_iAskedSalary, ContractRefusal::NotForThisClub))
    {
        offer->m_iStatus = CContract::StatusClosed;
        return NegotiationText::tr("I'm not interested to play for %1!")
            .arg(team ? team->GetDisplayName() : QString());
    }
    if (IsRefusal(offer->m_iAskedSalary, ContractRefusal::WillNotRenew))
    {
        offer->m_iStatus = CContract::StatusClosed;
        return NegotiationText::tr("I don't want to renew my contract. I will test the market.");
    }
    // An offer sheet with no rounds left ends up here, which includes his own club's offer after a
    // break-off. The offer's status is left alone.
    if (!player.IsOpenToTeam(managerTeam ? managerTeam->GetId() : -1) ||
        (offer->m_bOfferSheet && offer->m_iRoundsLeft == 0))
    {
        QString text = NegotiationText::tr("I'm not interested in further negotiations!");
        if (!player.m_bUnrestrictedFreeAgent && managerTeam &&
            managerTeam->GetId() == player.m_iFranchiseTeamId)
            text += QLatin1Char('\n') + NegotiationText::tr("I will wait for offer sheets.");
        return text;
    }

    // This case comes before the own-club and offer-sheet cases, so an offer that can be signed is
    // answered here even if it is one of those.
    if (team && team->is_signing_possible(&player, true))
    {
        if (offer->m_bFinalOffer)
            return NegotiationText::tr("I prefer your offer so far!") + QLatin1Char('\n') +
                   NegotiationText::tr("Offer: %1 and %2 year(s).")
                       .arg(Money(static_cast<int>(offer->GetCapHit(&player))),
                            QString::number(offer->GetRemainingYears()));
        // On the first round a player who rejects two-way terms names only his price; the other
        // demands wait.
        if (firstRound)
            return twoWayRefusal ? phrase(19) + termsLine : phrase(18) + termsLine + extras;
        if (!progress)
            return noProgress();
        if (twoWayRefusal)
            return phrase(19) + termsLine;
        // These are the season and free-agent conditions under which ContractOfferAction::Submit
        // can have him decide at once. A minor-league complaint is not voiced here, as this return
        // comes first.
        if (league && league->GetSeasonPhase() == CLeague::PhaseRegularSeason &&
            player.m_iFranchiseTeamId < 0 && offer->m_iLengthVerdict == 0 && offer->m_iSalaryVerdict == 0)
            return NegotiationText::tr("Thank you for your offer, it certainly fits my needs. I'm ready to "
                                       "sign this contract "
                                       "and join the ") +
                   team->GetFullName();
        if (!satisfied)
            return phrase(17) + QLatin1Char('\n') + demandBlock;
        return minorComplaint ? higherMinors : phrase(17);
    }

    if (offer->m_bOwnTeamOffer && !offer->m_bOfferSheet)
    {
        if (firstRound)
        {
            if (twoWayRefusal)
                return phrase(19) + termsLine;
            QString status;
            if (player.m_bUnrestrictedFreeAgent)
                status = NegotiationText::tr(
                             "I will become an unrestricted free agent and I'm currently earning %1.")
                             .arg(Money(player.GetSalary()));
            else
            {
                // A qualifying offer below 1 means there is no amount to quote, so only his
                // earnings are named.
                const int qualifying = player.GetQualifyingOffer(league, 1);
                const QString earning = Money(player.GetSalary(false, true));
                if (qualifying < 1)
                    status = NegotiationText::tr("I'm a restricted free agent and I'm currently earning %1.")
                                 .arg(earning);
                else if (player.IsTwoWayQualifyingAllowed(league))
                    status = NegotiationText::tr(
                                 "I'm a restricted free agent and I'm currently earning %1. The minimum "
                                 "qualifying offer is %2.")
                                 .arg(earning, Money(qualifying));
                else
                    status = NegotiationText::tr(
                                 "I'm a restricted free agent and I'm currently earning %1. The minimum "
                                 "qualifying offer is a one-way contract with an salary of %2.")
                                 .arg(earning, Money(qualifying));
            }
            return status + QLatin1Char('\n') + phrase(18) + termsLine + extras;
        }
        if (!progress)
            return noProgress();
        if (twoWayRefusal)
            return phrase(19) + termsLine;
        if (!satisfied)
            return phrase(17) + QLatin1Char('\n') + demandBlock;
        // Later wishes overwrite earlier ones: a missing clause replaces the minor-league
        // complaint, which replaces the phrase. A clause already in the offer is not asked for
        // again.
        QString text = phrase(17);
        if (minorComplaint)
            text = higherMinors;
        if (offer->m_bAskNoTrade && !offer->m_bNoTradeClause)
            text = NegotiationText::tr("I like your offer but I want a No Trade Clause!");
        else if (offer->m_bAskNoMovement && !offer->m_bNoMovementClause)
            text = NegotiationText::tr("I like your offer but I want a No Movement Clause!");
        return text;
    }

    if (offer->m_bOfferSheet)
    {
        // The heading makes the text non-empty, so each AppendLine below starts a new line.
        QString text = QStringLiteral("OFFER SHEET");
        if (firstRound)
        {
            if (twoWayRefusal)
                AppendLine(text, phrase(19) + termsLine);
            else if (minorComplaint)
                AppendLine(text, NegotiationText::tr("I want more money for the minors"));
            else
                text += QStringLiteral("\n\n") + demandBlock;
            return text;
        }
        if (!progress)
            AppendLine(text, noProgress());
        else if (twoWayRefusal)
            AppendLine(text, phrase(19) + QLatin1Char('\n') + termsLine);
        else if (!satisfied)
            AppendLine(text, phrase(17) + QLatin1Char('\n') + demandBlock);
        else
            AppendLine(text, minorComplaint ? higherMinors : phrase(17));
        return text;
    }
    // None of the three kinds of talks fits, so he says nothing and the caller gets an empty text.
    return QString();
}
