/*
 * Finds, records and withdraws a club's claims, kept on the club as a list of player ids in which
 * -1 marks a free slot. Check only supplies the refusal text: Execute doesn't call it and goes by
 * what AddWaiverClaim answers.
 */
#include "core/transactions/WaiverClaims.h"
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace WaiverClaimsLocal
{
// The refusal keeps the context the translations file it under.
struct ClaimText
{
    Q_DECLARE_TR_FUNCTIONS(HomeScreen)
};
} // namespace WaiverClaimsLocal

namespace WaiverClaims
{
Claim Claim::Of(const CPersonnel* manager, int player)
{
    Claim c;
    c.club = manager && manager->m_iTeamId >= 0 ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    c.player = DATABASE::GetPlayer(player);
    return c;
}

bool Holds(const Claim& c)
{
    return c.club && c.player && c.club->m_viWaiverClaims.contains(c.player->GetId());
}

QString Check(const Claim& c)
{
    // Missing records give an empty text too, so an empty answer alone doesn't promise that
    // Execute will succeed.
    if (!c.club || !c.player || Holds(c) || c.club->m_viWaiverClaims.contains(-1))
        return QString();
    return WaiverClaimsLocal::ClaimText::tr("You can't claim more players off waivers at once.");
}

bool Execute(const Claim& c)
{
    if (!c.club || !c.player || !c.club->AddWaiverClaim(c.player->GetId()))
        return false;
    ReportWorldChange(WorldChange::Rosters);
    return true;
}

bool Withdraw(const Claim& c)
{
    if (!Holds(c))
        return false;
    // Holds has shown both pointers to be set.
    c.club->RemoveWaiverClaim(c.player->GetId());
    ReportWorldChange(WorldChange::Rosters);
    return true;
}
} // namespace WaiverClaims
