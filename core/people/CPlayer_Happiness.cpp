/*
 * Keeps a player's happiness between 0 and 100 together with the reason recorded for it, and
 * answers what hangs on it: why he feels so and whether he would renew. Role changes and
 * playing-time checks turn their finding into a reason and an amount and pass both to
 * ChangeHappiness, which applies that reason's floors and caps. The stored reason is also state
 * for the next call: it damps later good news and stops a recorded playing-time verdict from
 * counting again. Fitness and injury wording stand apart and read the injury and roster fields.
 */
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

// Amounts are given as positive numbers and the reason decides the direction. An unlisted reason
// such as ReasonNone leaves the stored reason alone, yet the coach effect is still applied.
void CPlayer::ChangeHappiness(uint16_t reason, uint16_t amount)
{
    const int h = m_iHappiness;
    const uint16_t previous = m_iHappinessReason;
    // A player who was sent down and is still sulking takes good news only slowly.
    const bool sulking = previous == ReasonSentDown && h < 35;
    int value = h;
    switch (reason)
    {
    case ReasonRoleRaised:
    case ReasonHealthy:
        if (sulking)
            value = reason == ReasonRoleRaised ? static_cast<int>(h + 0.2 * amount) : h + amount;
        else
        {
            // Good news lifts him to at least 35: from 20 with an amount of 5 he goes to 35, not
            // 25.
            value = std::max(35, h + amount);
            m_iHappinessReason = reason;
        }
        break;
    case ReasonRoleLowered:
    case ReasonTooLittlePlayingTime:
    case ReasonBadTeamPerformance:
    case ReasonInjured:
        // Bad news caps him at 30 however happy he was: 80 less 5 still ends at 30.
        value = std::min(30, h - amount);
        // ReasonSentDown outlasts these smaller grievances; otherwise an injury would end the
        // sulking rule.
        if (previous != ReasonSentDown)
            m_iHappinessReason = reason;
        break;
    case ReasonContract:
    case ReasonPlayingTime:
    case ReasonTeamPerformance:
        if (sulking)
            value = static_cast<int>(h + 0.25 * amount);
        else
        {
            value = h + amount;
            // At 35 or below the old reason stays, so a gain does not hide why he was unhappy. The
            // test uses the value before the gain.
            if (h > 35)
                m_iHappinessReason = reason;
        }
        break;
    case ReasonPromotion:
        value = std::max(35, h + amount);
        m_iHappinessReason = reason;
        break;
    case ReasonSentDown:
        value = std::min(25, h - amount);
        m_iHappinessReason = reason;
        break;
    default:
        break;
    }
    // Runs after the switch so that it overrides the sulking branch: at 20 with an amount of 40
    // the switch gives 30, and this makes it 60.
    if (reason == ReasonContract)
    {
        // A new contract always leaves him content, whatever came before.
        m_iHappinessReason = ReasonContract;
        value = std::max(60, value);
    }
    // The coach effect comes after the floors and caps and can carry the result past them; the
    // clamp must come last to keep the field within 0 to 100.
    m_iHappiness = static_cast<uint16_t>(std::clamp(value + GetCoachHappinessEffect(), 0, 100));
}

QString CPlayer::GetHappinessReasonText(int reason)
{
    switch (reason)
    {
    case ReasonRoleRaised:
    case ReasonRoleLowered:
        return QCoreApplication::translate("CPlayer", "Team Role");
    case ReasonContract:
        return QCoreApplication::translate("CPlayer", "Contract");
    case ReasonPromotion:
        return QCoreApplication::translate("CPlayer", "Promotion");
    case ReasonSentDown:
        return QCoreApplication::translate("CPlayer", "Sent Down");
    case ReasonPlayingTime:
        return QCoreApplication::translate("CPlayer", "Playing Time");
    case ReasonTooLittlePlayingTime:
        return QCoreApplication::translate("CPlayer", "Insufficient Playing Time");
    case ReasonTeamPerformance:
        return QCoreApplication::translate("CPlayer", "Team Performance");
    case ReasonBadTeamPerformance:
        return QCoreApplication::translate("CPlayer", "Bad Team Performance");
    case ReasonInjured:
        return QCoreApplication::translate("CPlayer", "Injured");
    case ReasonHealthy:
        return QCoreApplication::translate("CPlayer", "Healthy");
    default:
        return QCoreApplication::translate("CPlayer", "No Info");
    }
}

QString CPlayer::GetHappinessReasonText() const
{
    // In the neutral band nobody asks why.
    if (m_iHappiness >= 35 && m_iHappiness <= 64)
        return GetHappinessReasonText(ReasonNone);
    return GetHappinessReasonText(m_iHappinessReason);
}

int CPlayer::GetTeamRoleValue(int role) const
{
    const bool pastProspectAge = GetAge() > 22;
    switch (role)
    {
    case RoleKeyPlayer:
        return 30;
    case RoleCorePlayer:
        return 25;
    case RoleNormalPlayer:
        return 10;
    case RoleBackupPlayer:
        return 5;
    case RoleTopProspect:
        return pastProspectAge ? 5 : 25;
    case RoleDecentYoungPlayer:
        return pastProspectAge ? -5 : 15;
    case RoleNotNeeded:
        return -25;
    default:
        return 0;
    }
}

void CPlayer::SetTeamRole(int role)
{
    // Both roles are valued at his present age, so a move from normal (10) to key player (30)
    // raises by 20, and equal values cause no reaction.
    const int d = GetTeamRoleValue(role) - GetTeamRoleValue(m_iTeamRole);
    if (d > 0)
        ChangeHappiness(ReasonRoleRaised, static_cast<uint16_t>(d));
    else if (d < 0)
        ChangeHappiness(ReasonRoleLowered, static_cast<uint16_t>(-d));
    m_iTeamRole = static_cast<uint16_t>(role);
}

double CPlayer::GetRequiredPlayingTime() const
{
    // Minutes per game for skaters, the share of games started for goalies.
    static constexpr double kDefence[] = {22, 17, 12, 6, 12, 6};
    static constexpr double kForward[] = {20, 18, 12, 4, 12, 4};
    static constexpr double kGoalie[] = {0.6, 0.55, 0.5, 0.2, 0.5, 0.2};
    // -1 means no requirement, and returning here keeps later roles from indexing past the six
    // entries.
    if (m_iTeamRole > RoleDecentYoungPlayer)
        return -1;
    if (m_iPosition == PosGoalie)
        return kGoalie[m_iTeamRole];
    return IsDefenceman() ? kDefence[m_iTeamRole] : kForward[m_iTeamRole];
}

void CPlayer::ApplyPlayingTimeCheck(double value)
{
    const double required = GetRequiredPlayingTime();
    if (required < 0)
        return;
    const uint16_t coachability = GetAttribute(AttrCoachability);
    const double margin = m_iPosition == PosGoalie ? 0.1 : 1.0;
    // A goalie who was never dressed has no share to judge.
    const bool judged = !std::isnan(value);
    // A NaN share falls through to the last branch, which applies just the coach effect. A
    // standing complaint skips the first test, so for a normal player 11.5 minutes against 12
    // required then counts as enough, within the margin of 1.
    if (judged && required > value && m_iHappinessReason != ReasonTooLittlePlayingTime &&
        m_iTeamRole != RoleNotNeeded)
        ChangeHappiness(ReasonTooLittlePlayingTime, coachability);
    else if (judged && value > required - margin && m_iHappinessReason != ReasonPlayingTime &&
             m_iTeamRole != RoleKeyPlayer && m_iTeamRole != RoleCorePlayer)
        ChangeHappiness(ReasonPlayingTime, coachability);
    else if (m_iHappinessReason == ReasonPlayingTime || m_iHappinessReason == ReasonTooLittlePlayingTime)
        ChangeHappiness(ReasonNone, 0);
}

bool CPlayer::IsWillingToRenew() const
{
    if (m_iHappiness > 50)
        return true;
    if (m_iHappiness <= 15)
        return false;
    // The product must reach 15 to pass after truncation: at happiness 30 the draw has to be at
    // least 0.5, at 50 at least 0.3.
    return static_cast<int>(g_Random.NextReal() * m_iHappiness) > 14;
}

bool CPlayer::IsFitToPlay() const
{
    return m_iInjuryId == -1 || (m_bDayToDay && m_iInjuryValue <= 20);
}

QString CPlayer::GetInjuryStatusText() const
{
    if (m_iInjuryId < 0)
        return QString();
    if (m_bDayToDay)
        return QCoreApplication::translate("CPlayer", "DtD, %1").arg(m_iInjuryValue);
    // Each number takes its own form, in English as in the translations:
    // "Out, 1 day; IRL 5 days left".
    const QString out = m_iInjuryDays == 1
                            ? QCoreApplication::translate("CPlayer", "Out, 1 day")
                            : QCoreApplication::translate("CPlayer", "Out, %1 days").arg(m_iInjuryDays);
    if (m_iRosterStatus != RosterInjuredReserve)
        return out;
    return out + (m_iIrlDaysLeft == 1
                      ? QCoreApplication::translate("CPlayer", "; IRL 1 day left")
                      : QCoreApplication::translate("CPlayer", "; IRL %1 days left").arg(m_iIrlDaysLeft));
}
