#include "core/transactions/ManagerSettings.h"
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/world/WorldChange.h"

namespace ManagerSettingsLocal
{
// The manager's flag of an area, set while he runs it himself; null for an
// area that is not one.
template <typename Manager> auto AreaFlag(Manager& manager, int area) -> decltype(&manager.m_bOwnLineups)
{
    decltype(&manager.m_bOwnLineups) const flags[ManagerSettings::kAreaCount] = {
        &manager.m_bOwnLineups,  &manager.m_bOwnRosterMoves, &manager.m_bOwnTransactions,
        &manager.m_bOwnTrades,   &manager.m_bOwnTactics,     &manager.m_bOwnDraft,
        &manager.m_bOwnScouting, &manager.m_bOwnTraining};
    return area >= 0 && area < ManagerSettings::kAreaCount ? flags[area] : nullptr;
}

// What the assistant does at once when the area becomes his.
void TakeOver(CPersonnel& manager, int area)
{
    CTeam* club = DATABASE::GetTeam(manager.m_iTeamId);
    if (!club)
        return;
    if (area == CTeam::AiTransactions)
        club->CancelUnagreedOffers();
    else if (area == CTeam::AiTraining)
        club->PickTrainingFocusForAll(true);
}

// What the manager takes back at once: his club's open offers hold their
// money under his hands, the computer's offers the player has not agreed to
// among them, which held nothing while the assistant ran them.
void TakeBack(CPersonnel& manager, int area)
{
    CTeam* club = DATABASE::GetTeam(manager.m_iTeamId);
    if (club && area == CTeam::AiTransactions)
        club->RebookOfferMoney();
}
} // namespace ManagerSettingsLocal

using namespace ManagerSettingsLocal;

namespace ManagerSettings
{
bool RunsArea(const CPersonnel& manager, int area)
{
    const bool* flag = AreaFlag(manager, area);
    return flag && *flag;
}

bool SetArea(CPersonnel& manager, int area, bool own)
{
    bool* flag = AreaFlag(manager, area);
    if (!flag)
        return false;
    *flag = own;
    if (own)
        TakeBack(manager, area);
    else
        TakeOver(manager, area);
    ReportWorldChange(WorldChange::Areas);
    return true;
}

void SetAllAreas(CPersonnel& manager, bool own)
{
    for (int area = 0; area < kAreaCount; ++area)
        *AreaFlag(manager, area) = own;
    if (own)
        TakeBack(manager, CTeam::AiTransactions);
    else
        for (int area : {int(CTeam::AiTransactions), int(CTeam::AiTraining)})
            TakeOver(manager, area);
    ReportWorldChange(WorldChange::Areas);
}

bool AssignScouts(CPersonnel& manager)
{
    CTeam* club = DATABASE::GetTeam(manager.m_iTeamId);
    if (!club || manager.m_bOwnScouting)
        return false;
    club->KiAssignScouts();
    ReportWorldChange(WorldChange::Areas);
    return true;
}
} // namespace ManagerSettings
