#pragma once

#include "ui/screens/player/PlayerEditFields.h"

#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>

class CCity;
class CContract;
class CNation;
class CPlayer;
class CTeam;
class HistoryEntry;
class QAction;
class QComboBox;
class QCompleter;
class QLabel;
class QMenu;
class QPushButton;

// The commissioner's editor of one player: his biography, current contract,
// league rights (BIO / CONTRACT) and every rating (ATTRIBUTES). Edits stay in
// the widgets until SAVE CHANGES; the save writes back only what the user
// changed, through the player's own rules for club moves and contracts.
class PlayerEditScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 17;
    // The sub-pages.
    enum Page : uint16_t
    {
        PageBio = 0,
        PageAttributes = 1
    };
    // The year list's first year lies this far before the current year, and
    // it offers this many years.
    static constexpr int kYoungestAge = 10;
    static constexpr int kBirthYears = 70;

    // The editor opens for its player (with the list it steps through).
    using Ref = PlayerRef;
    // The editor of the player it is opened for.
    PlayerEditScreen(QWidget* parent, const PlayerRef& player);
    // The editor of the history entry's player, on the BIO / CONTRACT page.
    PlayerEditScreen(const HistoryEntry& entry, QWidget* parent);
    ~PlayerEditScreen() override;

    // [player index]
    void SaveHistoryEntry() override;

    int GetPlayerId() const { return m_iPlayerId; }
    // The player edited, with the list the editor steps through.
    PlayerRef Shown() const { return {m_iPlayerId, false, m_BrowseRows}; }
    int ShownRecord() const override { return m_iPlayerId; }
    QVariant ShownRef() const override { return QVariant::fromValue(Shown()); }
    uint16_t GetActivePage() const { return m_iActivePage; }
    const QDate& GetEditedBirthDate() const { return m_BirthDate; }
    QMenu* GetTeamMenu() const { return m_pTeamMenu; }
    QMenu* GetFranchiseMenu() const { return m_pFranchiseMenu; }
    QComboBox* GetYearCombo() const { return m_pYearCombo; }
    QComboBox* GetMonthCombo() const { return m_pMonthCombo; }
    QComboBox* GetDayCombo() const { return m_pDayCombo; }

    // The date of that year and month with the day held to the month's last
    // day, so a change of month or year never makes an impossible date.
    static QDate ClampedDate(int year, int month, int day);

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openPlayerRatingsScreen(PlayerRef player);
    void openPlayerScoutingScreen(PlayerRef player);
    void openPlayerContractScreen(PlayerRef player);
    void openPlayerSeasonstatsScreen(PlayerRef player);
    void openPlayerCareerstatsScreen(PlayerRef player);
    void openPlayerHistoryScreen(PlayerRef player);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);

public slots:
    // --- The tab row: the same player on another page; nothing is recorded ---
    void openPlayerInfoSlot();
    void openPlayerHistorySlot();
    void openPlayerRatingsSlot();
    void openPlayerSeasonstatsSlot();
    void openPlayerCareerstatsSlot();
    void openPlayerScoutingSlot();
    void openPlayerContractSlot();

    // --- The birth date lists (picked by the user only) ---
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void updateBirthdayCombos();

    void updateScreen() override;
    void showActiveWidget();
    void load_prev_player();
    void load_next_player();
    void openBioWidget();
    void openAttributesWidget();
    void saveSlot();
    void SelectTeam(QAction* action);
    void SelectFranchise(QAction* action);

private:
    void BuildLayout();
    void BuildFrame();
    void BuildBioPage();
    void BuildAttributesPage();
    void LeaveByTab();
    // The active player the step leads to in the list; none (-1) for none.
    PlayerRef StepTo(int step) const;
    void Browse(int step);
    void FillClubMenu(QMenu* menu);
    void FillContractWidgets();
    void ClearContractWidgets();
    void RememberLoadedValues();
    bool Changed(const QString& name) const;
    QVariant Current(const QString& name) const;
    // False (with the reason on the bottom line) when the edits would leave
    // the current contract without a paid year.
    bool CheckContractEdits();
    void SaveNames();
    void SaveBiography();
    bool SavePositions();
    void SaveClubs();
    void SaveContract(bool franchiseChanged);
    void SaveRights();
    bool SaveAttributes();
    void RefreshScoutReports();

    uint16_t m_iActivePage = PageBio;
    QWidget* m_pBioPage = nullptr;
    QWidget* m_pAttributesPage = nullptr;
    QCompleter* m_pCityCompleter = nullptr;
    QPushButton* m_pAttributesButton = nullptr;
    QPushButton* m_pBioButton = nullptr;
    int m_iPlayerId = -1;
    // The rows of the list the editor steps through, in the order shown.
    QList<BrowseRow> m_BrowseRows;
    CPlayer* m_pPlayer = nullptr;
    CContract* m_pContract = nullptr;
    CTeam* m_pTeam = nullptr;
    CCity* m_pCity = nullptr;
    CNation* m_pNationOne = nullptr;
    bool m_bJulyFirst = false;
    int m_iLatestBirthYear = 0;
    QDate m_BirthDate;
    QComboBox* m_pYearCombo = nullptr;
    QComboBox* m_pMonthCombo = nullptr;
    QComboBox* m_pDayCombo = nullptr;
    QMenu* m_pTeamMenu = nullptr;
    QMenu* m_pFranchiseMenu = nullptr;
    QPushButton* m_pTeamButton = nullptr;
    QPushButton* m_pFranchiseButton = nullptr;
    int m_iTeamId = -1;
    int m_iFranchiseId = -1;
    bool m_bSaveHistory = true;

    // A club was picked from a menu since the last refresh: only then does
    // the save move him.
    bool m_bTeamPicked = false;
    bool m_bFranchisePicked = false;
    // The contract rows show the contract of the edited player.
    bool m_bContractLoaded = false;
    // What the last refresh put into each named editor.
    PlayerEditFields::LoadedValues m_Loaded;
    QLabel* m_pBottomLine = nullptr;
    QLabel* m_pSubBar = nullptr;
    QLabel* m_pBottomBar = nullptr;
    QPushButton* m_pBrowseBack = nullptr;
    QPushButton* m_pBrowseForward = nullptr;
};
