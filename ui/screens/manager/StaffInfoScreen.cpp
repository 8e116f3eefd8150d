/*
 * Shows one staff record as a read-only profile: details and contract on the left, ratings at the
 * top, club history and season statistics below. BuildLayout creates the widgets once and gives
 * most of them object names; updateScreen then looks up the record and passes it to the four Fill
 * methods, which find their labels by those names. Both tables carry the club's number in a hidden
 * last column, which OpenTeamSlot reads to open the clicked club. The split box changes
 * m_sStatKind and refills the screen, and SeasonRows uses that kind to choose the lines.
 */
#include "ui/screens/manager/StaffInfoScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/manager/StaffScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/FitCaption.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace StaffInfoScreenLocal
{
// Height in pixels of a row and of a box's title.
constexpr int kInfoRow = 20;
constexpr int kInfoCaption = 130;

// Gives the global helper, or a default one when none is set, so callers get a usable reference
// without a null check. The fallback is static because a reference to it is returned.
const CHelper& InfoHelper()
{
    static const CHelper fallback;
    return g_pHelper ? *g_pHelper : fallback;
}

QString InfoDash()
{
    return QStringLiteral("-");
}

QString InfoYesNo(bool flag)
{
    return flag ? QCoreApplication::translate("StaffInfoScreen", "Yes")
                : QCoreApplication::translate("StaffInfoScreen", "No");
}

// The bars of the three rating boxes, in the order FillRatings gives values.
struct BarRow
{
    // Chooses the box and the place in it. Box5 has no box of its own; its bar is drawn in the
    // misc box with Box4.
    const char* group;
    // Counts from 1 within the group.
    int row;
    const char* caption;
};
// FillRatings pairs these entries with its values by position alone, so a change of order here
// must be made there too.
const BarRow kBars[] = {
    {"Box3", 1, QT_TRANSLATE_NOOP("StaffInfoScreen", "Evaluate Abilities")},
    {"Box3", 2, QT_TRANSLATE_NOOP("StaffInfoScreen", "Evaluate Potential")},
    {"Box6", 1, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Goalies")},
    {"Box6", 2, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Defense")},
    {"Box6", 3, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Forwards")},
    {"Box6", 4, QT_TRANSLATE_NOOP("StaffInfoScreen", "Coaching Prospects")},
    {"Box4", 1, QT_TRANSLATE_NOOP("StaffInfoScreen", "Player Management")},
    {"Box5", 2, QT_TRANSLATE_NOOP("StaffInfoScreen", "Patience")},
};
// The text rows of the misc box: caption label, caption, value label.
struct TextRow
{
    // Both names are set in BuildRatingBoxes and looked up in FillRatings without a null check, so
    // they must stay unique on the screen.
    const char* captionName;
    const char* caption;
    const char* valueName;
};
// The order must match the words array in FillRatings.
const TextRow kTextRows[] = {
    {"_Box4Label2", QT_TRANSLATE_NOOP("StaffInfoScreen", "Training Adjustment"), "_TrainingAdjustment"},
    {"_Box4Label3", QT_TRANSLATE_NOOP("StaffInfoScreen", "Tactic Adjustment"), "_TacticAdjustment"},
    {"_Box4Label4", QT_TRANSLATE_NOOP("StaffInfoScreen", "Player Preference"), "_PlayerPreference"},
};

// Staff without a club carry a negative number, which is answered with null before the database is
// asked.
CTeam* InfoClub(int index)
{
    return index >= 0 ? DATABASE::GetTeam(index) : nullptr;
}

QString LeagueAbbreviation(int league)
{
    const CLeague* record = DATABASE::GetLeague(league);
    return record ? record->GetAbbreviation() : InfoDash();
}

// Fills the columns from the left. A short list leaves the remaining cells empty, and an empty
// list makes the blank row above the grand total.
void SetRowText(QTreeWidgetItem* item, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        item->setText(column, cells.at(column));
}

// Aligns the headings as AlignCells aligns the cells; both need the same leftColumns or headings
// and values drift apart.
void AlignColumns(Table* table, int leftColumns)
{
    QTreeWidgetItem* header = table->headerItem();
    for (int column = 0; column < table->columnCount(); ++column)
        header->setTextAlignment(column,
                                 (column < leftColumns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// Callers pass the index of the hidden column as the count, which covers exactly the visible
// columns before it.
void AlignCells(QTreeWidgetItem* item, int columns, int leftColumns)
{
    for (int column = 0; column < columns; ++column)
        item->setTextAlignment(column,
                               (column < leftColumns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// The six counters of a line as cells.
QStringList Counters(const CStaffSeasonLine& line)
{
    // The order follows the headings G, W, L, T, OTL and PTS in FillSeasons.
    return {QString::number(line.m_iGames),          QString::number(line.m_iWins),
            QString::number(line.m_iLosses),         QString::number(line.m_iDraws),
            QString::number(line.m_iOvertimeLosses), QString::number(line.m_iPoints)};
}

QStringList SumRow(const QString& year, const QString& team, const QString& league,
                   const CStaffSeasonLine& sum)
{
    // The four empty cells stand under the three yes/no columns and the hidden club number. With
    // no number there, a click on a sum row opens nothing.
    return QStringList{year, team, league} + Counters(sum) +
           QStringList{QString(), QString(), QString(), QString()};
}

// Gives 13 cells: season, team and league, six counters, three flags and the hidden club number.
QStringList LineRow(const CStaffSeasonLine& line)
{
    QString team;
    QString league;
    // A club number past the end of the list leaves team and league blank, while the season and
    // the counters are still shown.
    if (line.m_iTeam < g_Teams.size())
    {
        const CTeam* club = DATABASE::GetTeam(line.m_iTeam);
        team = club ? club->GetFullName(line.m_iSeason) : QString();
        // Kind 1 is the split box's regular season and shows a league's abbreviation; the other
        // kinds show the name of the line's tournament.
        if (line.m_iKind == 1)
        {
            const CLeague* current = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
            league = current ? current->GetAbbreviation() : InfoDash();
        }
        else
        {
            const CTournament* competition = DATABASE::GetTournament(line.m_iCompetition);
            league = competition ? competition->GetName() : InfoDash();
        }
    }
    // The flags go in as 2, 3, 1 to stand under CHA, MOY and FIR.
    return QStringList{InfoHelper().GetSeasonText(line.m_iSeason), team, league} + Counters(line) +
           QStringList{InfoYesNo(line.m_bFlag2), InfoYesNo(line.m_bFlag3), InfoYesNo(line.m_bFlag1),
                       QString::number(line.m_iTeam)};
}
} // namespace StaffInfoScreenLocal

using namespace StaffInfoScreenLocal;

StaffInfoScreen::StaffInfoScreen(QWidget* parent, int staffId)
    : ScreenBase(parent, kScreenType), m_iPersonalId(staffId)
{
    BuildLayout();
}

// Reopens the profile from the history, whose value 0 is the staff id pushed by SaveHistoryEntry.
StaffInfoScreen::StaffInfoScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iPersonalId(entry.GetValue(0).toInt())
{
    BuildLayout();
}

StaffInfoScreen::~StaffInfoScreen()
{
    // In the destructor this runs the class's own version, while the id is still alive.
    SaveHistoryEntry();
}

void StaffInfoScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iPersonalId});
}

void StaffInfoScreen::BuildLayout()
{
    const StaffScreenFrame::TabRow tabs =
        StaffScreenFrame::BuildStaffFrame(this, StaffScreenFrame::TabProfile, 28);
    m_pEditTab = tabs.edit;
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    // For a screen 1024 wide this gives left = 297 and right = 239. The rating boxes then start at
    // 301, 542 and 783, and the last ends at 1022, two pixels before the edge.
    const int left = static_cast<int>(w / 3.4 - 4);
    const int right = static_cast<int>(w / 4.2 - 4);
    BuildDetailBoxes(left);
    BuildRatingBoxes(left, right);

    // Both tables share these settings. Their rows must stay in the order they are added, since a
    // subtotal has meaning only directly below its lines.
    const auto list = [this](const QRect& rect, const char* name)
    {
        Table* table = LeagueScreenFrame::BuildList(this, rect, QLatin1String(name), QSize(16, 16), false);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->m_SortColumns = TableSortColumns::None();
        connect(table, &Table::itemClicked, this, &StaffInfoScreen::OpenTeamSlot);
        return table;
    };
    // The history ends at 189 + 192 = 381, the split box fills 383 to 406, and the season table
    // starts at 408 and ends at h - 28.
    m_pHistoryTable = list(QRect(left + 4, 189, w - left - 6, 192), "_HistoryTable");
    m_pSplitBox = new QComboBox(this);
    m_pSplitBox->setGeometry(w - 132, 383, 130, 23);
    // The data is the kind of statistics that TableSplitSlot stores and SeasonRows asks for; it
    // differs from the row number.
    m_pSplitBox->addItem(tr("Regular Season"), 1);
    m_pSplitBox->addItem(tr("Playoffs"), 5);
    m_pSplitBox->view()->setMinimumHeight(35);
    connect(m_pSplitBox, &QComboBox::activated, this, &StaffInfoScreen::TableSplitSlot);
    m_pSeasonTable = list(QRect(left + 4, 408, w - left - 6, h - 436), "_SeasonTable");
    // Comes last, because it writes to widgets from every step above without checking most of
    // them.
    updateScreen();
}

// Each box is made before its rows, since Qt draws later siblings over earlier ones and the
// background would otherwise hide the text.
void StaffInfoScreen::BuildDetailBoxes(int left)
{
    const auto box = [this, left](int top, int height, const QString& title)
    {
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), QRect(2, top, left, height));
        QLabel* heading =
            OfficeScreenFrame::MakeLabel(this, QStringLiteral("title"), QRect(2, top, left, kInfoRow));
        heading->setText(title);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto row = [this, left](int top, int index, const QString& caption, const char* name)
    {
        // Index 0 lies directly below the title: in the box at 55, index 6 is at 55 + 20 * 7 =
        // 195.
        StandartLabel* value = OfficeScreenFrame::BuildRow<StandartLabel>(
            this, "infoBlue", caption, QLatin1String(name),
            QRect(2, top + kInfoRow * (index + 1), left, kInfoRow), kInfoCaption);
        // Keeps a QLabel from reading a name with markup characters as rich text.
        value->setTextFormat(Qt::PlainText);
        return value;
    };
    // The title and ten rows need 220 of the 232 pixels. The box ends at 287, two pixels above the
    // contract box.
    box(55, 232, tr("PERSONAL DETAILS"));
    row(55, 0, tr("Age"), "_Age");
    row(55, 1, tr("Date of Birth"), "_DateOfBirth");
    row(55, 2, tr("City of Birth"), "_City");
    StandartLabel* nationInfo = row(55, 3, tr("Nationality"), "_NationInfo");
    // Moves the nationality 25 pixels right to make room for the flag. Its width of left - 155
    // keeps the right edge at left + 2, level with the box.
    nationInfo->setGeometry(2 + kInfoCaption + 25, nationInfo->y(), left - 155, kInfoRow);
    auto* flag = new StandartLabel(this);
    flag->setObjectName(QStringLiteral("_Nation"));
    flag->setTextFormat(Qt::PlainText);
    flag->setGeometry(2 + kInfoCaption, nationInfo->y(), 25, kInfoRow);
    row(55, 4, tr("Scouting Region"), "_Region");
    row(55, 5, tr("Job"), "_Job");
    row(55, 6, tr("Reputation"), "_NatPop");
    row(55, 7, tr("Patience"), "_Patience");
    row(55, 8, tr("Financial Patience"), "_FinPatience");
    row(55, 9, tr("Confidence"), "_Confidence");
    box(289, 92, tr("CONTRACT"));
    row(289, 0, tr("Team"), "_Team");
    row(289, 1, tr("Salary"), "_Salary");
    row(289, 2, tr("Contract Expiry"), "_SignedThrough");
}

void StaffInfoScreen::BuildRatingBoxes(int left, int right)
{
    // Must be set before the bars are made, as each one is given this style in its constructor.
    m_BarStyle = RatingBarRow::Style::ForSkin(InfoHelper().GetSkinPath());
    struct Box
    {
        const char* header;
        const char* text;
        int x;
        int labelWidth;
    };
    // The order is fixed: boxOf picks by position, and the text rows below take the misc box as
    // entry 2.
    const Box boxes[] = {
        {"_HeaderBox3", QT_TR_NOOP("SCOUTING RATINGS"), left + 4, 130},
        {"_HeaderBox6", QT_TR_NOOP("COACHING RATINGS"), left + right + 6, 130},
        {"_HeaderBox4", QT_TR_NOOP("MISC. RATINGS"), left + 2 * right + 8, 140},
    };
    for (const Box& box : boxes)
    {
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), QRect(box.x, 55, right, 132));
        auto* header = new HeaderLabel(this);
        header->setObjectName(QLatin1String(box.header));
        header->setGeometry(box.x, 55, right, kInfoRow);
    }
    // Every group other than Box3 and Box6 falls to the misc box, which is how Box4 and Box5 come
    // to share it.
    const auto boxOf = [&boxes](const char* group) -> const Box&
    {
        const QLatin1String name(group);
        return name == QLatin1String("Box3") ? boxes[0] : name == QLatin1String("Box6") ? boxes[1] : boxes[2];
    };
    // The misc box lists its bars and text rows in one column: player
    // management, the three words, then patience.
    const auto rowTop = [](const char* group, int row)
    { return 55 + kInfoRow + 22 * (QLatin1String(group) == QLatin1String("Box5") ? 4 : row - 1); };
    // Box4's bar lies at 55 + 20 = 75, and Box5's, though its row is 2, at 75 + 22 * 4 = 163. The
    // bars are stored in the order of kBars, on which FillRatings relies.
    for (const BarRow& bar : kBars)
    {
        const Box& box = boxOf(bar.group);
        auto row = std::make_unique<RatingBarRow>(this, QLatin1String(bar.group), bar.row, m_BarStyle);
        row->Place(box.x, rowTop(bar.group, bar.row), right, box.labelWidth, box.x);
        // m_vBars takes over ownership of the row object.
        m_vBars.push_back(std::move(row));
    }
    // The words stand at 97, 119 and 141, between the two bars of this box at 75 and 163.
    for (int i = 0; i < 3; ++i)
    {
        const TextRow& text = kTextRows[i];
        const int y = 55 + kInfoRow + 22 * (i + 1);
        auto* caption = new StandartLabelHead(this);
        caption->setObjectName(QLatin1String(text.captionName));
        caption->setGeometry(boxes[2].x, y, boxes[2].labelWidth, kInfoRow);
        auto* value = new StandartLabel(this);
        value->setObjectName(QLatin1String(text.valueName));
        value->setGeometry(boxes[2].x + boxes[2].labelWidth, y + 1, right - boxes[2].labelWidth - 1, 16);
    }
}

// Can be called again at any time: it refills existing widgets and creates only table rows, after
// clearing the old ones.
void StaffInfoScreen::updateScreen()
{
    const CPersonnel* staff = DATABASE::GetPersonnel(m_iPersonalId);
    const CPersonnel* manager = ActingManager();
    // Set before the record is checked, so the edit tab follows the acting manager's mode even if
    // the staff member is not found.
    m_pEditTab->setVisible(manager && manager->IsCommissionerMode());
    if (!staff)
        return;
    // A staff member without a club passes null here.
    OfficeScreenFrame::ApplyTeamColours(this, InfoClub(staff->m_iTeamId));
    FillDetails(*staff);
    FillRatings(*staff);
    FillHistory(*staff);
    FillSeasons(*staff);
}

void StaffInfoScreen::FillDetails(const CPersonnel& staff)
{
    // A name without a label is silently skipped, so a mistyped name shows up only as an empty
    // field.
    const auto show = [this](const char* name, const QString& text)
    {
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    const CTeam* club = InfoClub(staff.m_iTeamId);
    // kNoNation marks a missing nation and is sorted out before the lookup.
    const CNation* nation =
        staff.m_iNationId == CPerson::kNoNation ? nullptr : DATABASE::GetNation(staff.m_iNationId);
    const CRegion* region = DATABASE::FindRegionById(staff.m_iScoutRegionId);
    const CState* state = DATABASE::FindStateById(staff.m_iScoutStateId);
    const CCity* city = staff.m_iBirthCityId >= 0 ? DATABASE::GetCity(staff.m_iBirthCityId) : nullptr;

    show("_Age", QString::number(staff.GetAge()));
    show("_DateOfBirth", HelperOrDefault().GetBirthDateText(staff));
    show("_City", city ? city->GetFullPlaceName() : InfoDash());
    auto* flag = findChild<QLabel*>(QStringLiteral("_Nation"));
    // A QLabel holds either a picture or a text, and setting one replaces the other, so a refill
    // leaves nothing of the previous flag.
    if (nation && !nation->GetFlag().isNull())
        flag->setPixmap(QPixmap::fromImage(nation->GetFlag()));
    else
        flag->setText(InfoDash());
    show("_NationInfo", nation ? nation->GetAbbreviation() : InfoDash());
    // A scouting region goes before a state; the dash appears only when neither is found.
    show("_Region", region ? region->GetName() : state ? state->GetName() : InfoDash());
    // Only an owner has a confidence text here; other roles show the dash.
    show("_Confidence", staff.GetRole() == CPersonnel::RoleOwner ? staff.GetConfidenceText() : InfoDash());
    show("_Patience", staff.GetPatienceText(false));
    show("_FinPatience", staff.GetPatienceText(true));
    show("_Job", staff.GetRoleText());
    show("_NatPop", InfoHelper().GetExperienceText(staff.m_iReputation));

    show("_Team", club ? club->GetFullName(-1) : tr("-"));
    show("_Salary", club ? InfoHelper().GetMoneyText(staff.GetSalary()) : InfoDash());
    // A contract with 3 years left in season 2024 shows 2027. Without a club, or with 0 years
    // left, there is no expiry to show.
    show("_SignedThrough", club && staff.m_iContractYears != 0
                               ? QString::number(CPerson::CurrentSeason() + staff.m_iContractYears)
                               : InfoDash());
}

void StaffInfoScreen::FillRatings(const CPersonnel& staff)
{
    findChild<QLabel*>(QStringLiteral("_HeaderBox3"))->setText(tr("SCOUTING RATINGS"));
    findChild<QLabel*>(QStringLiteral("_HeaderBox6"))->setText(tr("COACHING RATINGS"));
    findChild<QLabel*>(QStringLiteral("_HeaderBox4"))->setText(tr("MISC. RATINGS"));
    // Must follow kBars entry by entry: two scouting, four coaching, player management, patience.
    // A bar without a value here would read past the array.
    const uint16_t values[] = {staff.m_iScoutAbilities,   staff.m_iScoutPotential, staff.m_iCoachGoalies,
                               staff.m_iCoachDefense,     staff.m_iCoachForwards,  staff.m_iCoachProspects,
                               staff.m_iPlayerManagement, staff.m_iPatience};
    for (size_t i = 0; i < m_vBars.size(); ++i)
        // A staff rating is no scout's guess: a 0 shows the bar of 0 too, so
        // the value itself stands in for the true one that picks the picture.
        m_vBars[i]->Fill(tr(kBars[i].caption), 1, values[i]);
    // Training, tactic and preference, in the order of kTextRows.
    const QString words[] = {staff.GetTrainingAdjustmentText(), staff.GetTacticAdjustmentText(),
                             staff.GetPlayerPreferenceText()};
    for (int i = 0; i < 3; ++i)
    {
        auto* caption = findChild<QLabel*>(QLatin1String(kTextRows[i].captionName));
        caption->setText(tr(kTextRows[i].caption));
        // Runs after the text is set, because the caption is fitted to what it then holds.
        FitCaption(caption);
        // The longest words ("Physical-Defensive") run past the narrowest
        // window's box: they are cut, and the tool tip holds them whole.
        ElidedName::Show(*findChild<QLabel*>(QLatin1String(kTextRows[i].valueName)), words[i]);
    }
}

void StaffInfoScreen::FillHistory(const CPersonnel& staff)
{
    Table* table = m_pHistoryTable;
    // Removes and deletes the old rows; without it each refill would add the history again.
    table->clear();
    table->setColumnCount(kHistoryTeamColumn + 1);
    table->SetColumns({150, 150, 0, 55, 150},
                      {tr("FROM"), tr("TO"), tr("TEAM"), tr("LEAGUE"), tr("SALARY"), QString()});
    table->setColumnHidden(kHistoryTeamColumn, true);
    AlignColumns(table, 4);
    const int season = CPerson::CurrentSeason();
    constexpr int kEntryWidth = 8;
    // The history is a flat list of numbers, eight to an entry: club, salary, start as year, month
    // and day, then end likewise. Only whole entries are read: with 20 numbers, those at 0 and 8
    // are shown and the last four are left out.
    for (int at = 0; at + kEntryWidth <= staff.m_lHistory.size(); at += kEntryWidth)
    {
        const auto cell = [&staff, at](int i) { return staff.m_lHistory.at(at + i); };
        const CHelper& help = InfoHelper();
        QStringList cells;
        cells << help.GetDateTextShort(QDate(cell(2), cell(3), cell(4)));
        // A negative part in the end date means there is no end to show.
        cells << (cell(5) >= 0 && cell(6) >= 0 && cell(7) >= 0
                      ? help.GetDateTextShort(QDate(cell(5), cell(6), cell(7)))
                      : InfoDash());
        const CTeam* club = InfoClub(cell(0));
        if (club)
        {
            // An entry begun in an earlier season shows the league the club had in that season;
            // one from the current season shows its league now.
            const int league = cell(2) < season ? club->GetSeasonLeagueId(cell(2)) : club->GetLeagueId();
            cells << club->GetFullName(-1) << LeagueAbbreviation(league) << help.GetMoneyText(cell(1));
        }
        else
            cells << InfoDash() << InfoDash() << InfoDash();
        // The hidden number for OpenTeamSlot. It is written even when no club is found, so the
        // slot checks it again.
        cells << QString::number(cell(0));
        auto* item = new TableItem(table);
        SetRowText(item, cells);
        AlignCells(item, kHistoryTeamColumn, 4);
    }
}

// Returns the season lines with a subtotal after each run of two or more neighbouring lines of the
// same season and league, then a blank row and the grand total. With no lines, the last two rows
// still come.
QList<QStringList> StaffInfoScreen::SeasonRows(const CPersonnel& staff, int kind)
{
    QList<CStaffSeasonLine*> lines;
    staff.CollectSeasonLines(lines, 0, -1, -1, kind, -1);
    // Sorts by season only; the stable sort keeps the collected order within a season. Grouping
    // compares neighbours, so lines of one league join only if they stand next to each other.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const CStaffSeasonLine* a, const CStaffSeasonLine* b)
                     { return a->m_iSeason < b->m_iSeason; });
    QList<QStringList> rows;
    QList<const CStaffSeasonLine*> group;
    CStaffSeasonLine groupSum;
    CStaffSeasonLine total;
    const CStaffSeasonLine* previous = nullptr;
    // Needs a group that is not empty, as it reads the first line's season. The sum is cleared
    // first because one object serves all groups.
    const auto closeGroup = [&](const QString& league)
    {
        groupSum.ClearFlagsAndCounters();
        for (const CStaffSeasonLine* line : group)
            groupSum.Accumulate(*line);
        rows << SumRow(InfoHelper().GetSeasonText(group.first()->m_iSeason), tr("Total "), league, groupSum);
    };
    for (const CStaffSeasonLine* line : lines)
    {
        // Two 2023 lines in one league followed by a 2024 line give: first line, second line,
        // their subtotal, then the 2024 line. The group starts only at the second line, which
        // pulls in the previous one, so a single line gets no subtotal.
        if (previous && previous->m_iSeason == line->m_iSeason && previous->m_iLeague == line->m_iLeague)
        {
            if (group.isEmpty())
                group << previous;
            group << line;
        }
        else
        {
            // The subtotal is added before the current line's own row and so lands directly below
            // the group it sums up.
            if (!group.isEmpty())
                closeGroup(LeagueAbbreviation(group.first()->m_iLeague));
            group.clear();
        }
        // Adds the lines themselves and never the subtotals, so nothing is counted twice.
        total.Accumulate(*line);
        rows << LineRow(*line);
        previous = line;
    }
    // A group that closes the list gets its subtotal without a league.
    if (!group.isEmpty())
        closeGroup(InfoDash());
    rows << QStringList();
    rows << SumRow(tr("TOTAL"), InfoDash(), InfoDash(), total);
    return rows;
}

void StaffInfoScreen::FillSeasons(const CPersonnel& staff)
{
    // Only these three roles have season statistics here. For others the table and its split box
    // are hidden, and the method returns before filling anything.
    const int role = staff.GetRole();
    const bool coach = role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager ||
                       role == CPersonnel::RoleHeadCoach;
    m_pSeasonTable->setVisible(coach);
    m_pSplitBox->setVisible(coach);
    if (!coach)
        return;
    Table* table = m_pSeasonTable;
    table->clear();
    table->setColumnCount(kSeasonTeamColumn + 1);
    table->SetColumns({85, 0, 40, 45, 45, 45, 45, 45, 45, 45, 45, 45},
                      {tr("YEAR"), tr("TEAM"), tr("LG"), tr("G"), tr("W"), tr("L"), tr("T"), tr("OTL"),
                       tr("PTS"), tr("CHA"), tr("MOY"), tr("FIR"), QString()});
    table->setColumnHidden(kSeasonTeamColumn, true);
    AlignColumns(table, 3);
    // AlignCells and the headings both use three left columns: year, team and league.
    for (const QStringList& cells : SeasonRows(staff, m_sStatKind))
    {
        auto* item = new TableItem(table);
        SetRowText(item, cells);
        AlignCells(item, kSeasonTeamColumn, 3);
    }
}

void StaffInfoScreen::TableSplitSlot(int index)
{
    // Takes the entry's data, not its row: choosing Playoffs in row 1 stores 5.
    m_sStatKind = static_cast<uint16_t>(m_pSplitBox->itemData(index).toInt());
    updateScreen();
}

void StaffInfoScreen::OpenTeamSlot(QTreeWidgetItem* item, int button)
{
    if (!item || button != 0)
        return;
    // Both tables use this slot, and the hidden number is in a different column in each, so the
    // item's own table decides which one to read.
    const int column = item->treeWidget() == m_pHistoryTable ? kHistoryTeamColumn : kSeasonTeamColumn;
    bool ok = false;
    const int team = item->text(column).toInt(&ok);
    // Sum rows and the blank row have no number and fail the conversion; a number without a club,
    // such as a negative one from the history, is stopped by the lookup.
    if (!ok || !DATABASE::GetTeam(team))
        return;
    emit openTeamHomeScreen(false, {team});
}
