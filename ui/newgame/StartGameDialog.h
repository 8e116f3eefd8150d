#pragma once

#include "core/database/DatabaseImport.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

class QTreeWidgetItem;

// The new game from a database: the user picks a database folder, how much of
// each league enters the world ("League Detail"), his manager ("Create User")
// and the club he takes over ("Select a team"). The dialog is a plain widget,
// deleted on close.
//
// This class holds the dialog's selection slots and the import of a database;
// the page builders here make only what those need.
class StartGameDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto kDatabaseCombo = "_DatabaseCombo";
    static constexpr auto kNationCombo = "_NationCombo";
    static constexpr auto kFavTeamLeague = "_FavTeamLeague";
    static constexpr auto kFavTeam = "_FavTeam";
    static constexpr auto kLeagueCombo = "_LeagueCombo";
    static constexpr auto kManagerPic = "managerPic";
    static constexpr auto kPrevPicButton = "prevPicButton";
    static constexpr auto kNextPicButton = "nextPicButton";
    static constexpr auto kTeamTree = "DBTable";
    static constexpr auto kTeamLabel = "_TeamLabel";
    static constexpr auto kContinueButton = "continue";

    enum Page
    {
        PageDatabase = 0,
        PageLeagueDetail = 1,
        PageCreateUser = 6,
        PageHistorical = 7,
        PageSelectTeam = 8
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

    // The pages this class builds: the database list, "Create User" and
    // "Select a team". Each starts its selection fields as the dialog does.
    void BuildDatabasePage();
    void BuildCreateUserPage();
    void BuildSelectTeamPage();
    // Refreshes the current page: the favourite-team combo on "Create User",
    // the team tree and the chosen club's label on "Select a team".
    void UpdateScreen();

    int GetPage() const { return m_iPage; }
    uint16_t GetNation() const { return m_iNation; }
    uint16_t GetLeague() const { return m_iLeague; }
    uint16_t GetFavTeamLeague() const { return m_iFavTeamLeague; }
    uint16_t GetPicture() const { return m_iPicture; }
    int GetFavTeam() const { return m_iFavTeam; }
    int GetTeam() const { return m_iTeam; }
    const QStringList& ManagerPictures() const { return m_lManagerPics; }
    const QStringList& DatabasePaths() const { return m_lDatabasePaths; }
    void SetOpeningDay(bool openingDay) { m_bOpeningDay = openingDay; }
    void SetHistorical(bool historical) { m_bHistorical = historical; }
    // The last import; null before one ran.
    DatabaseImport* LastImport() const { return m_pImport.get(); }

signals:
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    void CreateGame();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void CancelSlot();
    void SelectNation(int iNumber);
    void SelectFavTeamLeague(int iNumber);
    void SelectFavTeam(int iNumber);
    void PrevPicSlot();
    void NextPicSlot();
    void SelectLeague(int iNumber);
    void SelectTeam(int iNumber);
    void ChangeTeamSlot(QTreeWidgetItem* item, int column);
    void selectDatabase(int iNumber);
    // Reads the chosen database into a new store and the staging lists.
    void import();

private:
    // The item data of entry iNumber of the named combo as an int; 0 when the
    // entry carries no number.
    int ComboData(const char* name, int iNumber) const;
    void ShowPicture();

    int m_iPage = PageDatabase;
    uint16_t m_iNation = 0;
    uint16_t m_iLeague = 0;
    uint16_t m_iFavTeamLeague = 0;
    uint16_t m_iPicture = 0;
    int m_iFavTeam = -1;
    int m_iTeam = -1;
    bool m_bHistorical = false;
    bool m_bOpeningDay = false;
    uint16_t m_iDatabase = 0;
    QStringList m_lDatabasePaths;
    QStringList m_lManagerPics;
    std::unique_ptr<DatabaseImport> m_pImport;
};
