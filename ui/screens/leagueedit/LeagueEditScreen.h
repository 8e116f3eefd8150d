#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CDraft;
class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTournament;
class QDate;
class CTeam;
class HistoryEntry;
class QButtonGroup;
class QLabel;
class QPushButton;
class Table;

// The league editor: the shown league's names, drafts, typical salaries and
// awards, its rules, structure and competitions, and tools that act on all of
// its players and clubs at once. The form holds no values of its own: the fill
// (updateLeagueEditScreen) finds every value widget by its object name and
// loads it from the records, and SAVE CHANGES (saveSlot) writes back only the
// widgets the user changed, so a stored value a box cannot show survives a
// save. Only a commissioner may change a league. Its names, rules, salaries,
// awards and the tools that act on players save any day; its clubs,
// conferences, divisions and competitions and its schedule change only in the
// off-season, and the page says so on the other days.
//
// Sources by topic: LeagueEditScreen (frame, pages, refresh, fill and save
// order), LeagueEditScreen_Details (LEAGUE DETAILS and the tools),
// LeagueEditScreen_Drafts (DRAFT ONE and DRAFT TWO, the draft events and pick
// tables), LeagueEditScreen_Finances (PLAYER SALARIES and AWARDS),
// LeagueEditScreen_Rules (LEAGUE RULES and what tightened limits do to the
// league's clubs), LeagueEditScreen_Structure (NAMES / STRUCTURE: conferences,
// divisions and clubs, and their save).
class LeagueEditScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 20;
    // The five pages, in the order of the page index.
    enum Page : uint16_t
    {
        PageLeague = 0,
        PageRules = 1,
        PageNames = 2,
        PageFinances = 3,
        PagePlayoffs = 4,
        PageCount = 5
    };
    // The season phase in which a league may be edited.
    static constexpr uint16_t kOffseason = 2;

    using Ref = LeagueRef;
    // The editor of the league given.
    LeagueEditScreen(QWidget* parent, LeagueRef league);
    // The next editor built fresh shows this page first.
    static void OpenNextOnPage(Page page);
    // The page left open comes back, for the league it showed.
    LeagueEditScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueEditScreen() override;

    void SaveHistoryEntry() override;

    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    uint16_t GetPage() const { return m_usPage; }
    int GetDraftOneId() const { return m_iDraftOneId; }
    int GetDraftTwoId() const { return m_iDraftTwoId; }
    QWidget* PageWidget(int page) const { return page >= 0 && page < PageCount ? m_apPages[page] : nullptr; }
    // Whether SAVE CHANGES and the player tools may change the league: a
    // commissioner's league, any day.
    bool CanEdit() const;
    // Whether its structure, competitions and schedule may change: only
    // between seasons, when no game of the league is still to be played.
    bool CanChangeStructure() const;
    // What the page tells of edits not allowed today; empty when all are.
    QString NoticeText() const;

signals:
    void openProgressDialog(int max);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString desc);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    // The delete question about the competition.
    void openQuestionDialog(int question, int tournamentId);
    void openExpandLeagueDialog(int league);
    void selectInterleagueTournament();
    void BackSlotClicked();
    void NextSlotClicked();
    void openNextSeasonScreen(bool hist = false);

public slots:
    void updateScreen() override;
    void updateLeagueEditScreen();
    void showActiveWidget();
    void openLeagueWidget();
    void openRulesWidget();
    void openNamesWidget();
    void openFinanceWidget();
    void openPlayoffWidget();
    void saveSlot();
    // The tools: each acts at once on the players or clubs of the league.
    void calcContractSlot();
    void resetInjuriesSlot();
    void resetContentmentSlot();
    void eraseCareerStatsSlot();
    void cpuManagerSlot();
    void expandLeagueSlot();
    void generateScheduleSlot();
    // Turns the league's "schedule_<abbreviation>.csv" into its schedule file.
    void exportScheduleSlot();
    // New random names, fitting where each comes from, for the league's players or staff.
    void randomPlayerNamesSlot();
    void randomPersonnelNamesSlot();
    void clearRosterSlot();
    void setDraftOne(int id);
    void setDraftTwo(int id);
    void updateDraftOne();
    void updateDraftTwo();
    // Keeps a draft day within the length of the month chosen beside it.
    void DraftOneDateChanged();
    void DraftTwoDateChanged();
    // Keep a rules date's day within its month, and the maximum age above the
    // minimum age, while the user types.
    void TradingDeadlineDateChanged();
    void OfferSheetsDateChanged();
    void MinAgeChanged();
    void MaxAgeChanged();

private:
    // What a save of the rules tightened or changed, for the league's clubs to follow.
    struct RulesChanges
    {
        bool contractMaximumLowered = false;
        bool protectedListLowered = false;
        bool minimumSalaryLowered = false;
        bool salaryCapChanged = false;
        bool foreignLimitLowered = false;
        bool minimumAgeRaised = false;
        bool maximumAgeLowered = false;
    };

    void BuildLayout();
    void BuildFrame();
    void LookUpLeague();

    // LeagueEditScreen_Details.cpp
    void BuildDetailsSection(QWidget* page);
    void BuildToolsSection(QWidget* page);
    void FillDetails();
    void SaveDetails();
    // The players of the league (not retired, franchise team in the league)
    // and its clubs, in list order.
    bool PlaysInLeague(const CPlayer* player) const;
    QList<CPlayer*> LeaguePlayers() const;
    QList<CTeam*> LeagueTeams() const;

    // LeagueEditScreen_Drafts.cpp
    void BuildDraftSection(QWidget* page, bool second);
    void FillDraft(bool second);
    void SaveDrafts();
    void SaveDraft(bool second);
    void SaveDraftEventsAndPicks();
    void ClampDraftDay(bool second);

    // LeagueEditScreen_Finances.cpp
    void BuildFinancesPage(QWidget* page);
    void RebuildAwardRows();
    void FillFinances();
    void SaveFinances();

    // LeagueEditScreen_Rules.cpp
    void BuildRulesPage(QWidget* page);
    void FillRules();
    // Writes the changed rules, makes them consistent and opens the progress
    // of the save; what changed goes to ApplyRulesToTeams.
    RulesChanges SaveRules();
    // Brings the clubs of the league within tightened limits, raises salaries
    // under the minimum salary and lets the computer check every roster;
    // closes the progress of the save.
    void ApplyRulesToTeams(const RulesChanges& changes);
    // The league's trading-deadline and offer-sheet events follow its rules.
    void SaveRulesEvents();
    void ClampRulesDay(const char* dayName, const char* monthName);

    // Competitions panel (LeagueEditScreen_Competitions.cpp): the PLAYOFF
    // page's playoffs, pre-playoffs, relegation and interleague tournament.
public:
    // The rows of a knockout section (name, rounds, each round's rows).
    struct KnockoutRows;
public slots:
    // Each add slot first brings back a record of the league that was
    // removed, else appends a new one; the remove slots only mark records
    // removed. Both act at once and refill the form.
    void addPlayoffsSlot();
    void removePlayoffsSlot();
    void addPrePlayoffsSlot();
    void removePrePlayoffsSlot();
    void addRelegationSlot();
    void removeRelegationSlot();
    void addInterleagueSlot();
    // Asks first (question 8); the question dialog removes the tournament.
    void removeInterleagueSlot();

private:
    void BuildCompetitionsPage(QWidget* page);
    // One of the league's competition moves, or its refusal shown.
    void ChangeCompetitions(bool (*move)(const CPersonnel*, CLeague&));
    void FillCompetitions();
    void FillKnockout(const CTournament* competition, const KnockoutRows& rows);
    void FillRelegation();
    void FillInterleague();
    void SaveCompetitions();
    void SaveKnockout(CTournament& competition, const KnockoutRows& rows);
    // The start date and the league's calendar event of that type follow;
    // a competition under way keeps both.
    void DateCompetition(CTournament& competition, const QDate& start, int eventType);
    // Shows the section's create or remove button.
    void ShowCompetitionButtons(int section, bool present);
    // Shows or hides value rows; either way the fill fills them anew.
    void ShowCompetitionRows(const QStringList& names, bool shown);
    void RememberAll(std::initializer_list<QWidget*> widgets);
    QPushButton* m_apCreateCompetition[4] = {};
    QPushButton* m_apRemoveCompetition[4] = {};
    QPushButton* m_pSelectInterleague = nullptr;

    // Value memory of the fill: the save writes a widget's field only when
    // the widget is enabled and its value differs from what the fill put in.
    void Remember(QWidget* widget);
    bool IsChanged(const QString& name) const;
    bool IsChanged(const QWidget* widget) const;
    QWidget* ValueWidget(const QString& name) const;

    uint16_t m_usPage = PageLeague;
    int m_iLeagueId = -1;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    int m_iDraftOneId = -1;
    int m_iDraftTwoId = -1;
    QWidget* m_apPages[PageCount] = {};
    QPushButton* m_pLeagueButton = nullptr;
    QPushButton* m_pRulesButton = nullptr;
    QPushButton* m_pNamesButton = nullptr;
    QPushButton* m_pFinanceButton = nullptr;
    QPushButton* m_pPlayoffButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QLabel* m_pNotice = nullptr;
    QList<QPushButton*> m_lToolButtons;
    Table* m_pStructureTable = nullptr;
    QPointer<QWidget> m_pAwardRows;
    // Working names of the structure page: the league's used conference
    // names and its 32 division slots.
    QStringList m_lConferenceNames;
    QStringList m_lDivisionNames;
    bool m_bStructureRebuild = false;
    QHash<QString, QVariant> m_Filled;

    // Structure panel
public slots:
    // The structure list's buttons: each changes the working copy only and
    // rebuilds the list; the save writes the copy into the world.
    void remove_conf_slot(int index);
    void remove_div_slot(int index);
    void add_div_slot(int index);
    void add_conf_slot();
    void add_team_slot(int index);
    void remove_team_slot(int index);
    // Dissolves the world club, or leaves the added club out of the world;
    // called by the save only.
    void remove_team_slot_final(int index);

public:
    // One removal of the working copy, numbered as the removals before it left it.
    struct StructureRemoval
    {
        bool conference = false; // else a division slot
        int number = -1;
    };
    // The clubs made in the editor and not yet in the world, in creation order.
    int AddedTeamCount() const { return static_cast<int>(m_vAddedTeams.size()); }
    CTeam* AddedTeam(int i) const;
    const QList<StructureRemoval>& StructureRemovals() const { return m_lStructureRemovals; }
    const QStringList& WorkingConferenceNames() const { return m_lConferenceNames; }
    const QStringList& WorkingDivisionNames() const { return m_lDivisionNames; }

private:
    // The refresh's working copy: every club's place and names from the records.
    void ResetStructure();
    // The working conference and division names as the league stores them.
    void ResetStructureNames();
    // The fill's structure section: typed names into the working copy (not
    // right after a refresh), then the list anew.
    void FillStructure();
    // Typed conference, division and club names into the working copy.
    void TakeOverStructureNames();
    // Before a structural change: the typed names are kept and the rows,
    // numbered as before the change, go.
    void TakeOverAndClearStructure();
    void ClearStructureRows();
    void RebuildStructure();
    // The world's clubs, then the added clubs: a club's position is its id.
    QList<CTeam*> StructureTeams() const;
    // Whether the club has a row of the structure list under its working place.
    bool IsShownInStructure(const CTeam& team) const;
    int UsedDivisionNames(int conference) const;
    // The structure section of the save; true when the league needs a new schedule.
    bool SaveStructure(const RulesChanges& rulesChanges);
    void SetUpJoiningTeam(CTeam& team);
    void SaveStructureNamesAndMoves(const QHash<const CTeam*, int>& rowIds, bool& newSchedule);

    std::vector<std::unique_ptr<CTeam>> m_vAddedTeams;
    QList<StructureRemoval> m_lStructureRemovals;
    // The moves chosen in the clubs' selectors and not yet saved, by the
    // club's row id: a rebuild of the list keeps them as it keeps typed names.
    QHash<int, QVariant> m_PendingMoves;
    QList<QButtonGroup*> m_lStructureGroups;
};
