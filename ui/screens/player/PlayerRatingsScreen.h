#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"
#include "ui/screens/player/RatingBarRow.h"

#include <QRect>
#include <array>
#include <vector>

class CScoutReport;
class HistoryEntry;
class QLabel;

// The ratings page of a player: in the player frame, every rating group of the
// player that the manager may see. A commissioner, or a club whose report on
// the player is complete, sees the detailed groups of single attributes; a
// club with an incomplete report sees the summary groups; a club without a
// report sees only the player's position ratings.
class PlayerRatingsScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 15;

    // What the page shows besides the frame.
    enum class State
    {
        Detailed,
        Summary,
        NoInformation
    };

    // The rating groups, in the order the layout build makes them.
    enum Group
    {
        GroupOffensive,
        GroupDefensive,
        GroupOther,
        GroupPositions,
        GroupMental,
        GroupPhysical,
        GroupDetailedOff,
        GroupDetailedDef,
        GroupGoalie,
        GroupCount
    };

    // The page of the player it is opened for.
    PlayerRatingsScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, retired flag].
    PlayerRatingsScreen(const HistoryEntry& entry, QWidget* parent);

    // The top of the page area below the frame's tab row and sub bar.
    int GetPageTop() const { return m_iPageTop; }
    // The state the last update chose.
    State GetState() const { return m_eState; }

public slots:
    void updateScreen() override;

private:
    // A group box: its background, its title and its rows of rating bars.
    struct GroupWidgets
    {
        QLabel* background = nullptr;
        QLabel* header = nullptr;
        std::vector<RatingBarRow> rows;
        // Where the box stands now; its rows move only when it moves.
        QRect box;
        // The place (1, 2, ...) of each row in its box; 0: never shown.
        std::vector<int> places;
    };

    // The two columns of group boxes right of the panels (x and width each).
    struct Columns
    {
        int left, leftWidth, right, rightWidth;
    };
    Columns GroupColumns() const;

    void BuildLayout();
    void BuildGroup(Group group);
    State ChooseState(const CScoutReport* report) const;
    // Hides every group the state and the player's kind leave empty.
    void HideOtherGroups(unsigned shownGroups);
    void HideGroup(Group group);
    // Background and title at the box, the rows at their places in it.
    void ShowGroup(Group group, const QRect& box, const QString& title);

    // The detailed state: mental, physical or goalie, offensive and defensive
    // groups of single attributes.
    void FillDetailedGroups();
    void FillAttributeRows(Group group, const int* attributes, const char* const* texts);
    // The summary state's offensive and defensive groups.
    void FillSummaryGroups();
    void FillPositions(bool detailed);
    void FillOtherRatings(const QRect& box);

    int m_iPageTop = 54;
    State m_eState = State::NoInformation;
    RatingBarRow::Style m_Style;
    std::array<GroupWidgets, GroupCount> m_aGroups;
    // The ability and potential lines of the other ratings group.
    QLabel* m_pAbilityHead = nullptr;
    QLabel* m_pPotentialHead = nullptr;
    QLabel* m_pAbility = nullptr;
    QLabel* m_pPotential = nullptr;
};
