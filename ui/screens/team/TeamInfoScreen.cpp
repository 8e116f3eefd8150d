/*
 * Lays out four groups of caption and value rows for one club. The constructor keeps just the
 * club's id; BuildPage looks up the club, its league and its arena and passes finished strings to
 * InfoGroup, which places a group from its top left corner. No record pointer is kept after
 * BuildPage, so the Roster tab has only the id to pass on in its signal.
 */
#include "ui/screens/team/TeamInfoScreen.h"

#include "core/database/CArena.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/office/OfficeScreenFrame.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace TeamInfoScreenLocal
{
// The pitch of the rows and also the distance from a heading's top to its first row. Labels are 20
// high, so 5 pixels stay free between rows.
constexpr int kInfoRowGap = 25;

// A group heading with its rule, then caption and value rows; returns the
// value labels in row order.
QList<QLabel*> InfoGroup(QWidget* popup, int x, int y, const QString& heading,
                         const QList<std::pair<QString, QString>>& rows)
{
    // Every label made here is a child of popup, which deletes it; the returned pointers are good
    // only as long as popup lives.
    auto* head = new QLabel(heading, popup);
    head->setObjectName(QStringLiteral("headerBlack"));
    head->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setGeometry(x, y, 295, 20);
    auto* rule = new QLabel(popup);
    rule->setObjectName(QStringLiteral("blackBG"));
    rule->setGeometry(x, y + 21, 295, 2);
    QList<QLabel*> values;
    // For a group at y = 100 the rule lies at 121 and the rows start at 125, 150, 175 and so on.
    int rowY = y + kInfoRowGap;
    for (const auto& [caption, value] : rows)
    {
        // The length is that of the translated caption: "Budget (Spare)" with 14 characters gets
        // 110, "Conference" with 10 gets 100.
        const int captionWidth = caption.size() > 12 ? 110 : 100;
        auto* label = new QLabel(caption, popup);
        label->setObjectName(QStringLiteral("standartBlueBold"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(x, rowY, captionWidth, 20);
        auto* text = new QLabel(value, popup);
        // Names are shown literally; by default a QLabel would render text that looks like markup
        // as rich text.
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The value's box starts inside the caption's but is right-aligned, and it ends at x + 295
        // like the rule above.
        text->setGeometry(x + 95, rowY, 200, 20);
        values << text;
        rowY += kInfoRowGap;
    }
    return values;
}

QString InfoMoney(int amount)
{
    return OfficeScreenFrame::Money(amount);
}
} // namespace TeamInfoScreenLocal

using namespace TeamInfoScreenLocal;

TeamInfoScreen::TeamInfoScreen(QWidget* parent, ClubRef club) : QWidget(parent), m_iClub(club.club)
{
    BuildPage();
}

void TeamInfoScreen::BuildPage()
{
    setObjectName(QStringLiteral("StandingsScreen"));
    // Must come before the ground is made, because its size is cut to this widget's width() and
    // height().
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    // The pop-up's ground ends at the window's edges on a small window.
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("popupBG"),
                                 QRect(0, 3, std::min(1017, width()), std::min(620, height() - 3)));
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("boxBlue"), QRect(25, 55, 967, 350));
    auto* tab = new QPushButton(tr("Team Info"), this);
    tab->setObjectName(QStringLiteral("tabdown"));
    tab->setGeometry(25, 25, 100, 30);
    tab->setEnabled(false);
    auto* roster = new QPushButton(tr("Roster"), this);
    roster->setObjectName(QStringLiteral("tab"));
    roster->setGeometry(125, 25, 100, 30);
    connect(roster, &QPushButton::clicked, this, &TeamInfoScreen::openRosterWorldSlot);

    const CTeam* club = DATABASE::GetTeam(m_iClub);
    QLabel* header = OfficeScreenFrame::MakeLabel(this, QStringLiteral("header"), QRect(35, 62, 900, 30));
    header->setTextFormat(Qt::PlainText);
    // An unknown club leaves a popup with its tabs and an empty header; the Roster tab is already
    // connected by then.
    if (!club)
        return;
    header->setText(tr("%1:  Team Info").arg(club->GetFullName(-1)));
    QLabel* logo = OfficeScreenFrame::MakeLabel(this, QStringLiteral("logo"), QRect(35, 100, 197, 197));
    logo->setPixmap(QPixmap::fromImage(club->GetLogo()));

    const CLeague* league = DATABASE::GetLeague(club->GetLeagueId());
    const CArena* arena = DATABASE::GetArena(club->GetArenaId());
    // A club's slots name its parents; its farm clubs are the clubs whose
    // slots name it.
    const CTeam* firstFarmClub = DATABASE::GetTeam(club->GetAffiliate(1));
    const CTeam* firstParent = nullptr;
    // The first slot that resolves to a club ends the search. If none does, firstParent is null
    // and its row shows a dash.
    for (int slot : club->m_aiAffiliates)
        if ((firstParent = DATABASE::GetTeam(slot)))
            break;
    const QString dash = QStringLiteral("-");
    const auto named = [&](int index, bool hasNames, const QString& name)
    { return hasNames && index >= 0 && !name.isEmpty() ? name : dash; };
    QString conference = dash;
    QString division = dash;
    if (league)
    {
        conference = named(club->m_iConferenceId, league->GetConferenceCount() > 0,
                           league->GetConferenceName(club->m_iConferenceId));
        division = named(club->m_iDivisionId, league->GetDivisionCount() > 0,
                         league->GetDivisionName(club->m_iDivisionId));
    }
    const int left = 260;
    const int right = 640;
    // The second pair of groups starts at 235. The four arena rows above it end at 220, so a fifth
    // row there would run into the next heading.
    const int top = 100;
    InfoGroup(this, left, top, tr("League Info"),
              {{tr("League"), league ? league->GetName() : dash},
               {tr("Conference"), conference},
               {tr("Division"), division}});
    InfoGroup(this, left, top + 135, tr("Finance Info"),
              {{tr("Budget"), InfoMoney(club->m_iBudget)},
               {tr("Payroll"), InfoMoney(club->GetPayroll(true, false))},
               {tr("Budget (Spare)"), InfoMoney(club->GetAvailableMoney(true))},
               {tr("Market Size"), g_pHelper ? g_pHelper->GetMarketSizeText(club->m_iMarketSize) : dash},
               {tr("Fan Loyality"), g_pHelper ? g_pHelper->GetLoyaltyText(club->m_iFanLoyalty) : dash}});
    const auto grouped = [](int n)
    { return g_pHelper ? g_pHelper->GetGroupedNumberText(n) : QString::number(n); };
    // Without a home arena the arena's rows stay empty.
    InfoGroup(this, right, top, tr("Arena Info"),
              {{tr("Name"), arena ? arena->GetName() : QString()},
               {tr("Capacity"), arena ? grouped(arena->GetCapacity()) : QString()},
               {tr("Quality"), arena ? arena->GetQualityText() : QString()},
               {tr("Club Seats"), arena ? grouped(arena->GetLuxuryBoxes()) : QString()}});
    InfoGroup(this, right, top + 135, tr("Affiliation Info"),
              {{tr("Affiliation"), firstParent ? firstParent->GetFullName(-1) : dash},
               {tr("Affiliation From"), firstFarmClub ? firstFarmClub->GetFullName(-1) : dash}});
}

void TeamInfoScreen::openRosterWorldSlot()
{
    // Closing does not destroy the object on the spot, since Qt defers even a delete-on-close, so
    // m_iClub can still be read for the signal.
    close();
    emit openRosterScreen(false, -1, {m_iClub});
}
