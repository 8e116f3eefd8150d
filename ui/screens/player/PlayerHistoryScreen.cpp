#include "ui/screens/player/PlayerHistoryScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/CInjuryType.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/league/TransactionLog.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/player/StatCells.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>

namespace PlayerHistoryScreenLocal
{
// The kinds of the leagues' transaction logs that the list names.
enum HistoryTransactionKind
{
    KindSigning = 0,
    KindTrade = 1,
    KindWaiverClaim = 2,
    KindRelease = 7,
    KindContractEnd = 8,
    KindExtension = 9,
    KindCallUp = 10,
    KindSendDown = 11,
    KindToInjuryList = 12,
    KindFromInjuryList = 13,
    // The move of a retired player's record to the retired list: the one kind
    // that names him by his retired index.
    KindRetiredRecord = 14,
    KindTryout = 15,
};

QString HistoryDash()
{
    return QStringLiteral("-");
}

// A club's name as it is now; "-" for an index that names none.
QString HistoryClubName(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->GetFullName(-1) : HistoryDash();
}

const CHelper& HistoryHelper()
{
    return HelperOrDefault();
}

// The column of an award's winner entry that names the list of its index: 0
// the player list, 1 the retired players' list.
constexpr uint16_t kHistoryWinnerList = 3;

// One value of a recorded injury (0 the type, 1 the days, 2 to 4 the date);
// 0 outside what the history holds.
int HistoryInjuryValue(const CPlayer& p, int entry, int value)
{
    const qsizetype at = qsizetype(entry) * CPlayer::kInjuryHistorySize + value;
    return at >= 0 && at < p.m_vInjuryHistory.size() ? p.m_vInjuryHistory.at(at) : 0;
}

// The injuries the history counts, never more than it holds.
int HistoryInjuryCount(const CPlayer& p)
{
    return static_cast<int>(std::min<qsizetype>(p.m_iInjuryHistoryCount,
                                                p.m_vInjuryHistory.size() / CPlayer::kInjuryHistorySize));
}

QString HistoryTr(const char* text)
{
    return QCoreApplication::translate("PlayerHistoryScreen", text);
}

struct HistoryTransactionCells
{
    QString from, to, what;
};

// Columns 0, 1 and 3 of a detail row; false for a kind the list leaves out.
bool DescribeHistoryTransaction(const CTransaction& t, HistoryTransactionCells& cells)
{
    cells.from = HistoryClubName(t.m_iTeamFrom);
    cells.to = HistoryClubName(t.m_iTeamTo);
    cells.what = TransactionLog::ShownText(t.m_sText);
    switch (t.m_iKind)
    {
    case KindSigning:
        cells.from = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "Free Agent"));
        return true;
    case KindTrade:
    {
        const CTeam* old = DATABASE::GetTeam(t.m_iTeamFrom);
        cells.what = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "Trade (from %1)"))
                         .arg(old ? old->m_sName : HistoryDash());
        return true;
    }
    case KindWaiverClaim:
        cells.what = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "Picked from Waiver"));
        return true;
    case KindRelease:
        cells.to = HistoryDash();
        return true;
    case KindContractEnd:
        cells.to = HistoryDash();
        cells.what = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "Becomes Free Agent"));
        return true;
    case KindExtension:
        // The entry's own words tell what was agreed then; a log entry without
        // them says only what happened.
        cells.from = HistoryDash();
        if (cells.what.isEmpty())
            cells.what = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "Contract Extension"));
        return true;
    case KindCallUp:
    case KindSendDown:
        return true;
    case KindToInjuryList:
        cells.what = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "To Injury Reserve List"));
        return true;
    case KindFromInjuryList:
        cells.what = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "From Injury Reserve List"));
        return true;
    case KindTryout:
        cells.from = HistoryTr(QT_TRANSLATE_NOOP("PlayerHistoryScreen", "Tryout Player"));
        return true;
    default:
        return false;
    }
}

void SetHistoryColumns(Table* table, const QList<int>& widths, const QStringList& headers)
{
    StatCells::SetUpColumns(table, widths, headers, static_cast<int>(widths.size()));
}
} // namespace PlayerHistoryScreenLocal

using namespace PlayerHistoryScreenLocal;

PlayerHistoryScreen::PlayerHistoryScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabHistory, player)
{
    BuildLayout();
}

PlayerHistoryScreen::PlayerHistoryScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabHistory,
                  BrowseList::Restored(entry, entry.GetValue(0).toInt(), entry.GetValue(1).toInt() != 0))
{
    // A sub-page this page does not know opens it on TRANSACTIONS.
    const int page = entry.GetValue(2).toInt();
    m_sSubPage =
        static_cast<uint16_t>(page >= PageTransactions && page < PageCount ? page : PageTransactions);
    BuildLayout();
}

PlayerHistoryScreen::~PlayerHistoryScreen()
{
    // The frame's destructor would record only [player, retired].
    if (m_bSaveHistory)
        SaveHistoryEntry();
    m_bSaveHistory = false;
}

void PlayerHistoryScreen::SaveHistoryEntry()
{
    PushPageEntry({QVariant(m_iPlayerId), QVariant(m_bRetired), QVariant(int(m_sSubPage))});
}

void PlayerHistoryScreen::BuildLayout()
{
    BuildFrame();
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    const int left = ContentLeft();

    struct SubTab
    {
        const char* text;
        int x, width;
        void (PlayerHistoryScreen::*slot)();
    };
    const SubTab subTabs[PageCount] = {
        {QT_TR_NOOP("TRANSACTIONS"), 0, 120, &PlayerHistoryScreen::openTransactions},
        {QT_TR_NOOP("AWARDS"), 120, 95, &PlayerHistoryScreen::openAwards},
        {QT_TR_NOOP("INJURIES"), 215, 95, &PlayerHistoryScreen::openInjuries},
    };
    for (int page = 0; page < PageCount; ++page)
    {
        auto* button = new QPushButton(tr(subTabs[page].text), this);
        button->setObjectName(QStringLiteral("sub_first"));
        button->setGeometry(subTabs[page].x, 28, subTabs[page].width, 25);
        connect(button, &QPushButton::clicked, this, subTabs[page].slot);
        m_apSubTabs[page] = button;
    }

    m_pTable = LeagueScreenFrame::BuildList(this, QRect(left, 54, w - left - 2, h - 82),
                                            QLatin1String(kHistoryTable), QSize(), true);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateScreen();
}

void PlayerHistoryScreen::OpenSubPage(uint16_t page)
{
    m_sSubPage = page;
    updateScreen();
}

void PlayerHistoryScreen::openTransactions()
{
    OpenSubPage(PageTransactions);
}

void PlayerHistoryScreen::openAwards()
{
    OpenSubPage(PageAwards);
}

void PlayerHistoryScreen::openInjuries()
{
    OpenSubPage(PageInjuries);
}

void PlayerHistoryScreen::updateScreen()
{
    PrepareFrame();
    // The sub-tab of the page shown is the one that cannot be clicked.
    for (int page = 0; page < PageCount; ++page)
        m_apSubTabs[page]->setEnabled(page != m_sSubPage);
    m_pTable->clear();
    switch (m_sSubPage)
    {
    case PageAwards:
        FillAwards();
        break;
    case PageInjuries:
        FillInjuries();
        break;
    default:
        FillTransactions();
        break;
    }
    m_pTable->show();
    BuildMenus();
}

void PlayerHistoryScreen::FillTransactions()
{
    SetHistoryColumns(m_pTable, {175, 175, -100, 200}, {QString(), QString(), QString(), QString()});
    m_pTable->header()->hide();
    if (!m_pPlayer)
        return;

    // A retired player is named by his retired index only in the move of his
    // record to the retired list; every other entry names the index he had
    // among the active players, which no saved field keeps, so those belong to
    // whoever holds that index now.
    const int id = m_pPlayer->GetId();
    QList<const CTransaction*> entries;
    for (const CLeague* league : g_Leagues)
    {
        if (!league)
            continue;
        for (auto it = league->m_vTransactions.crbegin(); it != league->m_vTransactions.crend(); ++it)
            if (it->m_iPlayerId == id && (it->m_iKind == KindRetiredRecord) == m_bRetired)
                entries.append(&*it);
    }
    std::stable_sort(entries.begin(), entries.end(), CompareTransactionDate);

    const QString who = QStringLiteral("%1 %2").arg(m_pPlayer->GetPositionShort(), m_pPlayer->GetFullName());
    QDate day = CPerson::Today().addDays(1);
    for (const CTransaction* t : entries)
    {
        if (t->m_dDate != day)
        {
            day = t->m_dDate;
            auto* heading = new TableItem(m_pTable);
            StatCells::SetText(heading, 0, tr("Old Team"), StatCells::kLeft);
            StatCells::SetText(heading, 1, tr("New Team"), StatCells::kLeft);
            StatCells::SetText(heading, 2, HistoryHelper().GetDateTextLong(day), StatCells::kLeft);
            StatCells::SetText(heading, 3, tr("Transaction"), StatCells::kLeft);
            QFont bold = heading->font(0);
            bold.setBold(true);
            for (int c = 0; c < 4; ++c)
                heading->setFont(c, bold);
            heading->setData(kPlayerColumn, Qt::DisplayRole, -1);
        }
        HistoryTransactionCells cells;
        if (!DescribeHistoryTransaction(*t, cells))
            continue;
        auto* row = new TableItem(m_pTable);
        StatCells::SetText(row, 0, cells.from, StatCells::kLeft);
        StatCells::SetText(row, 1, cells.to, StatCells::kLeft);
        StatCells::SetText(row, 2, who, StatCells::kLeft);
        StatCells::SetText(row, 3, cells.what, StatCells::kLeft);
        row->setData(kPlayerColumn, Qt::DisplayRole, id);
    }
}

void PlayerHistoryScreen::FillAwards()
{
    SetHistoryColumns(m_pTable, {100, -100, 250}, {tr("Season"), tr("League"), tr("Award")});
    m_pTable->header()->show();
    if (!m_pPlayer)
        return;
    // A winner entry points into the list the page read the player from; the
    // coaching awards name staff members, never players.
    const int id = m_pPlayer->GetId();
    const int list = m_bRetired ? 1 : 0;
    for (const CLeague* league : g_Leagues)
    {
        if (!league)
            continue;
        for (const CAward& award : league->m_vAwards)
        {
            if (award.m_iType == CAward::TypeGeneralManager)
                continue;
            for (int j = 0; j < award.m_iWinnerCount && j <= 0xffff; ++j)
            {
                const auto entry = static_cast<uint16_t>(j);
                if (award.GetWinnerValue(entry, CAward::WinnerId) != id ||
                    award.GetWinnerValue(entry, kHistoryWinnerList) != list)
                    continue;
                auto* row = new TableItem(m_pTable);
                StatCells::SetText(
                    row, 0, HistoryHelper().GetSeasonText(award.GetWinnerValue(entry, CAward::WinnerSeason)),
                    StatCells::kLeft);
                StatCells::SetText(row, 1, league->GetName(), StatCells::kLeft);
                StatCells::SetText(row, 2, award.m_sName, StatCells::kLeft);
            }
        }
    }
}

void PlayerHistoryScreen::FillInjuries()
{
    SetHistoryColumns(m_pTable, {130, -100, 250}, {tr("Date"), tr("Injury"), tr("Length")});
    m_pTable->header()->show();
    if (!m_pPlayer)
        return;
    const CPlayer& p = *m_pPlayer;
    for (int i = 0; i < HistoryInjuryCount(p); ++i)
    {
        auto* row = new TableItem(m_pTable);
        const QDate date(HistoryInjuryValue(p, i, 2), HistoryInjuryValue(p, i, 3),
                         HistoryInjuryValue(p, i, 4));
        StatCells::SetText(row, 0, HistoryHelper().GetDateTextShort(date), StatCells::kLeft);
        const CInjuryType* type = DATABASE::GetInjuryType(HistoryInjuryValue(p, i, 0));
        StatCells::SetText(row, 1, type ? HistoryHelper().GetInjuryNameText(*type) : QString(),
                           StatCells::kLeft);
        StatCells::SetText(row, 2,
                           HistoryHelper().GetDurationText(
                               static_cast<uint16_t>(std::clamp(HistoryInjuryValue(p, i, 1), 0, 0xffff))),
                           StatCells::kLeft);
    }
}
