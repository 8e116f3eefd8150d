// The player menu of the league statistics page and the actions behind it:
// for the manager's own player the trade block, a new contract, role,
// position, training and captaincy; for any other player the scouts and a
// trade or transfer offer; for every player the shortlist.
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/PlayerChoices.h"
#include "core/transactions/PlayerMoves.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeaguePlayerMenu.h"
#include "ui/screens/league/LeagueStatsScreen.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

namespace LeagueStatsMenuLocal
{
// The strings are only marked for translation here; tr() translates them while the menu is built,
// which works because the marked context is the class whose tr() is called. The number becomes the
// action's user data and reaches the slot that way.
struct MenuEntry
{
    const char* text;
    int data;
};
// The codes go unchanged to PlayerChoices::Execute() through ChangePos(), so rows may change order
// but not their numbers. Code 0 is also the best position that keeps goalies out of the captaincy
// entries below.
const MenuEntry kPositionEntries[] = {
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Goalie"), 0},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Left Defense"), 1},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Right Defense"), 2},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Left Wing"), 3},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Center"), 4},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Right Wing"), 5},
};
// AssignRole() passes these codes on as they stand: picking "Top Prospect" hands 4 to
// PlayerChoices::Execute().
const MenuEntry kRoleEntries[] = {
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Key Player"), 0},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Core Player"), 1},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Normal Player"), 2},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Backup Player"), 3},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Top Prospect"), 4},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Decent Young Player"), 5},
    {QT_TRANSLATE_NOOP("LeagueStatsScreen", "Not Needed"), 6},
};
// Compared with CPersonnel::GetRole(), so it has nothing to do with the 4 in kRoleEntries, which
// is a player's role.
constexpr int kScoutRole = 4;

// A null picture gives a null icon, so the entry simply appears without one.
QIcon Icon(const QImage& picture)
{
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// He is the manager's to decide on: his contract is the club's and no tryout.
bool IsOwnPlayer(const CPlayer& player, const CTeam& club)
{
    // The franchise id is compared, not GetTeamId(), so a player of the organisation who plays for
    // an affiliate still counts as the club's own. The captaincy entries test GetTeamId()
    // separately.
    return player.GetFranchiseTeamId() == club.GetId() && !player.HasTryoutContract();
}

// In the last year of his contract, not extended, once the club may talk
// extensions and before restricted free agents get their offer sheets.
bool MayExtend(const CPlayer& player, const CTeam& club, const CRules* rules)
{
    // Every test below can only refuse; the date window at the end decides for those who are left.
    const CContract* contract = player.GetContract();
    if (!contract || contract->GetKind() == CContract::KindJunior)
        return false;
    // Both counts have to fit: 1 with the flag set and 0 without it passes, while 2 and 1 is
    // refused.
    if (player.GetContractYearsLeft(true) != 1 || player.GetContractYearsLeft(false) != 0)
        return false;
    const QDate today = CPerson::Today();
    // The window closes a day early: with offer sheets starting on 1 July, 29 June is the last day
    // that passes, as 30 June already equals the date minus one. Without rules or restricted free
    // agents there is no such upper limit.
    if (rules && rules->HasRestrictedFreeAgents() && today >= rules->m_dOfferSheetsDate.addDays(-1))
        return false;
    return today >= club.GetOffsetSeasonEndDate();
}
} // namespace LeagueStatsMenuLocal

// Refills the one menu the page keeps and returns it, empty if there is no player or no club for
// the manager. The entries carry no player: their slots ask MenuPlayer() or MenuPlayerId() again
// when clicked, so these must still name the same player then.
QMenu* LeagueStatsScreen::BuildContextMenu()
{
    m_pContextMenu->clear();
    CPlayer* player = MenuPlayer();
    const CPersonnel* manager = LeaguePlayerMenu::ActiveManager();
    const CTeam* club = LeaguePlayerMenu::ManagersClub(manager);
    if (!player || !club)
        return m_pContextMenu;
    const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    // May be null, so each use below tests it first.
    const CRules* rules = DATABASE::GetLeagueRules(league);
    // Returns the action so that the caller can still give it an icon, as the captaincy entries
    // do.
    const auto add = [this](const QString& text, void (LeagueStatsScreen::*slot)())
    {
        QAction* action = m_pContextMenu->addAction(text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The slot is connected to the submenu as a whole and gets the chosen action, whose data tells
    // it what was picked. The caller still has to hang the submenu into the context menu with
    // addMenu().
    const auto submenu = [this](const QString& title, void (LeagueStatsScreen::*slot)(QAction*))
    {
        auto* menu = new QMenu(title, m_pContextMenu);
        connect(menu, &QMenu::triggered, this, slot);
        return menu;
    };

    if (LeagueStatsMenuLocal::IsOwnPlayer(*player, *club))
    {
        // A listed player can be taken off the block even where the rules allow no trading; only
        // placing him there needs m_bTrading.
        if (player->IsOnTradingBlock())
            add(tr("Remove From Trade Block"), &LeagueStatsScreen::RemoveFromTradeList);
        else if (rules && rules->m_bTrading)
            add(tr("Place On Trade Block"), &LeagueStatsScreen::PlaceOnTradeList);
        // Unlike the other entries this one emits its signal directly, and the id is read at the
        // click, not while the menu is built.
        if (LeagueStatsMenuLocal::MayExtend(*player, *club, rules))
            connect(m_pContextMenu->addAction(tr("Offer New Contract")), &QAction::triggered, this,
                    [this] { emit openContractOfferScreen(MenuPlayerId()); });

        QMenu* roles = submenu(tr("Change Team Role"), &LeagueStatsScreen::AssignRole);
        for (const LeagueStatsMenuLocal::MenuEntry& role : LeagueStatsMenuLocal::kRoleEntries)
            roles->addAction(tr(role.text))->setData(role.data);
        m_pContextMenu->addMenu(roles);
        QMenu* positions = submenu(tr("Change Position"), &LeagueStatsScreen::ChangePos);
        for (const LeagueStatsMenuLocal::MenuEntry& position : LeagueStatsMenuLocal::kPositionEntries)
            positions->addAction(tr(position.text))->setData(position.data);
        m_pContextMenu->addMenu(positions);
        QMenu* training = submenu(tr("Set Training"), &LeagueStatsScreen::AssignPrimaryTraining);
        // A skater may train towards any skater position but his best one.
        const int ownPositionFocus = 7 + player->GetBestPosition();
        // Focuses 0 to 7 are offered to everybody, 8 to 12 stand for positions 1 to 5 and go to
        // skaters only. A center (position 4) has 7 + 4 = 11 as his own and is offered 0 to 10 and
        // 12. For position 0 the sum is 7, which the first test lets through anyway.
        for (int focus = 0; focus <= 12; ++focus)
            if (focus <= 7 || (player->IsSkater() && focus != ownPositionFocus))
                training
                    ->addAction(g_pHelper ? g_pHelper->GetTrainingFocusText(focus) : QString::number(focus))
                    ->setData(focus);
        m_pContextMenu->addMenu(training);

        // The honours are the club's: a player of the organisation who plays
        // for an affiliate wears none of them.
        if (player->GetBestPosition() != 0 && player->GetTeamId() == club->GetId())
        {
            const QIcon gold =
                g_pHelper ? LeagueStatsMenuLocal::Icon(g_pHelper->GetStarPixmap(true)) : QIcon();
            const QIcon silver =
                g_pHelper ? LeagueStatsMenuLocal::Icon(g_pHelper->GetStarPixmap(false)) : QIcon();
            // Only the letter he already wears is left out, so an assistant can still be made
            // captain or moved to the other assistant's place.
            if (club->m_iCaptain != player->GetId())
                add(tr("Appoint Captain"), &LeagueStatsScreen::AppointCaptainSlot)->setIcon(gold);
            if (club->m_iAlternateCaptain1 != player->GetId())
                add(tr("Appoint Assistant 1"), &LeagueStatsScreen::AppointAssistantOneSlot)->setIcon(silver);
            if (club->m_iAlternateCaptain2 != player->GetId())
                add(tr("Appoint Assistant 2"), &LeagueStatsScreen::AppointAssistantTwoSlot)->setIcon(silver);
        }
    }
    else
    {
        QMenu* scouts = submenu(tr("Assign Scout"), &LeagueStatsScreen::AssignScout);
        // The loop keeps the index because it is what DATABASE::GetPersonnel() takes, both here
        // and later in AssignScout().
        for (int i = 0; i < g_Personnel.size(); ++i)
        {
            const CPersonnel* scout = DATABASE::GetPersonnel(i);
            // Only the club's own scouts without an active job are listed; if there are none, the
            // submenu is still added, but empty.
            if (!scout || scout->GetTeamId() != club->GetId() ||
                scout->GetRole() != LeagueStatsMenuLocal::kScoutRole || scout->m_iScoutJobActive != 0)
                continue;
            QAction* entry = scouts->addAction(tr("Assign %1").arg(scout->GetFullName()));
            entry->setData(i);
            if (scout->GetNationId() != CPerson::kNoNation)
                if (const CNation* nation = DATABASE::GetNation(scout->GetNationId()))
                    entry->setIcon(LeagueStatsMenuLocal::Icon(nation->GetFlag()));
        }
        m_pContextMenu->addMenu(scouts);
        // A trade comes first and a transfer is tried only if no trade is possible, so the two
        // offers never appear together.
        if (!player->HasTryoutContract())
        {
            if (club->CanTradeForPlayer(player))
                add(tr("Trade Offer"), &LeagueStatsScreen::openTradeOfferSlot);
            else if (club->CanTransferPlayer(player))
                add(tr("Transfer Offer"), &LeagueStatsScreen::openTransferSlot);
        }
    }
    // The shortlist is the manager's, not the club's. One of these two entries is added for every
    // player, own or not.
    if (manager->IsOnShortlist(player->GetId()))
        add(tr("Remove From Shortlist"), &LeagueStatsScreen::removeFromShortListSlot);
    else
        add(tr("Add To Shortlist"), &LeagueStatsScreen::addToShortListSlot);
    return m_pContextMenu;
}

void LeagueStatsScreen::openContextMenu()
{
    QMenu* menu = BuildContextMenu();
    // Empty means that there was no player or no club, since the shortlist entry is there in all
    // other cases. exec() returns once the menu has closed.
    if (!menu->isEmpty())
        menu->exec(QCursor::pos());
}

void LeagueStatsScreen::SendAttention(const QString& text)
{
    emit openMessageDialog(tr("Attention!"), text, QString(), QStringLiteral("Cancel"), QString());
}

void LeagueStatsScreen::AssignScout(QAction* action)
{
    CPersonnel* scout = action ? DATABASE::GetPersonnel(action->data().toInt()) : nullptr;
    const CTeam* club = LeaguePlayerMenu::ManagersClub(LeaguePlayerMenu::ActiveManager());
    CPlayer* player = MenuPlayer();
    // False from SendScout() is the one outcome reported to the user; without a club or a player
    // nothing happens.
    if (club && player && !PlayerMoves::SendScout(scout, player, club))
        SendAttention(tr("This player has already been heavily scouted."));
}

void LeagueStatsScreen::AssignPrimaryTraining(QAction* action)
{
    // The third value is the club; it stays null here and in the next two slots, which concern the
    // player alone, while Appoint() fills it.
    if (CPlayer* player = MenuPlayer(); player && action)
        PlayerChoices::Execute({PlayerChoices::Kind::TrainingFocus, player, nullptr, action->data().toInt()});
}

void LeagueStatsScreen::ChangePos(QAction* action)
{
    if (CPlayer* player = MenuPlayer(); player && action)
        PlayerChoices::Execute({PlayerChoices::Kind::Position, player, nullptr, action->data().toInt()});
}

void LeagueStatsScreen::AssignRole(QAction* action)
{
    if (CPlayer* player = MenuPlayer(); player && action)
        PlayerChoices::Execute({PlayerChoices::Kind::TeamRole, player, nullptr, action->data().toInt()});
}

void LeagueStatsScreen::PlaceOnTradeList()
{
    // Nothing is changed here: the request leaves as a signal, with 8 for placing and 9 for
    // removing.
    emit openRosterLimitDialog(8, -1, MenuPlayerId());
}

void LeagueStatsScreen::RemoveFromTradeList()
{
    emit openRosterLimitDialog(9, -1, MenuPlayerId());
}

// Shared by the three captaincy slots, which differ only in the letter. Club and player are looked
// up anew, so the condition is tested again at the click.
void LeagueStatsScreen::Appoint(PlayerChoices::Kind letter)
{
    CTeam* club = LeaguePlayerMenu::ManagersClub(LeaguePlayerMenu::ActiveManager());
    CPlayer* player = MenuPlayer();
    // Only a player who plays for the club can wear its letters.
    if (club && player && player->GetTeamId() == club->GetId())
        PlayerChoices::Execute({letter, player, club});
}

void LeagueStatsScreen::AppointCaptainSlot()
{
    Appoint(PlayerChoices::Kind::Captain);
}

void LeagueStatsScreen::AppointAssistantOneSlot()
{
    Appoint(PlayerChoices::Kind::FirstAssistant);
}

void LeagueStatsScreen::AppointAssistantTwoSlot()
{
    Appoint(PlayerChoices::Kind::SecondAssistant);
}

void LeagueStatsScreen::openTradeOfferSlot()
{
    // Offer 0 is a valid one; a negative number means that there is none to open.
    if (const int offer = LeaguePlayerMenu::TradeOfferFor(MenuPlayer()); offer >= 0)
        emit openTradeOfferScreen({offer});
}

void LeagueStatsScreen::openTransferSlot()
{
    // Set by TransferOfferFor() and read only when no offer came back, to tell the foreigner limit
    // from other refusals, which stay silent.
    bool foreigner = false;
    if (const int offer = LeaguePlayerMenu::TransferOfferFor(MenuPlayer(), &foreigner); offer >= 0)
        emit openTradeOfferScreen({offer});
    else if (foreigner)
        SendAttention(tr("Too many Foreigners on the Active Roster."));
}

void LeagueStatsScreen::addToShortListSlot()
{
    // The list is changed before the refresh, so that the page is redrawn from the new state.
    PlayerMoves::SetOnShortlist(MenuPlayerId(), true);
    updateScreen();
}

void LeagueStatsScreen::removeFromShortListSlot()
{
    PlayerMoves::SetOnShortlist(MenuPlayerId(), false);
    updateScreen();
}
