// The roster page's right-click menu and the moves behind it. A move that
// changes a roster goes to the roster-move question (openRosterLimitDialog);
// training, position, number, role, dressing and captains are the engine's
// choices (PlayerChoices), made at once; so is the short list.
#include "ui/screens/team/RosterScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/OrganisationMoves.h"
#include "core/transactions/LineupMoves.h"
#include "core/transactions/PlayerChoices.h"
#include "core/transactions/PlayerMoves.h"
#include "core/transactions/RosterQuestions.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/ContextMenu.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <set>

namespace RosterMovesLocal
{
// Builds the roster page's right-click menu and carries out what is picked from it.
// BuildContextMenu looks up a fresh MoveContext, then the Add... methods append entries according
// to the list shown, the player's contract state and whose club is on screen. A picked entry runs
// a slot that reads the selected player again. Roster moves and list changes end in Ask, which
// emits a question code, a club and the player, while Choose and the short list slots act at once.
// The two halves share m_iMoveTarget: some entries set it while the menu is built and the move
// slots read or replace it later, so a new entry for MoveToTeam must set the target as well.
struct MenuEntry
{
    const char* text;
    // Stored in the entry's QAction::data and read back by AssignRole or ChangePos, which pass it
    // on as the value of the choice. The number, not the place in the table, is what reaches the
    // engine.
    int data;
};
// These texts stand outside the class, so QT_TRANSLATE_NOOP names the context. It must stay
// "RosterScreen", the context tr() searches when the menu is built, or the translations are not
// found.
const MenuEntry kPositionEntries[] = {
    {QT_TRANSLATE_NOOP("RosterScreen", "Goalie"), 0},
    {QT_TRANSLATE_NOOP("RosterScreen", "Left Defense"), 1},
    {QT_TRANSLATE_NOOP("RosterScreen", "Right Defense"), 2},
    {QT_TRANSLATE_NOOP("RosterScreen", "Left Wing"), 3},
    {QT_TRANSLATE_NOOP("RosterScreen", "Center"), 4},
    {QT_TRANSLATE_NOOP("RosterScreen", "Right Wing"), 5},
};
const MenuEntry kRoleEntries[] = {
    {QT_TRANSLATE_NOOP("RosterScreen", "Key Player"), 0},
    {QT_TRANSLATE_NOOP("RosterScreen", "Core Player"), 1},
    {QT_TRANSLATE_NOOP("RosterScreen", "Normal Player"), 2},
    {QT_TRANSLATE_NOOP("RosterScreen", "Backup Player"), 3},
    {QT_TRANSLATE_NOOP("RosterScreen", "Top Prospect"), 4},
    {QT_TRANSLATE_NOOP("RosterScreen", "Decent Young Player"), 5},
    {QT_TRANSLATE_NOOP("RosterScreen", "Not Needed"), 6},
};
// The role a staff member must have to be listed in the Assign Scout submenu.
constexpr int kScoutRole = 4;

// True when the league allows trading or buying players; either is enough. Missing rules count as
// neither, so entries that depend on this stay out.
bool Trades(const CRules* rules)
{
    return rules && (rules->m_bTrading || rules->m_bBuyPlayers);
}

// Gives -1 for no club, so callers can compare ids without testing the pointer first.
int TeamIdOf(const CTeam* team)
{
    return team ? team->GetId() : -1;
}

// A null picture becomes an empty icon, so its entry simply shows without one.
QIcon Icon(const QImage& picture)
{
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
} // namespace RosterMovesLocal

using namespace RosterMovesLocal;

using MoveSlot = void (RosterScreen::*)();

// --- Building the menu ---

RosterScreen::MoveContext RosterScreen::Context() const
{
    // Everything is looked up at each use and nothing is kept between menu and slot, so a slot
    // sees the state at the moment of the click. Members stay null where a lookup has nothing to
    // start from, and users must test them.
    MoveContext c;
    c.screenTeam = DATABASE::GetTeam(m_iTeamId);
    c.player = MenuPlayer();
    c.manager = ActingManager();
    if (c.manager && c.manager->m_iTeamId >= 0)
        c.actingTeam = DATABASE::GetTeam(c.manager->m_iTeamId);
    // Looked up before the commissioner switch below, so actingLeague stays the league of the
    // manager's own club even when actingTeam becomes the club on screen.
    c.actingLeague = c.actingTeam ? DATABASE::GetLeague(c.actingTeam->GetLeagueId()) : nullptr;
    c.screenLeague = c.screenTeam ? DATABASE::GetLeague(c.screenTeam->GetLeagueId()) : nullptr;
    // The rules are those of the league of the club on screen, not of the acting club's league.
    c.rules = c.screenLeague ? DATABASE::GetRules(c.screenLeague->GetRulesId()) : nullptr;
    c.commissionerOption = CommissionerAllowed();
    // A commissioner acts for whichever club he looks at.
    if (c.commissionerOption && c.manager && c.manager->IsCommissionerMode() && c.screenTeam)
        c.actingTeam = c.screenTeam;
    return c;
}

// Needs m_pContextMenu to exist. The action is returned so that a caller can add an icon to it, as
// the captain and dress entries do.
QAction* RosterScreen::AddEntry(const QString& text, void (RosterScreen::*slot)())
{
    QAction* action = m_pContextMenu->addAction(text);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QMenu* RosterScreen::AddSubmenu(const QString& title, void (RosterScreen::*slot)(QAction*))
{
    auto* menu = new QMenu(title, m_pContextMenu);
    // One connection serves the whole submenu: QMenu::triggered hands over the picked action, and
    // the slot finds out which entry it was from the action's data.
    connect(menu, &QMenu::triggered, this, slot);
    m_pContextMenu->addMenu(menu);
    return menu;
}

QString RosterScreen::ClubEntryText(const QString& text, const CTeam* team)
{
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    // The two-argument form of arg() fills both places in one pass, so a club name that happens to
    // contain "%2" is not filled in again. A null team leaves both places empty.
    return text.arg(team ? team->GetDisplayName(true) : QString(),
                    league ? league->GetAbbreviation() : QString());
}

// The slot belongs to the affiliate's number, not to its place in the menu. With affiliate 1 left
// out, affiliate 2 still gets moveSlots[1], MoveToMinorTwo, which looks up GetAffiliate(2) again.
// The table has eight slots, so a larger count is cut at 8, and a null parent adds nothing.
void RosterScreen::AddMinorEntries(const CTeam* parent, int count, const CTeam* skip)
{
    static const MoveSlot moveSlots[8] = {&RosterScreen::MoveToMinorOne,   &RosterScreen::MoveToMinorTwo,
                                          &RosterScreen::MoveToMinorThree, &RosterScreen::MoveToMinorFour,
                                          &RosterScreen::MoveToMinorFive,  &RosterScreen::MoveToMinorSix,
                                          &RosterScreen::MoveToMinorSeven, &RosterScreen::MoveToMinorEight};
    for (int n = 1; parent && n <= count && n <= 8; ++n)
    {
        const CTeam* affiliate = DATABASE::GetTeam(parent->GetAffiliate(n));
        // On a minor's list m_iListCode is that affiliate's own index, so the club whose list is
        // shown is not offered as a destination. The other lists have negative codes and match no
        // club here.
        if (affiliate && affiliate->GetId() != m_iListCode && affiliate != skip)
            AddEntry(ClubEntryText(tr("To %1 (%2)"), affiliate), moveSlots[n - 1]);
    }
}

ContextMenu* RosterScreen::BuildContextMenu()
{
    // Entries for the previously selected player go first, so a null result leaves an empty menu
    // rather than an old one.
    m_pContextMenu->clear();
    const MoveContext c = Context();
    if (!c.player || !c.manager)
        return nullptr;
    // Context already gives a commissioner the club on screen when the option allows it. What is
    // left here is a manager with no club to act for: in commissioner mode he may still change the
    // number of a player who has a club, otherwise no menu opens.
    if (!c.actingTeam)
    {
        if (!c.manager->IsCommissionerMode() || c.player->GetTeamId() < 0)
            return nullptr;
        AddJerseyMenu(c);
        return m_pContextMenu;
    }
    // From here on actingTeam is not null. The helpers below rely on that and dereference it
    // without a test.
    AddScoutMenu(c);
    const bool generalManager = c.manager->m_iRole == CPersonnel::RoleManagerCoach ||
                                c.manager->m_iRole == CPersonnel::RoleGeneralManager;
    // As actingTeam is not null, equal pointers also prove that screenTeam is not null, which the
    // own-club helpers need. In the other branch screenTeam may still be null.
    if (c.screenTeam == c.actingTeam)
    {
        if (generalManager)
            AddOwnClubEntries(c);
        // Any role gets these entries, so a manager who is not a general manager still has roles,
        // positions, numbers, training and dressing on the active roster.
        if (m_iListCode == ListActiveRoster)
            AddCommonEntries(c);
    }
    else
        AddOtherClubEntries(c);
    if (c.manager->IsOnShortlist(c.player->GetId()))
        AddEntry(tr("Remove From Shortlist"), &RosterScreen::removeFromShortListSlot);
    else
        AddEntry(tr("Add To Shortlist"), &RosterScreen::addToShortListSlot);
    return m_pContextMenu;
}

void RosterScreen::openContextMenu()
{
    if (ContextMenu* menu = BuildContextMenu())
        menu->exec(QCursor::pos());
}

void RosterScreen::AddScoutMenu(const MoveContext& c)
{
    QMenu* menu = AddSubmenu(tr("Assign Scout"), &RosterScreen::AssignScout);
    for (int i = 0; i < g_Personnel.size(); ++i)
    {
        const CPersonnel* scout = DATABASE::GetPersonnel(i);
        // Staff of other clubs, staff in other roles and scouts already on a job are passed over.
        // With no free scout the submenu is still there, but empty.
        if (!scout || scout->GetTeamId() != c.actingTeam->GetId() || scout->GetRole() != kScoutRole ||
            scout->m_iScoutJobActive != 0)
            continue;
        QAction* entry = menu->addAction(tr("Assign %1").arg(scout->GetFullName()));
        // The index in the personnel list is what AssignScout hands back to GetPersonnel, so both
        // must use the same numbering.
        entry->setData(i);
        if (scout->GetNationId() != CPerson::kNoNation)
            if (const CNation* nation = DATABASE::GetNation(scout->GetNationId()))
                entry->setIcon(Icon(nation->GetFlag()));
    }
}

void RosterScreen::AddJerseyMenu(const MoveContext& c)
{
    // The numbers worn are collected once, not asked of the club 99 times.
    std::set<int> worn;
    for (int id : c.screenTeam ? c.screenTeam->m_vPlayingIds : QVector<int>())
        if (const CPlayer* p = DATABASE::GetPlayer(id); p && p->GetTeamId() == c.screenTeam->GetId())
            worn.insert(p->GetJerseyNumber());
    QMenu* menu = AddSubmenu(tr("Change Jersey Number"), &RosterScreen::ChangeNumber);
    // Offers 1 to 99 without the worn ones. Numbers below 10 are padded in the text only: 7 is
    // shown as "#07", but the data is the plain 7.
    for (int number = 1; number <= 99; ++number)
        if (!worn.count(number))
            menu->addAction(number < 10 ? QStringLiteral("#0%1").arg(number)
                                        : QStringLiteral("#%1").arg(number))
                ->setData(number);
}

void RosterScreen::AddExtensionEntry(const MoveContext& c, bool minorList, const QString& text)
{
    const CPlayer* p = c.player;
    const CContract* contract = p->GetContract();
    // A new contract is offered only when the two counts of remaining years are exactly 1 and 0
    // and the club on screen holds the contract. A player with more years left gets no entry.
    if (p->GetContractYearsLeft(true) != 1 || p->GetContractYearsLeft(false) != 0 ||
        p->GetFranchiseTeamId() != TeamIdOf(c.screenTeam))
        return;
    const QDate today = CPerson::Today();
    // Restricted free agents get offer sheets from the day before their date on.
    if (c.rules && c.rules->HasRestrictedFreeAgents() && today >= c.rules->m_dOfferSheetsDate.addDays(-1))
        return;
    // Before the acting club's offset season end date there is nothing to extend; on that day
    // itself the entry appears.
    if (today < c.actingTeam->GetOffsetSeasonEndDate())
        return;
    // A junior contract blocks the entry on the active roster and contract lists, but not on a
    // minor's list, which passes minorList as true.
    if (!minorList && contract && contract->GetKind() == CContract::KindJunior)
        return;
    QAction* entry = m_pContextMenu->addAction(text);
    // The id is read when the entry is picked, not when the menu is built.
    connect(entry, &QAction::triggered, this, [this] { emit openContractOfferScreen(MenuPlayerId()); });
}

// Taking a player off the block needs no rule, so one who is already listed can be removed even
// where trading is not allowed. The texts arrive marked with QT_TR_NOOP by the callers, because
// tr() on a variable gives the translation tools no text to collect.
void RosterScreen::AddTradeListEntries(const MoveContext& c, const char* removeText, const char* placeText)
{
    if (c.player->IsOnTradingBlock())
        AddEntry(tr(removeText), &RosterScreen::RemoveFromTradeList);
    else if (Trades(c.rules))
        AddEntry(tr(placeText), &RosterScreen::PlaceOnTradeList);
}

void RosterScreen::AddOfferChoice(const MoveContext& c)
{
    CPlayer* p = c.player;
    const CTeam* acting = c.actingTeam;
    const int franchise = p->GetFranchiseTeamId();
    // Contract talks are the manager's own club's: a commissioner looking at
    // another club is offered none for it.
    const bool ownClubActs = acting->GetId() == c.manager->m_iTeamId;
    const bool signing = acting->is_signing_possible(p, true);
    // The order decides, as at most one entry is added: signing comes before a trade, a trade
    // before a transfer. When signing is possible but a commissioner acts for another club, the
    // chain ends here with no entry at all.
    if (signing && franchise != acting->GetId())
    {
        if (ownClubActs)
            AddEntry(tr("Offer Contract"), &RosterScreen::offerContractSlot);
    }
    else if (acting->CanTradeForPlayer(p) && franchise != acting->GetId() && !c.commissionerOption)
        AddEntry(tr("Trade Offer"), &RosterScreen::openTradeOfferSlot);
    else if (acting->CanTransferPlayer(p) && franchise != acting->GetId() && !c.commissionerOption)
        AddEntry(tr("Transfer Offer"), &RosterScreen::openTransferSlot);
    else if (!signing && franchise != c.manager->m_iTeamId && !c.commissionerOption && ownClubActs)
        AddEntry(tr("Offer Contract"), &RosterScreen::offerContractSlot);
}

void RosterScreen::AddOwnClubEntries(const MoveContext& c)
{
    CPlayer* p = c.player;
    const bool ownContract = p->GetFranchiseTeamId() == TeamIdOf(c.screenTeam);
    const bool waivers = p->IsOnWaivers();
    const bool tryout = p->HasTryoutContract();
    // Codes from 0 up are an affiliate's index, so they must be taken out before the switch over
    // the negative list codes.
    if (m_iListCode >= 0)
    {
        AddOwnMinorListEntries(c);
        return;
    }
    switch (m_iListCode)
    {
    case ListActiveRoster:
        AddActiveRosterEntries(c);
        break;
    case ListContracts:
        if (tryout)
            break;
        // A tryout player has left the switch before this point, so he gets no extension, buyout
        // or trade entries on the contract list.
        AddExtensionEntry(c, false, tr("Offer New Contract"));
        if (ownContract && !waivers)
            AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
        if (ownContract && p->IsOnTradingBlock())
            AddEntry(tr("Remove From Trade Block"), &RosterScreen::RemoveFromTradeList);
        else if (c.rules && ((ownContract && c.rules->m_bTrading) || c.rules->m_bBuyPlayers))
            AddEntry(tr("Place On Trade Block"), &RosterScreen::PlaceOnTradeList);
        break;
    case ListInjured:
        AddEntry(tr("To Active Roster"), &RosterScreen::MoveToActiveRoster);
        if (!tryout && !waivers)
            AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
        break;
    case ListWaivers:
        // The move is offered only on the player's waiver date itself. His destination was fixed
        // when he was placed on waivers, so m_iMoveTarget is taken from the player; MoveToTeam
        // reads it and, on this list and day, can ask about taking him back.
        if (p->m_dWaiverDate == CPerson::Today())
        {
            const CTeam* bound = DATABASE::GetTeam(p->m_iWaiverTeamId);
            AddEntry(ClubEntryText(tr("To %1 (%2)"), bound), &RosterScreen::MoveToTeam);
            m_iMoveTarget = p->m_iWaiverTeamId;
        }
        break;
    case ListFreeAgents:
        if (!tryout && p->GetFranchiseTeamId() < 0 && c.actingTeam->is_signing_possible(p, true))
            AddEntry(tr("Offer Contract"), &RosterScreen::offerContractSlot);
        break;
    case ListDesignated:
    {
        static const MoveSlot moveSlots[8] = {
            &RosterScreen::MoveToMinorOneFromDfa,   &RosterScreen::MoveToMinorTwoFromDfa,
            &RosterScreen::MoveToMinorThreeFromDfa, &RosterScreen::MoveToMinorFourFromDfa,
            &RosterScreen::MoveToMinorFiveFromDfa,  &RosterScreen::MoveToMinorSixFromDfa,
            &RosterScreen::MoveToMinorSevenFromDfa, &RosterScreen::MoveToMinorEightFromDfa};
        AddEntry(ClubEntryText(tr("To %1 (%2)"), c.screenTeam), &RosterScreen::MoveToTeamFromDFA);
        // Counts the affiliates offered, and MoveToMinorFromDfa repeats the same walk to find the
        // club. With affiliates at team indexes 12 and 40, the first entry uses moveSlots[0],
        // which asks for k = 1 and finds 12; the second asks for k = 2 and finds 40. Filter and
        // order must stay the same in both places.
        int k = 0;
        for (int i = 0; i < g_Teams.size() && k < 8; ++i)
        {
            const CTeam* team = DATABASE::GetTeam(i);
            if (team && team->IsActive() && team->IsAffiliate(c.screenTeam->GetId()))
                AddEntry(ClubEntryText(tr("To %1 (%2)"), team), moveSlots[k++]);
        }
        if (!tryout && !waivers)
            AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
        break;
    }
    case ListTradingBlock:
        if (p->GetFranchiseTeamId() == c.manager->m_iTeamId && Trades(c.rules))
            AddEntry(tr("Remove From Trade List"), &RosterScreen::RemoveFromTradeList);
        break;
    case ListReserve:
        AddEntry(tr("To Active Roster"), &RosterScreen::MoveToActiveRoster);
        if (!waivers)
            AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
        break;
    case ListRights:
        // Talks and lapsing apply to a player whose rights are listed but whose contract is not
        // with this club; once it is, the list offers nothing here.
        if (!ownContract)
        {
            AddEntry(tr("Lapse Player Rights"), &RosterScreen::LapsePlayerRightsSlot);
            AddEntry(tr("Offer Contract"), &RosterScreen::openOfferContractSlot);
        }
        break;
    case ListOfferSheets:
        AddEntry(tr("Offer Contract"), &RosterScreen::offerContractSlot);
        break;
    default:
        break;
    }
}

void RosterScreen::AddOwnMinorListEntries(const MoveContext& c)
{
    CPlayer* p = c.player;
    CTeam* screen = c.screenTeam;
    const bool waivers = p->IsOnWaivers();
    const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
    // The player's contract is with the parent club itself, so he can be called up, moved on to
    // one of the first two affiliates, traded, extended or bought out.
    if (franchise == screen)
    {
        if (!waivers)
            AddEntry(ClubEntryText(tr("To %1 (%2)"), screen), &RosterScreen::MoveToTeam);
        // An emergency call-up needs a waiver-eligible player who is not on waivers now and an
        // injured player of the club that he would stand in for; an id below 0 means there is
        // none.
        if (p->IsWaiverEligible() && screen->GetEmergencyInjuredPlayer() >= 0 && !waivers)
            AddEntry(tr("Emergency call up to %1").arg(screen->GetDisplayName(true)),
                     &RosterScreen::EmergencyCallUp);
        m_iMoveTarget = screen->GetId();
        if (!waivers)
            AddMinorEntries(screen, 2, nullptr);
        // A tryout player can be moved, but there is no contract to trade, extend or buy out.
        if (p->HasTryoutContract())
            return;
        AddTradeListEntries(c, QT_TR_NOOP("Remove From Trade Block"), QT_TR_NOOP("Place On Trade Block"));
        AddExtensionEntry(c, true, tr("Offer New Contract"));
        if (!waivers)
            AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
        return;
    }
    if (!franchise || !franchise->IsAffiliate(screen->GetId()))
        return;
    // An affiliate without this flag runs its own contracts, so its players can be approached with
    // an offer but not moved.
    if (!franchise->m_bAffiliation)
    {
        AddOfferChoice(c);
        return;
    }
    // A controlled affiliate's players are moved as the club's own.
    if (waivers)
        return;
    AddEntry(ClubEntryText(tr("To %1 (%2)"), screen), &RosterScreen::MoveToTeam);
    m_iMoveTarget = screen->GetId();
    AddMinorEntries(screen, 8, nullptr);
}

void RosterScreen::AddActiveRosterEntries(const MoveContext& c)
{
    CPlayer* p = c.player;
    CTeam* screen = c.screenTeam;
    const bool waivers = p->IsOnWaivers();
    const bool tryout = p->HasTryoutContract();
    AddEntry(tr("To Injury List"), &RosterScreen::MoveToInjuryReserveList);
    if (!waivers)
    {
        const CContract* contract = p->GetContract();
        const CTeam* loanTeam = contract ? DATABASE::GetTeam(contract->m_iClaimTeamId) : nullptr;
        // A player with a minor option may go to the first two affiliates. Without one, the club
        // named in his contract is the other way down, provided he is not on a tryout and that
        // club can add him.
        if (p->HasMinorOption(false))
            AddMinorEntries(screen, 2, nullptr);
        else if (!tryout && loanTeam && loanTeam->CanAddPlayer(p))
            AddEntry(ClubEntryText(tr("Assign to %1 (%2)"), loanTeam), &RosterScreen::LentPlayer);
        // The reserve list is offered only to a club with neither a first nor a second affiliate.
        if (screen->GetAffiliate(1) < 0 && screen->GetAffiliate(2) < 0)
            AddEntry(tr("To Reserve List"), &RosterScreen::MoveToReserveList);
    }
    if (tryout)
        return;
    if (p->GetFranchiseTeamId() == screen->GetId())
        AddTradeListEntries(c, QT_TR_NOOP("Remove From Trade List"), QT_TR_NOOP("Place On Trade List"));
    // Needs a claim that is still open: claimed, not cleared, and at least one claim in the list.
    // Missing rules do not withhold the entry.
    if (p->m_bWaiverClaimed && !p->m_bWaiverCleared && !p->m_lWaiverClaims.isEmpty() &&
        !(c.rules && c.rules->WithholdsTradeEligibleOffer()))
        AddEntry(tr("Make player trade eligible"), &RosterScreen::MakeTradeEligible);
    AddExtensionEntry(c, false, tr("Offer New Contract"));
    if (p->GetFranchiseTeamId() == screen->GetId() && !waivers)
        AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
}

void RosterScreen::AddCommonEntries(const MoveContext& c)
{
    CPlayer* p = c.player;
    const CTeam* screen = c.screenTeam;
    // A commissioner without a club of his own skips this block and gets only the dress or scratch
    // entry below.
    if (c.manager->m_iTeamId >= 0)
    {
        QMenu* roles = AddSubmenu(tr("Change Team Role"), &RosterScreen::AssignRole);
        for (const MenuEntry& role : kRoleEntries)
            roles->addAction(tr(role.text))->setData(role.data);
        QMenu* positions = AddSubmenu(tr("Change Position"), &RosterScreen::ChangePos);
        for (const MenuEntry& position : kPositionEntries)
            positions->addAction(tr(position.text))->setData(position.data);
        AddJerseyMenu(c);
        QMenu* training = AddSubmenu(tr("Set Training"), &RosterScreen::AssignPrimaryTraining);
        // Focuses 0 to 7 are open to everyone. Above 7 a focus stands for 7 plus a position, and
        // only skaters get these, without their own: best position 4 gives 11, so 8, 9, 10 and 12
        // remain.
        const int ownPosition = 7 + p->GetBestPosition();
        for (int focus = 0; focus <= 12; ++focus)
        {
            if (focus > 7 && (!p->IsSkater() || focus == ownPosition))
                continue;
            training->addAction(g_pHelper ? g_pHelper->GetTrainingFocusText(focus) : QString::number(focus))
                ->setData(focus);
        }
        // Position 0 is the goalie, so goalies are not offered the captaincy. An office the player
        // already holds is left out, but the other two are still offered.
        if (p->GetBestPosition() != 0 && g_pHelper)
        {
            const QIcon gold = Icon(g_pHelper->GetStarPixmap(true));
            const QIcon silver = Icon(g_pHelper->GetStarPixmap(false));
            if (screen->m_iCaptain != p->GetId())
                AddEntry(tr("Appoint Captain"), &RosterScreen::AppointCaptainSlot)->setIcon(gold);
            if (screen->GetFirstAlternateCaptain() != p->GetId())
                AddEntry(tr("Appoint Assistant 1"), &RosterScreen::AppointAssistantOneSlot)->setIcon(silver);
            if (screen->GetSecondAlternateCaptain() != p->GetId())
                AddEntry(tr("Appoint Assistant 2"), &RosterScreen::AppointAssistantTwoSlot)->setIcon(silver);
        }
    }
    if (p->m_bDressed)
        AddEntry(tr("Scratch Player"), &RosterScreen::UndressPlayerSlot);
    else
    {
        QAction* dress = AddEntry(tr("Dress Player"), &RosterScreen::DressPlayerSlot);
        if (g_pHelper)
            dress->setIcon(Icon(g_pHelper->GetDressedIconPixmap()));
    }
}

void RosterScreen::AddOtherClubEntries(const MoveContext& c)
{
    CPlayer* p = c.player;
    // A commissioner acting for the club on screen takes the own-club branch, so here acting is
    // the manager's own club.
    const CTeam* acting = c.actingTeam;
    const bool waivers = p->IsOnWaivers();
    const int managersTeam = c.manager->m_iTeamId;
    // The manager's own player, seen on another club's list. This part does not depend on the
    // manager's role, unlike the offers and contract entries further down.
    if (p->GetFranchiseTeamId() == managersTeam)
    {
        const bool away = waivers || p->IsOnLoan();
        if (!away)
            AddEntry(ClubEntryText(tr("To %1 (%2)"), acting), &RosterScreen::MoveToTeam);
        if (p->IsWaiverEligible() && acting->GetEmergencyInjuredPlayer() >= 0 && !waivers)
            AddEntry(tr("Emergency call up to %1").arg(acting->GetDisplayName(true)),
                     &RosterScreen::EmergencyCallUp);
        m_iMoveTarget = managersTeam;
        if (!away)
            AddMinorEntries(acting, 2, c.screenTeam);
    }
    if (c.manager->m_iRole == CPersonnel::RoleManagerCoach ||
        c.manager->m_iRole == CPersonnel::RoleGeneralManager)
    {
        // True when the list shown belongs to the first or second affiliate of the club on screen.
        // On other minor lists neither offers nor contract entries are added.
        const bool affiliateList =
            m_iListCode >= 0 && c.screenTeam &&
            (m_iListCode == c.screenTeam->GetAffiliate(1) || m_iListCode == c.screenTeam->GetAffiliate(2));
        if (m_iListCode < 0)
            AddOfferChoice(c);
        else if (affiliateList && !p->HasTryoutContract())
        {
            if (acting->CanTradeForPlayer(p) && p->GetFranchiseTeamId() != acting->GetId() &&
                !c.commissionerOption)
                AddEntry(tr("Trade Offer"), &RosterScreen::openTradeOfferSlot);
            if (p->GetFranchiseTeamId() == managersTeam)
            {
                if (!waivers)
                    AddEntry(ClubEntryText(tr("To %1 (%2)"), acting), &RosterScreen::MoveToTeam);
                m_iMoveTarget = managersTeam;
                AddTradeListEntries(c, QT_TR_NOOP("Remove From Trade List"),
                                    QT_TR_NOOP("Place On Trade List"));
                const CContract* contract = p->GetContract();
                if (p->GetContractYearsLeft(true) == 1 && p->GetContractYearsLeft(false) == 0 &&
                    CPerson::Today() >= acting->GetOffsetSeasonEndDate() &&
                    !(contract && contract->GetKind() == CContract::KindJunior))
                {
                    QAction* entry = m_pContextMenu->addAction(tr("Offer New contract"));
                    connect(entry, &QAction::triggered, this,
                            [this] { emit openContractOfferScreen(MenuPlayerId()); });
                }
                if (!waivers)
                    AddEntry(tr("Buyout Rights"), &RosterScreen::ReleasePlayerSlot);
            }
        }
        // Rights are held per league. They can lapse only while the acting club holds them in its
        // league without having the player under contract.
        if (c.actingLeague && p->GetRightsHolder(c.actingLeague->GetId()) == acting->GetId() &&
            p->GetFranchiseTeamId() != acting->GetId())
            AddEntry(tr("Lapse Player Rights"), &RosterScreen::LapsePlayerRightsSlot);
    }
    if (c.manager->IsCommissionerMode() && p->GetTeamId() >= 0)
        AddJerseyMenu(c);
}

// --- The moves that ask first ---

void RosterScreen::Ask(int code, int team)
{
    // Changes nothing itself: the signal's first argument carries the question code, and the
    // roster move waits for the dialog. The player is the one selected now.
    emit openRosterLimitDialog(code, team, MenuPlayerId());
}

void RosterScreen::Mark(CPlayer* player)
{
    PlayerMoves::MarkForTeamFile(player);
}

void RosterScreen::MoveToTeam()
{
    CPlayer* p = MenuPlayer();
    if (!p)
        return;
    // Marked before the question is asked, so the mark is set whatever the answer turns out to be.
    Mark(p);
    const CTeam* target = DATABASE::GetTeam(m_iMoveTarget);
    // The first test that applies wins. A waiver-eligible player of the wrong age gets the age
    // question and never reaches waivers, and taking a player back is asked only when he is not
    // waiver eligible. MoveToMinor and LentPlayer also end here, so these checks hold for their
    // moves too. With no target club the age test is skipped.
    if (target && !target->KiCheckPlayerMinMaxAge(p, false))
        Ask(RosterQuestions::kWrongAge, m_iMoveTarget);
    else if (p->IsWaiverEligible())
        Ask(RosterQuestions::kPlaceOnWaivers, m_iMoveTarget);
    else if (m_iListCode == ListWaivers && p->m_dWaiverDate == CPerson::Today())
        Ask(RosterQuestions::kTakeBackFromWaivers, m_iMoveTarget);
    else
        Ask(RosterQuestions::kMoveToClub, m_iMoveTarget);
}

void RosterScreen::MoveToMinor(int n)
{
    const MoveContext c = Context();
    if (!c.player)
        return;
    // Counts from 1 and uses the acting club's affiliates. The target must be set before
    // MoveToTeam is called, as that takes no club of its own.
    m_iMoveTarget = c.actingTeam ? c.actingTeam->GetAffiliate(n) : -1;
    Mark(c.player);
    const CContract* contract = c.player->GetContract();
    // Asked when the league uses minor options and the contract has none or the player is too old
    // for it. With a maximum age of 22, a player of 22 passes and one of 23 does not. A player
    // without a contract skips this and the no-movement question.
    if (contract && c.rules && c.rules->m_bMinorOption &&
        (!contract->m_bMinorOption || c.player->GetAge() > c.rules->m_iMinorOptionMaxAge))
        Ask(RosterQuestions::kNoMinorOption, m_iMoveTarget);
    else if (contract && contract->m_bNoMovementClause)
        Ask(RosterQuestions::kNoMovementClause, m_iMoveTarget);
    else
        MoveToTeam();
}

void RosterScreen::LentPlayer()
{
    const MoveContext c = Context();
    if (!c.player)
        return;
    const PlayerMoves::RosterQuestion q = PlayerMoves::Assign(*c.player, c.rules);
    m_iMoveTarget = q.club;
    Mark(c.player);
    // A plain move goes through MoveToTeam so that the age and waiver checks still apply; any
    // other code is asked as it came.
    if (q.code == RosterQuestions::kMoveToClub)
        MoveToTeam();
    else
        Ask(q.code, m_iMoveTarget);
}

void RosterScreen::MoveToReserveList()
{
    const MoveContext c = Context();
    if (!c.player)
        return;
    Mark(c.player);
    const PlayerMoves::RosterQuestion q = PlayerMoves::ToReserve(*c.player, c.rules);
    // A player placed on waivers on his way down is bound for this club's
    // reserve list, not for "no club".
    Ask(q.code, q.code == RosterQuestions::kPlaceOnWaivers ? m_iTeamId : m_iMoveTarget);
}

void RosterScreen::MoveToInjuryReserveList()
{
    CPlayer* p = MenuPlayer();
    if (!p)
        return;
    // An injury id of 0 or above means an injury is on record; a healthy player gets the other
    // question.
    Ask(p->m_iInjuryId >= 0 ? 2 : 12, m_iMoveTarget);
    Mark(p);
}

void RosterScreen::MoveToActiveRoster()
{
    CPlayer* p = MenuPlayer();
    if (!p)
        return;
    Mark(p);
    Ask(PlayerMoves::ToActiveRoster(*p, nullptr).code, m_iMoveTarget);
}

void RosterScreen::EmergencyCallUp()
{
    Ask(25, m_iMoveTarget);
}

void RosterScreen::MakeTradeEligible()
{
    Ask(22, m_iMoveTarget);
}

void RosterScreen::PlaceOnTradeList()
{
    Mark(MenuPlayer());
    Ask(8, m_iMoveTarget);
}

void RosterScreen::RemoveFromTradeList()
{
    Mark(MenuPlayer());
    Ask(9, m_iMoveTarget);
}

void RosterScreen::ReleasePlayerSlot()
{
    // A buyout has no destination club, so -1 is passed instead of m_iMoveTarget.
    Ask(14, -1);
}

void RosterScreen::LapsePlayerRightsSlot()
{
    Ask(16, m_iTeamId);
}

void RosterScreen::MoveToTeamFromDFA()
{
    Mark(MenuPlayer());
    // The player returns to the club on screen whatever target an earlier entry left. The question
    // is asked directly, without MoveToTeam's age and waiver checks.
    m_iMoveTarget = m_iTeamId;
    Ask(RosterQuestions::kMoveToClub, m_iMoveTarget);
}

void RosterScreen::MoveToMinorFromDfa(int k)
{
    // The k-th active affiliate in team-list order, as the menu counted them.
    m_iMoveTarget = -1;
    int found = 0;
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* team = DATABASE::GetTeam(i);
        // The count must come last in the condition, so that only active affiliates raise it. With
        // fewer than k of them the target stays at the -1 set above.
        if (team && team->IsActive() && team->IsAffiliate(m_iTeamId) && ++found == k)
        {
            m_iMoveTarget = i;
            break;
        }
    }
    MoveToMinorsFromDFA();
}

void RosterScreen::MoveToMinorsFromDFA()
{
    CPlayer* p = MenuPlayer();
    const CTeam* target = DATABASE::GetTeam(m_iMoveTarget);
    if (!p || !target)
        return;
    const CLeague* league = DATABASE::GetLeague(target->GetLeagueId());
    // Taken from the target's league, because the roster limit that matters is the receiving
    // club's, not that of the club on screen.
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    Mark(p);
    // Full means at the limit, since the player comes on top: with a limit of 23, 23 players bring
    // the roster question, while 22 go on to the payroll check. Without rules only payroll is
    // checked.
    if (rules && target->CountRosterPlayers() >= rules->m_iActiveRoster)
        Ask(1, m_iMoveTarget);
    else if (target->CheckPayrollRoom(p->GetId(), -1, false, true, false, false, 0))
        Ask(RosterQuestions::kMoveToClub, m_iMoveTarget);
    else
        Ask(7, m_iMoveTarget);
}

// --- The changes made at once ---

void RosterScreen::Choose(PlayerChoices::Kind kind, int value)
{
    // Without a selected player nothing happens. The choice is made for the club on screen, not
    // the manager's own, which lets a commissioner set it for the club he looks at.
    if (CPlayer* p = MenuPlayer())
        PlayerChoices::Execute({kind, p, DATABASE::GetTeam(m_iTeamId), value});
}

void RosterScreen::AssignPrimaryTraining(QAction* action)
{
    if (action)
        Choose(PlayerChoices::Kind::TrainingFocus, action->data().toInt());
}

void RosterScreen::ChangePos(QAction* action)
{
    if (action)
        Choose(PlayerChoices::Kind::Position, action->data().toInt());
}

void RosterScreen::ChangeNumber(QAction* action)
{
    if (action)
        Choose(PlayerChoices::Kind::JerseyNumber, action->data().toInt());
}

void RosterScreen::AssignRole(QAction* action)
{
    if (action)
        Choose(PlayerChoices::Kind::TeamRole, action->data().toInt());
}

void RosterScreen::DressPlayerSlot()
{
    const MoveContext c = Context();
    if (!c.player || !c.screenTeam)
        return;
    const PlayerChoices::Choice dress{PlayerChoices::Kind::Dress, c.player, c.screenTeam};
    // A result of 0 or above is the code of the question that explains why the player cannot
    // dress; a negative one means nothing stands in the way and the choice is carried out.
    if (const int refusal = PlayerChoices::DressRefusalQuestion(dress); refusal >= 0)
        Ask(refusal, m_iMoveTarget);
    else
        PlayerChoices::Execute(dress);
}

void RosterScreen::UndressPlayerSlot()
{
    Choose(PlayerChoices::Kind::Scratch);
}

void RosterScreen::AppointCaptainSlot()
{
    Choose(PlayerChoices::Kind::Captain);
}

void RosterScreen::AppointAssistantOneSlot()
{
    Choose(PlayerChoices::Kind::FirstAssistant);
}

void RosterScreen::AppointAssistantTwoSlot()
{
    Choose(PlayerChoices::Kind::SecondAssistant);
}

void RosterScreen::addToShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), true);
    // The page is refreshed so that the list shown follows the change, which matters most when it
    // is the short list itself.
    updateScreen();
}

void RosterScreen::removeFromShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), false);
    updateScreen();
}

void RosterScreen::SetupOrg()
{
    const LineupMoves::Outcome done = LineupMoves::Execute(
        {LineupMoves::Kind::SetupRosters, DATABASE::GetTeam(m_iTeamId), ActingManager()});
    // Refreshed before the message goes out, so the new rosters are in the list when the result is
    // announced.
    updateScreen();
    emit openMessageDialog(tr("Setup Organization"),
                           done.made ? done.message : OrganisationMoves::MessageText({}), tr("Ok"), QString(),
                           QString());
}

// --- Offers and scouting ---

void RosterScreen::SendMessage(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, QString(), tr("Cancel"), QString());
}

void RosterScreen::offerContractSlot()
{
    const MoveContext c = Context();
    // Uses the manager's own club rather than actingTeam, which may be the club a commissioner is
    // looking at. Without a club of his own no talks open.
    const CTeam* club =
        c.manager && c.manager->m_iTeamId >= 0 ? DATABASE::GetTeam(c.manager->m_iTeamId) : nullptr;
    if (!club || !c.player)
        return;
    if (!PlayerMoves::MayOpenTalks(c.player, club))
        SendMessage(club->is_signing_possible_string(c.player, true));
    else if (c.player->GetFranchiseTeamId() != club->GetId() &&
             PlayerMoves::ForeignerLimitReached(c.player, club))
        SendMessage(tr("Too many Foreigners on the Active Roster."));
    else
        emit openContractOfferScreen(MenuPlayerId());
}

void RosterScreen::openOfferContractSlot()
{
    offerContractSlot();
}

void RosterScreen::openTradeOfferSlot()
{
    const MoveContext c = Context();
    const CTeam* club =
        c.manager && c.manager->m_iTeamId >= 0 ? DATABASE::GetTeam(c.manager->m_iTeamId) : nullptr;
    const int offer = PlayerMoves::PrepareTradeOffer(c.player, club);
    // A negative number means no offer was prepared, so the trade screen stays closed.
    if (offer < 0)
        return;
    emit openTradeOfferScreen({offer});
}

void RosterScreen::openTransferSlot()
{
    const MoveContext c = Context();
    const CTeam* club =
        c.manager && c.manager->m_iTeamId >= 0 ? DATABASE::GetTeam(c.manager->m_iTeamId) : nullptr;
    if (!club || !c.player)
        return;
    // Tested before the offer is prepared, so a club at its foreigner limit gets the message and
    // no transfer offer is created.
    if (PlayerMoves::ForeignerLimitReached(c.player, club))
    {
        SendMessage(tr("Too many Foreigners on the Active Roster."));
        return;
    }
    emit openTradeOfferScreen({PlayerMoves::PrepareTransferOffer(c.player, club)});
}

void RosterScreen::openTeamInfoSlot()
{
    close();
    emit openTeamInfoScreen();
}

void RosterScreen::AssignScout(QAction* action)
{
    const MoveContext c = Context();
    // The action's data is the personnel index AddScoutMenu stored there; no action gives no
    // scout.
    CPersonnel* scout = action ? DATABASE::GetPersonnel(action->data().toInt()) : nullptr;
    // The report asked about is the acting club's: a commissioner without a
    // club of his own sends the scouts of the club he looks at.
    if (c.player && !PlayerMoves::SendScout(scout, c.player, c.actingTeam))
        SendMessage(tr("This player has already been heavily scouted."));
}
