/*
 * Builds the widgets of the rating groups once and then, on each update, works out from the
 * player, commissioner mode and the club's scout report which groups appear. The choice travels as
 * a bit mask: groups outside it are hidden first, then the fill methods give the others a box
 * through ShowGroup and write their rows. Both constructors end in BuildLayout, which finishes
 * with the first update, so the widgets exist before anything fills them. Building, hiding and
 * filling share m_aGroups.
 */
#include "ui/screens/player/PlayerRatingsScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QLabel>

namespace PlayerRatingsScreenLocal
{
struct GroupNames
{
    const char* rows; // the rows' name part: "_<rows>Label<n>" ...
    const char* background;
    const char* header;
    int rowCount;
};
// Indexed by Group, so the entries must keep the enum's order. The row count also bounds the fill
// loops: FillAttributeRows reads one table entry per row, so its tables need 7 entries, or 13 for
// the goalie, and the six position rows must cover CPlayer::kPositions.
const GroupNames kGroupNames[PlayerRatingsScreen::GroupCount] = {
    {"Offensive", "_BgOffensive", "_HeaderOffensive", 4},
    {"Defensive", "_BgDefensive", "_HeaderDefensive", 4},
    {"OtherRatings", "_BgOtherRatings", "_HeaderOtherRatings", 3},
    {"BoxPos", "_BgPosRatings", "_HeaderPos", 6},
    {"DetailedMental", "_BgDetailedMental", "_HeaderDetailedMental", 7},
    {"DetailedPhysical", "_BgDetailedPhysical", "_HeaderDetailedPhysical", 7},
    {"DetailedOff", "_BgDetailedOff", "_HeaderDetailedOff", 7},
    {"DetailedDef", "_BgDetailedDef", "_HeaderDetailedDef", 7},
    {"DetailedGoalie", "_BgDetailedGoalie", "_HeaderDetailedGoalie", 13},
};

// The goalie group numbers its rows 1 to 13 but shows eleven of them, one
// under the other: rows 10 and 12 are never shown.
int PlaceOf(int group, int row)
{
    if (group != PlayerRatingsScreen::GroupGoalie || row <= 9)
        return row;
    // Row 11 moves up to place 10 and row 13 to place 11, which closes the gaps. Place 0 makes
    // ShowGroup skip the row.
    return row == 11 ? 10 : row == 13 ? 11 : 0;
}

// Gives a group its own bit in the mask of shown groups: GroupOther is 2, so its bit is 4.
constexpr unsigned Bit(PlayerRatingsScreen::Group group)
{
    return 1u << group;
}
} // namespace PlayerRatingsScreenLocal

using namespace PlayerRatingsScreenLocal;

PlayerRatingsScreen::PlayerRatingsScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabRatings, player)
{
    BuildLayout();
}

// The player reference is worked out from the entry before the base class is constructed, so
// nothing called for it may rely on this object's state.
PlayerRatingsScreen::PlayerRatingsScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabRatings,
                  BrowseList::Restored(entry, RestoredPlayerId(entry), RestoredRetired(entry)))
{
    BuildLayout();
}

// --- The layout ---

void PlayerRatingsScreen::BuildGroup(Group group)
{
    const GroupNames& names = kGroupNames[group];
    GroupWidgets& g = m_aGroups[group];
    g.background = new StandartLabel(this);
    g.background->setObjectName(QLatin1String(names.background));
    g.background->hide();
    g.header = new HeaderLabel(this);
    g.header->setObjectName(QLatin1String(names.header));
    g.header->hide();
    g.rows.reserve(names.rowCount);
    for (int n = 1; n <= names.rowCount; ++n)
    {
        g.rows.emplace_back(this, QLatin1String(names.rows), n, m_Style);
        g.places.push_back(PlaceOf(group, n));
        // The position lines are shown in every state; the rest wait for theirs.
        if (group != GroupPositions)
            g.rows.back().Hide();
    }
}

void PlayerRatingsScreen::BuildLayout()
{
    BuildFrame();
    m_iPageTop = 54;
    // Must be set before the loop, since BuildGroup hands the style to every row it makes.
    m_Style = RatingBarRow::Style::ForSkin(g_pHelper ? g_pHelper->GetSkinPath() : QString());
    // Made in this order, each background lies under its title and rows.
    for (int group = 0; group < GroupCount; ++group)
    {
        BuildGroup(static_cast<Group>(group));
        // The ability and potential labels are made right after their group, so they lie above its
        // background. They are not part of m_aGroups, so HideGroup does not reach them.
        if (group != GroupOther)
            continue;
        auto line = [](QLabel* label, const char* name)
        {
            label->setObjectName(QLatin1String(name));
            label->hide();
            return label;
        };
        m_pAbilityHead = line(new StandartLabelHead(this), "_OtherRatings4");
        m_pPotentialHead = line(new StandartLabelHead(this), "_OtherRatings5");
        m_pAbility = line(new StandartLabel(this), "_OtherRatings4Value");
        m_pPotential = line(new StandartLabel(this), "_OtherRatings5Value");
    }
    // Comes last because the update uses the group widgets and the four extra labels without
    // checking them for null.
    updateScreen();
}

// --- The groups' boxes ---

void PlayerRatingsScreen::HideGroup(Group group)
{
    GroupWidgets& g = m_aGroups[group];
    g.background->hide();
    g.header->hide();
    for (RatingBarRow& row : g.rows)
        row.Hide();
}

void PlayerRatingsScreen::HideOtherGroups(unsigned shownGroups)
{
    for (int group = 0; group < GroupCount; ++group)
        if (!(shownGroups & Bit(static_cast<Group>(group))))
            HideGroup(static_cast<Group>(group));
}

void PlayerRatingsScreen::ShowGroup(Group group, const QRect& box, const QString& title)
{
    GroupWidgets& g = m_aGroups[group];
    // A new group holds a null QRect, which differs from any real box, so its first call places
    // the widgets. Later calls with the same box skip the geometry and only renew the title.
    if (box != g.box)
    {
        g.box = box;
        g.background->setGeometry(box);
        // The title takes the top 20 pixels and place n starts 20 * n below the box's top: with
        // the box at y 54, place 1 is at 74 and place 6 at 174.
        g.header->setGeometry(box.x(), box.y(), box.width(), 20);
        const int digitHeight = group == GroupPositions ? 16 : 15;
        for (size_t i = 0; i < g.rows.size(); ++i)
            if (g.places[i] > 0)
                g.rows[i].Place(box.x(), box.y() + 20 * g.places[i], box.width(), 175, box.x() + 3,
                                digitHeight);
    }
    g.header->setText(title);
    g.background->show();
    g.header->show();
}

// --- The update ---

PlayerRatingsScreen::Columns PlayerRatingsScreen::GroupColumns() const
{
    // The columns stand 2 pixels apart and the right one ends 2 pixels before the screen's edge.
    // If the width is 1024, ColumnWidth 200 and ContentLeft 206, the left column is 408 wide, the
    // right one starts at 616 and is 406 wide.
    const int w = g_iScreenWidth;
    Columns c;
    c.left = ContentLeft();
    c.leftWidth = (w - ColumnWidth(w)) / 2 - 4;
    c.right = c.left + c.leftWidth + 2;
    c.rightWidth = w - c.right - 2;
    return c;
}

PlayerRatingsScreen::State PlayerRatingsScreen::ChooseState(const CScoutReport* report) const
{
    if (!m_pPlayer)
        return State::NoInformation;
    // Tested before the report, so commissioner mode gives the detailed state even without a club
    // or a report.
    if (m_Records.manager && m_Records.manager->IsCommissionerMode())
        return State::Detailed;
    // Only the report of the manager's own club counts.
    if (!report)
        return State::NoInformation;
    return report->m_bComplete ? State::Detailed : State::Summary;
}

void PlayerRatingsScreen::updateScreen()
{
    PrepareFrame();
    const CTeam* club = m_Records.managersClub;
    const CScoutReport* report = m_pPlayer && club ? club->GetScoutReport(m_pPlayer) : nullptr;
    m_eState = ChooseState(report);

    // Every update hides what its state does not fill, so no group of the
    // former state or the former player's kind stays on the page.
    const bool skater = m_pPlayer && m_pPlayer->IsSkater();
    unsigned shown = 0;
    switch (m_eState)
    {
    case State::Detailed:
        shown =
            Bit(GroupPositions) | Bit(GroupOther) | Bit(GroupMental) |
            (skater ? Bit(GroupPhysical) | Bit(GroupDetailedOff) | Bit(GroupDetailedDef) : Bit(GroupGoalie));
        break;
    case State::Summary:
        shown = Bit(GroupOffensive) | Bit(GroupDefensive) | Bit(GroupPositions) | Bit(GroupOther);
        break;
    case State::NoInformation:
        // Nobody to show: not even the position lines.
        shown = m_pPlayer ? Bit(GroupPositions) : 0;
        break;
    }
    HideOtherGroups(shown);
    // HideOtherGroups leaves these four labels alone, so they are hidden here whenever their group
    // is not shown.
    if (!(shown & Bit(GroupOther)))
        for (QLabel* label : {m_pAbilityHead, m_pPotentialHead, m_pAbility, m_pPotential})
            label->hide();

    if (m_pPlayer)
    {
        const Columns c = GroupColumns();
        if (m_eState == State::Detailed)
        {
            FillDetailedGroups();
            FillPositions(true);
            // The right-hand box reaches to the screen's edge here.
            FillOtherRatings(QRect(c.right, m_iPageTop, c.rightWidth, 152));
        }
        else
        {
            if (m_eState == State::Summary)
                FillSummaryGroups();
            FillPositions(false);
            if (m_eState == State::Summary)
                FillOtherRatings(QRect(c.right, m_iPageTop, c.leftWidth, 152));
        }
    }
    BuildMenus();
}
