/*
 * Builds a form over one staff record, found by m_iPersonalId, and writes it back only on request.
 * BuildLayout creates three boxes of widgets, then updateScreen copies the record into them. Until
 * saveSlot runs, edits live in the widgets and in two members, m_BirthDate and m_iSelectedTeamId,
 * of which the date boxes and the club button are only views. saveSlot writes the fields, moves
 * the staff member between clubs through MoveToSelectedTeam and refills the form from the record.
 * The record is looked up by id whenever the form is filled or saved; the class keeps no pointer
 * to it.
 */
#include "ui/screens/manager/PersonalEditScreen.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/manager/StaffScreenFrame.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace
{
// The club's name on the club button, cut before the button's arrow (whole in the tool tip).
void ShowTeamButtonText(QPushButton& button, const QString& name)
{
    // The style's font must be applied before the name is measured, and the button needs its final
    // geometry by now. In a field 196 wide the button is 195, which leaves 159 pixels for the
    // name.
    button.ensurePolished();
    button.setText(ElidedName::Fit(button, name, button.font(), button.width() - 36));
}
} // namespace

namespace PersonalEditScreenLocal
{
// Height in pixels of a row; a box's title takes the first one.
constexpr int kEditRow = 20;

// The nine ratings of the ATTRIBUTES box, with the record's field.
struct Attribute
{
    // Object name of the spin box. BuildAttributesBox sets it, and updateScreen and saveSlot find
    // the box by it without a null check, so it must be unique on the screen.
    const char* name;
    const char* text;
    // Pointer to the rating's member, so that one loop can read or write whichever rating the
    // entry stands for.
    uint16_t CPersonnel::*field;
};
// The order here is the order of the rows. A tenth entry needs the array size and the loop bound
// in BuildAttributesBox raised together.
const Attribute kAttributes[9] = {
    {"_Patience", QT_TRANSLATE_NOOP("PersonalEditScreen", "Patience (1-20)"), &CPersonnel::m_iPatience},
    {"_NegotiatingSkill", QT_TRANSLATE_NOOP("PersonalEditScreen", "Negotiating Skill"),
     &CPersonnel::m_iNegotiating},
    {"_PlayerManagement", QT_TRANSLATE_NOOP("PersonalEditScreen", "Player Management"),
     &CPersonnel::m_iPlayerManagement},
    {"_CoachOff", QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Forwards"),
     &CPersonnel::m_iCoachForwards},
    {"_CoachDef", QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Defense"), &CPersonnel::m_iCoachDefense},
    {"_CoachG", QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Goalies"), &CPersonnel::m_iCoachGoalies},
    {"_CoachPro", QT_TRANSLATE_NOOP("PersonalEditScreen", "Coaching Prospects"),
     &CPersonnel::m_iCoachProspects},
    {"_ScoutAbilities", QT_TRANSLATE_NOOP("PersonalEditScreen", "Scouting Abilities"),
     &CPersonnel::m_iScoutAbilities},
    {"_ScoutPotential", QT_TRANSLATE_NOOP("PersonalEditScreen", "Scouting Potential"),
     &CPersonnel::m_iScoutPotential},
};

// The position is the number stored in m_iTacticAdjustment, 0 to 4, so reordering the words would
// change the meaning of stored records.
const char* const kTactics[5] = {QT_TRANSLATE_NOOP("PersonalEditScreen", "Very Defensive"),
                                 QT_TRANSLATE_NOOP("PersonalEditScreen", "Defensive"),
                                 QT_TRANSLATE_NOOP("PersonalEditScreen", "Balanced"),
                                 QT_TRANSLATE_NOOP("PersonalEditScreen", "Offensive"),
                                 QT_TRANSLATE_NOOP("PersonalEditScreen", "Very Offensive")};
// The position is the number stored in m_iPlayerPreference, 0 to 7. The translation context
// matches the class, because BuildPersonalBox passes these words through the class's tr().
const char* const kPreferences[8] = {QT_TRANSLATE_NOOP("PersonalEditScreen", "Balanced"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical Strong"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Mental Strong"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Technical Strong"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical + Offensive"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Physical + Defensive"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Mental + Offensive"),
                                     QT_TRANSLATE_NOOP("PersonalEditScreen", "Mental + Defensive")};

// Shared by the menu's first entry and the button, so both show the same words for a staff member
// without a club.
QString FreeAgentText()
{
    return QCoreApplication::translate("PersonalEditScreen", "Free Agent");
}

// A null image gives an empty icon, which leaves the menu or list entry with its text alone.
QIcon EditIcon(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// A row of a box: its label and the field's rectangle to its right.
QRect EditRow(QWidget* screen, const QRect& box, int row, int labelWidth, const QString& text)
{
    // Row 0 starts one row below the top of the box, under its title. In a box at 55, row 3 lies
    // at 55 + 20 * 4 = 135.
    const int y = box.y() + kEditRow * (row + 1);
    auto* label = new QLabel(text, screen);
    label->setObjectName(QStringLiteral("panel_profile_label"));
    label->setGeometry(box.x(), y, labelWidth, kEditRow);
    // In a box at x 2 and 316 wide with a label of 130, the field starts at 132 and is 186 wide.
    return QRect(box.x() + labelWidth, y, box.width() - labelWidth, kEditRow);
}

// The screen is the parent and so deletes the box. The range also limits what updateScreen can put
// in: QSpinBox moves a value outside it to the nearer end.
QSpinBox* EditSpinBox(QWidget* screen, const char* name, const QRect& field, int min, int max)
{
    auto* box = new QSpinBox(screen);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    // One pixel less on the right and at the bottom keeps neighbouring fields apart.
    box->setGeometry(field.adjusted(0, 0, -1, -1));
    return box;
}

QLineEdit* EditLineEdit(QWidget* screen, const char* name, const QRect& field)
{
    auto* edit = new QLineEdit(screen);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(field.adjusted(0, 0, -1, -1));
    return edit;
}

// Order for the league menus; a stable sort with it leaves leagues of the same name in database
// order.
bool ByName(const CLeague* a, const CLeague* b)
{
    return a->GetName() < b->GetName();
}

// The clubs' own posts of a role: a general manager's, a head coach's, or
// both for one who is both.
void SetPosts(CTeam& club, int role, int value, int onlyIfHolder)
{
    const auto set = [&](int& post)
    {
        // With a negative onlyIfHolder the post is set whoever holds it. Otherwise it changes only
        // if that staff member holds it, so clearing one man's post can't remove somebody else.
        if (onlyIfHolder < 0 || post == onlyIfHolder)
            post = value;
    };
    if (role == CPersonnel::RoleGeneralManager || role == CPersonnel::RoleManagerCoach)
        set(club.m_iGeneralManagerId);
    if (role == CPersonnel::RoleHeadCoach || role == CPersonnel::RoleManagerCoach)
        set(club.m_iHeadCoachId);
}
} // namespace PersonalEditScreenLocal

using namespace PersonalEditScreenLocal;

PersonalEditScreen::PersonalEditScreen(QWidget* parent, int staffId)
    : ScreenBase(parent, kScreenType), m_iPersonalId(staffId)
{
    BuildLayout();
}

// Rebuilds the screen from the history; value 0 is the staff id that SaveHistoryEntry stored.
PersonalEditScreen::PersonalEditScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iPersonalId(entry.GetValue(0).toInt())
{
    BuildLayout();
}

PersonalEditScreen::~PersonalEditScreen()
{
    // Inside a destructor the call resolves to this class's own version, and m_iPersonalId is
    // still alive here.
    SaveHistoryEntry();
}

void PersonalEditScreen::SaveHistoryEntry()
{
    // Only the id is kept, so coming back shows the record as it then is, without unsaved edits.
    PushHistoryEntry(kScreenType, {m_iPersonalId});
}

bool PersonalEditScreen::HoldsSinglePost(int role)
{
    return role == CPersonnel::RoleGeneralManager || role == CPersonnel::RoleHeadCoach ||
           role == CPersonnel::RoleOwner;
}

// The boxes must exist before updateScreen, which writes to their widgets without checking them.
void PersonalEditScreen::BuildLayout()
{
    StaffScreenFrame::BuildStaffFrame(this, StaffScreenFrame::TabEdit, 30);
    // Newest birth year on offer, ten years before the current one. It must be set before the
    // first fill of the year box, which counts down from it.
    m_iFirstYear = CPerson::CurrentYear() - 10;
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    auto* save = new QPushButton(tr("SAVE CHANGES"), this);
    save->setObjectName(QStringLiteral("action"));
    save->setGeometry(w - 3 - 140, h - 25, 140, 24);
    connect(save, &QPushButton::clicked, this, &PersonalEditScreen::saveSlot);

    // On a screen 1024 wide a column is 1024 / 3.2 - 4 = 316 pixels, and the attributes start at
    // 320, two pixels after the first column ends.
    const int column = static_cast<int>(w / 3.2 - 4);
    const int top = 55;
    const QRect personal(2, top, column, 340);
    // QRect's bottom() is the last row inside, here 55 + 340 - 1 = 394. Adding 3 starts the
    // contract box at 397 and leaves a gap of two pixels; it ends at h - 28, above the save
    // button.
    const QRect contract(2, personal.bottom() + 3, column, h - 28 - (personal.bottom() + 3));
    const QRect attributes(column + 4, top, column, h - 28 - top);
    BuildPersonalBox(personal);
    BuildContractBox(contract);
    BuildAttributesBox(attributes);
    updateScreen();
    // updateScreen returns early when the record is not found, and the date lists are then filled
    // by this call alone.
    updateBirthdayCombos();
}

void PersonalEditScreen::BuildPersonalBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("PERSONAL DETAILS"));
    constexpr int kLabel = 130;
    m_pFirstName = EditLineEdit(this, "_FirstName", EditRow(this, box, 0, kLabel, tr("First Name")));
    m_pLastName = EditLineEdit(this, "_LastName", EditRow(this, box, 1, kLabel, tr("Last Name")));
    m_pNickName = EditLineEdit(this, "_NickName", EditRow(this, box, 2, kLabel, tr("Nick Name")));

    const QRect date = EditRow(this, box, 3, kLabel, tr("Date of Birth"));
    // The three date boxes share the field: with 186 pixels each gets 62, less one for the gap.
    const int third = date.width() / 3;
    const auto dateBox = [this, &date, third](int part, int listHeight)
    {
        auto* combo = new QComboBox(this);
        combo->setGeometry(date.x() + part * third, date.y(), third - 1, kEditRow - 1);
        combo->view()->setMinimumHeight(listHeight);
        return combo;
    };
    m_pDayBox = dateBox(0, 298);
    m_pMonthBox = dateBox(1, 150);
    m_pYearBox = dateBox(2, 298);
    // QComboBox emits activated only for a choice by the user. That lets updateBirthdayCombos
    // clear and refill the same boxes without calling these slots again.
    connect(m_pDayBox, &QComboBox::activated, this, &PersonalEditScreen::EditBirthdayDay);
    connect(m_pMonthBox, &QComboBox::activated, this, &PersonalEditScreen::EditBirthdayMonth);
    connect(m_pYearBox, &QComboBox::activated, this, &PersonalEditScreen::EditBirthdayYear);

    m_pCity = EditLineEdit(this, "_City", EditRow(this, box, 4, kLabel, tr("City of Birth")));
    QStringList places;
    // The list may have empty slots, which are skipped here and again in saveSlot.
    for (const CCity* city : g_Cities)
        if (city)
            places << city->GetFullPlaceName();
    // The completer only suggests. Free text stays possible, and saveSlot decides whether it names
    // a known city.
    auto* completer = new QCompleter(places, m_pCity);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_pCity->setCompleter(completer);

    m_pNationBox = new QComboBox(this);
    m_pNationBox->setObjectName(QStringLiteral("_NationOneCombo"));
    m_pNationBox->setGeometry(EditRow(this, box, 5, kLabel, tr("Nationality")).adjusted(0, 0, -1, -1));
    m_pNationBox->view()->setMinimumHeight(298);
    // Indexes are sorted, not records, because the index is what each entry carries as its data
    // and what the staff record stores as the nation.
    QList<int> nations;
    for (int i = 0; i < g_Nations.size(); ++i)
        if (g_Nations.at(i))
            nations << i;
    // Listed by name, compared by character code as the other nation lists are.
    std::stable_sort(nations.begin(), nations.end(),
                     [](int a, int b) { return g_Nations.at(a)->ShownName() < g_Nations.at(b)->ShownName(); });
    for (int i : nations)
        m_pNationBox->addItem(EditIcon(g_Nations.at(i)->GetFlag()), g_Nations.at(i)->ShownName(), i);

    // Makes a row with a hint in the middle and a 60 pixel spin box flush with the right edge. For
    // a field at 132 and 186 wide, right() is 317, so the spin box starts at 258, just where the
    // hint ends.
    const auto hinted = [this, &box](int row, const QString& text, const char* name)
    {
        const QRect field = EditRow(this, box, row, kLabel, text);
        auto* hint = new QLabel(tr("(higher -> better)"), this);
        hint->setObjectName(QStringLiteral("panel_profile_label_black"));
        hint->setGeometry(field.x(), field.y(), field.width() - 60, kEditRow);
        return EditSpinBox(this, name, QRect(field.right() - 59, field.y(), 60, kEditRow), 0, 100);
    };
    m_pContentment = hinted(6, tr("Confidence"), "_Contentment");
    m_pReputation = hinted(7, tr("Reputation"), "_Reputation");

    // Fills a box with a fixed word list. The row number becomes the stored value, so the entries
    // must stay unsorted.
    const auto itemBox = [this](const char* name, const QRect& field, const char* const* items, int count)
    {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(name));
        combo->setGeometry(field.adjusted(0, 0, -1, -1));
        for (int i = 0; i < count; ++i)
            combo->addItem(tr(items[i]));
        combo->view()->setMinimumHeight(75);
        return combo;
    };
    m_pTacticBox = itemBox("_Tactic", EditRow(this, box, 8, kLabel, tr("Tactic Adjustment")), kTactics, 5);
    m_pPreferenceBox =
        itemBox("_PlayerPreference", EditRow(this, box, 9, kLabel, tr("Player Preference")), kPreferences, 8);
}

void PersonalEditScreen::BuildContractBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("Contract"));
    constexpr int kLabel = 120;
    const QRect team = EditRow(this, box, 0, kLabel, tr("Current Team"));
    m_pTeamButton = new QPushButton(this);
    m_pTeamButton->setObjectName(QStringLiteral("LeagueCombo"));
    // The geometry has to be set before BuildTeamMenu, which cuts the club's name to the button's
    // width.
    m_pTeamButton->setGeometry(team.adjusted(0, 0, -1, -1));
    m_pTeamMenu = new QMenu(this);
    m_pTeamMenu->setFixedWidth(team.width() - 1);
    m_pTeamButton->setMenu(m_pTeamMenu);
    // A menu also reports actions chosen in its submenus, so this one connection serves the clubs
    // of every league.
    connect(m_pTeamMenu, &QMenu::triggered, this, &PersonalEditScreen::SelectTeam);
    BuildTeamMenu();

    m_pSalary = new MoneySpinBox(this);
    m_pSalary->setObjectName(QStringLiteral("_Salary"));
    m_pSalary->setGeometry(EditRow(this, box, 1, kLabel, tr("Salary")).adjusted(0, 0, -1, -1));
    // The range must be set before updateScreen puts in a salary, since a value above the maximum
    // would be cut to it.
    m_pSalary->setRange(0, kMaxSalary);
    m_pSalary->setSingleStep(10000);
    m_pSalary->ShowChosenCurrency();
    m_pContractLength =
        EditSpinBox(this, "_ConLength", EditRow(this, box, 2, kLabel, tr("Contract Length")), 0, 10);
}

void PersonalEditScreen::BuildAttributesBox(const QRect& box)
{
    LeagueScreenFrame::BuildPanel(this, box, tr("ATTRIBUTES"));
    auto* hint = new QLabel(tr("Range:  1 -> 20,  higher -> better"), this);
    hint->setObjectName(QStringLiteral("panel_profile_label_black"));
    hint->setGeometry(box.x(), box.y() + kEditRow, box.width(), kEditRow);
    // Row 0 holds the range hint, so the ratings start in row 1. The spin boxes are not kept in
    // members; their object names are the way back to them.
    for (int i = 0; i < 9; ++i)
        EditSpinBox(this, kAttributes[i].name, EditRow(this, box, i + 1, 200, tr(kAttributes[i].text)), 1,
                    20);
}

// Fills the menu in three levels, nation, league and club, and takes the record's club as the
// first choice. It runs once, while the layout is built.
void PersonalEditScreen::BuildTeamMenu()
{
    const CPersonnel* staff = DATABASE::GetPersonnel(m_iPersonalId);
    const CTeam* club = staff ? DATABASE::GetTeam(staff->m_iTeamId) : nullptr;
    // Starting from the record's own club makes a save without a menu choice a move to the same
    // club, which MoveToSelectedTeam ignores.
    m_iSelectedTeamId = staff ? staff->m_iTeamId : -1;
    ShowTeamButtonText(*m_pTeamButton, club ? club->GetFullName(-1) : FreeAgentText());
    // A human manager changes clubs through the jobs he is offered or takes
    // over, which keep his club's posts and its human flag in step.
    if (staff && staff->m_bHumanManager)
    {
        m_pTeamButton->setEnabled(false);
        m_pTeamButton->setToolTip(tr("A human manager changes clubs through the available jobs"));
    }
    // The number -1 stands for no club in the record as well as in m_iSelectedTeamId.
    m_pTeamMenu->addAction(FreeAgentText())->setData(-1);
    m_pTeamMenu->addSeparator();

    QList<const CLeague*> leagues;
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive() && (!staff || !staff->m_bHumanManager || league->IsFullyManaged()))
            leagues << league;
    std::stable_sort(leagues.begin(), leagues.end(), ByName);
    QList<int> nations;
    for (int i = 0; i < g_Nations.size(); ++i)
        if (g_Nations.at(i) && g_pHelper && g_pHelper->HasLeagueInNation(i, true))
            nations << i;
    std::stable_sort(nations.begin(), nations.end(),
                     [](int a, int b) { return g_Nations.at(a)->ShownName() < g_Nations.at(b)->ShownName(); });
    // Sorting all clubs once is enough: each league's menu picks from this list in order and so
    // comes out sorted by name.
    QList<const CTeam*> clubs;
    for (const CTeam* team : g_Teams)
        if (team)
            clubs << team;
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName(-1) < b->GetFullName(-1); });

    for (int nationIndex : nations)
    {
        const CNation* nation = g_Nations.at(nationIndex);
        QMenu* nationMenu = m_pTeamMenu->addMenu(EditIcon(nation->GetFlag()), nation->ShownName());
        // Two passes over the same leagues put the fully managed ones above the separator and the
        // others below it.
        for (bool managed : {true, false})
        {
            if (!managed)
                nationMenu->addSeparator();
            for (const CLeague* league : leagues)
            {
                // Leagues refer to a nation by its record id, not by the list index held in
                // nations, so the comparison goes through m_iId.
                if (league->IsFullyManaged() != managed || league->GetNationRecordId() != nation->m_iId)
                    continue;
                QMenu* leagueMenu = nationMenu->addMenu(EditIcon(league->GetLogo()), league->GetName());
                for (const CTeam* team : clubs)
                    if (team->GetLeagueId() == league->GetId())
                        leagueMenu->addAction(EditIcon(team->GetLogo()), team->GetFullName(-1))
                            ->setData(team->m_iId);
            }
        }
    }
}

// Changes only the pending choice and the button's text; the record and the clubs' posts wait for
// saveSlot.
void PersonalEditScreen::SelectTeam(QAction* action)
{
    // Only the free agent entry and the clubs carry data; anything else in the menu is ignored.
    if (!action || !action->data().isValid())
        return;
    const CTeam* club = DATABASE::GetTeam(action->data().toInt());
    // A number that finds no club counts as the free agent choice, and so does the -1 of that
    // entry.
    m_iSelectedTeamId = club ? club->m_iId : -1;
    ShowTeamButtonText(*m_pTeamButton, club ? club->GetFullName(-1) : FreeAgentText());
}

// Overwrites the form with the record, so unsaved edits in the fields it sets are lost. The club
// button and the pending club are left alone; BuildTeamMenu and SelectTeam look after those.
void PersonalEditScreen::updateScreen()
{
    const CPersonnel* staff = DATABASE::GetPersonnel(m_iPersonalId);
    if (!staff)
        return;
    const CTeam* club = DATABASE::GetTeam(staff->m_iTeamId);
    const CCity* city = staff->m_iBirthCityId >= 0 ? DATABASE::GetCity(staff->m_iBirthCityId) : nullptr;
    // The date goes into the member first, because updateBirthdayCombos reads it from there.
    m_BirthDate = staff->GetBirthDate();
    m_pFirstName->setText(staff->GetFirstName());
    m_pLastName->setText(staff->GetLastName());
    m_pNickName->setText(staff->GetNickName());
    if (city)
        m_pCity->setText(city->GetFullPlaceName());
    updateBirthdayCombos();
    m_pContentment->setValue(staff->m_iContentment);
    m_pReputation->setValue(staff->m_iReputation);
    // The entries carry their nation index as an int. If none matches, the box shows nothing and
    // saveSlot leaves the nationality as it is.
    m_pNationBox->setCurrentIndex(m_pNationBox->findData(static_cast<int>(staff->m_iNationId)));
    // A stored number past the last word selects nothing. saveSlot skips an empty selection, so
    // such a number survives a save instead of becoming 0.
    m_pTacticBox->setCurrentIndex(staff->m_iTacticAdjustment < 5 ? staff->m_iTacticAdjustment : -1);
    m_pPreferenceBox->setCurrentIndex(staff->m_iPlayerPreference < 8 ? staff->m_iPlayerPreference : -1);
    // Remembered for saveSlot, which writes the contract only if these rows were filled from the
    // record.
    m_bHadClub = club != nullptr;
    if (club)
    {
        m_pSalary->setValue(staff->GetSalary());
        m_pContractLength->setValue(staff->m_iContractYears);
    }
    // QSpinBox holds the value within 1 to 20, so the form can show a nearer limit in place of a
    // stored value outside it.
    for (const Attribute& attribute : kAttributes)
        findChild<QSpinBox*>(QLatin1String(attribute.name))->setValue(staff->*attribute.field);
}

// Rebuilds all three lists from m_BirthDate. The day list must be rebuilt whenever the month or
// year changes, as its length depends on both.
void PersonalEditScreen::updateBirthdayCombos()
{
    const bool known = m_BirthDate.isValid();
    m_pYearBox->clear();
    for (int i = 0; i < kYears; ++i)
        m_pYearBox->addItem(QString::number(m_iFirstYear - i));
    m_pMonthBox->clear();
    for (int month = 1; month <= 12; ++month)
        m_pMonthBox->addItem(HelperOrDefault().GetShortMonthName(month));
    m_pDayBox->clear();
    // Without a valid date there is no month to ask, so all 31 days are offered.
    const int days = known ? m_BirthDate.daysInMonth() : 31;
    for (int day = 1; day <= days; ++day)
        m_pDayBox->addItem(QString::number(day));
    // Rows count backwards from the newest year: with a first year of 2014, 1980 is in row 34 and
    // the last row, 69, is 1945.
    const int yearRow = known ? m_iFirstYear - m_BirthDate.year() : -1;
    // A birth year outside the list shows no year; the stored one stays.
    m_pYearBox->setCurrentIndex(yearRow >= 0 && yearRow < kYears ? yearRow : -1);
    m_pMonthBox->setCurrentIndex(known ? m_BirthDate.month() - 1 : -1);
    m_pDayBox->setCurrentIndex(known ? m_BirthDate.day() - 1 : -1);
}

void PersonalEditScreen::SetBirthDate(int year, int month, int day)
{
    // The first of the month is a valid date whatever day was wanted, so it can tell the month's
    // length. Going from 31 March 2023 to February clamps 31 to 28 and gives 28 February; without
    // this the date would be invalid.
    const int last = QDate(year, month, 1).daysInMonth();
    m_BirthDate = QDate(year, month, std::clamp(day, 1, last));
    updateBirthdayCombos();
}

void PersonalEditScreen::EditBirthdayYear(int index)
{
    // With no valid date yet, 1 January of the first listed year supplies the parts not chosen, so
    // a single choice already makes a full date.
    const QDate base = m_BirthDate.isValid() ? m_BirthDate : QDate(m_iFirstYear, 1, 1);
    // Reverses the row formula of updateBirthdayCombos: row 34 with a first year of 2014 gives
    // 1980.
    SetBirthDate(m_iFirstYear - index, base.month(), base.day());
}

void PersonalEditScreen::EditBirthdayMonth(int index)
{
    const QDate base = m_BirthDate.isValid() ? m_BirthDate : QDate(m_iFirstYear, 1, 1);
    // Rows start at 0 and months at 1, so row 1 is February.
    SetBirthDate(base.year(), index + 1, base.day());
}

void PersonalEditScreen::EditBirthdayDay(int index)
{
    const QDate base = m_BirthDate.isValid() ? m_BirthDate : QDate(m_iFirstYear, 1, 1);
    SetBirthDate(base.year(), base.month(), index + 1);
}

// The order matters: rivals for the post leave first, then the old club's post is cleared, then he
// moves, then the new club's post is set.
void PersonalEditScreen::MoveToSelectedTeam(CPersonnel& staff)
{
    const int role = staff.GetRole();
    const int target = m_iSelectedTeamId;
    if (staff.m_iTeamId == target)
        return;
    // Becoming a free agent displaces nobody, so this step needs a real target club.
    if (HoldsSinglePost(role) && target >= 0)
    {
        // Only one general manager, head coach or owner a club.
        const QVector<int> holders = CPersonnel::StaffOfTeam(target);
        // The ids are in a local list, so releasing somebody inside the loop can't disturb the
        // iteration. Human managers are passed over and keep their club.
        for (int id : holders)
        {
            CPersonnel* other = DATABASE::GetPersonnel(id);
            if (other && other != &staff && other->GetRole() == role && !other->m_bHumanManager)
                other->SetTeamId(-1);
        }
    }
    // Must come before SetTeamId, while m_iTeamId still names the old club. Passing his id clears
    // a post only if he is the one holding it.
    if (CTeam* old = DATABASE::GetTeam(staff.m_iTeamId))
        SetPosts(*old, role, -1, staff.m_iId);
    staff.SetTeamId(target);
    if (CTeam* now = DATABASE::GetTeam(target))
    {
        // A post held by a human manager stays his.
        const auto humanHolds = [](int post)
        {
            const CPersonnel* holder = DATABASE::GetPersonnel(post);
            return holder && holder->m_bHumanManager;
        };
        // The general manager's and the head coach's posts are numbers kept in the club as well as
        // a role in the staff record, so both sides have to be updated.
        if (role == CPersonnel::RoleGeneralManager && !humanHolds(now->m_iGeneralManagerId))
            now->m_iGeneralManagerId = staff.m_iId;
        if (role == CPersonnel::RoleHeadCoach && !humanHolds(now->m_iHeadCoachId))
            now->m_iHeadCoachId = staff.m_iId;
    }
}

// Writes the form into the record at once, field by field. Fields with nothing valid chosen are
// skipped and keep their stored value.
void PersonalEditScreen::saveSlot()
{
    CPersonnel* staff = DATABASE::GetPersonnel(m_iPersonalId);
    if (!staff)
        return;
    using NewGame::NamePart;
    const QString first = m_pFirstName->text();
    const QString last = m_pLastName->text();
    // First and last names are never stored empty, a fixed name takes their place; the nickname
    // may be empty.
    NewGame::SetPoolName(*staff, NamePart::First, first.isEmpty() ? QStringLiteral("Joe") : first);
    NewGame::SetPoolName(*staff, NamePart::Last, last.isEmpty() ? QStringLiteral("Average") : last);
    NewGame::SetPoolName(*staff, NamePart::Nick, m_pNickName->text());
    // The text must equal a city's full place name exactly, including case, although the completer
    // ignores case. The first match wins, and its list index is the id stored; without a match the
    // old birth city stays.
    for (int i = 0; i < g_Cities.size(); ++i)
        if (g_Cities.at(i) && g_Cities.at(i)->GetFullPlaceName() == m_pCity->text())
        {
            staff->SetBirthCityId(i);
            break;
        }
    if (m_BirthDate.isValid())
        staff->m_dBirthDate = m_BirthDate;
    staff->m_iContentment = static_cast<uint16_t>(m_pContentment->value());
    staff->m_iReputation = static_cast<uint16_t>(m_pReputation->value());
    // No nation chosen (a staff member without one): he keeps what he has.
    if (m_pNationBox->currentIndex() >= 0)
        staff->SetNationality(static_cast<uint16_t>(m_pNationBox->currentData().toInt()));
    // The button is disabled for a human manager, and this check keeps his club unchanged here
    // too.
    if (!staff->m_bHumanManager)
        MoveToSelectedTeam(*staff);
    if (m_pTacticBox->currentIndex() >= 0)
        staff->m_iTacticAdjustment = static_cast<uint16_t>(m_pTacticBox->currentIndex());
    if (m_pPreferenceBox->currentIndex() >= 0)
        staff->m_iPlayerPreference = static_cast<uint16_t>(m_pPreferenceBox->currentIndex());
    // The flag dates from the last fill, not from the move just made. A free agent who gets a club
    // in this save keeps his recorded contract for now; the refill below then shows it for
    // editing.
    if (m_bHadClub)
    {
        staff->SetSalary(m_pSalary->value());
        staff->m_iContractYears = static_cast<uint16_t>(m_pContractLength->value());
    }
    for (const Attribute& attribute : kAttributes)
        staff->*attribute.field =
            static_cast<uint16_t>(findChild<QSpinBox*>(QLatin1String(attribute.name))->value());
    // Reading the record back shows what was really stored, such as a substituted name, and renews
    // m_bHadClub for the next save.
    updateScreen();
    updateBirthdayCombos();
    // The menu's choice is now his club.
    m_iSelectedTeamId = staff->m_iTeamId;
}
