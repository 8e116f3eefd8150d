// The ACTION and SET POSITION TO... menus of the player frame and the moves and
// offers behind their entries.
#include "ui/screens/player/PlayerFrame.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerChoices.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ShellState.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace PlayerFrameMenusLocal
{
// A name in a menu entry: "&" would mark a shortcut letter.
QString MenuText(const QString& text)
{
    // The copy is needed because replace() changes the string it is called on. "A&B" becomes
    // "A&&B", which the menu draws as a single "&".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "To %1 (%2)" and "Assign to %1 (%2)": the club's and its league's abbreviations.
QString ClubEntry(const QString& pattern, const CTeam* club)
{
    // The club must not be null. Its league may be missing, and the brackets then stay empty.
    const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    // Both texts go into one arg() call, so a "%2" inside an abbreviation is not taken for a
    // placeholder, as it would be with two chained calls.
    return pattern.arg(MenuText(club->GetAbbreviation()),
                       MenuText(league ? league->GetAbbreviation() : QString()));
}

// Indexed by position number, and BuildPositionMenu stores the same index as the entry's value, so
// the order must match the positions of CPlayer. The macro only marks the texts for translation
// under "PlayerFrame"; tr() looks them up when the menu is built.
const char* const kPositionEntries[CPlayer::kPositions] = {
    QT_TRANSLATE_NOOP("PlayerFrame", "to Goalie"),        QT_TRANSLATE_NOOP("PlayerFrame", "to Left Defense"),
    QT_TRANSLATE_NOOP("PlayerFrame", "to Right Defense"), QT_TRANSLATE_NOOP("PlayerFrame", "to Left Wing"),
    QT_TRANSLATE_NOOP("PlayerFrame", "to Center"),        QT_TRANSLATE_NOOP("PlayerFrame", "to Right Wing"),
};
} // namespace PlayerFrameMenusLocal

using namespace PlayerFrameMenusLocal;

// --- Building the menus ---

QAction* PlayerFrame::AddAction(const QString& text, int code, bool counted)
{
    // The text is used as it comes, so names in it must already have passed through MenuText.
    QAction* action = m_pActionMenu->addAction(text);
    action->setData(code);
    // Each counted entry moves the opening point up by one entry height: three of them open the
    // menu at kActionMenuStart - 3 * kActionEntryHeight. The shortlist entry is not counted, since
    // one of its two forms stands in every menu that can be opened.
    if (counted)
        m_iActionMenuOffset -= kActionEntryHeight;
    return action;
}

// Rebuilds both menus from nothing out of m_pPlayer and m_Records, so those must be up to date
// before the call. The order of the calls is the order of the entries.
void PlayerFrame::BuildMenus()
{
    // clear() drops the entries, but a submenu belongs to its parent widget and outlives it.
    // Without the loop below, each rebuild would leave another set of submenus behind.
    m_pActionMenu->clear();
    // The submenus of the last build go with their entries.
    for (QMenu* submenu : m_pActionMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete submenu;
    m_iActionMenuOffset = kActionMenuStart;
    m_pPositionMenu->clear();
    // A retired or missing player and a manager without a club get no actions.
    if (!m_Records.managersClub || !m_pPlayer || m_bRetired)
    {
        // Both menus are empty at this point. The open methods check the buttons' enabled state,
        // so an empty menu is not popped up.
        m_pActionButton->setEnabled(false);
        m_pPositionButton->setEnabled(false);
        return;
    }
    m_pActionButton->setEnabled(true);
    // Scouting is for players whose rights are not with the manager's club, which includes those
    // held by nobody (-1).
    if (m_pPlayer->GetFranchiseTeamId() != m_Records.managersClub->GetId())
        BuildScoutMenu();
    // A player on a tryout is offered neither a contract nor a roster move.
    if (!m_pPlayer->HasTryoutContract())
    {
        BuildContractEntries();
        BuildRosterEntries();
    }
    // The manager is read without a null check here and in BuildPositionMenu: a known managersClub
    // has to mean a known manager.
    if (m_Records.manager->IsOnShortlist(m_iPlayerId))
        AddAction(tr("Remove From Shortl."), ActionRemoveFromShortlist, false);
    else
        AddAction(tr("Add To Shortlist"), ActionAddToShortlist, false);
    BuildPositionMenu();
}

void PlayerFrame::BuildScoutMenu()
{
    // Walks the whole personnel list by index and skips empty slots. Only the club's own staff
    // with role 4 are taken as scouts.
    const int club = m_Records.managersClub->GetId();
    QList<CPersonnel*> scouts;
    for (int i = 0; i < g_Personnel.size(); ++i)
    {
        CPersonnel* staff = DATABASE::GetPersonnel(i);
        if (staff && staff->GetTeamId() == club && staff->GetRole() == 4)
            scouts.append(staff);
    }
    // The stable sort leaves scouts of the same name in the order of the personnel list, so the
    // menu looks the same at each build.
    std::stable_sort(scouts.begin(), scouts.end(),
                     [](const CPersonnel* a, const CPersonnel* b)
                     { return a->GetFullName() < b->GetFullName(); });
    auto* menu = new QMenu(tr("Assign Scout"), m_pActionMenu);
    connect(menu, &QMenu::triggered, this, &PlayerFrame::setScout);
    for (const CPersonnel* scout : scouts)
    {
        // A scout with a job running is left out, so the submenu can end up empty. It is still
        // added and counted below.
        if (scout->m_iScoutJobActive != 0)
            continue;
        QAction* entry = menu->addAction(MenuText(scout->GetFullName()));
        // setScout reads this id back to find the scout again.
        entry->setData(scout->GetId());
        if (scout->GetNationId() != CPerson::kNoNation)
            if (const CNation* nation = DATABASE::GetNation(scout->GetNationId()))
                entry->setIcon(QIcon(QPixmap::fromImage(nation->GetFlag())));
    }
    // The submenu bypasses AddAction, so its height is taken off the offset by hand.
    m_pActionMenu->addMenu(menu);
    m_iActionMenuOffset -= kActionEntryHeight;
}

// Offers at most one way to get or keep the player, then, for a player on the club's own team, the
// role submenu. "holder" is the team with his rights, -1 for none, and can differ from the team he
// plays for.
void PlayerFrame::BuildContractEntries()
{
    CPlayer* p = m_pPlayer;
    const CTeam* club = m_Records.managersClub;
    const int clubId = club->GetId();
    const int holder = p->GetFranchiseTeamId();
    const CContract* current = p->GetContract();
    // True when one year is left and no following contract has been signed. It also implies that
    // "current" is not null, which the last condition of this method relies on.
    const bool lastYear = current && current->GetRemainingYears() == 1 && !p->GetContract(true);
    if (p->GetTeamId() != clubId)
    {
        // Another club holds his rights. Direct signing is tried first, then a trade, then a
        // transfer. With several human managers the trade and transfer are skipped, and the plain
        // contract offer remains, where OfferContract can give the reason for a refusal.
        if (holder != -1 && holder != clubId)
        {
            if (club->is_signing_possible(p, true))
                AddAction(tr("Offer Contract"), ActionOfferContract);
            else if (club->CanTradeForPlayer(p) && !HasSeveralHumanManagers())
                AddAction(tr("Make Trade Offer"), ActionTradeOffer);
            else if (club->CanTransferPlayer(p) && !HasSeveralHumanManagers())
                AddAction(tr("Make Transfer Offer"), ActionTransferOffer);
            else
                AddAction(tr("Offer Contract"), ActionOfferContract);
        }
        else if (lastYear)
            AddAction(tr("Offer New Contract"), ActionOfferContract);
        else if (holder == -1 && club->is_signing_possible(p, true))
            AddAction(tr("Offer Contract"), ActionOfferContract);
        // A player of another team gets no role submenu. One whose rights are the club's own but
        // who plays elsewhere, at an affiliate for example, can still have been offered a new
        // contract above.
        return;
    }
    auto* roles = new QMenu(tr("Change Team Role"), m_pActionMenu);
    connect(roles, &QMenu::triggered, this, &PlayerFrame::setRole);
    // Relies on the role constants being consecutive from RoleKeyPlayer to RoleNotNeeded. The
    // present role is skipped.
    for (int role = CPlayer::RoleKeyPlayer; role <= CPlayer::RoleNotNeeded; ++role)
    {
        if (role == p->m_iTeamRole)
            continue;
        // The two roles for youngsters are offered up to the age of 22.
        const bool youngRole = role == CPlayer::RoleTopProspect || role == CPlayer::RoleDecentYoungPlayer;
        if (youngRole && p->GetAge() >= 23)
            continue;
        QAction* entry =
            roles->addAction(g_pHelper ? g_pHelper->GetPlayerRoleText(role) : QString::number(role));
        entry->setData(role);
    }
    m_pActionMenu->addMenu(roles);
    m_iActionMenuOffset -= kActionEntryHeight;
    // A junior contract in its last year brings no offer here, but a player on the team whose
    // rights nobody holds gets one whatever his contract.
    if ((lastYear && current->GetKind() != CContract::KindJunior) || holder == -1)
        AddAction(tr("Offer New Contract"), ActionOfferContract);
}

// Only for players whose rights the club holds and who are not on waivers. The entries lead to
// moveToTeam, moveToActiveRoster or LentPlayer.
void PlayerFrame::BuildRosterEntries()
{
    const CPlayer* p = m_pPlayer;
    const CTeam* club = m_Records.managersClub;
    if (p->GetFranchiseTeamId() != club->GetId() || p->IsOnWaivers())
        return;
    const int first = club->GetAffiliate(1);
    const int second = club->GetAffiliate(2);
    const bool playsHere = p->GetTeamId() == club->GetId();
    // With no affiliate in either slot the only moves are between active roster and reserve list.
    // Any other roster status adds no entry.
    if (playsHere && first == -1 && second == -1)
    {
        if (p->GetRosterStatus() == RosterReserveList)
            AddAction(tr("To Active Roster"), ActionToActiveRoster);
        else if (p->GetRosterStatus() == RosterActive)
            AddAction(tr("Move To Reserve"), ActionToReserve);
        return;
    }
    const QString toClub = tr("To %1 (%2)");
    // The test against -1 matters: an empty affiliate slot is also -1, so a player without a team
    // would otherwise seem to be playing at an affiliate.
    if (p->GetTeamId() != -1 && (p->GetTeamId() == first || p->GetTeamId() == second))
        AddAction(ClubEntry(toClub, club), ActionToClub);
    // With a minor option he may go to either affiliate except the one he is at. The return keeps
    // the assignment entry below for players without the option.
    if (p->HasMinorOption(false))
    {
        if (const CTeam* one = DATABASE::GetTeam(first); one && p->GetTeamId() != first)
            AddAction(ClubEntry(toClub, one), ActionToAffiliateOne);
        if (const CTeam* two = DATABASE::GetTeam(second); two && p->GetTeamId() != second)
            AddAction(ClubEntry(toClub, two), ActionToAffiliateTwo);
        return;
    }
    if (!playsHere)
        return;
    const CContract* current = p->GetContract();
    // The contract can name a team to which the player is assigned. The entry appears only if that
    // is another club, it exists and it can add him.
    const int assignment = current ? current->m_iClaimTeamId : -1;
    const CTeam* target = assignment != club->GetId() ? DATABASE::GetTeam(assignment) : nullptr;
    if (target && target->CanAddPlayer(p))
        AddAction(ClubEntry(tr("Assign to %1 (%2)"), target), ActionAssign);
}

// Filled only when the player is on the manager's own club, the manager's role is 0 or 2 and there
// is no tryout. The button's state is set here apart from the action button's, so one can be
// enabled without the other.
void PlayerFrame::BuildPositionMenu()
{
    const CPlayer* p = m_pPlayer;
    const int role = m_Records.manager->GetRole();
    const bool allowed = m_Records.club && m_Records.club == m_Records.managersClub &&
                         (role == 0 || role == 2) && !p->HasTryoutContract();
    m_pPositionButton->setEnabled(allowed);
    if (!allowed)
        return;
    for (int position = 0; position < CPlayer::kPositions; ++position)
        if (position != p->m_iPosition)
            m_pPositionMenu->addAction(tr(kPositionEntries[position]))->setData(position);
}

// --- Opening the menus ---

void PlayerFrame::openActionMenu()
{
    if (!m_pActionButton->isEnabled())
        return;
    // exec() runs until the menu closes, and the chosen entry is handled through the menu's
    // signal. The offset from the last build puts a longer menu higher up.
    m_pActionMenu->exec(m_pActionButton->mapToGlobal(QPoint(0, m_iActionMenuOffset)));
}

void PlayerFrame::openSetPositionMenu()
{
    if (!m_pPositionButton->isEnabled())
        return;
    m_pPositionMenu->exec(m_pPositionButton->mapToGlobal(QPoint(0, kPositionMenuOffset)));
}

// --- The entries ---

void PlayerFrame::setAction(QAction* action)
{
    if (!action)
        return;
    // The action codes must stay below zero, because scout ids and roles arrive in the same switch
    // and would otherwise set off a move. An entry without a value reads as 0 and does nothing.
    switch (action->data().toInt())
    {
    case ActionOfferContract:
        OfferContract();
        break;
    case ActionTradeOffer:
        openTradeOfferSlot();
        break;
    case ActionTransferOffer:
        openTransferSlot();
        break;
    case ActionAddToShortlist:
        addToShortListSlot();
        break;
    case ActionRemoveFromShortlist:
        removeFromShortListSlot();
        break;
    case ActionToAffiliateOne:
        moveToTeam(1);
        break;
    case ActionToAffiliateTwo:
        moveToTeam(2);
        break;
    // moveToTeam takes 1 and 2 for the affiliate slots, 0 for the reserve list and 3 for the club
    // itself.
    case ActionToReserve:
        moveToTeam(0);
        break;
    case ActionToClub:
        moveToTeam(3);
        break;
    case ActionToActiveRoster:
        moveToActiveRoster();
        break;
    case ActionAssign:
        LentPlayer();
        break;
    default:
        // A scout's or a role's entry also reaches here through the menu that
        // holds its submenu: their values are 0 and above.
        break;
    }
}

void PlayerFrame::setScout(QAction* action)
{
    CPersonnel* scout = action ? DATABASE::GetPersonnel(action->data().toInt()) : nullptr;
    if (!m_pPlayer || !m_Records.managersClub)
        return;
    // Any refusal by SendScout is reported with the same text.
    if (!PlayerMoves::SendScout(scout, m_pPlayer, m_Records.managersClub))
        emit openMessageDialog(tr("Attention!"), tr("This player has already been heavily scouted."),
                               QString(), tr("Cancel"), QString());
}

void PlayerFrame::setRole(QAction* action)
{
    if (action && m_pPlayer)
        PlayerChoices::Execute({PlayerChoices::Kind::TeamRole, m_pPlayer, nullptr, action->data().toInt()});
}

void PlayerFrame::setPosition(QAction* action)
{
    if (!action || !m_pPlayer)
        return;
    // The change is made before the signal goes out, so whoever redraws the upper area reads the
    // new position.
    PlayerChoices::Execute({PlayerChoices::Kind::Position, m_pPlayer, nullptr, action->data().toInt()});
    emit UpdateUpperAreaInfo(-1, -1, -1, m_pPlayer->GetId(), -1);
}

// --- Moves and offers ---

void PlayerFrame::SendMessage(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, QString(), tr("Cancel"), QString());
}

// There are three outcomes: allowed opens the offer screen, refused with a reason shows it, and
// refused with an empty text does nothing.
void PlayerFrame::OfferContract()
{
    bool ok = false;
    const QString refusal =
        PlayerMoves::ContractOfferRefusal(m_pPlayer, m_Records.manager, m_Records.managersClub, &ok);
    if (ok)
        emit openContractOfferScreen(m_iPlayerId);
    else if (!refusal.isEmpty())
        SendMessage(refusal);
}

void PlayerFrame::openTradeOfferSlot()
{
    // A negative number means that no offer was prepared, and the screen stays closed.
    const int offer = PlayerMoves::PrepareTradeOffer(m_pPlayer, m_Records.managersClub);
    if (offer < 0)
        return;
    emit openTradeOfferScreen({offer});
}

void PlayerFrame::openTransferSlot()
{
    if (!m_pPlayer || !m_Records.managersClub)
        return;
    // Checked before the offer is prepared, so a refusal here leaves no prepared offer behind.
    if (PlayerMoves::ForeignerLimitReached(m_pPlayer, m_Records.managersClub))
    {
        SendMessage(tr("Too many Foreigners on the Active Roster."));
        return;
    }
    emit openTradeOfferScreen({PlayerMoves::PrepareTransferOffer(m_pPlayer, m_Records.managersClub)});
}

void PlayerFrame::addToShortListSlot()
{
    if (!m_Records.manager || !m_pPlayer)
        return;
    PlayerMoves::SetOnShortlist(m_iPlayerId, true);
    // The refresh follows the change, so that it reads the new shortlist state.
    updateScreen();
}

void PlayerFrame::removeFromShortListSlot()
{
    if (!m_Records.manager || !m_pPlayer)
        return;
    PlayerMoves::SetOnShortlist(m_iPlayerId, false);
    updateScreen();
}

void PlayerFrame::moveToActiveRoster()
{
    if (!m_pPlayer)
        return;
    const PlayerMoves::RosterQuestion q = PlayerMoves::ToActiveRoster(*m_pPlayer, m_Records.managersClub);
    // The dialog is given the question's code and club together with the player's id; this method
    // only passes them on.
    emit openRosterLimitDialog(q.code, q.club, m_iPlayerId);
}

// The target is 0 for the reserve list, 1 or 2 for an affiliate slot, and anything else for the
// manager's own club. Both branches end in the same roster dialog.
void PlayerFrame::moveToTeam(unsigned short target)
{
    if (!m_pPlayer || !m_Records.managersClub)
        return;
    PlayerMoves::RosterQuestion q;
    if (target == 0)
        q = PlayerMoves::ToReserve(*m_pPlayer, m_Records.contractRules);
    else
    {
        const CTeam* club = target == 1 || target == 2
                                ? DATABASE::GetTeam(m_Records.managersClub->GetAffiliate(target))
                                : m_Records.managersClub;
        q = PlayerMoves::ToClub(*m_pPlayer, club, m_Records.contractRules);
    }
    emit openRosterLimitDialog(q.code, q.club, m_iPlayerId);
}

void PlayerFrame::LentPlayer()
{
    // The assignment comes from the contract, so without one there is nothing to carry out. Unlike
    // moveToTeam, this goes by the rules of the manager's league records, not those of the
    // contract.
    if (!m_pPlayer || !m_pPlayer->GetContract())
        return;
    const PlayerMoves::RosterQuestion q = PlayerMoves::Assign(*m_pPlayer, m_Records.managersRules);
    emit openRosterLimitDialog(q.code, q.club, m_iPlayerId);
}
