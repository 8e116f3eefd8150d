/*
 * Collects the human managers of a new game in one form and starts the game from them.
 * currentManagerIndex names the record shown: saveChanges copies the form into that record and
 * updateDialog copies the record back, so opening or adding another manager saves first and
 * refreshes afterwards. Records in g_Personnel and typed passwords in m_hPasswordForms are both
 * found by a person's place, which is also his id; removing a manager therefore renumbers both.
 * Accepting finishes the new game and emits StartGame, cancelling abandons it.
 */
#include "ui/newgame/AddManagerDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/NewGameFolder.h"
#include "core/sim/NewGameManagerForm.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeWidgetItem>
#include <algorithm>

namespace AddManagerDialogLocal
{
constexpr int kRowHeight = 20;
constexpr int kYears = 70;
// Hidden second column of the manager list that carries the person's id; OpenManagerSlot reads it
// back.
constexpr int kIdColumn = 1;

CWorld* World()
{
    return g_pSim ? &g_pSim->World() : nullptr;
}

QLineEdit* Field(const QWidget& dialog, const char* name)
{
    // The search goes below the dialog's direct children, since the fields belong to m_pBox.
    // saveChanges and updateDialog use the result without a test, so the names there must match
    // those given in the constructor.
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

QComboBox* NationCombo(const QWidget& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("_NationCombo"));
}

int HumanManagerCount()
{
    int count = 0;
    for (const CPersonnel* person : g_Personnel)
        count += person && person->m_bHumanManager;
    return count;
}

// True when a human manager chose the club as his start club.
bool IsChosenStartTeam(const CTeam& team)
{
    // The start club is read from the records, so a choice still waiting in the form counts once
    // saveChanges has written it.
    for (const CPersonnel* person : g_Personnel)
        if (person && person->m_bHumanManager && NewGame::StartTeamOf(*person) == team.m_iId)
            return true;
    return false;
}

QString TeamText(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->GetFullName(-1) : AddManagerDialog::tr("Start Unemployed");
}

QIcon Icon(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
} // namespace AddManagerDialogLocal

AddManagerDialog::AddManagerDialog(QWidget* parent, int width, int height, QString title, QString displayText,
                                   QString ok_button, QString cancel_button, QString help_button)
    : BaseDialog(parent, width, height, title, displayText, ok_button, cancel_button, help_button)
{
    const CWorld* world = AddManagerDialogLocal::World();
    // In a world at the year 2024 the year list starts at 1994 and runs back 70 entries to 1925;
    // the birthday offered at first lies in its first year.
    birthYearBase = (world ? world->GetCurrentYear() : QDate::currentDate().year()) - 30;
    birthday = QDate(birthYearBase, 6, 28);
    selectedTeam = -1;
    // Taken before the first manager is added: records from this place on belong to the dialog and
    // may be removed, those before it came with the world.
    m_iFirstOwnRecord = g_Personnel.size();

    // For a width of 900, w is 590, the labels are 196 wide, and the fields start at 221 and are
    // 392 wide. The manager list then starts at 623 and is 250 wide.
    const int w = (4 * width) / 6 - 10;
    const int labelWidth = w / 3;
    const int fieldX = 25 + labelWidth;
    const int fieldWidth = 2 * (w / 3);
    auto label = [&](const QString& text, const char* name, int y, bool wide)
    {
        auto* l = new QLabel(text, m_pBox);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(25, y, wide ? w : labelWidth, AddManagerDialogLocal::kRowHeight);
    };
    auto lineEdit = [&](const char* name, int y)
    {
        auto* edit = new QLineEdit(m_pBox);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(fieldX, y, fieldWidth, AddManagerDialogLocal::kRowHeight);
        return edit;
    };
    auto checkBox = [&](const QString& text, int y)
    {
        auto* box = new QCheckBox(text, m_pBox);
        box->setObjectName(QStringLiteral("white"));
        box->setGeometry(fieldX, y, fieldWidth, AddManagerDialogLocal::kRowHeight);
        return box;
    };

    label(tr("Selected Human Manager:"), "entry_label", 70, true);
    label(tr("PERSONAL INFO"), "title_label", 90, true);
    label(tr("First Name"), "entry_label", 110, false);
    QLineEdit* first = lineEdit("_FirstName", 110);
    first->setText(QString::fromLatin1(NewGame::kDefaultFirstName));
    label(tr("Last Name"), "entry_label", 130, false);
    QLineEdit* last = lineEdit("_LastName", 130);
    last->setText(QString::fromLatin1(NewGame::kDefaultLastName));
    label(tr("Nick Name"), "entry_label", 150, false);
    QLineEdit* nick = lineEdit("_NickName", 150);

    label(tr("Nationality"), "entry_label", 170, false);
    auto* nations = new QComboBox(m_pBox);
    nations->setObjectName(QStringLiteral("_NationCombo"));
    nations->setGeometry(fieldX, 170, fieldWidth, AddManagerDialogLocal::kRowHeight);
    nations->view()->setMinimumHeight(298);
    for (int i = 0; i < g_Nations.size(); ++i)
        if (const CNation* nation = g_Nations.at(i))
            nations->addItem(AddManagerDialogLocal::Icon(nation->GetFlag()), nation->ShownName(), i);
    // The names are sorted through a proxy. setModel deletes the old model when the combo box is
    // its parent, so the model is first given to the proxy; otherwise the proxy would lose its
    // source. The item data, a nation's place in g_Nations, moves with the names, so choices are
    // read by data and not by row.
    auto* proxy = new QSortFilterProxyModel(nations);
    proxy->setSourceModel(nations->model());
    nations->model()->setParent(proxy);
    nations->setModel(proxy);
    nations->model()->sort(0);

    label(tr("Date of Birth"), "entry_label", 190, false);
    m_pDayList = new QComboBox(m_pBox);
    m_pDayList->setGeometry(fieldX, 190, fieldWidth / 4, AddManagerDialogLocal::kRowHeight);
    m_pDayList->view()->setMinimumHeight(298);
    m_pMonthList = new QComboBox(m_pBox);
    m_pMonthList->setGeometry(fieldX + fieldWidth / 4, 190, fieldWidth / 2,
                              AddManagerDialogLocal::kRowHeight);
    m_pMonthList->view()->setMinimumHeight(150);
    m_pYearList = new QComboBox(m_pBox);
    m_pYearList->setGeometry(fieldX + fieldWidth / 4 + fieldWidth / 2, 190, fieldWidth / 4,
                             AddManagerDialogLocal::kRowHeight);
    m_pYearList->view()->setMinimumHeight(298);

    label(tr("TEAM & PLAY MODE"), "title_label", 230, true);
    label(tr("Play Mode"), "entry_label", 250, false);
    m_pCommissionerBox = checkBox(tr("Play in Commissioner Mode"), 250);
    m_pCannotBeFiredBox = checkBox(tr("Cannot be fired"), 270);
    m_pBlindModeBox = checkBox(tr("Blind Mode"), 290);
    const CLeague* firstLeague = g_Leagues.at(0);
    m_pExpansionBox = checkBox(
        firstLeague ? tr("Expand the %1 in 2015").arg(firstLeague->GetAbbreviation()) : QString(), 310);
    label(tr("Select Team"), "entry_label", 330, false);
    m_pTeamButton = new QPushButton(m_pBox);
    m_pTeamButton->setObjectName(QStringLiteral("LeagueCombo"));
    m_pTeamButton->setGeometry(fieldX, 330, fieldWidth, AddManagerDialogLocal::kRowHeight);
    m_pTeamMenu = new QMenu(m_pTeamButton);
    m_pTeamMenu->setFixedWidth(fieldWidth);
    label(tr("Start Reputation"), "entry_label", 350, false);
    m_pReputationList = new QComboBox(m_pBox);
    m_pReputationList->setGeometry(fieldX, 350, fieldWidth, AddManagerDialogLocal::kRowHeight);
    m_pReputationList->view()->setMinimumHeight(75);

    label(tr("PASSWORD"), "title_label", 390, true);
    label(tr("Use Password for Login"), "entry_label", 410, false);
    m_pUsePasswordBox = checkBox(tr("Use Password"), 410);
    label(tr("Enter Password"), "entry_label", 430, false);
    lineEdit("_Password1", 430)->setEchoMode(QLineEdit::Password);
    label(tr("Confirm Password"), "entry_label", 450, false);
    QLineEdit* confirm = lineEdit("_Password2", 450);
    confirm->setEchoMode(QLineEdit::Password);
    m_pPasswordRefusal = new QLabel(m_pBox);
    m_pPasswordRefusal->setObjectName(QStringLiteral("password_refusal"));
    m_pPasswordRefusal->setTextFormat(Qt::PlainText);
    m_pPasswordRefusal->setGeometry(25, 472, labelWidth + fieldWidth, AddManagerDialogLocal::kRowHeight);
    m_pPasswordRefusal->setStyleSheet(QStringLiteral("QLabel { color : red; }"));

    m_pContextMenu = new QMenu(m_pBox);
    m_pListHeader = new Header(Qt::Horizontal, this);
    m_pManagerList = new Table(m_pBox);
    const int listX = 25 + labelWidth + fieldWidth + 10;
    m_pManagerList->setGeometry(listX, 70, width - listX - 27, 400);
    m_pManagerList->setUniformRowHeights(false);
    m_pManagerList->setIconSize(QSize(26, 14));
    m_pManagerList->setHeader(m_pListHeader);
    m_pManagerList->setSortingEnabled(false);
    m_pAddButton = new QPushButton(tr("ADD MANAGER"), m_pBox);
    m_pAddButton->setObjectName(QStringLiteral("dialog_button_cancel"));
    m_pAddButton->setGeometry(25, height - 58, 150, 33);
    // Further human managers are added here: a game made with two or more of
    // them is the one that can be run as an online league.

    for (QLineEdit* edit : {first, last, nick, confirm})
        connect(edit, &QLineEdit::editingFinished, this, qOverload<>(&AddManagerDialog::saveChanges));
    // activated fires for the user's choices and not for setCurrentIndex, so refilling the lists
    // in FillBirthdayLists does not call back into these slots.
    connect(m_pDayList, &QComboBox::activated, this, &AddManagerDialog::EditBirthdayDay);
    connect(m_pMonthList, &QComboBox::activated, this, &AddManagerDialog::EditBirthdayMonth);
    connect(m_pYearList, &QComboBox::activated, this, &AddManagerDialog::EditBirthdayYear);
    // stateChanged also fires when code ticks the box, which is why updateDialog blocks the
    // signals of this box and of the password box. The other check boxes, the nationality and the
    // reputation have no connection here and are taken over by the next save.
    connect(m_pCommissionerBox, &QCheckBox::stateChanged, this, qOverload<>(&AddManagerDialog::saveChanges));
    connect(m_pUsePasswordBox, &QCheckBox::stateChanged, this, qOverload<>(&AddManagerDialog::saveChanges));
    // One connection serves the whole menu: a QMenu also reports the actions triggered in its
    // submenus.
    connect(m_pTeamMenu, &QMenu::triggered, this, &AddManagerDialog::SelectTeam);
    connect(m_pManagerList, &QTreeWidget::itemClicked, this, &AddManagerDialog::OpenManagerSlot);
    connect(m_pListHeader, &Header::changeEnter, m_pManagerList, &Table::prepareTooltip);
    connect(m_pAddButton, &QPushButton::clicked, this, &AddManagerDialog::addManagerSlot);

    BuildTeamMenu(false);
    // The expansion is chosen anew for each game.
    if (const CWorld* current = AddManagerDialogLocal::World())
        NewGame::ChooseWorldOptions(current->m_bBlindMode, false);
    addManagerSlot();
}

// Moves a day past the end of the month to its last day: 31 January changed to February 2023
// becomes 28 February. daysInMonth gives 0 for a month that does not exist, and the inner max then
// keeps the upper bound of clamp from falling below the lower one.
QDate AddManagerDialog::ClampedDate(int year, int month, int day)
{
    const int days = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::clamp(day, 1, std::max(days, 1)));
}

bool AddManagerDialog::IsOwnRecord(int index) const
{
    return index >= m_iFirstOwnRecord && index < g_Personnel.size();
}

// Rewrites the three lists from birthday, which is the value that counts. The selected entries
// follow from it: with birthYearBase at 1994, a birth in 1990 selects entry 4. The day list has to
// be rebuilt each time because its length depends on the month and, for February, on the year.
void AddManagerDialog::FillBirthdayLists()
{
    m_pYearList->clear();
    for (int i = 0; i < AddManagerDialogLocal::kYears; ++i)
        m_pYearList->addItem(QString::number(birthYearBase - i));
    m_pYearList->setCurrentIndex(birthYearBase - birthday.year());
    m_pMonthList->clear();
    for (int m = 1; m <= 12; ++m)
        // The game's own month names, in the language it is played in.
        m_pMonthList->addItem(HelperOrDefault().GetMonthName(m));
    m_pMonthList->setCurrentIndex(birthday.month() - 1);
    m_pDayList->clear();
    for (int d = 1; d <= birthday.daysInMonth(); ++d)
        m_pDayList->addItem(QString::number(d));
    m_pDayList->setCurrentIndex(birthday.day() - 1);
}

void AddManagerDialog::EditBirthdayYear(int index)
{
    birthday = ClampedDate(birthYearBase - index, birthday.month(), birthday.day());
    FillBirthdayLists();
}

void AddManagerDialog::EditBirthdayMonth(int index)
{
    birthday = ClampedDate(birthday.year(), index + 1, birthday.day());
    FillBirthdayLists();
}

void AddManagerDialog::EditBirthdayDay(int index)
{
    birthday = ClampedDate(birthday.year(), birthday.month(), index + 1);
    FillBirthdayLists();
}

void AddManagerDialog::BuildTeamMenu(bool leaveOutChosen)
{
    m_pTeamMenu->clear();
    QList<CTeam*> teams;
    for (CTeam* team : g_Teams)
    {
        if (!team)
            continue;
        // A club counts as chosen whoever chose it, the shown manager included, so his own club
        // drops out of the menu too; the button still shows it.
        const bool chosen = leaveOutChosen && AddManagerDialogLocal::IsChosenStartTeam(*team);
        if (!chosen)
            teams.append(team);
    }
    std::stable_sort(teams.begin(), teams.end(), CompareTeamFullName);
    m_pTeamButton->setText(AddManagerDialogLocal::TeamText(selectedTeam));

    m_pTeamMenu->addAction(tr("Start Unemployed"))->setData(-1);
    m_pTeamMenu->addSeparator();
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged())
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueName);
    for (const CLeague* league : leagues)
    {
        // A club's name with an ampersand would otherwise turn into a shortcut.
        QString name = league->GetName();
        QMenu* sub = m_pTeamMenu->addMenu(AddManagerDialogLocal::Icon(league->GetLogo()),
                                          name.replace(QLatin1Char('&'), QStringLiteral("&&")));
        for (const CTeam* team : teams)
        {
            if (team->m_iLeagueId != league->GetId())
                continue;
            QString text = team->GetFullName(-1);
            sub->addAction(AddManagerDialogLocal::Icon(team->GetLogo()),
                           text.replace(QLatin1Char('&'), QStringLiteral("&&")))
                ->setData(team->m_iId);
        }
    }
    m_pTeamButton->setMenu(m_pTeamMenu);
}

void AddManagerDialog::updateTeamMenu()
{
    BuildTeamMenu(true);
}

void AddManagerDialog::SelectTeam(QAction* action)
{
    if (!action || !currentManager)
        return;
    bool ok = false;
    const int team = action->data().toInt(&ok);
    selectedTeam = ok && DATABASE::GetTeam(team) ? team : -1;
    m_pTeamButton->setText(AddManagerDialogLocal::TeamText(selectedTeam));
    // The order matters. The reputation list is switched to the new choice first, because
    // saveChanges reads it; the record is written next; the menu comes last, because it asks the
    // records which clubs are taken.
    change_rep_combo();
    saveChanges(true);
    updateTeamMenu();
}

void AddManagerDialog::change_rep_combo()
{
    m_pReputationList->clear();
    // With a club the list holds the single value -1 and is locked; without one it offers ten
    // steps from 0 to 90.
    if (selectedTeam >= 0)
    {
        m_pReputationList->addItem(tr("Automatic"), -1);
        m_pReputationList->setEnabled(false);
        return;
    }
    for (int value = 0; value <= 90; value += 10)
        m_pReputationList->addItem(HelperOrDefault().GetExperienceText(static_cast<uint16_t>(value)), value);
    m_pReputationList->setEnabled(true);
    // The stored choice survives every refresh of the form.
    const int stored = currentManager ? m_pReputationList->findData(int(currentManager->m_iReputation)) : -1;
    // A stored 40 selects entry 4. A value that is not one of the ten steps gives -1, which max
    // turns into the first entry.
    m_pReputationList->setCurrentIndex(std::max(stored, 0));
}

void AddManagerDialog::addManagerSlot()
{
    if (QLineEdit* first = AddManagerDialogLocal::Field(*this, "_FirstName"))
        first->setFocus();
    // The form still holds the previous manager, so it is saved before currentManager moves on;
    // with no current manager the call returns at once. It also leaves that manager's birthday in
    // the member, and the new record starts with it.
    saveChanges(true);
    currentManager = NewGame::AppendHumanManager();
    currentManagerIndex = currentManager->m_iId;
    currentManager->SetBirthDate(birthday.year(), birthday.month(), birthday.day());
    updateDialog();
}

// Writes the form into the current manager's record. With refresh the widgets are then filled
// again from the record, so they show what was really stored; without it they and the manager list
// stay untouched, which OpenManagerSlot needs.
void AddManagerDialog::saveChanges(bool refresh)
{
    if (!currentManager)
        return;
    CPersonnel& manager = *currentManager;
    NewGame::ManagerForm values;
    values.firstName = AddManagerDialogLocal::Field(*this, "_FirstName")->text();
    values.lastName = AddManagerDialogLocal::Field(*this, "_LastName")->text();
    values.nickName = AddManagerDialogLocal::Field(*this, "_NickName")->text();
    values.birthday = birthday;
    // Without any nation to choose the manager keeps the one he has.
    const QComboBox* nations = AddManagerDialogLocal::NationCombo(*this);
    if (nations->currentIndex() >= 0)
        values.nation = nations->currentData().toInt();
    values.commissioner = m_pCommissionerBox->isChecked();
    values.team = selectedTeam;
    values.reputation = m_pReputationList->currentIndex() >= 0 ? m_pReputationList->currentData().toInt()
                                                               : int(manager.m_iReputation);
    values.canBeFired = !m_pCannotBeFiredBox->isChecked();

    // The record takes a password only when it was typed twice alike; the
    // rows keep what was typed until then, and the dialog says what is wrong.
    PasswordForm form{m_pUsePasswordBox->isChecked(),
                      AddManagerDialogLocal::Field(*this, "_Password1")->text(),
                      AddManagerDialogLocal::Field(*this, "_Password2")->text()};
    // A manager the world brought with his own password keeps it while
    // nothing new is typed.
    form.kept = form.use && form.first.isEmpty() && form.second.isEmpty() && manager.m_bUsePassword &&
                !manager.m_sPasswordHash.isEmpty();
    // Stored even when the password is refused, so that the typed texts come back when this
    // manager is shown again and okReactionSlot can find the problem.
    m_hPasswordForms.insert(currentManagerIndex, form);
    // A kept password leaves values.password unassigned. Otherwise two equal texts pass the
    // password on, while two different ones, or an unticked box, pass on an empty string.
    if (!form.kept)
        values.password = form.use && PasswordProblem(form).isEmpty() ? form.first : QString();
    NewGame::ApplyManagerForm(manager, values);
    // These two options belong to the world and not to a manager, so the latest save decides them
    // for everyone.
    NewGame::ChooseWorldOptions(m_pBlindModeBox->isChecked(), m_pExpansionBox->isChecked());
    m_pPasswordRefusal->setText(PasswordProblem(form));
    if (refresh)
        updateDialog();
}

void AddManagerDialog::updateDialog()
{
    // The pointer is looked up afresh from the index, since records are added and removed while
    // the dialog is open.
    currentManager = DATABASE::GetPersonnel(currentManagerIndex);
    if (!currentManager)
        return;
    const CPersonnel& manager = *currentManager;
    birthday = manager.GetBirthDate().isValid() ? manager.GetBirthDate() : birthday;
    selectedTeam = NewGame::StartTeamOf(manager);

    AddManagerDialogLocal::Field(*this, "_LastName")->setText(manager.GetLastName());
    AddManagerDialogLocal::Field(*this, "_FirstName")->setText(manager.GetFirstName());
    AddManagerDialogLocal::Field(*this, "_NickName")->setText(manager.GetNickName());
    QComboBox* nations = AddManagerDialogLocal::NationCombo(*this);
    // A nation the world lacks is never kept: the first one of the list stands in.
    const int nation = nations->findData(int(manager.GetNationId()));
    nations->setCurrentIndex(nation >= 0 || nations->count() == 0 ? nation : 0);
    FillBirthdayLists();

    m_pCannotBeFiredBox->setChecked(!manager.m_bCanBeFired);
    const CWorld* world = AddManagerDialogLocal::World();
    m_pBlindModeBox->setChecked(world && world->m_bBlindMode);
    m_pExpansionBox->blockSignals(true);
    m_pExpansionBox->setChecked(world && world->m_bExpandIn2015);
    m_pExpansionBox->blockSignals(false);
    m_pTeamButton->setText(AddManagerDialogLocal::TeamText(selectedTeam));
    change_rep_combo();
    // A manager shown for the first time has no stored form. He gets one with both rows empty and
    // with kept equal to his use of a password, so PasswordProblem does not complain about rows
    // nobody has typed in.
    const PasswordForm form =
        m_hPasswordForms.value(currentManagerIndex, PasswordForm{manager.m_bUsePassword, QString(), QString(),
                                                                 manager.m_bUsePassword});
    // Without the block, setChecked could trigger a save in the middle of this refresh, while the
    // password rows still hold the previous manager's texts.
    m_pUsePasswordBox->blockSignals(true);
    m_pUsePasswordBox->setChecked(form.use);
    m_pUsePasswordBox->blockSignals(false);
    AddManagerDialogLocal::Field(*this, "_Password1")->setText(form.first);
    AddManagerDialogLocal::Field(*this, "_Password2")->setText(form.second);
    m_pPasswordRefusal->setText(PasswordProblem(form));
    m_pCommissionerBox->blockSignals(true);
    m_pCommissionerBox->setChecked(manager.m_bCommissionerMode);
    m_pCommissionerBox->blockSignals(false);

    m_pManagerList->hide();
    m_pManagerList->clear();
    m_pManagerList->setColumnCount(2);
    m_pManagerList->SetColumns({-1, 1}, {tr("ACTIVE HUMAN MANAGERS"), QString()});
    m_pManagerList->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pManagerList->setColumnHidden(AddManagerDialogLocal::kIdColumn, true);
    for (const CPersonnel* human : g_Personnel)
    {
        if (!human || !human->m_bHumanManager)
            continue;
        const CTeam* team = DATABASE::GetTeam(NewGame::StartTeamOf(*human));
        auto* row = new TableItem(m_pManagerList);
        // The third part brings the closing parenthesis with it: a plain manager of no club ends
        // in "(no team)", a commissioner in "(no team, commissioner)".
        row->setText(0, QStringLiteral("%1 (%2%3")
                            .arg(human->GetFullName(), team ? team->GetFullName(-1) : tr("no team"),
                                 human->m_bCommissionerMode ? tr(", commissioner)") : QStringLiteral(")")));
        row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        row->setText(AddManagerDialogLocal::kIdColumn, QString::number(human->m_iId));
    }
    if (!world || world->m_iWorldKind != 0)
    {
        m_pExpansionBox->setChecked(false);
        m_pExpansionBox->hide();
    }
    m_pManagerList->show();
}

void AddManagerDialog::OpenManagerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Either button shows the manager of the row, so the form never holds one
    // manager while the next save would write into another.
    saveChanges(false);
    // The clicked row still exists here because the save above ran without a refresh; updateDialog
    // clears the list and deletes its rows. The id therefore has to be read before the next call,
    // and item must not be used after it.
    currentManagerIndex = item->text(AddManagerDialogLocal::kIdColumn).toInt();
    updateDialog();
    if (column != 0)
        openContextMenu();
}

void AddManagerDialog::openContextMenu()
{
    if (AddManagerDialogLocal::HumanManagerCount() < 2)
        return;
    m_pContextMenu->clear();
    QAction* remove =
        m_pContextMenu->addAction(tr("Remove Manager"), this, &AddManagerDialog::removeManagerSlot);
    // Managers the world brought along are not this dialog's to take away.
    remove->setEnabled(IsOwnRecord(currentManagerIndex));
    // popup returns at once and the removal runs later from the action, so removeManagerSlot
    // checks both conditions again.
    m_pContextMenu->popup(QCursor::pos());
}

void AddManagerDialog::removeManagerSlot()
{
    if (!IsOwnRecord(currentManagerIndex) || AddManagerDialogLocal::HumanManagerCount() < 2)
        return;
    // Only records of this dialog follow the removed one: nothing else refers
    // to them yet, so they may move up a place.
    RecordList<CPersonnel> kept;
    kept.reserve(g_Personnel.size() - 1);
    for (int i = 0; i < g_Personnel.size(); ++i)
    {
        // Each place is moved over, empty ones too, so that the places before the removed one stay
        // as they are. With own records at 500, 501 and 502, removing 501 deletes it at the end of
        // its pass, and 502 moves to 501.
        std::unique_ptr<CPersonnel> record = g_Personnel.exchange(i, nullptr);
        if (i != currentManagerIndex)
            kept.append(std::move(record));
    }
    g_Personnel.swap(kept);
    // The password forms move with their records: the entry of 502 is stored under 501, and that
    // of the removed manager is dropped.
    QHash<int, PasswordForm> passwords;
    for (auto it = m_hPasswordForms.cbegin(); it != m_hPasswordForms.cend(); ++it)
        if (it.key() != currentManagerIndex)
            passwords.insert(it.key() > currentManagerIndex ? it.key() - 1 : it.key(), it.value());
    m_hPasswordForms = passwords;
    // Restores the rule that a person's id equals his place in g_Personnel.
    for (int i = currentManagerIndex; i < g_Personnel.size(); ++i)
        if (CPersonnel* person = g_Personnel.at(i))
            person->m_iId = i;
    // The nearest human manager before the removed one is shown, else the
    // first one after it.
    int shown = -1;
    for (int i = currentManagerIndex - 1; i >= 0 && shown < 0; --i)
        if (const CPersonnel* p = g_Personnel.at(i); p && p->m_bHumanManager)
            shown = i;
    for (int i = currentManagerIndex; i < g_Personnel.size() && shown < 0; ++i)
        if (const CPersonnel* p = g_Personnel.at(i); p && p->m_bHumanManager)
            shown = i;
    currentManagerIndex = shown;
    // Replaces the pointer to the record deleted above before anything uses it.
    currentManager = DATABASE::GetPersonnel(shown);
    // updateDialog sets selectedTeam, which the menu's button then shows. The rebuilt menu offers
    // the removed manager's club again, unless another manager chose it.
    updateDialog();
    updateTeamMenu();
}

// Returns the reason why a password cannot be taken, or an empty text when there is nothing to
// complain about. One filled row beside an empty one ends up as a mismatch, since the first test
// needs both to be empty.
QString AddManagerDialog::PasswordProblem(const PasswordForm& form)
{
    if (!form.use || form.kept)
        return QString();
    if (form.first.isEmpty() && form.second.isEmpty())
        return tr("Enter a password twice, or untick Use Password.");
    if (form.first != form.second)
        return tr("The two passwords do not match.");
    return QString();
}

void AddManagerDialog::okReactionSlot()
{
    saveChanges(true);
    // The game starts only when every manager's password rows can be taken:
    // the first one that cannot is shown with the reason.
    for (auto it = m_hPasswordForms.cbegin(); it != m_hPasswordForms.cend(); ++it)
        if (!PasswordProblem(it.value()).isEmpty() && DATABASE::GetPersonnel(it.key()))
        {
            // The dialog stays open on this manager. updateDialog reads the password forms without
            // changing them, and the loop is left right after it.
            currentManagerIndex = it.key();
            updateDialog();
            return;
        }
    NewGame::Progress progress;
    progress.open = [this](int max) { emit OpenProgressBar(max); };
    progress.update = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
    progress.close = [this] { emit CloseProgressBar(); };
    // The manager shown last is the one passed on. The acting manager is taken from the world
    // after the game is finished and before StartGame is emitted, so that the receivers of the
    // signal run with both steps done.
    NewGame::FinishNewGame(currentManagerIndex, progress);
    TakeActingManagerFromWorld();
    emit StartGame();
    close();
}

void AddManagerDialog::cancelReactionSlot()
{
    NewGameFolder::AbandonOpenGame();
    BaseDialog::cancelReactionSlot();
}
