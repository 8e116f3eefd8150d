#include "core/transactions/ManagerSettings.h"
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>
#include <array>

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

// The manager's flags of the news groups (the categories, the shortlist
// last) and of the stops of a run of days, in the form's order.
template <typename Manager> auto NewsFlags(Manager& m)
{
    return std::array{&m.m_bNewsGeneral,          &m.m_bNewsTrades,          &m.m_bNewsContracts,
                      &m.m_bNewsStories,          &m.m_bNewsGamePerformances, &m.m_bNewsAccomplishments,
                      &m.m_bNewsMajorAwards,      &m.m_bNewsMinorAwards,      &m.m_bNewsInjuries,
                      &m.m_bNewsShortlisted};
}

template <typename Manager> auto StopFlags(Manager& m)
{
    return std::array{&m.m_bBreakInjury, &m.m_bBreakDtdInjury, &m.m_bBreakDisabledList, &m.m_bBreakMessage,
                      &m.m_bBreakTradeProposal};
}

void Keep(int& stored, int value, int count)
{
    if (value >= 0 && value < count)
        stored = value;
}

void HandOver(CPersonnel& manager, const ManagerSettings::PasswordForm& form)
{
    if (!form.use)
    {
        manager.SetPassword(QString());
        manager.m_bUsePassword = false;
    }
    else if (form.typed == form.again && !form.typed.isEmpty())
    {
        manager.SetPassword(form.typed);
        manager.m_bUsePassword = true;
    }
    else if (form.typed.isEmpty() && form.again.isEmpty())
    {
        // Asking for a password at login makes sense only once one is stored.
        manager.m_bUsePassword = !manager.m_sPasswordHash.isEmpty();
    }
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

Options OptionsOf(const CPersonnel& manager)
{
    Options o;
    o.newsLevel = manager.m_iNewsLevel;
    const auto news = NewsFlags(manager);
    for (int i = 0; i < kNewsGroups; ++i)
        o.news[i] = *news[i];
    const auto stops = StopFlags(manager);
    for (int i = 0; i < kStops; ++i)
        o.stops[i] = *stops[i];
    o.injuryBreakLimit = manager.m_iInjuryBreakLimit;
    o.dtdBreakLimit = manager.m_iDtdBreakLimit;
    o.commissionerMode = manager.m_bCommissionerMode;
    o.keepTradingBlock = manager.m_bKeepTradingBlock;
    o.keepProtectedList = manager.m_bKeepProtectedList;
    return o;
}

void Apply(CPersonnel& manager, const Options& o)
{
    int level = manager.m_iNewsLevel;
    Keep(level, o.newsLevel, kNewsLevels);
    manager.m_iNewsLevel = level;
    const auto news = NewsFlags(manager);
    for (int i = 0; i < kNewsGroups; ++i)
        *news[i] = o.news[i];
    const auto stops = StopFlags(manager);
    for (int i = 0; i < kStops; ++i)
        *stops[i] = o.stops[i];
    Keep(manager.m_iInjuryBreakLimit, o.injuryBreakLimit, kInjuryLimits);
    Keep(manager.m_iDtdBreakLimit, o.dtdBreakLimit, kDtdLimits);
    manager.m_bCommissionerMode = o.commissionerMode;
    manager.m_bKeepTradingBlock = o.keepTradingBlock;
    manager.m_bKeepProtectedList = o.keepProtectedList;
    if (o.password)
        HandOver(manager, *o.password);
}

QString PasswordWarning(const CPersonnel& manager, const PasswordForm& form)
{
    if (!form.use)
        return QString();
    if (form.typed != form.again)
        return QCoreApplication::translate("ManagerOptionsScreen", "The passwords differ: the old one stays");
    if (form.typed.isEmpty() && manager.m_sPasswordHash.isEmpty())
        return QCoreApplication::translate("ManagerOptionsScreen", "Type a password twice to log in with it");
    return QString();
}
} // namespace ManagerSettings
