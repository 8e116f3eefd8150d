#pragma once

#include "core/sim/FictionalWorld.h"
#include "ui/dialogs/BaseDialog.h"

#include <QHash>
#include <QList>
#include <QString>

class CLeague;
class MoneySpinBox;
class CTournament;
struct NewGameProgress;
class QLineEdit;
class QScrollArea;
class QStandardItemModel;
class QStringListModel;

// The fictional league wizard: the player shapes a major and a minor league
// page by page (structure, names, draft, settings, rules, playoffs) and names
// the game; OK walks the pages, and the last one makes the world and hands
// over to the manager set-up. The base world is read as soon as the wizard
// opens. There is no way back: each OK reads the page into the league's
// settings and the world's records. CANCEL (or Escape) on any page before the
// world is made leaves: the base world read goes again and no game folder is
// left behind.
class StartFictionalDialog : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr auto kStructureCombo = "_SelectPreDefinedStructure";
    static constexpr auto kDraftBox = "_AmaDraftBox";
    static constexpr auto kPlayoffsBox = "_PlayoffsBox";
    static constexpr auto kFictionalPlayersBox = "_FictionalPlayersBox";
    static constexpr auto kMinorLeagueBox = "_MinorLeagueBox";
    static constexpr auto kConfsCombo = "_NumberOfConfsCombo";
    static constexpr auto kDivsCombo = "_NumberOfDivsCombo";
    static constexpr auto kTeamsCombo = "_NumberOfTeamsCombo";
    static constexpr auto kDivsLabel = "_NumberOfDivs";
    static constexpr auto kTeamsLabel = "_NumberOfTeams";
    static constexpr auto kDraftName = "_DraftName";
    static constexpr auto kDraftMonth = "_DraftDateMonth";
    static constexpr auto kDraftDay = "_DraftDateDay";
    static constexpr auto kDraftRounds = "_DraftRounds";
    static constexpr auto kDraftOrderType = "_DraftOrderType";
    static constexpr auto kDraftMinAge = "_DraftMinAge";
    static constexpr auto kDraftMaxAge = "_DraftMaxAge";
    static constexpr auto kGameName = "_GameName";
    static constexpr auto kTitle = "title_label";
    static constexpr auto kScrollArea = "zev_text_area";
    static constexpr int kPages = 7;

    StartFictionalDialog(QWidget* parent, int width, int height, const QString& title,
                         const QString& displayText, const QString& okButton, const QString& cancelButton,
                         const QString& helpButton);
    ~StartFictionalDialog() override;

    int Page() const { return m_iPage; }
    // The league the page in hand is filled for (null before the structure is read).
    CLeague* CurrentLeague() const;
    int CurrentRules() const { return m_iCurrentRules; }
    int CurrentPlayoffs() const { return m_iCurrentPlayoffs; }
    const FictionalWorldSettings& Settings() const { return m_Settings; }
    QWidget* Container(int page) const { return m_pContainers[page]; }
    // The competitions the base world holds beyond the leagues' own.
    const QList<CTournament*>& SetAsideCompetitions() const { return m_Settings.setAsideCompetitions; }

    // Page 1's read-back into the settings of the current league, before the
    // core applies it.
    FictionalWorldSettings::LeagueNames ReadNames() const;
    // Page 2's read-back.
    FictionalWorldSettings::DraftOptions ReadDraftOptions() const;
    // Page 3's read-back.
    FictionalWorldSettings::LeagueSettings ReadLeagueSettings() const;
    // The settings page's salary box of the current league: 0 star .. 3 poor.
    MoneySpinBox* SalaryBox(int level) const;

    // Rules page
    // Page 4's read-back into the rules of the current league, before the core
    // applies them.
    FictionalWorldSettings::LeagueRules ReadLeagueRules() const;
public slots:
    // The prospects age stays above the minimum age.
    void ProspectAgeChanged();
    void MinAgeChanged();
    // The deadline day stays within the month of the season's second year.
    void changeTradingDeadlineDate();
    void changeTransferDeadlineDate();

public:
    // End of the rules page

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openAddManagerDialog();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void updateDialog();
    void createDialog();
    void selectPreDefinedStructure(int index);
    void selectNumConfs(int index);
    void selectNumDivs(int index);
    void selectNumTeams(int index);
    void changeTeamNation(const QString& team);
    void changeDraftDate();
    void changeSalaryStar();
    void changeSalaryGood();
    void changeSalaryAverage();
    void changeSalaryPoor();
    // Reads the base world; a refused set closes the wizard with its message.
    void import();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    void ShowPage(int page);
    void BuildStructurePage();
    void BuildNamesPage();
    void BuildDraftPage();
    void BuildSettingsPage();
    void BuildRulesPage();
    void BuildPlayoffsPage();
    void BuildNamePage();
    void FinishScrollPage(int page, int height);
    void ReplacePageTitle(int page, const QString& text);
    // The title row of a page: its text in upper case where a league is named.
    QLabel* AddTitle(QWidget* container, const QString& text, int x, int y, int width);
    // The nations with their flags, shared by every nation combo of the page.
    QStandardItemModel* NationModel();
    // The place texts of the nation's towns, shared by the clubs of that nation.
    QStringListModel* CityModel(int nation);
    void SetCityCompleter(QLineEdit* edit, int nation);
    void ReadStructure();
    void CreateWorld();
    void ShowError(const QString& text);
    // The wizard's long runs report through its progress signals.
    NewGameProgress Progress();
    template <class T> T* Find(int page, const QString& name) const
    {
        return m_pContainers[page] ? m_pContainers[page]->findChild<T*>(name) : nullptr;
    }

    int m_iPage = 0;
    FictionalWorldSettings m_Settings;
    QWidget* m_pContainers[kPages] = {};
    QScrollArea* m_pScrollAreas[3] = {};
    int m_iCurrentLeague = -1; // list index
    int m_iCurrentRules = -1;
    int m_iCurrentPlayoffs = -1;
    bool m_bImported = false;
    bool m_bBusy = false;
    // Models of the names page, made once a pass.
    QStandardItemModel* m_pNationModel = nullptr;
    QHash<int, QStringListModel*> m_CityModels;

    // Playoffs page
public:
    // Page 5's read-back of the current league's playoffs.
    FictionalWorldSettings::PlayoffsOptions ReadPlayoffs() const;

private:
    // Reads the page into the league's playoffs settings and hands them to the
    // league's playoffs record.
    void ApplyPlayoffsPage();
};
