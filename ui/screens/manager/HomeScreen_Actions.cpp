// The home page's clicks, context menus and the manager's decisions.
#include "ui/screens/manager/HomeScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/ContractOfferAction.h"
#include "core/transactions/PlayerMoves.h"
#include "core/transactions/WaiverClaims.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/manager/JobOffersScreen.h"
#include "ui/tables/Table.h"

#include <QCursor>
#include <QMenu>

namespace HomeScreenActionsLocal
{
// Reads a table cell as a whole number, and gives -1 when the text is empty or no number. toInt
// alone would return 0 there, which a caller could not tell from a real id of 0.
int IdOf(const QTreeWidgetItem* item, int column)
{
    bool ok = false;
    const int id = item->text(column).toInt(&ok);
    return ok ? id : -1;
}

// May the manager open new talks with one of his own players today: not in
// the last days before restricted free agents take offer sheets, not before
// the extension window opens, and never on a junior contract.
bool MayExtend(const CTeam& club, const CPlayer& player)
{
    const QDate today = CPerson::Today();
    const CLeague* league = DATABASE::GetLeague(club.m_iLeagueId);
    const CRules* rules = league ? DATABASE::GetRules(league->m_iRulesId) : nullptr;
    // The refusal starts one day ahead of the stored date: with an offer sheets date of 1 July,
    // talks are refused from 30 June on, and this test sets no end to that. Without a league or
    // rules record the test is skipped and the window below decides alone.
    if (rules && rules->HasRestrictedFreeAgents() && today >= rules->m_dOfferSheetsDate.addDays(-1))
        return false;
    // An unknown window date refuses as well. On the day of the window itself talks are already
    // allowed.
    const QDate window = club.GetOffsetSeasonEndDate();
    if (!window.isValid() || today < window)
        return false;
    const CContract* contract = player.GetContract();
    return contract && contract->GetKind() != CContract::KindJunior;
}
} // namespace HomeScreenActionsLocal

// --- Row clicks ---

void HomeScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    // The menu is handed over as a callback. m_BrowsePlayers is the list that FillShortlist
    // rebuilds.
    ClickRow({HomeScreenActionsLocal::IdOf(item, kIdColumn)}, button, &m_BrowsePlayers,
             [this] { openContextMenu(); });
}

// The id cell of this table has two meanings: FillOffers writes player ids into it and
// FillOpenJobs writes team ids. ManagersClub() tells them apart here, by the same lookup that
// updateScreen uses to choose between the two fills, so both places must keep the same test.
void HomeScreen::OpenPlayerOfferSlot(QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    const int id = HomeScreenActionsLocal::IdOf(item, kIdColumn);
    if (ManagersClub())
    {
        ClickRow({id}, button, &m_BrowsePlayers, [this] { openContextMenuOffers(); });
        return;
    }
    // Without a club the rows are the open jobs.
    m_iJobClub = id;
    // The club was stored above, before either branch, because take_over_slot and apply_slot read
    // m_iJobClub later and get no row of their own.
    if (button == 0)
        emit openRosterScreen(false, -1, {id});
    else
        openContextMenuOffers();
}

void HomeScreen::OpenPlayerWaiverSlot(QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    // The row number is kept so that updateScreen can scroll back to it after the table has been
    // refilled.
    m_iWaiverRow = m_pWaiverTable->indexOfTopLevelItem(item);
    ClickRow({HomeScreenActionsLocal::IdOf(item, kIdColumn)}, button, &m_BrowsePlayers,
             [this] { openContextMenuWaiver(); });
}

void HomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int button)
{
    if (!item || button != 0)
        return;
    // FillNextGames stores -1 for an opponent that has no team record, so such a row stops at the
    // check below.
    const int team = HomeScreenActionsLocal::IdOf(item, kTeamColumn);
    if (team < 0)
        return;
    emit openRosterScreen(false, -1, {team});
}

void HomeScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_iNewsRow = m_pNewsTable->indexOfTopLevelItem(item);
    // A row without stored data gives 0 here, so it opens nothing and leaves the selection as it
    // was.
    const int number = item->data(kMessageColumn, Qt::UserRole).toInt();
    if (number <= 0)
        return;
    // The next FillNews compares each message with this id to choose the row to draw in the marked
    // colour.
    m_iSelectedMessageId = number;
    emit openManagerNewsScreen(false, number);
}

// --- Context menus ---

void HomeScreen::ShowMenu(QMenu* menu)
{
    // A menu with nothing to offer is not shown at all.
    if (m_bShowMenus && !menu->isEmpty())
        menu->exec(QCursor::pos());
}

// Adds exactly one of two entries, depending on whether the player is on the list now. The manager
// is used unchecked, so each menu tests for him before calling this.
void HomeScreen::AddShortlistEntry(QMenu* menu, const CPersonnel* manager)
{
    if (manager->IsOnShortlist(MenuPlayerId()))
        connect(menu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
                &HomeScreen::removeFromShortListSlot);
    else
        connect(menu->addAction(tr("Add To Shortlist")), &QAction::triggered, this,
                &HomeScreen::addToShortListSlot);
}

void HomeScreen::openContextMenuOffers()
{
    // The menus live on between clicks, so the entries of the previous row have to go first, or
    // they would pile up.
    m_pOffersMenu->clear();
    const CPersonnel* manager = ActingManager();
    if (!manager)
        return;
    const CTeam* club = ManagersClub();
    if (!club)
    {
        // A manager without a club gets a menu only in commissioner mode, and it is built in
        // m_pPlayerMenu, not in the offers menu. The entry acts on m_iJobClub, which
        // OpenPlayerOfferSlot has just set.
        if (manager->IsCommissionerMode())
        {
            m_pPlayerMenu->clear();
            connect(m_pPlayerMenu->addAction(tr("Take Over Team")), &QAction::triggered, this,
                    &HomeScreen::take_over_slot);
            ShowMenu(m_pPlayerMenu);
        }
        return;
    }
    const CPlayer* player = MenuPlayer();
    if (!player)
        return;
    AddShortlistEntry(m_pOffersMenu, manager);
    connect(m_pOffersMenu->addAction(tr("Remove Offer")), &QAction::triggered, this,
            &HomeScreen::RemoveOfferSlot);
    // A better offer is wanted unless the player prefers the club's own offer.
    const CContract* preferred = nullptr;
    // The first contract entry flagged as final decides; later ones are not looked at.
    for (const CContract& entry : player->m_vContracts)
        if (entry.m_bFinalOffer)
        {
            preferred = &entry;
            break;
        }
    // If the final offer belongs to team 7 and the club is team 7, "New Offer" is left out. With
    // no final offer, or one from team 9, it is added.
    if (!preferred || preferred->m_iContractTeamId != club->m_iId)
        connect(m_pOffersMenu->addAction(tr("New Offer")), &QAction::triggered, this,
                [this] { emit openContractOfferScreen(MenuPlayerId()); });
    ShowMenu(m_pOffersMenu);
}

void HomeScreen::openContextMenuWaiver()
{
    m_pWaiverMenu->clear();
    const CPersonnel* manager = ActingManager();
    const CTeam* club = ManagersClub();
    const CPlayer* player = MenuPlayer();
    if (!manager || !club || !player || player->GetFranchiseTeamId() == club->m_iId)
        return;
    AddShortlistEntry(m_pWaiverMenu, manager);
    if (DATABASE::GetLeague(club->m_iLeagueId))
    {
        // The same check fills the PICKED column in FillWaivers, so the entry offered follows the
        // state shown in the row.
        if (club->CheckWaiverForPlayer(player->GetId()))
            connect(m_pWaiverMenu->addAction(tr("Withdraw Claim")), &QAction::triggered, this,
                    &HomeScreen::RemoveWaiverPickSlot);
        else
            connect(m_pWaiverMenu->addAction(tr("Claim Player")), &QAction::triggered, this,
                    &HomeScreen::OpenWaiverPickSlot);
    }
    ShowMenu(m_pWaiverMenu);
}

void HomeScreen::openContextMenu()
{
    m_pPlayerMenu->clear();
    const CPersonnel* manager = ActingManager();
    CTeam* club = ManagersClub();
    CPlayer* player = MenuPlayer();
    if (!manager || !club || !player)
        return;
    AddShortlistEntry(m_pPlayerMenu, manager);
    // The club's own player can only be offered an extension. For another club's player the
    // manager's role must be one of the two named below, otherwise the menu holds just the
    // shortlist entry.
    if (player->GetFranchiseTeamId() == club->m_iId)
    {
        if (HomeScreenActionsLocal::MayExtend(*club, *player))
            connect(m_pPlayerMenu->addAction(tr("Offer New Contract")), &QAction::triggered, this,
                    [this] { emit openContractOfferScreen(MenuPlayerId()); });
    }
    else if (manager->GetRole() == CPersonnel::RoleManagerCoach ||
             manager->GetRole() == CPersonnel::RoleGeneralManager)
    {
        // The first test that passes wins, so at most one kind of offer appears: a player who can
        // be signed is not also listed for a trade, and a transfer comes up only when both other
        // ways are closed.
        if (club->is_signing_possible(player, true))
            connect(m_pPlayerMenu->addAction(tr("Offer Contract")), &QAction::triggered, this,
                    &HomeScreen::offerContractSlot);
        else if (club->CanTradeForPlayer(player))
            connect(m_pPlayerMenu->addAction(tr("Trade Offer")), &QAction::triggered, this,
                    &HomeScreen::openTradeOfferSlot);
        else if (club->CanTransferPlayer(player))
            connect(m_pPlayerMenu->addAction(tr("Transfer Offer")), &QAction::triggered, this,
                    &HomeScreen::openTransferSlot);
    }
    ShowMenu(m_pPlayerMenu);
}

// --- Decisions ---

void HomeScreen::Message(const QString& title, const QString& text, const QString& ok, const QString& cancel)
{
    emit openMessageDialog(title, text, ok, cancel, QString());
}

void HomeScreen::OpenWaiverPickSlot()
{
    const WaiverClaims::Claim claim{ManagersClub(), MenuPlayer()};
    if (!claim.club || !claim.player)
        return;
    // Every claim slot taken: nothing is recorded, and the manager hears so.
    if (const QString refusal = WaiverClaims::Check(claim); !refusal.isEmpty())
    {
        Message(tr("Attention!"), refusal, QString(), tr("Cancel"));
        return;
    }
    // Reached only when Check returned an empty text, which stands for no objection.
    WaiverClaims::Execute(claim);
    Message(tr("Waiver!"), tr("%1 Claimed!").arg(claim.player->GetFullName()), tr("Ok"), QString());
}

void HomeScreen::RemoveWaiverPickSlot()
{
    const WaiverClaims::Claim claim{ManagersClub(), MenuPlayer()};
    if (!claim.club || !claim.player)
        return;
    WaiverClaims::Withdraw(claim);
    Message(tr("Waiver!"), tr("Claim Removed"), tr("Ok"), QString());
}

void HomeScreen::RemoveOfferSlot()
{
    CTeam* club = ManagersClub();
    CPlayer* player = MenuPlayer();
    // The tests run from left to right, so Withdraw gets an existing club and player. The page is
    // refilled only when it reports success.
    if (!club || !player || !ContractOfferAction::Withdraw(*club, *player))
        return;
    updateScreen();
}

void HomeScreen::addToShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), true);
    updateScreen();
}

void HomeScreen::removeFromShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), false);
    updateScreen();
}

// Gives the clicked player if the club has room for him, otherwise null. A reached foreigner limit
// is reported to the manager here, while a missing club or player ends quietly, so callers need
// only test the result.
const CPlayer* HomeScreen::SignablePlayer()
{
    const CTeam* club = ManagersClub();
    const CPlayer* player = MenuPlayer();
    if (!club || !player)
        return nullptr;
    if (PlayerMoves::ForeignerLimitReached(player, club))
    {
        Message(tr("Attention!"), tr("Too many Foreigners on the Active Roster."), QString(), tr("Cancel"));
        return nullptr;
    }
    return player;
}

void HomeScreen::offerContractSlot()
{
    if (SignablePlayer())
        emit openContractOfferScreen(MenuPlayerId());
}

void HomeScreen::openTradeOfferSlot()
{
    // A negative result means that no offer was prepared, and the click then ends without a
    // message, unlike in openTransferSlot.
    const int offer = PlayerMoves::PrepareTradeOffer(MenuPlayer(), ManagersClub());
    if (offer < 0)
        return;
    emit openTradeOfferScreen({offer});
}

void HomeScreen::openTransferSlot()
{
    const CPlayer* player = SignablePlayer();
    if (!player)
        return;
    // The foreigner limit has been tested by SignablePlayer before any offer is prepared, so a
    // refusal there leaves no offer behind.
    const int offer = PlayerMoves::PrepareTransferOffer(player, ManagersClub());
    if (offer < 0)
    {
        Message(tr("Attention!"), tr("%1 plays for no club that could sell him.").arg(player->GetFullName()),
                QString(), tr("Cancel"));
        return;
    }
    emit openTradeOfferScreen({offer});
}

void HomeScreen::apply_slot()
{
    emit openApplyForJobScreen(false, {m_iJobClub});
}

void HomeScreen::take_over_slot()
{
    TakeOver({m_iJobClub});
}

void HomeScreen::TakeOver(ClubRef chosen)
{
    CPersonnel* manager = ActingManager();
    CTeam* club = DATABASE::GetTeam(chosen.club);
    // TakeOverTeam is called only if both records exist, and when it returns false no signal goes
    // out and the page stays as it is.
    if (!manager || !club || !JobOffersScreen::TakeOverTeam(*this, *manager, *club))
        return;
    emit showClub({club->m_iId});
    emit UpdateUpperArea();
    emit UpdateUpperAreaInfo(-1, -1, -1, -1, manager->m_iId);
    // The refill looks up the manager's club afresh, so the box that listed open jobs can now hold
    // the club's contract offers.
    updateScreen();
}
