// NAMES / STRUCTURE: the league's conferences, divisions and clubs as one
// list, the working copy its buttons change, and the save that writes the copy
// into the world (removed conferences and divisions, clubs taken back, left
// out or added, names and moves).
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/leagueedit/StructureSelector.h"
#include "ui/tables/Table.h"
#include "ui/widgets/StandardButton.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace LeagueEditScreenStructureLocal
{
// The marks of a club's working copy.
constexpr double kUnchanged = -1.0;
// A club made in the editor bears this mark until the save, when the world's clubs go back to
// kUnchanged.
constexpr double kAdded = 0.0;
// The marks are compared with ==, which works on doubles here because they are assigned from these
// constants and never calculated.
constexpr double kRemoved = -99999.0;
constexpr double kTakenBack = -999999.0;

// Division slots are numbered through the whole league, not per conference: conference c owns
// slots 4c to 4c + 3. Slot 6 therefore belongs to conference 6 / 4 = 1, and the conferences' slot
// ranges follow from the same rule throughout.
constexpr int kSlotsPerConference = 4;
constexpr int kSelectorListHeight = 175;

// The order must match the widths and titles handed to SetColumns. Name, nickname and abbreviation
// must also stay side by side in the order of kClubFields, because the club rows find their column
// as ColName + kind.
enum Column
{
    ColCaption = 0,
    ColName = 1,
    ColNickname = 2,
    ColAbbreviation = 3,
    ColButton = 4,
    ColSelector = 5,
    ColumnCount = 6
};

// The fields of a club row, in the order of its working names.
constexpr const char* kClubFields[] = {"name_%1", "nick_%1", "abbr_%1"};

// The staff a club joining the league hires, in this order.
constexpr int kJoiningStaff[] = {CPersonnel::RoleGeneralManager, CPersonnel::RoleOwner,
                                 CPersonnel::RoleScout,          CPersonnel::RoleScout,
                                 CPersonnel::RoleScout,          CPersonnel::RoleHeadCoach,
                                 CPersonnel::RoleAssistantCoach};

// Builds the object name by which a cell widget is found again, such as "div_5" for slot 5.
// RebuildStructure gives these names and both the take-over and the save look them up, so a
// pattern changed in one place must change in all.
QString Name(const char* pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

// A selector entry's data: a list of ints.
QVariant Ints(std::initializer_list<int> values)
{
    // A QVariantList compares by value, so findData can later find an entry again from a stored
    // copy of its data.
    QVariantList list;
    for (int v : values)
        list.append(v);
    return list;
}

// Data that is not a list gives an empty result, so callers check the size before they read a
// position.
QList<int> IntsOf(const QVariant& data)
{
    QList<int> ints;
    for (const QVariant& v : data.toList())
        ints.append(v.toInt());
    return ints;
}

// The entries of an inactive-club selector: every inactive club of the world,
// to be placed in the row's conference and division.
StructureSelector::Filler InactiveClubs(int conference, int division)
{
    // Both numbers are captured by value, since the filler runs after this function has returned.
    // Each entry carries club index, conference and division, the order in which SaveStructure
    // reads them back.
    return [conference, division](QComboBox* combo)
    {
        for (int i = 0; i < g_Teams.size(); ++i)
            if (const CTeam* team = g_Teams.at(i); team && !team->IsActive())
                combo->addItem(team->GetFullName(-1), Ints({i, conference, division}));
    };
}

// The entries of a club's move selector: every division of every league, or
// its conferences where it has no divisions, or the league itself; as the
// leagues store them.
StructureSelector::Filler MoveTargets(int position)
{
    // Each entry carries the club's position, then league, conference and division, with -1 for a
    // level the target lacks. A league's stored names are read here, not the working copy, so a
    // division just added in the editor is not offered as a target before it is saved.
    return [position](QComboBox* combo)
    {
        for (int l = 0; l < g_Leagues.size(); ++l)
        {
            const CLeague* league = g_Leagues.at(l);
            if (!league)
                continue;
            const QString abbreviation = league->GetAbbreviation();
            if (league->GetDivisionCount() >= 1)
            {
                // All slots are walked and the empty ones skipped, so the data keeps the true slot
                // number: a division in slot 6 gives conference 1 and division 6, however many
                // slots before it are empty.
                for (int s = 0; s < CLeague::GetDivisionSlotCount(); ++s)
                    if (const QString name = league->GetDivisionName(s); !name.isEmpty())
                        combo->addItem(QStringLiteral("to %1 - %2").arg(abbreviation, name),
                                       Ints({position, l, s / kSlotsPerConference, s}));
            }
            else if (league->GetConferenceCount() >= 1)
            {
                for (int s = 0; s < CLeague::GetConferenceSlotCount(); ++s)
                    if (const QString name = league->GetConferenceName(s); !name.isEmpty())
                        combo->addItem(QStringLiteral("to %1 - %2").arg(abbreviation, name),
                                       Ints({position, l, s, -1}));
            }
            else
                combo->addItem(QStringLiteral("to %1").arg(abbreviation), Ints({position, l, -1, -1}));
        }
    };
}

// Makes the rows of the structure list, one cell widget at a time.
struct RowMaker
{
    Table* table;
    // Whether the structure may change today: the buttons and selectors are
    // live only then.
    bool live = false;
    QTreeWidgetItem* row = nullptr;

    // The item is made inside the table at once, because setItemWidget needs an item that already
    // belongs to the tree. Put, Caption, Field, Button and Selector work on the latest row, so
    // NewRow has to come first.
    void NewRow() { row = new TableItem(table); }
    // The tree takes ownership of the widget, which is why the cell widgets are created without a
    // parent.
    void Put(int column, QWidget* widget) { table->setItemWidget(row, column, widget); }
    void Caption(const QString& text)
    {
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("panel_profile_label"));
        Put(ColCaption, label);
    }
    void Field(int column, const QString& name, const QString& text)
    {
        auto* edit = new QLineEdit(text);
        edit->setObjectName(name);
        Put(column, edit);
    }
    // The id is what the group's idClicked signal hands to the slot: a conference, a division slot
    // or a club id, depending on the group.
    void Button(int column, const QString& name, const QString& text, QButtonGroup* group, int id)
    {
        auto* button = new StandardButton();
        button->setObjectName(name);
        button->setText(text);
        button->setEnabled(live);
        group->addButton(button, id);
        Put(column, button);
    }
    // The title is entry 0 and stands for "nothing chosen". The take-over treats a current index
    // above 0 as a choice, so no real entry may be put before the title.
    StructureSelector* Selector(const QString& name, const QString& title, const QVariant& titleData,
                                StructureSelector::Filler filler)
    {
        auto* combo = new StructureSelector(nullptr, std::move(filler));
        combo->setObjectName(name);
        combo->view()->setMinimumHeight(kSelectorListHeight);
        combo->addItem(title, titleData);
        combo->setCurrentIndex(0);
        combo->setEnabled(live);
        Put(ColSelector, combo);
        return combo;
    }
};
} // namespace LeagueEditScreenStructureLocal

// The pointer is borrowed from m_vAddedTeams. An index out of range gives null, and so does an
// entry whose club has been released into the world during a save.
CTeam* LeagueEditScreen::AddedTeam(int i) const
{
    return i >= 0 && i < AddedTeamCount() ? m_vAddedTeams[static_cast<size_t>(i)].get() : nullptr;
}

// World clubs come first, then the added ones, and null entries are dropped. RebuildStructure
// stores positions in this list in the move selectors, so the order matters to them.
QList<CTeam*> LeagueEditScreen::StructureTeams() const
{
    QList<CTeam*> teams;
    for (CTeam* team : g_Teams)
        if (team)
            teams.append(team);
    for (const auto& team : m_vAddedTeams)
        if (team)
            teams.append(team.get());
    return teams;
}

// The count stands in for a range: callers treat the first slots of the conference, as many as are
// counted, as its divisions. That holds as long as no empty slot lies before a used one, which is
// why adding fills the first empty slot and removing shifts the later names down.
int LeagueEditScreen::UsedDivisionNames(int conference) const
{
    using LeagueEditScreenStructureLocal::kSlotsPerConference;
    int used = 0;
    for (int s = conference * kSlotsPerConference; s < (conference + 1) * kSlotsPerConference; ++s)
        if (!m_lDivisionNames.value(s).isEmpty())
            ++used;
    return used;
}

// Decides from the working place, not the saved one, whether a club has a row. The take-over, the
// rebuild and the save share this test, so they agree on which clubs are in the list.
bool LeagueEditScreen::IsShownInStructure(const CTeam& team) const
{
    using namespace LeagueEditScreenStructureLocal;
    if (team.GetLeagueId() != m_iLeagueId || team.m_dEditMark == kRemoved)
        return false;
    const int division = team.GetSortValue();
    if (m_lConferenceNames.isEmpty())
    {
        // Without conferences the divisions are those of the first four slots. If none is used,
        // the league is one flat list and the club's division does not matter.
        const int used = UsedDivisionNames(0);
        return used == 0 || (division >= 0 && division < used);
    }
    // A working conference of -1 is what a removal leaves behind, so such a club drops out of the
    // list here.
    const int conference = team.m_iPendingConference;
    if (conference < 0 || conference >= m_lConferenceNames.size())
        return false;
    const int used = UsedDivisionNames(conference);
    const int first = conference * kSlotsPerConference;
    // With two used names in conference 1, slots 4 and 5 are shown; a club whose working division
    // is 6 or -1 is not. With no used name the conference alone places the club.
    return used == 0 || (division >= first && division < first + used);
}

void LeagueEditScreen::ResetStructureNames()
{
    m_lDivisionNames.clear();
    m_lConferenceNames.clear();
    if (!m_pLeague)
        return;
    // Empty division names are kept so that the list index stays the slot number. Conference names
    // are packed without gaps instead, and an empty conference list means a league without
    // conferences.
    for (int i = 0; i < CLeague::GetDivisionSlotCount(); ++i)
        m_lDivisionNames.append(m_pLeague->GetDivisionName(i));
    for (int j = 0; j < CLeague::GetConferenceSlotCount(); ++j)
        if (!m_pLeague->GetConferenceName(j).isEmpty())
            m_lConferenceNames.append(m_pLeague->GetConferenceName(j));
}

void LeagueEditScreen::ResetStructure()
{
    using namespace LeagueEditScreenStructureLocal;
    ResetStructureNames();
    // Clubs of all leagues are reset, inactive ones too, since they carry the same marks and
    // working place.
    for (CTeam* team : g_Teams)
    {
        if (!team)
            continue;
        // The sort value serves as the working division and m_iPendingConference as the working
        // conference. The buttons change these two, while the save sets the real place.
        team->SetSortValue(team->m_iDivisionId);
        team->m_iPendingConference = team->m_iConferenceId;
        // These are the same getters the save compares the fields with, so a row left untouched
        // writes nothing back.
        team->m_lEditNames =
            QStringList{team->GetDisplayName(true), team->GetNickname(), team->GetAbbreviation()};
        team->m_dEditMark = kUnchanged;
    }
    // The structural edits were made against the copy a refresh throws away:
    // they go with it, so a save never removes what the list shows again.
    m_vAddedTeams.clear();
    // The recorded numbers are valid only for the names as they were when the removals were made,
    // so they cannot outlive a reset of those names.
    m_lStructureRemovals.clear();
    m_PendingMoves.clear();
}

void LeagueEditScreen::FillStructure()
{
    // With the flag set, the text in the old fields is dropped and the working copy is shown as it
    // stands. Otherwise the fields are read first, so a refill does not lose what was typed. The
    // flag holds for one fill.
    if (!m_bStructureRebuild)
        TakeOverStructureNames();
    m_bStructureRebuild = false;
    RebuildStructure();
}

// Copies what the widgets hold into the working copy, which outlives them. It finds fields by the
// numbers they were given at the last rebuild, so it must run before those numbers or the clubs'
// working places change.
void LeagueEditScreen::TakeOverStructureNames()
{
    using namespace LeagueEditScreenStructureLocal;
    const auto field = [this](const QString& name) { return m_pStructureTable->findChild<QLineEdit*>(name); };
    for (CTeam* team : StructureTeams())
    {
        // A club not shown has no row to read, so its working names and its pending move stay as
        // they are.
        if (!IsShownInStructure(*team))
            continue;
        // The loop below reads three positions, so a shorter list is padded first.
        while (team->m_lEditNames.size() < 3)
            team->m_lEditNames.append(QString());
        for (int kind = 0; kind < 3; ++kind)
            if (const QLineEdit* edit = field(Name(kClubFields[kind], team->GetId())))
                if (edit->text() != team->m_lEditNames.at(kind))
                    team->m_lEditNames[kind] = edit->text();
        if (const auto* move = m_pStructureTable->findChild<QComboBox*>(Name("move_%1", team->GetId())))
        {
            // Going back to the title entry withdraws a move chosen earlier. The whole entry data
            // is kept, so the rebuild can select the same entry in the new selector.
            if (move->currentIndex() > 0)
                m_PendingMoves.insert(team->GetId(), move->currentData());
            else
                m_PendingMoves.remove(team->GetId());
        }
    }
    // A typed conference or division name is kept too; a cleared one is not
    // taken, so that the used names of a conference stay its first slots.
    for (int c = 0; c < m_lConferenceNames.size(); ++c)
        if (const QLineEdit* edit = field(Name("con_%1", c)); edit && !edit->text().isEmpty())
            m_lConferenceNames[c] = edit->text();
    for (int d = 0; d < m_lDivisionNames.size(); ++d)
        if (const QLineEdit* edit = field(Name("div_%1", d)); edit && !edit->text().isEmpty())
            m_lDivisionNames[d] = edit->text();
}

// Ends the life of the present rows. Text still wanted from them has to be taken over beforehand,
// because the fields cannot be found by name afterwards.
void LeagueEditScreen::ClearStructureRows()
{
    // The list lets go of its cell widgets only when the event loop runs next;
    // until then they must not answer to the names of the new rows.
    Table* table = m_pStructureTable;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QWidget* widget = table->itemWidget(table->topLevelItem(i), column))
                widget->setObjectName(QString());
    table->clear();
}

// The structural slots call this before they touch the working copy. Were slot 4 removed first,
// the field "div_5" would still hold the text of the division that has just moved to slot 4, and
// the text would land on the wrong one.
void LeagueEditScreen::TakeOverAndClearStructure()
{
    TakeOverStructureNames();
    ClearStructureRows();
}

// Makes all rows anew from the working copy and reads nothing back from the old ones. A slot that
// changes the copy therefore takes over the typed text first and calls this last.
void LeagueEditScreen::RebuildStructure()
{
    using namespace LeagueEditScreenStructureLocal;
    ClearStructureRows();
    Table* table = m_pStructureTable;
    table->setColumnCount(ColumnCount);
    table->SetColumns({120, -120, 180, 85, 180, 190},
                      {QString(), tr("NAME"), tr("NICKNAME"), tr("ABBR."), QString(), QString()});

    // The groups belong to the screen, not to the table, so clearing the rows does not remove
    // them; without this they would pile up with each rebuild.
    qDeleteAll(m_lStructureGroups);
    m_lStructureGroups.clear();
    // One group serves one kind of button, so a single slot handles all rows and learns from the
    // id which row was clicked.
    const auto makeGroup = [this](void (LeagueEditScreen::*slot)(int))
    {
        auto* group = new QButtonGroup(this);
        group->setExclusive(false);
        connect(group, &QButtonGroup::idClicked, this, slot);
        m_lStructureGroups.append(group);
        return group;
    };
    QButtonGroup* removeConference = makeGroup(&LeagueEditScreen::remove_conf_slot);
    QButtonGroup* removeDivision = makeGroup(&LeagueEditScreen::remove_div_slot);
    QButtonGroup* addDivision = makeGroup(&LeagueEditScreen::add_div_slot);
    QButtonGroup* addTeam = makeGroup(&LeagueEditScreen::add_team_slot);
    QButtonGroup* removeTeam = makeGroup(&LeagueEditScreen::remove_team_slot);

    RowMaker rows{table, CanChangeStructure()};
    rows.NewRow();
    auto* addConference = new StandardButton();
    addConference->setText(tr("Add Conference"));
    addConference->setEnabled(rows.live);
    connect(addConference, &QPushButton::clicked, this, &LeagueEditScreen::add_conf_slot);
    rows.Put(ColSelector, addConference);

    const QList<CTeam*> teams = StructureTeams();
    const bool withConferences = !m_lConferenceNames.isEmpty();
    // The club rows under a conference or division, in the order of the
    // combined list: the world's clubs, then the added ones.
    const auto clubRows = [&](int conference, int division)
    {
        // k is the position in the combined list and goes into the move selector's data, while the
        // widget names use the club's id. A division of -1 switches the division test off, for
        // places that have no divisions.
        for (int k = 0; k < teams.size(); ++k)
        {
            CTeam* team = teams.at(k);
            if (!IsShownInStructure(*team) || (withConferences && team->m_iPendingConference != conference) ||
                (division >= 0 && team->GetSortValue() != division))
                continue;
            const int id = team->GetId();
            rows.NewRow();
            rows.Caption(tr("Team"));
            for (int kind = 0; kind < 3; ++kind)
                rows.Field(ColName + kind, Name(kClubFields[kind], id), team->m_lEditNames.value(kind));
            rows.Button(ColButton, Name("remove_%1", id), tr("Remove"), removeTeam, id);
            auto* move =
                rows.Selector(Name("move_%1", id), tr("Move Team"), Ints({k, -1, -1, -1}), MoveTargets(k));
            if (const auto chosen = m_PendingMoves.constFind(id); chosen != m_PendingMoves.cend())
            {
                // The selector starts with its title alone, so its entries must be there before
                // the earlier choice can be looked up.
                move->EnsureFilled();
                // findData gives -1 when the target no longer exists, for instance after a
                // league's names changed; the selector then falls back to its title and the move
                // lapses.
                move->setCurrentIndex(std::max(0, move->findData(*chosen)));
            }
        }
    };
    // The division number is the league-wide slot, so it can name the widgets and serve as button
    // id without the conference.
    const auto divisionRow = [&](int conference, int division)
    {
        rows.NewRow();
        rows.Caption(tr("Division"));
        rows.Field(ColName, Name("div_%1", division), m_lDivisionNames.value(division));
        rows.Button(ColAbbreviation, Name("remove_div_%1", division), tr("Remove"), removeDivision, division);
        rows.Button(ColButton, Name("add_team_%1", division), tr("Add Team"), addTeam, division);
        rows.Selector(Name("add_inactive_team_%1", division), tr("Add Inactive Team"), Ints({-1, -1, -1}),
                      InactiveClubs(conference, division));
    };

    if (withConferences)
    {
        for (int c = 0; c < m_lConferenceNames.size(); ++c)
        {
            const int used = UsedDivisionNames(c);
            rows.NewRow();
            rows.Caption(tr("Conference"));
            rows.Field(ColName, Name("con_%1", c), m_lConferenceNames.at(c));
            rows.Button(ColButton, Name("remove_conf_%1", c), tr("Remove"), removeConference, c);
            rows.Button(ColSelector, Name("add_div_%1", c), tr("Add Division"), addDivision, c);
            // A conference with divisions gets its clubs under each of them. One without takes the
            // path below, with a single row for adding clubs and the clubs listed straight under
            // the conference.
            if (used >= 1)
            {
                for (int d = c * kSlotsPerConference; d < c * kSlotsPerConference + used; ++d)
                {
                    divisionRow(c, d);
                    clubRows(c, d);
                }
                continue;
            }
            rows.NewRow();
            rows.Button(ColButton, Name("add_team_%1", c), tr("Add Team"), addTeam, c);
            rows.Selector(Name("add_inactive_team_%1", c), tr("Add Inactive Team"), Ints({-1, -1, -1}),
                          InactiveClubs(c, 0));
            clubRows(c, -1);
        }
    }
    else
    {
        const int used = UsedDivisionNames(0);
        rows.NewRow();
        rows.Caption(tr("Conference"));
        rows.Button(ColSelector, Name("add_div_%1", 0), tr("Add Division"), addDivision, 0);
        if (used >= 1)
        {
            for (int d = 0; d < used; ++d)
            {
                divisionRow(0, d);
                clubRows(0, d);
            }
        }
        else
        {
            rows.NewRow();
            rows.Caption(tr("Division"));
            rows.Button(ColButton, Name("add_team_%1", 0), tr("Add Team"), addTeam, 0);
            rows.Selector(Name("add_inactive_team_%1", 0), tr("Add Inactive Team"), Ints({-1, -1, -1}),
                          InactiveClubs(0, 0));
            // Without conferences clubRows ignores the conference argument, and -1 lifts the
            // division test, so all shown clubs are listed here.
            clubRows(0, -1);
        }
    }
    table->show();
}

// --- The structural slots: the working copy only ---

void LeagueEditScreen::remove_conf_slot(int index)
{
    using namespace LeagueEditScreenStructureLocal;
    if (!CanChangeStructure())
        return;
    // From here on the old rows are gone, so each path has to end in RebuildStructure, even when
    // the index turns out to be out of range.
    TakeOverAndClearStructure();
    const int c = index;
    if (c >= 0 && c < m_lConferenceNames.size())
    {
        // The number is noted as it stands now, before the later conferences move up. The save
        // replays the removals in this order: removing conference 1 twice takes away the original
        // 1 and then the original 2.
        m_lStructureRemovals.append({true, c});
        const int first = c * kSlotsPerConference;
        for (int s = first; s < first + kSlotsPerConference; ++s)
            m_lDivisionNames[s].clear();
        // Each later conference moves its block of four names down by one block. With conference 1
        // removed, slots 8 to 11 go to 4 to 7, and 8 to 11 are left empty.
        for (int s = first + kSlotsPerConference; s < m_lDivisionNames.size(); ++s)
        {
            m_lDivisionNames[s - kSlotsPerConference] = m_lDivisionNames.at(s);
            m_lDivisionNames[s].clear();
        }
        for (CTeam* team : StructureTeams())
        {
            // Clubs of other leagues carry working places too, but their numbers refer to their
            // own league and must not shift.
            if (team->GetLeagueId() != m_iLeagueId)
                continue;
            if (team->m_iPendingConference == c)
            {
                // The club loses its working place and so leaves the list; its place in the league
                // itself is changed by the save.
                team->m_iPendingConference = -1;
                team->SetSortValue(-1);
            }
            else if (team->m_iPendingConference > c)
            {
                // As the league renumbers its clubs: one without a division stays without.
                --team->m_iPendingConference;
                // A club in conference 2, division 9 becomes conference 1, division 5, in step
                // with the names moved above.
                if (team->GetSortValue() >= 0)
                    team->SetSortValue(std::max(team->GetSortValue() - kSlotsPerConference, 0));
            }
        }
        // The empty name put at the end keeps the list at its length, and add_conf_slot fills that
        // slot before it lets the list grow.
        m_lConferenceNames.removeAt(c);
        m_lConferenceNames.append(QString());
    }
    // Only the list is made anew: what was typed on the other pages waits
    // for SAVE CHANGES.
    RebuildStructure();
}

void LeagueEditScreen::remove_div_slot(int index)
{
    using namespace LeagueEditScreenStructureLocal;
    if (!CanChangeStructure())
        return;
    TakeOverAndClearStructure();
    const int d = index;
    if (d >= 0 && d < m_lDivisionNames.size())
    {
        // Only the slots of the division's own conference close up. For d = 5 the conference is 1
        // and its last slot 7: names 6 and 7 move to 5 and 6, and 7 becomes empty.
        const int c = d / kSlotsPerConference;
        const int last = c * kSlotsPerConference + kSlotsPerConference - 1;
        // As with conferences, the number is the one valid at this moment, and the save relies on
        // the order of the entries.
        m_lStructureRemovals.append({false, d});
        for (int s = d; s < last; ++s)
            m_lDivisionNames[s] = m_lDivisionNames.at(s + 1);
        m_lDivisionNames[last].clear();
        // Without conferences every club stands in the first conference's divisions.
        const bool noConferences = m_lConferenceNames.isEmpty();
        for (CTeam* team : StructureTeams())
        {
            if (team->GetLeagueId() != m_iLeagueId)
                continue;
            // The division numbers are unique across the league, so this match needs no test of
            // the conference.
            if (team->GetSortValue() == d)
            {
                team->m_iPendingConference = -1;
                team->SetSortValue(-1);
            }
            else if ((noConferences || team->m_iPendingConference == c) && team->GetSortValue() > d)
                team->SetSortValue(team->GetSortValue() - 1);
        }
    }
    RebuildStructure();
}

void LeagueEditScreen::add_div_slot(int index)
{
    using namespace LeagueEditScreenStructureLocal;
    if (!CanChangeStructure())
        return;
    TakeOverAndClearStructure();
    const int first = index * kSlotsPerConference;
    // Takes the first empty slot, which keeps the used names at the front of the conference. If
    // all four are used, nothing is added and the list is merely rebuilt.
    for (int s = first; index >= 0 && s < first + kSlotsPerConference && s < m_lDivisionNames.size(); ++s)
        if (m_lDivisionNames.at(s).isEmpty())
        {
            m_lDivisionNames[s] = QStringLiteral("New Division");
            break;
        }
    RebuildStructure();
}

void LeagueEditScreen::add_conf_slot()
{
    if (!CanChangeStructure())
        return;
    TakeOverAndClearStructure();
    // An empty slot left by a removal is reused first; otherwise the list grows up to the number
    // of slots the league has. When that is reached, the click adds nothing.
    const int empty = m_lConferenceNames.indexOf(QString());
    if (empty >= 0)
        m_lConferenceNames[empty] = QStringLiteral("New Conference");
    else if (m_lConferenceNames.size() < CLeague::GetConferenceSlotCount())
        m_lConferenceNames.append(QStringLiteral("New Conference"));
    RebuildStructure();
}

void LeagueEditScreen::add_team_slot(int index)
{
    using namespace LeagueEditScreenStructureLocal;
    if (!CanChangeStructure())
        return;
    TakeOverAndClearStructure();
    auto team = std::make_unique<CTeam>();
    // Ids of added clubs continue after the world's indexes: with 30 clubs in the world and two
    // added, the next one gets 32. The removal slots tell the two kinds apart by comparing an id
    // with g_Teams.size().
    team->m_iId = g_Teams.size() + AddedTeamCount();
    team->m_sName = QStringLiteral("Teamname");
    team->m_sNickname = QStringLiteral("Teamnick");
    team->m_sAbbreviation = QStringLiteral("Abb");
    team->m_lEditNames = QStringList{team->m_sName, team->m_sNickname, team->m_sAbbreviation};
    team->m_iLeagueId = m_iLeagueId;
    const bool withConferences = !m_lConferenceNames.isEmpty();
    const bool withDivisions = std::any_of(m_lDivisionNames.begin(), m_lDivisionNames.end(),
                                           [](const QString& name) { return !name.isEmpty(); });
    int conference = 0;
    int division = 0;
    if (withConferences && withDivisions)
    {
        conference = index / kSlotsPerConference;
        division = index;
    }
    else if (withConferences)
        conference = index;
    else if (withDivisions)
        division = index;
    team->SetLeaguePlace(m_iLeagueId, conference, division);
    team->m_iPendingConference = conference;
    team->SetSortValue(division);
    team->m_dEditMark = kAdded;
    m_vAddedTeams.push_back(std::move(team));

    // The league's clubs keep pick tables of four seasons of the working drafts' rounds.
    const CDraft* drafts[2] = {m_iDraftOneId >= 0 ? DATABASE::GetDraft(m_iDraftOneId) : nullptr,
                               m_iDraftTwoId >= 0 ? DATABASE::GetDraft(m_iDraftTwoId) : nullptr};
    for (int second = 0; second < 2; ++second)
    {
        if (!drafts[second])
            continue;
        // A draft of 7 rounds needs 4 * 7 = 28 rows. A table that already has this size is left
        // alone, so the picks in it are not reset.
        const int rows = 4 * drafts[second]->GetRounds();
        for (CTeam* club : LeagueTeams())
        {
            if (!second && club->GetDraftPickTableSize() != rows)
                club->ResetDraftPicks(true);
            else if (second && club->GetDraftTwoPickTableSize() != rows)
                club->ResetDraftTwoPicks(true);
        }
    }
    RebuildStructure();
}

void LeagueEditScreen::remove_team_slot(int index)
{
    using namespace LeagueEditScreenStructureLocal;
    if (!CanChangeStructure())
        return;
    TakeOverAndClearStructure();
    // A club is just marked here, which is enough to hide its row; the save dissolves it. Until
    // then a reset of the structure brings a world club back.
    if (index >= 0 && index < g_Teams.size())
    {
        if (CTeam* team = g_Teams.at(index))
            team->m_dEditMark = kRemoved;
    }
    else
    {
        for (const auto& team : m_vAddedTeams)
            if (team && team->GetId() == index)
            {
                // The club stays in m_vAddedTeams because new ids are counted from its size. With
                // 30 world clubs and added ids 30 and 31, erasing 30 would give the next club the
                // id 31 a second time.
                team->m_dEditMark = kRemoved;
                break;
            }
    }
    RebuildStructure();
}

// Carries out a removal at save time. It tells world clubs from added ones by the size of g_Teams,
// so added clubs must be handled before the save appends any club: after that, an added club's id
// could be the index of a world club.
void LeagueEditScreen::remove_team_slot_final(int index)
{
    if (index >= 0 && index < g_Teams.size())
    {
        if (CTeam* team = g_Teams.at(index))
            team->WithdrawFromLeague();
        return;
    }
    // An added club is not in the world yet, so switching it to inactive is enough for the joining
    // step to pass it over.
    for (const auto& team : m_vAddedTeams)
        if (team && team->GetId() == index)
            team->m_bActive = false;
}

// --- The save ---

bool LeagueEditScreen::SaveStructure(const RulesChanges& rulesChanges)
{
    using namespace LeagueEditScreenStructureLocal;
    // Set by each step that changes which clubs play or where they stand, and returned so that the
    // caller can tell whether the present schedule still fits.
    bool newSchedule = false;

    // The removals, in the order they were made: each is numbered as the
    // removals before it left the league. Clubs that played in what goes
    // leave holes in the schedule.
    const int playing = m_pLeague->CountTeams(-1, -1);
    // The removals come before everything else because the working copy and the field names
    // already use the numbers left after them. Writing names or places first would put them into
    // slots that then move.
    for (const StructureRemoval& removal : m_lStructureRemovals)
    {
        if (removal.conference)
            m_pLeague->DeleteConference(removal.number);
        else
            m_pLeague->DeleteDivision(removal.number / kSlotsPerConference, removal.number);
    }
    m_lStructureRemovals.clear();
    if (m_pLeague->CountTeams(-1, -1) != playing)
        newSchedule = true;

    // Inactive clubs chosen in a selector come back into the league, each once.
    static const QRegularExpression selectorName(QStringLiteral("^add_inactive_team_(\\d+)$"));
    // The selectors are sorted by the number in their name, so the result does not depend on the
    // order in which the table returns its children. A club chosen in two of them goes to the
    // lower number.
    QList<std::pair<int, QComboBox*>> selectors;
    for (QComboBox* combo : m_pStructureTable->findChildren<QComboBox*>(selectorName))
        selectors.append({selectorName.match(combo->objectName()).captured(1).toInt(), combo});
    std::stable_sort(selectors.begin(), selectors.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QSet<int> takenBack;
    for (const auto& [number, combo] : selectors)
    {
        // The title entry carries -1 as its club and is passed over here.
        const QList<int> data = IntsOf(combo->currentData());
        if (data.size() < 3 || data.at(0) < 0 || takenBack.contains(data.at(0)))
            continue;
        CTeam* team = DATABASE::GetTeam(data.at(0));
        if (!team || team->IsActive())
            continue;
        // The club is noted before it is set up, so a later selector with the same club is
        // skipped.
        takenBack.insert(data.at(0));
        team->SetLeaguePlace(m_iLeagueId, data.at(1), data.at(2));
        team->m_bActive = true;
        // This replaces any mark the club bore, so the loop below, which looks for kRemoved,
        // leaves it in the league.
        team->m_dEditMark = kTakenBack;
        // The working place must match the new league place, because the step that writes names
        // and moves finds its clubs by the working one.
        team->SetSortValue(data.at(2));
        team->m_iPendingConference = data.at(1);
        team->m_lEditNames =
            QStringList{team->GetDisplayName(true), team->GetNickname(), team->GetAbbreviation()};
        SetUpJoiningTeam(*team);
        newSchedule = true;
    }

    // Clubs removed in the editor are dissolved; one that played in the league
    // leaves a hole in its schedule.
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* team = g_Teams.at(i);
        if (!team || team->m_dEditMark != kRemoved)
            continue;
        // Asked before the withdrawal, while the club still shows whether it was playing in this
        // league.
        if (team->IsActive() && team->GetLeagueId() == m_iLeagueId)
            newSchedule = true;
        remove_team_slot_final(i);
    }
    // An added club removed again never reaches the world.
    for (const auto& team : m_vAddedTeams)
        if (team && team->m_dEditMark == kRemoved)
            remove_team_slot_final(team->GetId());

    // The added clubs join the world at their working place. One whose
    // conference or division was removed has no place left and stays out.
    // A club whose world index differs from its id in the list (an added club
    // before it stayed out) keeps that id for its fields.
    QHash<const CTeam*, int> rowIds;
    QList<CTeam*> joined;
    // Runs after the removals, since it makes g_Teams grow and removed added clubs are still
    // identified by ids beyond its old size.
    for (auto& owned : m_vAddedTeams)
    {
        if (!owned || owned->GetLeagueId() != m_iLeagueId || !owned->IsActive() ||
            !IsShownInStructure(*owned))
            continue;
        const int rowId = owned->GetId();
        // Ownership passes to the world here. The entry in m_vAddedTeams stays behind as null,
        // which is why loops over that list test for null.
        CTeam* team = owned.release();
        team->SetLeaguePlace(m_iLeagueId, team->m_iPendingConference, team->GetSortValue());
        // append returns the club's index, which becomes its id. With 30 world clubs and added ids
        // 30 and 31, of which 30 stays out, the other joins as 30 while its row's widgets are
        // still named with 31; rowIds keeps that link.
        team->m_iId = g_Teams.append(team);
        if (team->m_iId != rowId)
            rowIds.insert(team, rowId);
        auto* arena = new CArena();
        arena->SetId(static_cast<uint16_t>(g_Arenas.append(arena)));
        team->m_iArenaId = arena->GetId();
        // Called once the club has its final id, place and arena, because the staff are generated
        // with the id.
        SetUpJoiningTeam(*team);
        joined.append(team);
        newSchedule = true;
    }

    // The joined clubs are in the world by now. Names and moves follow, as they need the final set
    // of clubs and the league's numbering after the removals.
    ApplyRulesToTeams(rulesChanges);
    SaveStructureNamesAndMoves(rowIds, newSchedule);
    // A new club's arena carries the name it was given in its row.
    for (const CTeam* team : joined)
        if (CArena* arena = DATABASE::GetArena(team->GetArenaId()))
            arena->SetName(tr("%1 Arena").arg(team->GetFullName(-1)));

    for (CTeam* team : g_Teams)
        if (team)
            team->m_dEditMark = kUnchanged;
    // Clubs that joined were released and are untouched by this; those that stayed out are
    // destroyed here.
    m_vAddedTeams.clear();
    // The list shows the league as saved from now on: the moves are made, so
    // the selectors show their titles again.
    ResetStructureNames();
    m_PendingMoves.clear();
    // The screen goes on with the same widgets, so a selector left on its target would ask for the
    // same move again at the next save.
    for (QComboBox* move : m_pStructureTable->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^move_"))))
        move->setCurrentIndex(0);
    return newSchedule;
}

// Gives a club that comes back or is new what it needs to play: budget, staff, players and the
// choices that depend on them. The club must already have its world id and league place.
void LeagueEditScreen::SetUpJoiningTeam(CTeam& team)
{
    using namespace LeagueEditScreenStructureLocal;
    // Lets the progress display repaint during the long set-up. User input is held back, so no
    // click can reach the screen while the save is halfway through. The numbers rise to 10 and
    // start again for the next club.
    const auto step = [this](int n)
    {
        emit updateProgressDialog(n, tr("Processing"));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The club's own budget counts for nothing in the average it takes;
    // in a league without a club with money the league's average budget is
    // the measure.
    team.SetBudget(0);
    int average = m_pLeague->GetAverageTeamBudget();
    if (average <= 0)
        average = m_pLeague->m_iAverageBudget;
    // The club starts at nine tenths of the average, with the fraction cut off: an average of 75
    // gives 67.
    team.SetBudget(static_cast<int>(0.9 * average));
    team.SetStaffBudget();
    step(2);

    // Stays at kNoNation when the club has no city or the city's state cannot be found; the staff
    // then keep the nationality they were generated with.
    int home = CPerson::kNoNation;
    if (const CCity* city = team.m_iCityId >= 0 ? DATABASE::GetCity(team.m_iCityId) : nullptr)
        if (const CState* state = DATABASE::GetState(city->GetStateId()))
            home = state->GetNationId();
    for (int role : kJoiningStaff)
    {
        auto* staff = new CPersonnel();
        // The world list keeps the person, and the index it returns is the id, set before Generate
        // runs.
        staff->SetId(g_Personnel.append(staff));
        staff->Generate(role, team.GetId());
        // The staff of a club with a home are its own people, named so.
        if (home != CPerson::kNoNation && staff->GetNationId() != home)
        {
            // The nationality is set before the name, so that the new name is drawn for the home
            // nation and not for the generated one.
            staff->SetNationality(static_cast<uint16_t>(home));
            staff->GenerateName();
        }
    }
    step(4);
    // The roster is filled first, because the steps after it, such as the training focus, the
    // captains and the trading block, work on the club's players.
    team.KiFitOrganisationRoster(true);
    team.BuildExpiringContractsList();
    team.SetStrategy(0);
    step(5);
    team.PickTrainingFocusForAll(false);
    team.ChooseCaptains();
    team.KiUpdateTradingBlock();
    step(7);
    team.RemoveRightsMaxAge(false, false);
    team.KiClearPlayerProtectedList();
    // The budget a payroll earns is bounded by it: a club that joins with
    // few salaries keeps the budget it joined with.
    const int joiningBudget = team.m_iBudget;
    team.SetupPayrollBudget();
    team.SetBudget(std::max(team.m_iBudget, joiningBudget));
    step(10);
}

// Writes the typed names and the chosen moves straight from the widgets, walking the league by
// working place. The removals must already be done in the league, so that its slots carry the same
// numbers as the fields.
void LeagueEditScreen::SaveStructureNamesAndMoves(const QHash<const CTeam*, int>& rowIds, bool& newSchedule)
{
    using namespace LeagueEditScreenStructureLocal;
    const auto field = [this](const QString& name) { return m_pStructureTable->findChild<QLineEdit*>(name); };
    const auto clubStep = [&](CTeam& team)
    {
        // A club that got another id on joining is looked up under the one its row was built with.
        const int id = rowIds.value(&team, team.GetId());
        // The name is written only when it differs from the displayed form the field was filled
        // with.
        if (const QLineEdit* edit = field(Name("name_%1", id));
            edit && edit->text() != team.GetDisplayName(true))
            team.m_sName = edit->text();
        if (const QLineEdit* edit = field(Name("nick_%1", id)); edit && edit->text() != team.GetNickname())
            team.m_sNickname = edit->text();
        if (const QLineEdit* edit = field(Name("abbr_%1", id));
            edit && edit->text() != team.GetAbbreviation())
            team.ChangeAbbreviation(edit->text());
        const auto* move = m_pStructureTable->findChild<QComboBox*>(Name("move_%1", id));
        // A club without a row, such as one just taken back, has no selector and yields an empty
        // list, so it ends at the size test below.
        const QList<int> data = move ? IntsOf(move->currentData()) : QList<int>();
        // The selector names its own row's club; the title entry moves nothing.
        if (data.size() < 4 || data.at(0) != id)
            return;
        const int league = data.at(1);
        const int conference = data.at(2);
        const int division = data.at(3);
        // A level of -1 asks for nothing, and a target equal to the present place is no move, so
        // it does not call for a new schedule.
        const bool moved = (league != -1 && team.GetLeagueId() != league) ||
                           (conference != -1 && team.m_iPendingConference != conference) ||
                           (division != -1 && team.GetSortValue() != division);
        if (!moved)
            return;
        team.SetLeaguePlace(league, conference, division);
        // The working place follows the move. If the walk meets the club again in a later
        // division, its place equals the target and it is not moved twice.
        team.m_iPendingConference = conference;
        team.SetSortValue(division);
        newSchedule = true;
    };
    // The clubs of one working place, in list order.
    const auto clubsAt = [this](int conference, int division)
    {
        // The clubs are gathered into a list of their own before any step runs, so a move made by
        // clubStep does not disturb the loop over them. A negative conference or division lifts
        // that test.
        QList<CTeam*> clubs;
        for (CTeam* team : g_Teams)
            if (team && IsShownInStructure(*team) &&
                (conference < 0 || team->m_iPendingConference == conference) &&
                (division < 0 || team->GetSortValue() == division))
                clubs.append(team);
        return clubs;
    };
    const auto writeDivisions = [&](int conference, int first, int used)
    {
        for (int d = first; d < first + used; ++d)
        {
            if (const QLineEdit* edit = field(Name("div_%1", d)))
                m_pLeague->SetDivisionName(static_cast<uint16_t>(d), edit->text());
            for (CTeam* team : clubsAt(conference, d))
                clubStep(*team);
        }
        // Without divisions there are no division names to write, and the clubs are taken by their
        // conference alone.
        if (used == 0)
            for (CTeam* team : clubsAt(conference, -1))
                clubStep(*team);
    };
    if (m_lConferenceNames.isEmpty())
    {
        // Without conferences the clubs' conference is not asked for, hence -1, and the divisions
        // are those from slot 0 on.
        writeDivisions(-1, 0, UsedDivisionNames(0));
        return;
    }
    for (int c = 0; c < m_lConferenceNames.size(); ++c)
    {
        if (const QLineEdit* edit = field(Name("con_%1", c)))
            m_pLeague->SetConferenceName(static_cast<uint16_t>(c), edit->text());
        // Conference 2 with three used names, for example, covers slots 8 to 10.
        writeDivisions(c, c * kSlotsPerConference, UsedDivisionNames(c));
    }
}
