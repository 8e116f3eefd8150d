// The player menu of the league's market lists and the actions behind it. The
// menu asks the core what the manager's club may do about the player; every
// action acts on the selected player for the active manager's club.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerMoves.h"
#include "core/transactions/WaiverClaims.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeaguePlayerMenu.h"
#include "ui/screens/league/LeagueRosterScreen.h"

#include <QCursor>
#include <QMenu>

// Refusals raised by the slots below go out through this signal, so the class opens no dialog of
// its own.
void LeagueRosterScreen::SendAttention(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, QString(), QStringLiteral("Cancel"), QString());
}

// The same QMenu is refilled on each call; clearing it deletes the old actions and with them their
// connections. The checks run from the narrowest case outwards: own player, then tryout player,
// then trade, contract and waiver entries. The order matters because the first two return early.
QMenu* LeagueRosterScreen::BuildContextMenu()
{
    m_pContextMenu->clear();
    CPlayer* player = MenuPlayer();
    const CPersonnel* manager = LeaguePlayerMenu::ActiveManager();
    // Only the club is tested below, yet the manager is dereferenced too, so a club found here
    // must imply a manager.
    const CTeam* club = LeaguePlayerMenu::ManagersClub(manager);
    // Without an active manager (several human managers, none chosen) or
    // without a club there is nobody to act for.
    if (!player || !club)
        return m_pContextMenu;
    const auto add = [this](const QString& text, void (LeagueRosterScreen::*slot)())
    { connect(m_pContextMenu->addAction(text), &QAction::triggered, this, slot); };

    const int organisation = player->GetFranchiseTeamId();
    const bool tryout = player->HasTryoutContract();
    // The manager's own player gets at most one entry; shortlist and offers are left out for him.
    // On a tryout contract he gets none.
    if (organisation == club->GetId())
    {
        if (!tryout)
            add(tr("Remove From Trade Block"), &LeagueRosterScreen::removeFromTradeBlockSlot);
        return m_pContextMenu;
    }
    if (manager->IsOnShortlist(player->GetId()))
        add(tr("Remove From Shortlist"), &LeagueRosterScreen::removeFromShortListSlot);
    else
        add(tr("Add To Shortlist"), &LeagueRosterScreen::addToShortListSlot);
    // A tryout player of another organisation can be shortlisted and nothing more.
    if (tryout)
        return m_pContextMenu;
    // A negative organisation id means the player belongs to no club. The transfer is asked about
    // only when a trade is ruled out, so at most one of the two entries appears.
    if (organisation >= 0)
    {
        if (club->CanTradeForPlayer(player))
            add(tr("Trade Offer"), &LeagueRosterScreen::openTradeOfferSlot);
        else if (club->CanTransferPlayer(player))
            add(tr("Transfer Offer"), &LeagueRosterScreen::openTransferSlot);
    }
    if ((m_iListCode == ListFreeAgents || m_iListCode == ListRestrictedFreeAgents) && organisation < 0 &&
        club->is_signing_possible(player, true))
        add(tr("Offer Contract"), &LeagueRosterScreen::openOfferContractSlot);
    // A claim needs the manager's club to play in the league whose waiver wire is shown; a manager
    // from another league sees the list without this entry.
    if (m_iListCode == ListWaivers && m_iLeague == club->GetLeagueId())
        add(tr("Claim Player"), &LeagueRosterScreen::OpenWaiverPickSlot);
    // An offer sheet goes straight to the talks: the offer sheet rules decide there.
    if (m_iListCode == ListRestrictedFreeAgents)
        connect(m_pContextMenu->addAction(tr("Offer Contract")), &QAction::triggered, this,
                [this] { emit openContractOfferScreen(MenuPlayerId()); });
    return m_pContextMenu;
}

void LeagueRosterScreen::openContextMenu()
{
    // An empty menu is not popped up. exec() blocks until the menu closes, and the chosen action's
    // slot runs before it returns.
    QMenu* menu = BuildContextMenu();
    if (!menu->isEmpty())
        menu->exec(QCursor::pos());
}

void LeagueRosterScreen::addToShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), true);
}

void LeagueRosterScreen::removeFromShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), false);
}

void LeagueRosterScreen::OpenWaiverPickSlot()
{
    const WaiverClaims::Claim claim =
        WaiverClaims::Claim{LeaguePlayerMenu::ManagersClub(LeaguePlayerMenu::ActiveManager()), MenuPlayer()};
    // The claim is put together before its parts are known to exist: the club is null without an
    // active club, the player null without a selection.
    if (!claim.club || !claim.player)
        return;
    // Every claim slot taken: nothing is recorded, and the manager hears so.
    if (const QString refusal = WaiverClaims::Check(claim); !refusal.isEmpty())
    {
        SendAttention(refusal);
        return;
    }
    WaiverClaims::Execute(claim);
    emit openMessageDialog(tr("Waiver!"), tr("%1 claimed!").arg(claim.player->GetFullName()),
                           QStringLiteral("Ok"), QString(), QString());
}

void LeagueRosterScreen::openOfferContractSlot()
{
    const CPersonnel* manager = LeaguePlayerMenu::ActiveManager();
    bool ok = false;
    // There are three outcomes: ok opens the contract talks, a refusal text is shown to the
    // manager, and neither of them ends the slot silently.
    const QString refusal = PlayerMoves::ContractOfferRefusal(MenuPlayer(), manager,
                                                              LeaguePlayerMenu::ManagersClub(manager), &ok);
    if (ok)
        emit openContractOfferScreen(MenuPlayerId());
    else if (!refusal.isEmpty())
        SendAttention(refusal);
}

void LeagueRosterScreen::openTradeOfferSlot()
{
    // A negative offer id means no offer came about, and no screen is opened.
    if (const int offer = LeaguePlayerMenu::TradeOfferFor(MenuPlayer()); offer >= 0)
        emit openTradeOfferScreen({offer});
}

void LeagueRosterScreen::openTransferSlot()
{
    bool foreigner = false;
    // The foreigner flag is looked at only when no offer was made. Any other failure leaves the
    // slot without a message.
    if (const int offer = LeaguePlayerMenu::TransferOfferFor(MenuPlayer(), &foreigner); offer >= 0)
        emit openTradeOfferScreen({offer});
    else if (foreigner)
        SendAttention(tr("Too many Foreigners on the Active Roster."));
}

void LeagueRosterScreen::removeFromTradeBlockSlot()
{
    const CPersonnel* manager = LeaguePlayerMenu::ActiveManager();
    if (manager && manager->GetTeamId() >= 0)
        emit openRosterLimitDialog(9, manager->GetTeamId(), MenuPlayerId());
    // The list is refilled even when no dialog was asked for. Slots connected directly to the
    // signal have already run by then, so their changes show.
    updateScreen();
}
