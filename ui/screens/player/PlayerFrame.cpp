/*
 * Builds the widgets shared by the player pages and keeps them in step with one player, who is
 * known by his index, his retired flag and the list he was opened from. BuildFrame has to run
 * before PrepareFrame, which looks up the records afresh and then sets buttons, tabs, colours and
 * panels from them. Browsing swaps the player reference and updates the same page. A tab hands
 * that reference on by signal and clears the history flag, which the destructor reads to decide
 * whether the page is recorded.
 */
#include "ui/screens/player/PlayerFrame.h"

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/widgets/StandardButton.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TabButtonDown.h"

#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace PlayerFrameLocal
{
// One entry of the tab row. The text is kept untranslated here and goes through tr when the button
// is made; the name becomes the button's object name.
struct TabRow
{
    const char* text;
    const char* name;
    int width;
    void (PlayerFrame::*slot)();
};
// The rows must follow the order of the Tab enum, since BuildTabRow uses the tab's value as the
// index and compares it with the page's own tab.
const TabRow kTabs[PlayerFrame::TabCount] = {
    {QT_TRANSLATE_NOOP("PlayerFrame", "PROFILE"), "profile", 78, &PlayerFrame::openPlayerInfoSlot},
    {QT_TRANSLATE_NOOP("PlayerFrame", "RATINGS"), "ratings", 95, &PlayerFrame::openPlayerRatingsSlot},
    {QT_TRANSLATE_NOOP("PlayerFrame", "SCOUTING"), "scouting", 95, &PlayerFrame::openPlayerScoutingSlot},
    {QT_TRANSLATE_NOOP("PlayerFrame", "CONTRACT"), "contract", 95, &PlayerFrame::openPlayerContractSlot},
    {QT_TRANSLATE_NOOP("PlayerFrame", "SEASON STATS"), "season_stats", 125,
     &PlayerFrame::openPlayerSeasonstatsSlot},
    {QT_TRANSLATE_NOOP("PlayerFrame", "CAREER STATS"), "career_stats", 125,
     &PlayerFrame::openPlayerCareerstatsSlot},
    {QT_TRANSLATE_NOOP("PlayerFrame", "HISTORY"), "history", 100, &PlayerFrame::openPlayerHistorySlot},
};

// The parent owns the label, as Qt deletes children with their parent, so callers may drop the
// returned pointer.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

// Without a running simulation blind mode counts as off.
bool BlindMode()
{
    return g_pSim && g_pSim->World().m_bBlindMode;
}
} // namespace PlayerFrameLocal

using namespace PlayerFrameLocal;

// Stores the reference and makes no widgets. The player pointer stays null until ResolveRecords
// has run.
PlayerFrame::PlayerFrame(QWidget* parent, int screenType, Tab ownTab, const PlayerRef& player)
    : ScreenBase(parent, screenType), m_iPlayerId(player.id), m_bRetired(player.retired),
      m_BrowseRows(player.list), m_eOwnTab(ownTab)
{
}

// A virtual call in a base destructor runs this class's version, because the derived part is
// already gone. A page with an entry of its own must therefore write it in its own destructor and
// clear m_bSaveHistory, or this entry is added as well.
PlayerFrame::~PlayerFrame()
{
    if (m_bSaveHistory)
        SaveHistoryEntry();
}

void PlayerFrame::SaveHistoryEntry()
{
    // The order matters: RestoredPlayerId reads value 0 and RestoredRetired reads value 1.
    PushPageEntry({QVariant(m_iPlayerId), QVariant(m_bRetired)});
}

void PlayerFrame::PushPageEntry(QList<QVariant> values) const
{
    PushHistoryEntry(m_iScreenType, BrowseList::EntryValues(std::move(values), Shown()));
}

int PlayerFrame::ColumnWidth(int screenWidth)
{
    return static_cast<int>(screenWidth / 3.4 - 4.0);
}

int PlayerFrame::RestoredPlayerId(const HistoryEntry& entry)
{
    bool ok = false;
    const int id = entry.GetValue(0).toInt(&ok);
    return ok ? id : -1;
}

bool PlayerFrame::RestoredRetired(const HistoryEntry& entry)
{
    // An emptied entry holds -1 here, which must not pass for "retired".
    const QVariant value = entry.GetValue(1);
    // QVariant turns any non-zero number into true, so toBool is used for a real bool alone. A
    // number means retired when it is exactly 1; -1 and 0 give false.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool ok = false;
    return value.toInt(&ok) == 1 && ok;
}

// The panel column with a margin of 2 on both sides. At a width of 1280 the column is 1280 / 3.4 -
// 4 = 372.47, cut to 372, so the content starts at 376.
int PlayerFrame::ContentLeft() const
{
    return 2 + ColumnWidth(g_iScreenWidth) + 2;
}

// --- The layout ---

void PlayerFrame::BuildFrame()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    BuildTabRow();
    m_pSubBar = MakeLabel(this, "background_sub", QRect(0, 28, w, 25));
    MakeLabel(this, "background_sub_shadow", QRect(0, 28, w, 25));

    // Both browse buttons start hidden; UpdateBrowseButtons shows them once there is a neighbour
    // to name.
    m_pBrowseBack = new StandardButton(this);
    m_pBrowseBack->setObjectName(QStringLiteral("_player_list_back"));
    m_pBrowseBack->setGeometry(w - 313, 31, 150, 20);
    m_pBrowseBack->hide();
    connect(m_pBrowseBack, &QPushButton::clicked, this, &PlayerFrame::load_prev_player);
    m_pBrowseForward = new StandardButton(this);
    m_pBrowseForward->setObjectName(QStringLiteral("_player_list_forward"));
    m_pBrowseForward->setGeometry(w - 153, 31, 150, 20);
    m_pBrowseForward->hide();
    connect(m_pBrowseForward, &QPushButton::clicked, this, &PlayerFrame::load_next_player);

    m_pBottomBar = MakeLabel(this, "bottom_bar_bg", QRect(0, h - 26, w, 26));
    m_pPositionButton = new QPushButton(tr("SET POSITION TO..."), this);
    m_pPositionButton->setObjectName(QStringLiteral("action_menu"));
    m_pPositionButton->setGeometry(w - 163, h - 25, 160, 24);
    m_pPositionButton->setEnabled(false);
    connect(m_pPositionButton, &QPushButton::clicked, this, &PlayerFrame::openSetPositionMenu);
    m_pPositionMenu = new QMenu(this);
    m_pPositionMenu->setMinimumWidth(160);
    connect(m_pPositionMenu, &QMenu::triggered, this, &PlayerFrame::setPosition);

    m_pActionButton = new QPushButton(tr("ACTION"), this);
    m_pActionButton->setObjectName(QStringLiteral("action_menu"));
    m_pActionButton->setGeometry(w - 328, h - 25, 160, 24);
    connect(m_pActionButton, &QPushButton::clicked, this, &PlayerFrame::openActionMenu);
    m_pActionMenu = new QMenu(this);
    m_pActionMenu->setMinimumWidth(160);
    // Qt also sends a menu's triggered signal for entries of its submenus, so setAction hears
    // those too and has to tell them apart by their codes.
    connect(m_pActionMenu, &QMenu::triggered, this, &PlayerFrame::setAction);

    BuildPanels();
}

void PlayerFrame::BuildTabRow()
{
    MakeLabel(this, "background_top", QRect(0, 0, g_iScreenWidth, 28));
    const bool blind = BlindMode();
    int x = 0;
    for (int tab = 0; tab < TabCount; ++tab)
    {
        const TabRow& row = kTabs[tab];
        const bool own = tab == m_eOwnTab;
        // The page's own tab is drawn pressed, disabled and left unconnected, so a page cannot
        // open itself again.
        QPushButton* button = own ? static_cast<QPushButton*>(new TabButtonDown(this)) : new TabButton(this);
        button->setText(tr(row.text));
        button->setObjectName(QLatin1String(row.name));
        m_apTabs[tab] = button;
        if (own)
            button->setEnabled(false);
        else
            connect(button, &QPushButton::clicked, this, row.slot);
        // Blind mode keeps the ratings out of sight, but the ratings page itself
        // still names itself.
        if (tab == TabRatings && blind && !own)
        {
            button->hide();
            continue;
        }
        // A hidden ratings tab skips this step, so the later tabs close the gap. Scouting starts
        // at 78 + 95 = 173 normally and at 78 in blind mode.
        button->setGeometry(x, 0, row.width, 28);
        x += row.width;
    }
    m_pEditTab = new QPushButton(tr("EDIT PLAYER"), this);
    m_pEditTab->setObjectName(QStringLiteral("tab_first"));
    // x is now the end of the row: 713 with every tab shown, 618 without the ratings tab.
    m_pEditTab->setGeometry(x, 0, 125, 28);
    connect(m_pEditTab, &QPushButton::clicked, this, &PlayerFrame::openPlayerEditSlot);
}

// --- The records and the frame's state ---

void PlayerFrame::ResolveRecords()
{
    // Starts from an empty set and replaces the old one at the end, so no pointer of the player
    // shown before survives in a field that stays unset now.
    Records r;
    // The retired flag decides which list the index belongs to; the same number names a different
    // record in each.
    r.player = m_iPlayerId < 0 ? nullptr
               : m_bRetired    ? DATABASE::GetRetiredPlayer(m_iPlayerId)
                               : DATABASE::GetPlayer(m_iPlayerId);
    r.manager = ActingManager();
    if (r.manager && r.manager->GetTeamId() >= 0)
        r.managersClub = DATABASE::GetTeam(r.manager->GetTeamId());
    if (r.managersClub)
        r.managersRules = DATABASE::GetLeagueRules(DATABASE::GetLeague(r.managersClub->GetLeagueId()));
    if (CPlayer* p = r.player)
    {
        if (!m_bRetired)
            r.contract = p->GetContract(false, true);
        // The club is the team he plays for, or his franchise when that is -1. The contract rules
        // below go by the franchise instead: with team 8 and franchise 5, the club is 8 and the
        // rules are those of club 5's league.
        r.club = DATABASE::GetTeam(p->GetTeamId() != -1 ? p->GetTeamId() : p->GetFranchiseTeamId());
        if (r.club)
            r.league = DATABASE::GetLeague(r.club->GetLeagueId());
        if (p->GetFranchiseTeamId() >= 0)
            if (const CTeam* holder = DATABASE::GetTeam(p->GetFranchiseTeamId()))
                r.contractRules = DATABASE::GetLeagueRules(DATABASE::GetLeague(holder->GetLeagueId()));
        if (p->GetNationId() != CPerson::kNoNation)
            r.nation = DATABASE::GetNation(p->GetNationId());
        if (p->m_iSecondNationId != CPerson::kNoNation)
            r.secondNation = DATABASE::GetNation(p->m_iSecondNationId);
        if (p->GetBirthCityId() >= 0)
            r.birthCity = DATABASE::GetCity(p->GetBirthCityId());
    }
    m_Records = r;
    m_pPlayer = r.player;
}

// The records come first because the later steps read them. Without a player the buttons, tabs and
// colours are still set, and the panels are cleared instead of filled.
void PlayerFrame::PrepareFrame()
{
    ResolveRecords();
    UpdateBrowseButtons();
    UpdateTabs();
    UpdateTeamColours();
    if (!m_pPlayer)
    {
        ClearPanels();
        return;
    }
    FillPersonalDetails();
    FillContractPanel();
    FillStatusPanel();
}

void PlayerFrame::UpdateBrowseButtons()
{
    const CPlayer* previous = nullptr;
    const CPlayer* next = nullptr;
    // Neighbours are looked for when the list holds the shown player. Step may give no value, as
    // when there is no row to go to, and a default PlayerRef is then looked up in its place.
    if (m_pPlayer && BrowseList::Place(Shown()) != -1)
    {
        previous = BrowseList::PlayerOf(BrowseList::Step(Shown(), -1).value_or(PlayerRef{}));
        next = BrowseList::PlayerOf(BrowseList::Step(Shown(), 1).value_or(PlayerRef{}));
    }
    if (previous)
        m_pBrowseBack->setText((QStringLiteral("<< ") + previous->GetShortName()).toUpper());
    if (next)
        m_pBrowseForward->setText((next->GetShortName() + QStringLiteral(" >>")).toUpper());
    // A button without a neighbour to name goes, so none names a former one.
    m_pBrowseBack->setVisible(previous != nullptr);
    m_pBrowseForward->setVisible(next != nullptr);
}

void PlayerFrame::UpdateTabs()
{
    // These three pages are closed for a retired player. The own tab is passed over because
    // BuildTabRow disabled it, and this loop would enable it again.
    for (const Tab tab : {TabRatings, TabSeasonStats, TabContract})
        if (tab != m_eOwnTab)
            m_apTabs[tab]->setEnabled(!m_bRetired);
    const bool commissioner = m_Records.manager && m_Records.manager->IsCommissionerMode();
    // The editor opens for a commissioner and an active player who was found.
    m_pEditTab->setVisible(commissioner && !m_bRetired && m_pPlayer);
}

void PlayerFrame::UpdateTeamColours()
{
    const bool colours = g_pSettings && g_pSettings->m_bTeamColors && m_Records.club;
    for (QLabel* bar : {m_pSubBar, m_pBottomBar})
    {
        if (!colours)
        {
            // A former club's tint must not stay on a free agent's page.
            bar->setGraphicsEffect(nullptr);
            continue;
        }
        // Each bar gets its own effect, since Qt lets an effect belong to one widget at a time.
        // Setting it deletes the bar's former effect, so repeated updates do not pile them up.
        auto* effect = new QGraphicsColorizeEffect(this);
        effect->setColor(m_Records.club->GetSecondaryColor());
        bar->setGraphicsEffect(effect);
    }
}

// --- Tabs ---

void PlayerFrame::LeaveByTab()
{
    // Another page of the same player follows: nothing is recorded.
    m_bSaveHistory = false;
}

// As in the other tab slots, the flag is cleared before the signal: a receiver may replace the
// page while the signal runs, and the destructor then reads the flag.
void PlayerFrame::openPlayerInfoSlot()
{
    LeaveByTab();
    emit openPlayerInfoScreen(Shown());
}

void PlayerFrame::openPlayerRatingsSlot()
{
    LeaveByTab();
    emit openPlayerRatingsScreen(Shown());
}

void PlayerFrame::openPlayerScoutingSlot()
{
    LeaveByTab();
    emit openPlayerScoutingScreen(Shown());
}

void PlayerFrame::openPlayerContractSlot()
{
    LeaveByTab();
    emit openPlayerContractScreen(Shown());
}

void PlayerFrame::openPlayerSeasonstatsSlot()
{
    LeaveByTab();
    emit openPlayerSeasonstatsScreen(Shown());
}

void PlayerFrame::openPlayerCareerstatsSlot()
{
    LeaveByTab();
    emit openPlayerCareerstatsScreen(Shown());
}

void PlayerFrame::openPlayerHistorySlot()
{
    LeaveByTab();
    emit openPlayerHistoryScreen(Shown());
}

void PlayerFrame::openPlayerEditSlot()
{
    LeaveByTab();
    emit openPlayerEditScreen(Shown());
}

// --- Browsing ---

void PlayerFrame::Browse(int step)
{
    // A player the list does not hold has no steps. A search's list holds
    // retired players too: each row says which list its player is read from.
    if (BrowseList::Place(Shown()) == -1)
        return;
    // Both the step and the player behind it must exist before anything changes; otherwise the
    // page stays on the present player.
    const std::optional<PlayerRef> player = BrowseList::Step(Shown(), step);
    if (!player || !BrowseList::PlayerOf(*player))
        return;
    ShowPlayer(*player);
    // Sent after ShowPlayer, so m_iPlayerId is already the new player's index.
    emit UpdateUpperAreaInfo(-1, -1, -1, m_iPlayerId, -1);
}

void PlayerFrame::load_prev_player()
{
    Browse(-1);
}

void PlayerFrame::load_next_player()
{
    Browse(1);
}

// Index and flag are set together before the update, which looks the player up by both. The browse
// list stays as it is.
void PlayerFrame::ShowPlayer(int playerId, bool retired)
{
    m_iPlayerId = playerId;
    m_bRetired = retired;
    updateScreen();
}

void PlayerFrame::ShowPlayer(const PlayerRef& player)
{
    // The list goes in first, because the other overload updates the page at once and the browse
    // buttons are worked out from it.
    m_BrowseRows = player.list;
    ShowPlayer(player.id, player.retired);
}

// Reads the club's index from the text of the row's m_iTeamColumn cell. A cell with "7" opens the
// roster of club 7; an empty, non-numeric or negative one does nothing, and neither does a click
// outside column 0.
void PlayerFrame::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !item)
        return;
    bool ok = false;
    const int team = item->text(m_iTeamColumn).toInt(&ok);
    if (!ok || team < 0)
        return;
    emit openRosterScreen(false, -1, {team});
}
