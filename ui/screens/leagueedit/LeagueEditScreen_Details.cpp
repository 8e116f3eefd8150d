// LEAGUE DETAILS (the league's names and league-wide values) and the tools
// below it, which act on the league's players and clubs at once.
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/leagueedit/LeagueEditForm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace LeagueEditScreenDetailsLocal
{
// The value column starts at 2 + kLabelWidth = 142. The line edits compute that sum, while the
// combos and the grey hints write 142 out, so a new width here has to be carried into those
// rectangles too.
constexpr int kLabelWidth = 140;
constexpr int kNarrowWidth = 60;
constexpr int kToolLabelWidth = 280;

// A screen 1300 wide gives 1300 / 2.6 - 4 = 496. BuildDraftSection repeats this expression to find
// where its own column begins, so both must change together or the two columns overlap or drift
// apart.
int DetailsWidth()
{
    return static_cast<int>(LeagueScreenFrame::ScreenWidth() / 2.6 - 4);
}

// The text is only marked for translation here and is translated by tr() when the combo is filled.
// The type travels as the item's data, so the order of the entries can change without altering
// what is saved.
struct JuniorEntry
{
    const char* text;
    int type;
};
// The context string has to stay "LeagueEditScreen", the context in which the class's tr() looks
// the text up. With another one the entries would show untranslated.
const JuniorEntry kJuniorTypes[] = {
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "No Junior League"), CLeague::KindProfessional},
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "Canadian Junior"), CLeague::KindMajorJunior},
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "European Junior"), CLeague::KindEuropeanJunior},
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "US College"), CLeague::KindCollege},
};
} // namespace LeagueEditScreenDetailsLocal

// Builds the section's widgets without values. No pointer is kept: the object name given to each
// value widget is the key by which FillDetails and SaveDetails find it again, so a renamed widget
// must be renamed in all three places.
void LeagueEditScreen::BuildDetailsSection(QWidget* page)
{
    using namespace LeagueEditScreenDetailsLocal;
    using namespace LeagueEditForm;
    const int w1 = DetailsWidth();
    const int valueWidth = w1 - kLabelWidth;
    BuildSection(page, QRect(2, 3, w1, 360), tr("LEAGUE DETAILS"));
    // Row 0 lies at y = 23, which is 20 below the section's top edge at 3, and leaves that space
    // to the heading.
    const auto row = [](int k) { return 23 + kRowPitch * k; };
    const auto lineEdit = [&](int k, const QString& label, const char* name)
    {
        BuildRowLabel(page, label, QRect(2, row(k), kLabelWidth, 20));
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(2 + kLabelWidth, row(k), valueWidth, 20);
    };
    lineEdit(0, tr("Name"), "_Name");
    lineEdit(1, tr("Abbreviation"), "_Abbreviation");
    lineEdit(2, tr("Cup Name"), "_CupName");

    BuildRowLabel(page, tr("Nation"), QRect(2, row(3), kLabelWidth, 20));
    QComboBox* nation = BuildRecordCombo(page, "_NationCombo", QRect(142, row(3), valueWidth, 19), 9999, 298);
    AddNations(nation);
    // Sorting comes after the records are added, and the choice is later made by item data and not
    // by position, so the sorted order has no effect on what is stored.
    SortRecords(nation);
    nation->setEnabled(false);
    BuildRowLabel(page, tr("Region"), QRect(2, row(4), kLabelWidth, 20));
    QComboBox* region = BuildRecordCombo(page, "_RegionCombo", QRect(142, row(4), valueWidth, 19), -1, 298);
    AddRegions(region);
    SortRecords(region);
    region->setEnabled(false);
    // The first pass builds row 5 for draft one, the second row 6 for draft two. They differ only
    // in label, object name and slot.
    for (const bool second : {false, true})
    {
        const int k = second ? 6 : 5;
        BuildRowLabel(page, second ? tr("Draft Two") : tr("Draft One"), QRect(2, row(k), w1, 20));
        QComboBox* draft = BuildRecordCombo(page, second ? "_DraftTwoCombo" : "_DraftOneCombo",
                                            QRect(142, row(k), valueWidth, 19), -1, 298);
        // The item data is the record's index in g_Drafts, which setDraftOne and setDraftTwo take
        // over as the draft id. Empty slots are skipped and the list is sorted afterwards, so an
        // item's position must not be taken for its id.
        for (int i = 0; i < g_Drafts.size(); ++i)
            if (const CDraft* record = g_Drafts.at(i))
                draft->addItem(record->GetName(), i);
        SortRecords(draft);
        draft->setEnabled(false);
        // activated is sent only when the user picks an item, so the selection made by FillDetails
        // does not set off a refill of the draft section. It passes the item's position, which the
        // slots translate into an id.
        connect(draft, &QComboBox::activated, this,
                second ? &LeagueEditScreen::setDraftTwo : &LeagueEditScreen::setDraftOne);
    }
    BuildRowLabel(page, tr("Junior Type"), QRect(2, row(7), w1, 20));
    auto* junior = new QComboBox(page);
    junior->setObjectName(QStringLiteral("_JuniorType"));
    junior->setGeometry(142, row(7), valueWidth, 19);
    for (const JuniorEntry& entry : kJuniorTypes)
        junior->addItem(tr(entry.text), entry.type);
    junior->view()->setMinimumHeight(75);
    junior->setEnabled(false);

    BuildRowLabel(page, tr("League Value"), QRect(2, row(8), w1 - kNarrowWidth, 20));
    BuildRowLabel(page, tr("(higher -> better)"), QRect(142, row(8), valueWidth, 20),
                  "panel_profile_label_black");
    auto* value = new QDoubleSpinBox(page);
    value->setObjectName(QStringLiteral("_LeagueValue"));
    // The narrow boxes end at w1 - 58 + 60 = w1 + 2, the same right edge as the wide ones at 142 +
    // (w1 - 140).
    value->setGeometry(w1 - 58, row(8), kNarrowWidth, 19);
    value->setRange(0.0, 1.0);
    value->setSingleStep(0.1);
    // With one decimal the box rounds what it is given: a stored 0.74 shows as 0.7. The finer
    // value survives a save as long as the field is not reported as changed.
    value->setDecimals(1);
    value->setEnabled(false);
    BuildRowLabel(page, tr("Trade Frequency"), QRect(2, row(9), w1 - kNarrowWidth, 20));
    BuildRowLabel(page, tr("(higher -> more trades)"), QRect(142, row(9), valueWidth, 20),
                  "panel_profile_label_black");
    auto* trades = new QSpinBox(page);
    trades->setObjectName(QStringLiteral("_TradeFrequency"));
    trades->setGeometry(w1 - 58, row(9), kNarrowWidth, 19);
    trades->setRange(0, 100);
    BuildRowLabel(page, tr("Average Budget"), QRect(2, row(10), w1, 20));
    QSpinBox* budget =
        BuildMoneyBox(page, "_AverageBudget", QRect(142, row(10), valueWidth, 19), 30000, 200000000);
    budget->setEnabled(false);
}

// Builds one row for each entry of the tools table: a label and a button wired straight to the
// entry's slot. A new tool needs only a new entry.
void LeagueEditScreen::BuildToolsSection(QWidget* page)
{
    using namespace LeagueEditScreenDetailsLocal;
    using namespace LeagueEditForm;
    const int w1 = DetailsWidth();
    // The tools' box ends just above the page's foot.
    BuildSection(page, QRect(2, 365, w1, page->height() - 367), tr(""));
    // The label is already translated when the table is made, whereas the button text is only
    // marked and goes through tr() when the button is created.
    struct Tool
    {
        QString label;
        const char* button;
        void (LeagueEditScreen::*slot)();
        bool shown;
    };
    const Tool tools[] = {
        {tr("Allocate Random Contracts to all Players"), QT_TR_NOOP("CALCULATE"),
         &LeagueEditScreen::calcContractSlot, true},
        {tr("Reset All Injuries"), QT_TR_NOOP("RESET"), &LeagueEditScreen::resetInjuriesSlot, true},
        {tr("Reset Happiness of all Players"), QT_TR_NOOP("RESET"), &LeagueEditScreen::resetContentmentSlot,
         true},
        {tr("Run Computer Manager on all Teams"), QT_TR_NOOP("CPU"), &LeagueEditScreen::cpuManagerSlot, true},
        {tr("Generate a new Schedule"), QT_TR_NOOP("GENERATE"), &LeagueEditScreen::generateScheduleSlot,
         false},
        {tr("Convert the League's Schedule File"), QT_TR_NOOP("EXPORT SCHEDULE"),
         &LeagueEditScreen::exportScheduleSlot, false},
    };
    int y = 385;
    for (const Tool& tool : tools)
    {
        QLabel* label = BuildRowLabel(page, tool.label, QRect(2, y, kToolLabelWidth, 20));
        auto* button = new QPushButton(tr(tool.button), page);
        // All tool buttons share this object name, so it cannot tell them apart. Code that needs
        // the buttons has to go through m_lToolButtons, which holds them in table order, hidden
        // ones included.
        button->setObjectName(QStringLiteral("action"));
        button->setGeometry(2 + kToolLabelWidth, y, w1 - kToolLabelWidth, 20);
        connect(button, &QPushButton::clicked, this, tool.slot);
        m_lToolButtons.append(button);
        // A tool that is not shown still gets its widgets, its connection and its row's height. No
        // gap is visible because the hidden entries stand at the end of the table; one placed
        // between shown tools would leave an empty row.
        if (!tool.shown)
        {
            label->hide();
            button->hide();
        }
        y += kRowPitch;
    }
}

// Each widget is first set from the league and then handed to Remember, so that SaveDetails can
// ask IsChanged about it. Remembering before setting would make the fill itself look like an edit.
// It needs a league in m_pLeague and the widgets from BuildDetailsSection.
void LeagueEditScreen::FillDetails()
{
    using namespace LeagueEditForm;
    const auto setText = [this](const char* name, const QString& text)
    {
        if (auto* edit = findChild<QLineEdit*>(QLatin1String(name)))
        {
            edit->setText(text);
            Remember(edit);
        }
    };
    setText("_Name", m_pLeague->GetName());
    setText("_Abbreviation", m_pLeague->GetAbbreviation());
    setText("_CupName", m_pLeague->GetCupName());
    // All five combos hold their id or type as item data, so one loop can select by value. A
    // further combo needs only its name and its value here, plus its own branch in SaveDetails.
    const std::pair<const char*, int> selections[] = {
        {"_NationCombo", m_pLeague->GetNationId()},     {"_RegionCombo", m_pLeague->GetRegionId()},
        {"_DraftOneCombo", m_pLeague->GetDraftOneId()}, {"_DraftTwoCombo", m_pLeague->GetDraftTwoId()},
        {"_JuniorType", m_pLeague->GetJuniorType()},
    };
    for (const auto& [name, value] : selections)
    {
        auto* combo = findChild<QComboBox*>(QLatin1String(name));
        SelectData(combo, value);
        Remember(combo);
    }
    if (auto* value = findChild<QDoubleSpinBox*>(QStringLiteral("_LeagueValue")))
    {
        value->setValue(m_pLeague->GetLeagueValue());
        Remember(value);
    }
    if (auto* trades = findChild<QSpinBox*>(QStringLiteral("_TradeFrequency")))
    {
        // A spin box pulls a value outside its range to the nearest limit: a stored frequency of
        // 150 shows as 100. Remember runs after that, on the box as it then stands.
        trades->setValue(m_pLeague->m_iTradeFrequency);
        Remember(trades);
    }
    if (auto* budget = findChild<QSpinBox*>(QStringLiteral("_AverageBudget")))
    {
        budget->setValue(m_pLeague->m_iAverageBudget);
        Remember(budget);
    }
}

// Writes back only the fields IsChanged reports, so values that a widget rounded or limited on
// display are not stored by merely opening and saving the screen. The lookups are used unchecked,
// so the section must have been built.
void LeagueEditScreen::SaveDetails()
{
    const auto text = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name))->text(); };
    // With no item selected currentData() is an invalid QVariant and toInt() yields 0, which would
    // be stored as an ordinary id.
    const auto data = [this](const char* name)
    { return findChild<QComboBox*>(QLatin1String(name))->currentData().toInt(); };
    if (IsChanged(QStringLiteral("_Name")))
        m_pLeague->SetName(text("_Name"));
    if (IsChanged(QStringLiteral("_Abbreviation")))
    {
        // The abbreviation names the league's schedule and logo files: a text
        // that would not stay one plain file name is refused.
        const QString abbreviation = text("_Abbreviation");
        // An empty text passes without the check. Any other must come back from SanitizeFileName
        // unchanged; if it does not, the league keeps its old abbreviation and only the log tells
        // of it.
        if (abbreviation.isEmpty() || SanitizeFileName(abbreviation) == abbreviation)
            m_pLeague->SetAbbreviation(abbreviation);
        else
            LogLine(QStringLiteral("League Edit Screen - abbreviation \"%1\" refused: not a plain file name")
                        .arg(abbreviation));
    }
    if (IsChanged(QStringLiteral("_CupName")))
        m_pLeague->SetCupName(text("_CupName"));
    // The nation is narrowed to 16 bits, so a -1 would turn into 65535. The region below stays an
    // int and keeps a -1 as it is.
    if (IsChanged(QStringLiteral("_NationCombo")))
        m_pLeague->SetNationId(static_cast<uint16_t>(data("_NationCombo")));
    if (IsChanged(QStringLiteral("_RegionCombo")))
        m_pLeague->SetRegionId(data("_RegionCombo"));
    // This stores the choice in the league. The screen's own m_iDraftOneId was already set by
    // setDraftOne when the user picked the draft, and it is that one SaveDraft works with.
    if (IsChanged(QStringLiteral("_DraftOneCombo")))
        m_pLeague->m_iDraftOneId = data("_DraftOneCombo");
    if (IsChanged(QStringLiteral("_DraftTwoCombo")))
        m_pLeague->m_iDraftTwoId = data("_DraftTwoCombo");
    if (IsChanged(QStringLiteral("_JuniorType")))
        m_pLeague->m_iJuniorType = data("_JuniorType");
    if (IsChanged(QStringLiteral("_LeagueValue")))
        m_pLeague->SetLeagueValue(findChild<QDoubleSpinBox*>(QStringLiteral("_LeagueValue"))->value());
    if (IsChanged(QStringLiteral("_TradeFrequency")))
        m_pLeague->m_iTradeFrequency =
            static_cast<uint16_t>(findChild<QSpinBox*>(QStringLiteral("_TradeFrequency"))->value());
    if (IsChanged(QStringLiteral("_AverageBudget")))
        m_pLeague->m_iAverageBudget = findChild<QSpinBox*>(QStringLiteral("_AverageBudget"))->value();
}

// The franchise club decides, not GetTeamId(): a player whose current team lies in another league
// still counts here if his franchise club belongs to this one. Null entries, retired players and
// players without a franchise club give false, so callers may pass the entries of g_Players
// unfiltered.
bool LeagueEditScreen::PlaysInLeague(const CPlayer* player) const
{
    if (!player || player->m_bRetired)
        return false;
    const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
    return franchise && franchise->GetLeagueId() == m_iLeagueId;
}

// The list is a snapshot of borrowed pointers. clearRosterSlot relies on that: it changes the very
// franchise id that PlaysInLeague tests, while the list it walks stays the same.
QList<CPlayer*> LeagueEditScreen::LeaguePlayers() const
{
    QList<CPlayer*> players;
    for (CPlayer* player : g_Players)
        if (PlaysInLeague(player))
            players.append(player);
    return players;
}

QList<CTeam*> LeagueEditScreen::LeagueTeams() const
{
    QList<CTeam*> teams;
    for (CTeam* team : g_Teams)
        if (team && team->GetLeagueId() == m_iLeagueId)
            teams.append(team);
    return teams;
}

// Works on the stored league, so a junior type just picked in the combo has no effect before it is
// saved. A type below 0 counts as professional. All players get their contracts before the first
// club's roster is fitted, so no club is handled with some of its contracts still old.
void LeagueEditScreen::calcContractSlot()
{
    if (!CanEdit())
        return;
    const bool professional = m_pLeague->GetJuniorType() < 0;
    for (CPlayer* player : LeaguePlayers())
        player->CreateNewContract(professional, 0, false, false, false);
    for (CTeam* team : LeagueTeams())
        team->KiFitOrganisationRoster(false);
}

// Clears every injury field together, so that no day count or severity remains beside an injury id
// of -1.
void LeagueEditScreen::resetInjuriesSlot()
{
    if (!CanEdit())
        return;
    for (CPlayer* player : LeaguePlayers())
    {
        player->m_iInjuryId = -1;
        player->m_iInjuryDays = 0;
        player->m_bDayToDay = false;
        player->m_iInjuryValue = 0;
        player->m_bSevereInjury = false;
        // Only players on injured reserve move to the active roster; any other status stays.
        // Unlike calcContractSlot, this does not fit the clubs' rosters afterwards.
        if (player->m_iRosterStatus == RosterInjuredReserve)
            player->m_iRosterStatus = RosterActive;
    }
}

void LeagueEditScreen::resetContentmentSlot()
{
    if (!CanEdit())
        return;
    for (CPlayer* player : LeaguePlayers())
    {
        // Everyone gets the same 50, whatever he had before, and the reason is reset with it so
        // that it does not outlast the value it explained.
        player->m_iHappiness = 50;
        player->m_iHappinessReason = 0;
    }
}

void LeagueEditScreen::eraseCareerStatsSlot()
{
    // Career statistics stay: the world's history is not the editor's to erase.
}

void LeagueEditScreen::cpuManagerSlot()
{
    if (!CanEdit())
        return;
    for (CTeam* team : LeagueTeams())
    {
        // The roster check comes first, so that the lineup is drawn up from the roster as the
        // check leaves it.
        team->KiCheckRoster(ActingManager());
        team->AutoLineup();
    }
}

// Changes nothing itself: it passes the league's id on by signal. Like the schedule and roster
// tools it asks CanChangeStructure, not the CanEdit that guards the tools changing values of
// players and staff.
void LeagueEditScreen::expandLeagueSlot()
{
    if (!CanChangeStructure())
        return;
    emit openExpandLeagueDialog(m_iLeagueId);
}

void LeagueEditScreen::generateScheduleSlot()
{
    if (!CanChangeStructure())
        return;
    // The result of BuildSchedule only selects the message; nothing is undone here when it reports
    // failure.
    if (m_pLeague->BuildSchedule(true, false))
        emit openMessageDialog(tr("Attention"), tr("New Schedule generated!"), tr("OK"), QString(),
                               QString());
    else
        emit openMessageDialog(tr("Error"), tr("Invalid Schedule generated!"), tr("OK"), QString(),
                               QString());
}

void LeagueEditScreen::exportScheduleSlot()
{
    if (!CanChangeStructure())
        return;
    m_pLeague->ExportScheduleXml();
}

// The progress runs over all of g_Players and not just this league's: with 5000 entries, 600 of
// them in the league, the dialog counts to 5000 while 600 names change. The step is raised before
// the test, so the count ends exactly at the announced total.
void LeagueEditScreen::randomPlayerNamesSlot()
{
    if (!CanEdit())
        return;
    emit openProgressDialog(static_cast<int>(g_Players.size()));
    int step = 0;
    for (CPlayer* player : g_Players)
    {
        emit updateProgressDialog(++step, tr("Create Names"));
        // Lets the dialog repaint during the loop. User input is held back until later, so no
        // second tool can be started by a click in between. Timers and other events still run, and
        // none of them may add or remove entries of g_Players while it is being walked.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (PlaysInLeague(player))
            player->GenerateName();
    }
    emit closeProgressDialog();
}

void LeagueEditScreen::randomPersonnelNamesSlot()
{
    if (!CanEdit())
        return;
    emit openProgressDialog(static_cast<int>(g_Personnel.size()));
    int step = 0;
    for (CPersonnel* member : g_Personnel)
    {
        emit updateProgressDialog(++step, tr("Create Names"));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Staff are matched by GetTeamId(), as opposed to the franchise club used for players.
        // Null entries and members without a club are passed over but still counted as steps.
        const CTeam* team = member ? DATABASE::GetTeam(member->GetTeamId()) : nullptr;
        if (team && team->GetLeagueId() == m_iLeagueId)
            member->GenerateName();
    }
    emit closeProgressDialog();
}

void LeagueEditScreen::clearRosterSlot()
{
    if (!CanChangeStructure())
        return;
    for (CPlayer* player : LeaguePlayers())
    {
        // Must come before the ids are cleared: once the franchise id is -1, the player no longer
        // leads to the club whose roster he is to leave.
        player->RemoveFromFranchiseRoster();
        player->SetFranchiseTeamId(-1);
        player->SetTeamId(-1);
        // The contract is kept and marked as ended, not deleted. A player without one is simply
        // skipped here.
        if (CContract* contract = player->GetContract(false, false))
            contract->m_iStatus = CContract::StatusEnded;
    }
}
