// The wizard's playoffs page: the name and shape of a league's playoffs, shown
// once for the major league and once for the minor league.
#include "ui/newgame/StartFictionalDialog.h"

#include "core/database/CArena.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sim/FictionalLeague.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>

namespace
{
// Index of this page in m_pContainers. The build and read methods both pass it to Find or
// FinishScrollPage, so it has to match the slot the wizard gives the page.
constexpr int kPlayoffsPage = 5;
constexpr int kPlayoffsRowHeight = 20;
// Counts the rows BuildPlayoffsPage lays out, and has to grow with them: 1 for the title, 6 for
// the names and start round, 25 for five sections of a heading and four rounds, 4 for the
// participants and 6 for the matchups. At 20 pixels each, the page is 840 high.
constexpr int kPlayoffsRows = 42;
constexpr auto kPlayoffsArenaModel = "_PlayoffsArenaModel";

// The rounds in their stored order: round of sixteen, quarterfinals, semifinals, finals.
constexpr const char* kPlayoffsRounds[4] = {"RoundOfSixteen", "Quarterfinals", "Semifinals", "Finals"};

// Builds the object name that ties a field to its reader. A round from 0 to 3 puts the round's
// word in the middle and -1 leaves it out: ("_WinsNeeded", 1, "0") gives
// _WinsNeededQuarterfinals0, while ("_PlayoffsName", -1, "1") gives _PlayoffsName1. If the two
// sides spell a prefix differently, nothing fails loudly; the reader just takes its fallback.
QString PlayoffsFieldName(const char* prefix, int round, const QString& league)
{
    return QLatin1String(prefix) + QLatin1String(round >= 0 ? kPlayoffsRounds[round] : "") + league;
}

// The world's arenas by name after the " - " of no fixed arena; every
// fixed-arena box of both passes shows this one list, kept by the wizard.
QSortFilterProxyModel* PlayoffsArenaModel(QObject* owner)
{
    // The object name serves as the cache key, so the list is filled on the first call only and
    // later calls return it as it was then.
    if (auto* proxy = owner->findChild<QSortFilterProxyModel*>(QLatin1String(kPlayoffsArenaModel),
                                                               Qt::FindDirectChildrenOnly))
        return proxy;
    // The proxy belongs to the owner and the source model to the proxy, so both live as long as
    // the wizard and outlast the panels whose boxes show them.
    auto* proxy = new QSortFilterProxyModel(owner);
    proxy->setObjectName(QLatin1String(kPlayoffsArenaModel));
    auto* source = new QStandardItemModel(proxy);
    const auto add = [source](const QString& text, int data)
    {
        auto* item = new QStandardItem(text);
        item->setData(data, Qt::UserRole);
        item->setEditable(false);
        source->appendRow(item);
    };
    add(QStringLiteral(" - "), -1);
    // Each item carries the arena's index in g_Arenas, not its row, because sorting changes the
    // rows. Null slots are skipped but still counted: with slot 1 empty, the arena after it keeps
    // index 2.
    for (int i = 0; i < g_Arenas.size(); ++i)
        if (const CArena* arena = g_Arenas.at(i))
            add(arena->GetName(), i);
    proxy->setSourceModel(source);
    // The leading space of " - " sorts ahead of letters and digits, which keeps the entry for no
    // fixed arena on top.
    proxy->sort(0, Qt::AscendingOrder);
    return proxy;
}

// The start rounds a league of this many clubs can play, first the earliest:
// (text, start-round code).
QList<QPair<QString, int>> PlayoffsStartRounds(int teams)
{
    // Each round is offered only if the clubs can fill it: 10 clubs get quarterfinals, semifinals
    // and finals, and 3 clubs get the finals alone. The finals have no condition, so the list is
    // never empty.
    QList<QPair<QString, int>> rounds;
    if (teams >= 16)
        rounds.append({StartFictionalDialog::tr("Round of Sixteen"), CTournament::RoundOfSixteen});
    if (teams >= 8)
        rounds.append({StartFictionalDialog::tr("Quarterfinals"), CTournament::RoundQuarterfinals});
    if (teams >= 4)
        rounds.append({StartFictionalDialog::tr("Semifinals"), CTournament::RoundSemifinals});
    rounds.append({StartFictionalDialog::tr("Finals"), CTournament::RoundFinal});
    return rounds;
}

// Shows the item that carries the stored mode; a mode the league cannot play
// (conferences in a league without them) shows the whole league instead.
void SelectPlayoffsMode(QComboBox* combo, int mode)
{
    // findData gives -1 for a mode that was not added to the box. The fallback relies on the
    // caller having added the whole-league item before this runs.
    const int at = combo->findData(mode);
    combo->setCurrentIndex(at >= 0 ? at : combo->findData(static_cast<int>(CTournament::ModeCompleteLeague)));
}
} // namespace

// Fills the page for the current league from its playoffs record. The widgets are not kept in
// members: ReadPlayoffs finds them again by object name, which ends in the league's id. The page
// container and m_iCurrentPlayoffs have to be set beforehand.
void StartFictionalDialog::BuildPlayoffsPage()
{
    QWidget* page = m_pContainers[kPlayoffsPage];
    const CLeague* league = CurrentLeague();
    const CTournament* playoffs = DATABASE::GetTournament(m_iCurrentPlayoffs);
    // Each league's fields sit on a panel of their own, so the other league's
    // set steps aside and its values stay as they were read.
    for (QWidget* panel : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (panel->objectName().startsWith(QLatin1String("_PlayoffsPanel")))
            panel->hide();
    ReplacePageTitle(
        kPlayoffsPage,
        tr("SET PLAYOFFS OPTIONS (%1)").arg(league ? league->GetName().toUpper() : QString(), 0));
    const int height = kPlayoffsRows * kPlayoffsRowHeight;
    // Without a league or a playoffs record the page keeps its title and no panel is shown.
    // ReadPlayoffs then works from its fallbacks.
    if (!league || !playoffs)
    {
        FinishScrollPage(kPlayoffsPage, height);
        return;
    }
    const QString l = QString::number(league->GetId());
    // Building the page again for the same league starts from the record and drops what was typed.
    // The old panel is deleted at once, not later, so that its fields cannot be found under the
    // names the new ones are about to take.
    delete page->findChild<QWidget*>(QLatin1String("_PlayoffsPanel") + l, Qt::FindDirectChildrenOnly);
    auto* panel = new QWidget(page);
    panel->setObjectName(QLatin1String("_PlayoffsPanel") + l);
    panel->setGeometry(0, kPlayoffsRowHeight, g_usWindowWidth, height - kPlayoffsRowHeight);

    // Label and field share the width in halves. With a box 660 wide, w is 600, labels run from 5
    // to 305 and fields from 305 to 605. w / 3 is a whole-number division, so a w of 601 still
    // gives fields of 300.
    const int w = m_pBox->width() - 60;
    const int labelW = w / 2;
    const int fieldX = 5 + w / 2;
    const int fieldW = static_cast<int>((w / 3) * 1.5);
    const bool conferences = league->GetConferenceCount() > 0;
    const bool divisions = league->GetDivisionCount() > 0;
    int y = 0; // the panel starts below the page's title
    const auto place = [&](QWidget* widget, int x, int width)
    {
        widget->setGeometry(x, y, width, kPlayoffsRowHeight);
        widget->show();
    };
    // Leaves y alone so that the field made next lands beside its label; the lambda that called it
    // moves y on afterwards.
    const auto row = [&](const QString& text)
    {
        auto* label = new StandartLabel(panel);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        place(label, 5, labelW);
    };
    const auto section = [&](const QString& text)
    {
        AddTitle(panel, text, 5, y, w);
        y += kPlayoffsRowHeight;
    };
    const auto edit = [&](const QString& label, const QString& name, const QString& text)
    {
        row(label);
        auto* field = new QLineEdit(panel);
        field->setObjectName(name);
        field->setText(text);
        place(field, fieldX, fieldW);
        y += kPlayoffsRowHeight;
    };
    const auto spin = [&](const QString& label, const QString& name, int min, int max, int value)
    {
        row(label);
        auto* box = new QSpinBox(panel);
        box->setObjectName(name);
        // The range comes first, so a stored value outside it shows clamped.
        box->setRange(min, max);
        box->setValue(value);
        place(box, fieldX, fieldW);
        y += kPlayoffsRowHeight;
    };
    const auto combo = [&](const QString& label, const QString& name)
    {
        row(label);
        auto* box = new QComboBox(panel);
        box->setObjectName(name);
        box->view()->setMinimumHeight(50);
        place(box, fieldX, fieldW);
        y += kPlayoffsRowHeight;
        return box;
    };
    const auto check = [&](const QString& label, const QString& name, bool on)
    {
        row(label);
        auto* box = new QCheckBox(tr("enabled"), panel);
        box->setObjectName(name);
        box->setChecked(on);
        place(box, fieldX, fieldW);
        y += kPlayoffsRowHeight;
        return box;
    };
    const QString roundLabels[4] = {tr("Round of Sixteen"), tr("Quarterfinals"), tr("Semifinals"),
                                    tr("Finals")};

    edit(tr("Playoffs Name"), QStringLiteral("_PlayoffsName") + l, playoffs->GetName());
    QComboBox* start = combo(tr("Start Round"), QStringLiteral("_PlayoffsStartRound") + l);
    // The club count decides which rounds are listed, and each item carries the round's code as
    // its data, which is what ReadPlayoffs returns.
    for (const auto& [text, code] : PlayoffsStartRounds(league->CountTeams(-1, -1)))
        start->addItem(text, code);
    // The earliest round the league can play is preselected; the start round in the record is not
    // consulted.
    start->setCurrentIndex(0);
    const QString nameLabels[4] = {tr("Round of Sixteen Name"), tr("Quarterfinals Name"),
                                   tr("Semifinals Name"), tr("Finals Name")};
    // r indexes kPlayoffsRounds, the labels and the record's arrays alike, so all of them have to
    // keep the same round order.
    for (int r = 0; r < 4; ++r)
        edit(nameLabels[r], PlayoffsFieldName("_PlayoffsName", r, l), playoffs->m_asRoundNames[r]);

    // Wins and rest days start from the usual series, whatever the record holds.
    section(tr("WINS NEEDED"));
    for (int r = 0; r < 4; ++r)
        spin(roundLabels[r], PlayoffsFieldName("_WinsNeeded", r, l), 0, 4, 4);
    section(tr("DAYS REST BEFORE"));
    // The one range on the page that goes below zero.
    for (int r = 0; r < 4; ++r)
        spin(roundLabels[r], PlayoffsFieldName("_DaysRest", r, l), -10, 10, 2);
    section(tr("DAYS REST BETWEEN GAMES"));
    for (int r = 0; r < 4; ++r)
        spin(roundLabels[r], PlayoffsFieldName("_DaysRestBetween", r, l), 0, 5, 1);

    section(tr("FIX ARENA"));
    QSortFilterProxyModel* arenas = PlayoffsArenaModel(this);
    for (int r = 0; r < 4; ++r)
    {
        QComboBox* box = combo(roundLabels[r], PlayoffsFieldName("_FixArena", r, l));
        // The model has to be set before findData, which searches the box's current model. Boxes
        // sharing it still keep their own selection.
        box->setModel(arenas);
        // A stored index that is not in the list, such as one for an empty slot, shows as " - ".
        const int at = box->findData(playoffs->m_aiFixedArena[r]);
        box->setCurrentIndex(at >= 0 ? at : box->findData(-1));
    }
    section(tr("TWO LEG TIE MODE"));
    for (int r = 0; r < 4; ++r)
        check(roundLabels[r], PlayoffsFieldName("_TwoLegTie", r, l), playoffs->m_abTwoLegs[r]);

    section(tr("PARTICIPANTS"));
    spin(tr("Division Leader Seeded"), QStringLiteral("_NumDivLeaderSeededParticipants") + l, 0, 4,
         playoffs->m_iParticipantsDivisionSeeding);
    spin(tr("Conference Leader Seeded"), QStringLiteral("_NumConfLeaderSeededParticipants") + l, 0, 4,
         playoffs->m_iParticipantsConferenceSeeding);
    QComboBox* participants = combo(tr("Calculate Participants"), QStringLiteral("_CalcPartCombo") + l);
    participants->addItem(tr("League"), static_cast<int>(CTournament::ModeCompleteLeague));
    if (conferences)
        participants->addItem(tr("Confs Separate"), static_cast<int>(CTournament::ModeConferences));
    if (divisions)
        participants->addItem(tr("Divs Separate"), static_cast<int>(CTournament::ModeDivisions));
    SelectPlayoffsMode(participants, playoffs->m_iParticipantsMode);

    section(tr("MATCHUPS"));
    // Without divisions the upper limit drops to 0, so a stored 2 is clamped and ReadPlayoffs
    // returns 0. The conference box below works the same way, while the participants boxes above
    // keep 0 to 4 for any league.
    spin(tr("Division Leader Seeded"), QStringLiteral("_NumDivLeaderSeededFixtures") + l, 0,
         divisions ? 4 : 0, playoffs->m_iFixturesDivisionSeeding);
    spin(tr("Conference Leader Seeded"), QStringLiteral("_NumConfLeaderSeededFixtures") + l, 0,
         conferences ? 4 : 0, playoffs->m_iFixturesConferenceSeeding);
    QComboBox* matchups = combo(tr("Calculate MATCHUPS"), QStringLiteral("_CalcFixCombo") + l);
    matchups->addItem(tr("League"), static_cast<int>(CTournament::ModeCompleteLeague));
    if (conferences)
        matchups->addItem(tr("Confs Separate"), static_cast<int>(CTournament::ModeConferences));
    if (divisions)
        matchups->addItem(tr("Divs Separate"), static_cast<int>(CTournament::ModeDivisions));
    // This choice carries a plain 3 instead of an enumerator and is offered whatever the league's
    // structure. A record with matchups mode 3 finds it through the same findData lookup as the
    // others.
    matchups->addItem(tr("Hist. NHL"), 3);
    SelectPlayoffsMode(matchups, playoffs->m_iFixturesMode);
    check(tr("Use Matchups From Previous Round"), QStringLiteral("_FixPrevRound") + l,
          playoffs->m_bKeepBracket);
    check(tr("Prefer Divisional Matchups"), QStringLiteral("_PreferDivFixtures") + l,
          playoffs->m_bDivisionBracket)
        ->setEnabled(divisions);

    // A widget added to a parent already on screen stays hidden until it is shown, so the panel
    // appears only once it is filled.
    panel->show();
    FinishScrollPage(kPlayoffsPage, height);
}

// Collects the current league's fields into a fresh set of options and changes nothing in the
// wizard. The league id in each name keeps the other league's hidden panel out of the result. With
// no current league, the options come back with their defaults.
FictionalWorldSettings::PlayoffsOptions StartFictionalDialog::ReadPlayoffs() const
{
    FictionalWorldSettings::PlayoffsOptions options;
    const CLeague* league = CurrentLeague();
    if (!league)
        return options;
    const QString l = QString::number(league->GetId());
    // This and the three lambdas below return the fallback when the field is not there. Passing an
    // option's own value as the fallback therefore leaves its default in place.
    const auto text = [&](const char* prefix, int round, const QString& fallback)
    {
        const auto* field = Find<QLineEdit>(kPlayoffsPage, PlayoffsFieldName(prefix, round, l));
        return field ? field->text() : fallback;
    };
    const auto whole = [&](const char* prefix, int round, int fallback)
    {
        const auto* box = Find<QSpinBox>(kPlayoffsPage, PlayoffsFieldName(prefix, round, l));
        return box ? box->value() : fallback;
    };
    // A box with nothing chosen counts as the first choice, the whole league.
    const auto data = [&](const char* prefix, int round, int fallback)
    {
        const auto* box = Find<QComboBox>(kPlayoffsPage, PlayoffsFieldName(prefix, round, l));
        if (!box)
            return fallback;
        return box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
    };
    const auto checked = [&](const char* prefix, int round, bool fallback)
    {
        const auto* box = Find<QCheckBox>(kPlayoffsPage, PlayoffsFieldName(prefix, round, l));
        return box ? box->isChecked() : fallback;
    };

    options.name = text("_PlayoffsName", -1, options.name);
    options.startRound = static_cast<uint16_t>(data("_PlayoffsStartRound", -1, options.startRound));
    for (int r = 0; r < 4; ++r)
    {
        options.roundNames[r] = text("_PlayoffsName", r, options.roundNames[r]);
        options.winsNeeded[r] = static_cast<uint16_t>(whole("_WinsNeeded", r, options.winsNeeded[r]));
        // Rest days skip the cast the wins get, because the box goes down to -10, which would turn
        // into 65526 as uint16_t.
        options.daysRestBefore[r] = whole("_DaysRest", r, options.daysRestBefore[r]);
        options.daysRestBetween[r] = whole("_DaysRestBetween", r, options.daysRestBetween[r]);
        options.fixedArena[r] = data("_FixArena", r, options.fixedArena[r]);
        options.twoLegTie[r] = checked("_TwoLegTie", r, options.twoLegTie[r]);
    }
    // From here on a missing field reads as 0 or false, not as the option's default.
    options.divisionLeadersSeededParticipants =
        static_cast<uint16_t>(whole("_NumDivLeaderSeededParticipants", -1, 0));
    options.divisionLeadersSeededMatchups =
        static_cast<uint16_t>(whole("_NumDivLeaderSeededFixtures", -1, 0));
    options.conferenceLeadersSeededParticipants =
        static_cast<uint16_t>(whole("_NumConfLeaderSeededParticipants", -1, 0));
    options.conferenceLeadersSeededMatchups =
        static_cast<uint16_t>(whole("_NumConfLeaderSeededFixtures", -1, 0));
    options.participantsMode = static_cast<uint16_t>(data("_CalcPartCombo", -1, 0));
    options.matchupsMode = static_cast<uint16_t>(data("_CalcFixCombo", -1, 0));
    options.matchupsFromPreviousRound = checked("_FixPrevRound", -1, false);
    // A box disabled for a league without divisions is read like any other.
    options.preferDivisionalMatchups = checked("_PreferDivFixtures", -1, false);
    return options;
}

void StartFictionalDialog::ApplyPlayoffsPage()
{
    const CLeague* league = CurrentLeague();
    // The id is used directly as the index into m_Settings.playoffs, and only 0 and 1 are
    // accepted.
    if (!league || (league->GetId() != 0 && league->GetId() != 1))
        return;
    // The name field stands for the whole panel. If it was never built, ReadPlayoffs would return
    // mostly defaults, and storing them would overwrite the league's settings.
    if (!Find<QLineEdit>(kPlayoffsPage, QStringLiteral("_PlayoffsName%1").arg(league->GetId())))
        return;
    // The settings are stored first because ApplyFictionalPlayoffs is handed m_Settings and the
    // id, not the options just read.
    m_Settings.playoffs[league->GetId()] = ReadPlayoffs();
    ApplyFictionalPlayoffs(m_Settings, league->GetId());
}
