#pragma once

#include "core/store/DatabaseImport.h"
#include "core/sim/NewGameManagerForm.h"
#include "core/store/DatabaseStart.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

class QTableWidget;
class QTreeWidgetItem;
class Table;

// The new game from a database: the user picks a database folder and how the
// game starts from it ("Current", "Opening Day", "Historical"), creates his
// manager ("Create User") and picks the club he takes over ("Select a team").
// Continue leads from page to page; the last one builds the world, keeps it
// as a quick-start set and starts the game. Cancel (or Escape) leaves on any
// page while nothing is being built: a world read from the database but never
// started goes again, and nothing is left in the saved games. The dialog is a
// plain widget, deleted on close.
class StartGameDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto kDatabaseCombo = "_DatabaseCombo";
    static constexpr auto kName = "_name";
    static constexpr auto kAuthor = "_author";
    static constexpr auto kDescription = "_description";
    static constexpr auto kNationCombo = "_NationCombo";
    static constexpr auto kFavTeamLeague = "_FavTeamLeague";
    static constexpr auto kFavTeam = "_FavTeam";
    static constexpr auto kLeagueCombo = "_LeagueCombo";
    static constexpr auto kManagerPic = "managerPic";
    static constexpr auto kPrevPicButton = "prevPicButton";
    static constexpr auto kNextPicButton = "nextPicButton";
    static constexpr auto kTeamTree = "DBTable";
    static constexpr auto kTeamLabel = "_TeamLabel";
    static constexpr auto kRosterSetCombo = "_RosterSetCombo";
    static constexpr auto kContinueButton = "continue";
    static constexpr auto kCancelButton = "cancel";
    static constexpr auto kOpeningDayButton = "openingDay";
    static constexpr auto kHistoricalButton = "hist";
    static constexpr auto kGameName = "_GameName";
    static constexpr auto kFirstName = "_FirstName";
    static constexpr auto kLastName = "_LastName";
    static constexpr auto kNickName = "_NickName";
    static constexpr auto kMonth = "_Month";
    static constexpr auto kDay = "_Day";
    static constexpr auto kYear = "_Year";
    static constexpr auto kFire = "_fire";

    enum Page
    {
        PageDatabase = 0,
        PageLeagueDetail = 1,
        PageCreateUser = 6,
        PageSelectTeam = 8
    };

    // What the create-user page collected: the game's name and the human manager.
    struct ManagerForm : NewGame::ManagerForm
    {
        QString gameName;
    };

    explicit StartGameDialog(QWidget* parent = nullptr);
    ~StartGameDialog() override;

    // Every "master_info.dat" below the folder, searched recursively, in listing
    // order; only these are ever opened.
    static QStringList FindDatabases(const QString& databaseRoot);
    // Every file of the manager pictures folder, not searched recursively.
    static QStringList FindManagerPictures(const QString& folder);
    // The installation's "database" and "ManagerPics" folders, from the folder table.
    static QString DatabaseRoot();
    static QString ManagerPicturesFolder();
    // The list entry of a database: the folder directly below the database
    // folder, however deep the description file lies.
    static QString DatabaseEntryName(const QString& databaseRoot, const QString& masterInfoPath);

    // Builds the widgets of the page `step` names.
    void CreateScreen();
    // The pages; each starts its selection fields on the entries it shows.
    void BuildDatabasePage();
    void BuildLeagueDetailPage();
    void BuildCreateUserPage();
    void BuildSelectTeamPage();
    // Refreshes the current page: the favourite-team combo on "Create User",
    // the team list, the roster and the chosen club's label on "Select a team".
    void UpdateScreen();

    int GetPage() const { return m_iPage; }
    uint16_t GetNation() const { return m_iNation; }
    uint16_t GetLeague() const { return m_iLeague; }
    uint16_t GetFavTeamLeague() const { return m_iFavTeamLeague; }
    uint16_t GetPicture() const { return m_iPicture; }
    uint16_t GetRosterSet() const { return m_iRosterSet; }
    uint16_t GetDatabase() const { return m_iDatabase; }
    int GetFavTeam() const { return m_iFavTeam; }
    int GetTeam() const { return m_iTeam; }
    bool IsHistorical() const { return m_bHistorical; }
    bool IsOpeningDay() const { return m_bOpeningDay; }
    const ManagerForm& Form() const { return m_Form; }
    const QStringList& ManagerPictures() const { return m_lManagerPics; }
    const QStringList& DatabasePaths() const { return m_lDatabasePaths; }
    void SetOpeningDay(bool openingDay) { m_bOpeningDay = openingDay; }
    void SetHistorical(bool historical) { m_bHistorical = historical; }
    // The last import; null before one ran or after a refused one.
    DatabaseImport* LastImport() const { return m_pImport.get(); }
    // The set a start of this kind is kept as, in the player's quick-start sets.
    QString SetName() const;

signals:
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    void CreateGame();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    // Leaves the page shown and acts on what it collected.
    void ContinueSlot();
    void HistoricalStart();
    void OpeningDayStart();
    void CancelSlot();
    void ShowDatabase(int iNumber);
    void SelectRosterSet(int iNumber);
    void SelectNation(int iNumber);
    void SelectFavTeamLeague(int iNumber);
    void SelectFavTeam(int iNumber);
    void PrevPicSlot();
    void NextPicSlot();
    void SelectLeague(int iNumber);
    void SelectTeam(int iNumber);
    void ChangeTeamSlot(QTreeWidgetItem* item, int column);
    void selectDatabase(int iNumber);
    // Reads the chosen database into a new store and the staging lists; false,
    // with a message, when there is none or it is damaged.
    bool import();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The item data of entry iNumber of the named combo as an int; 0 when the
    // entry carries no number.
    int ComboData(const char* name, int iNumber) const;
    void ShowPicture();
    void FitDayToMonth();
    // Hides and schedules for deletion the named children.
    void RemoveWidgets(std::initializer_list<const char*> names);
    void FillRoster();
    void LeaveDatabasePage();
    void LeaveLeagueDetailPage();
    bool LeaveCreateUserPage();
    void StartTheGame();
    void Fail(const QString& text);
    // The progress record that drives the dialog's progress signals.
    NewGameProgress Progress();
    DatabaseStart::Kind StartKind() const;

    int m_iPage = PageDatabase;
    uint16_t m_iNation = 0;
    uint16_t m_iLeague = 0;
    uint16_t m_iFavTeamLeague = 0;
    uint16_t m_iPicture = 0;
    uint16_t m_iRosterSet = 0;
    int m_iFavTeam = -1;
    int m_iTeam = -1;
    bool m_bHistorical = false;
    bool m_bOpeningDay = false;
    bool m_bWorking = false;
    // A database's world is in the world's lists (the open game was closed
    // for it), and whether the game was started from it.
    bool m_bWorldRead = false;
    bool m_bStarted = false;
    uint16_t m_iDatabase = 0;
    ManagerForm m_Form;
    QStringList m_lDatabasePaths;
    QStringList m_lManagerPics;
    std::unique_ptr<DatabaseImport> m_pImport;
    QTableWidget* m_pLeagueDetailTable = nullptr;
    Table* m_pTeamTable = nullptr;
    Table* m_pRosterTable = nullptr;
};
