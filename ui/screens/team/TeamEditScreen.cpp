/*
 * Builds the page on which a club's names, city, market, arena, colours and future draft picks are
 * edited, and writes the edits back on request. Both constructors set the club id and call
 * BuildPage, which creates the widgets and ends in updateScreen; that fills them from the club and
 * takes a snapshot of what they show. Boxes are found again by object name, so one name links
 * creation, filling, change detection and saving. Colours and the chosen arena wait in pending
 * members until saveSlot, which writes mostly what differs from the snapshot and then refreshes
 * the page.
 */
#include "ui/screens/team/TeamEditScreen.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/player/PlayerEditFields.h"
#include "ui/tables/Table.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGraphicsColorizeEffect>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <limits>

namespace TeamEditScreenLocal
{
constexpr int kListHeight = 75;
// The boxes cover what the records can hold, so showing a value never cuts it.
constexpr int kNumberMaximum = std::numeric_limits<int>::max();
// Largest value of uint16_t, the type saveSlot casts the luxury boxes to. With a higher limit the
// cast would wrap: 65536 would be stored as 0.
constexpr int kSmallNumberMaximum = 65535;
constexpr int kQualityMaximum = 5;

// These names are lookup keys as well as object names: updateScreen finds the boxes by them, and
// Current and Changed take them too. Go through the constants, since findChild returns null for a
// name that differs by one letter, and the result is used at once.
constexpr const char* kTeamName = "_TeamName";
constexpr const char* kNickName = "_NickName";
constexpr const char* kAbbreviation = "_Abbreviation";
constexpr const char* kNickFirst = "_NickFirst";
constexpr const char* kAlwaysNick = "_AlwasyNick";
constexpr const char* kCity = "_City";
constexpr const char* kMarketSize = "_MarketSize";
constexpr const char* kFanLoyalty = "_FanLoyalty";
constexpr const char* kArena = "_Arena";
constexpr const char* kAttendance = "_AverageAttendance";
constexpr const char* kArenaName = "_ArenaName";
constexpr const char* kCapacity = "_ArenaCapacityOne";
constexpr const char* kQuality = "_ArenaQuality";
constexpr const char* kLuxuryBoxes = "_ArenaLuxuryBoxes";

// The position in the list is the value stored in the club: m_iMarketSize 2 shows "Average".
// Inserting or reordering entries would change the meaning of stored values. The texts are only
// marked for translation here; tr() translates them when BuildDetails fills the box.
const char* const kMarketSizes[] = {
    QT_TRANSLATE_NOOP("TeamEditScreen", "Very Small"), QT_TRANSLATE_NOOP("TeamEditScreen", "Small"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Average"),    QT_TRANSLATE_NOOP("TeamEditScreen", "Big"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Very Big"),   QT_TRANSLATE_NOOP("TeamEditScreen", "Huge")};
// Works like kMarketSizes: the position is the stored m_iFanLoyalty, from 0 for "Disloyal" to 4
// for "Fanatic".
const char* const kFanLoyalties[] = {
    QT_TRANSLATE_NOOP("TeamEditScreen", "Disloyal"), QT_TRANSLATE_NOOP("TeamEditScreen", "Normal"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Loyal"), QT_TRANSLATE_NOOP("TeamEditScreen", "Very Loyal"),
    QT_TRANSLATE_NOOP("TeamEditScreen", "Fanatic")};

// Several labels share one name, such as "panel_profile_label", so a label that is needed later is
// kept through the returned pointer instead of being looked up. The parent owns it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    return label;
}

QSpinBox* MakeSpinBox(QWidget* parent, const char* name, const QRect& rect, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    // QSpinBox stops at 99 unless told otherwise and clamps what setValue gives it, so without
    // this range a capacity of 18000 would show as 99. The lower end of 0 rules out negative
    // input.
    box->setRange(0, maximum);
    return box;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QRect& rect)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(rect);
    // Sets the height of the drop-down list, not of the closed box, which keeps the height from
    // rect.
    combo->view()->setMinimumHeight(kListHeight);
    return combo;
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name, const QRect& rect)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(rect);
    return edit;
}

// The row name of pick row n of the first or second draft.
QString PickName(bool second, int n)
{
    // n counts from 0 through the seasons and rounds of one draft and is not the round number:
    // PickName(true, 3) gives "_DraftTwo3".
    return (second ? QStringLiteral("_DraftTwo%1") : QStringLiteral("_DraftOne%1")).arg(n);
}
} // namespace TeamEditScreenLocal

namespace tesl = TeamEditScreenLocal;

TeamEditScreen::TeamEditScreen(QWidget* parent, ClubRef club) : ScreenBase(parent, kScreenType)
{
    // The id has to be set before BuildPage, because the updateScreen call at its end looks the
    // club up by it.
    m_iTeamId = club.club;
    BuildPage();
}

TeamEditScreen::TeamEditScreen(const HistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenType)
{
    bool ok = false;
    // Value 0 is the club id that SaveHistoryEntry put there. If it does not convert to a number,
    // the id becomes -1 and the page opens without a club.
    const int id = entry.GetValue(0).toInt(&ok);
    // Going back to the editor brings back the club it edited (and the window
    // puts that club in view).
    m_iTeamId = ok ? id : -1;
    BuildPage();
}

TeamEditScreen::~TeamEditScreen()
{
    // The entry is written as the page goes away, so it holds the id the page had last. Inside a
    // destructor the call reaches this class's own SaveHistoryEntry, even if it is virtual.
    SaveHistoryEntry();
}

void TeamEditScreen::SaveHistoryEntry()
{
    // The order of the values is a contract with the history constructor, which reads the club id
    // back from position 0.
    PushHistoryEntry(kScreenType, {QVariant(m_iTeamId)});
}

// Gives the first season whose picks can still be changed: the year of the draft, or the next one
// once that draft is over. With a draft on 25 June 2024, the result is 2024 up to 24 June and 2025
// from 26 June. On the day itself m_bFinished decides.
int TeamEditScreen::FirstPickSeason(const CDraft& draft)
{
    const QDate day = draft.GetDate();
    const qint64 today = CPerson::Today().toJulianDay();
    const bool over = day.toJulianDay() < today || (day.toJulianDay() == today && draft.m_bFinished);
    return day.year() + (over ? 1 : 0);
}

// --- The page ---

void TeamEditScreen::BuildPage()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    // p is the width of the left column and t that of the first draft list; the second list takes
    // the rest. For a width of 1100, p is 396 and t is 339: the first list covers 401 to 740, and
    // the second starts at 743 and is 354 wide, leaving 3 pixels at the right edge. BuildDetails
    // and BuildArena repeat the formula for p, so change it in all three places.
    const int p = static_cast<int>(w / 2.75 - 4);
    const int t = static_cast<int>(w / 3.2 - 4);

    tesl::MakeLabel(this, "background_top", QRect(0, 0, w, 28));
    auto* tab = new QPushButton(tr("EDIT TEAM"), this);
    tab->setObjectName(QStringLiteral("tab_first"));
    tab->setGeometry(0, 0, 90, 28);
    m_pSubBar = tesl::MakeLabel(this, "background_sub", QRect(0, 28, w, 25));
    tesl::MakeLabel(this, "background_sub_shadow", QRect(0, 28, w, 25));
    m_pBottomBar = tesl::MakeLabel(this, "bottom_bar_bg", QRect(0, h - 26, w, 26));
    auto* save = new QPushButton(tr("SAVE CHANGES"), this);
    save->setObjectName(QStringLiteral("action"));
    save->setGeometry(w - 143, h - 25, 140, 24);
    connect(save, &QPushButton::clicked, this, &TeamEditScreen::saveSlot);

    BuildDetails();
    BuildArena();

    // Sibling widgets stack in the order they are created, so this background must come before the
    // list that lies on the same rectangle.
    tesl::MakeLabel(this, "info", QRect(p + 5, 55, t, h - 85));
    m_pFirstDraftTable = LeagueScreenFrame::BuildList(this, QRect(p + 5, 55, t, h - 85),
                                                      QStringLiteral("DraftOne"), QSize(70, 15), true);
    tesl::MakeLabel(this, "info", QRect(p + t + 8, 55, w - p - t - 11, h - 85));
    m_pSecondDraftTable = LeagueScreenFrame::BuildList(this, QRect(p + t + 8, 55, w - p - t - 11, h - 85),
                                                       QStringLiteral("DraftTwo"), QSize(70, 15), true);
    // updateScreen returns early when there is no club and then leaves these pointers alone, so
    // they need a defined value before the first call.
    m_pLeague = nullptr;
    m_pFirstDraft = nullptr;
    m_pSecondDraft = nullptr;
    updateScreen();
}

void TeamEditScreen::BuildDetails()
{
    const int p = static_cast<int>(g_iScreenWidth / 2.75 - 4);
    LeagueScreenFrame::BuildPanel(this, QRect(2, 55, p, 340), tr("TEAM DETAILS"));
    // Rows are 20 pixels apart. A wide caption runs across the whole panel and passes under the
    // input box, which is created after it and therefore lies on top; a narrow one ends where the
    // box starts.
    auto caption = [this, p](int y, const QString& text, bool wide)
    { tesl::MakeLabel(this, "panel_profile_label", QRect(2, y, wide ? p : 150, 20), text); };
    const int fieldWidth = p - 150;

    caption(75, tr("Team Name"), false);
    tesl::MakeLineEdit(this, tesl::kTeamName, QRect(152, 75, fieldWidth, 20));
    caption(95, tr("Nick Name"), false);
    tesl::MakeLineEdit(this, tesl::kNickName, QRect(152, 95, fieldWidth, 20));
    caption(115, tr("Abbreviation"), false);
    tesl::MakeLineEdit(this, tesl::kAbbreviation, QRect(152, 115, fieldWidth, 20));
    caption(135, tr("Nick First"), false);
    auto* nickFirst = new QCheckBox(tr("Use Nickname in front of Name"), this);
    nickFirst->setObjectName(QLatin1String(tesl::kNickFirst));
    nickFirst->setGeometry(152, 135, fieldWidth, 20);
    caption(155, tr("Use Always Nick"), false);
    auto* alwaysNick = new QCheckBox(tr("Use Nickname instead of Name"), this);
    alwaysNick->setObjectName(QLatin1String(tesl::kAlwaysNick));
    alwaysNick->setGeometry(152, 155, fieldWidth, 20);
    caption(175, tr("City"), false);
    QLineEdit* city = tesl::MakeLineEdit(this, tesl::kCity, QRect(152, 175, fieldWidth, 20));
    QStringList places;
    for (const CCity* record : g_Cities)
        if (record)
            places.append(record->GetFullPlaceName());
    // The completer only suggests and does not restrict typing. saveSlot compares the whole text
    // with the full place names, so a half-typed name matches no city and leaves the club's city
    // as it was.
    m_pCityCompleter = new QCompleter(places, this);
    m_pCityCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    city->setCompleter(m_pCityCompleter);

    caption(195, tr("Market Size"), true);
    QComboBox* market = tesl::MakeCombo(this, tesl::kMarketSize, QRect(152, 195, fieldWidth, 19));
    for (const char* text : tesl::kMarketSizes)
        market->addItem(tr(text));
    caption(215, tr("Fan Loyalty"), true);
    QComboBox* loyalty = tesl::MakeCombo(this, tesl::kFanLoyalty, QRect(152, 215, fieldWidth, 19));
    for (const char* text : tesl::kFanLoyalties)
        loyalty->addItem(tr(text));
    caption(235, tr("Arena"), true);
    QComboBox* arena = tesl::MakeCombo(this, tesl::kArena, QRect(152, 235, fieldWidth, 19));
    // The item data carries the index into g_Arenas, or -1 for no arena. Sorting moves the rows,
    // so a row number says nothing about which arena it stands for.
    arena->addItem(tr("None"), -1);
    for (int i = 0; i < g_Arenas.size(); ++i)
        if (const CArena* record = g_Arenas.at(i))
            arena->addItem(record->GetName(), i);
    auto* proxy = new QSortFilterProxyModel(arena);
    QAbstractItemModel* source = arena->model();
    // QComboBox deletes its old model in setModel if it is that model's parent. Handing the source
    // to the proxy first keeps it alive, and the proxy then deletes it together with the box.
    source->setParent(proxy);
    proxy->setSourceModel(source);
    arena->setModel(proxy);
    proxy->sort(0, Qt::AscendingOrder);
    // activated fires only when the user picks an entry, not on setCurrentIndex. Filling the box
    // in updateScreen therefore does not run setArena, and updateScreen calls updateArena itself.
    connect(arena, &QComboBox::activated, this, &TeamEditScreen::setArena);
    caption(255, tr("Basis Attendance"), true);
    tesl::MakeSpinBox(this, tesl::kAttendance, QRect(152, 255, fieldWidth, 19), tesl::kNumberMaximum);

    const char* const colourCaptions[] = {QT_TR_NOOP("Primary Color"), QT_TR_NOOP("Secondary Color"),
                                          QT_TR_NOOP("Text Color")};
    // The handlers are listed in the order of the captions and of m_apSwatches, since one slot
    // number indexes all three.
    void (TeamEditScreen::*const pickers[])() = {
        &TeamEditScreen::setPrimaryColor, &TeamEditScreen::setSecondaryColor, &TeamEditScreen::setThirdColor};
    for (int slot = 0; slot < 3; ++slot)
    {
        const int y = 275 + 20 * slot;
        caption(y, tr(colourCaptions[slot]), true);
        // Swatch and button share the field's width: with p at 396 the swatch runs from 152 to 273
        // and the button from 273 to 398, the panel's right edge.
        m_apSwatches[slot] = tesl::MakeLabel(this, "color_label", QRect(152, y, p - 275, 20));
        auto* button = new QPushButton(tr("SELECT COLOR"), this);
        button->setObjectName(QStringLiteral("action"));
        button->setGeometry(p - 123, y, 125, 20);
        connect(button, &QPushButton::clicked, this, pickers[slot]);
    }
}

void TeamEditScreen::BuildArena()
{
    const int h = g_iScreenHeight;
    const int p = static_cast<int>(g_iScreenWidth / 2.75 - 4);
    // The panel starts 2 pixels below the details panel, which ends at 395. Its height of h - 427
    // makes it end at h - 30, level with the draft lists and 4 pixels above the bottom bar.
    LeagueScreenFrame::BuildPanel(this, QRect(2, 397, p, h - 427), tr("ARENA"));
    tesl::MakeLabel(this, "panel_profile_label", QRect(2, 417, 200, 20), tr("Name"));
    tesl::MakeLineEdit(this, tesl::kArenaName, QRect(202, 417, p - 200, 20));
    tesl::MakeLabel(this, "panel_profile_label", QRect(2, 437, p, 20), tr("Capacity"));
    tesl::MakeSpinBox(this, tesl::kCapacity, QRect(202, 437, p - 200, 19), tesl::kNumberMaximum);
    tesl::MakeLabel(this, "panel_profile_label", QRect(2, 457, 200, 20), tr("Quality"));
    tesl::MakeLabel(this, "panel_profile_label_black", QRect(202, 457, p - 250, 20),
                    tr("(higher -> better)"));
    tesl::MakeSpinBox(this, tesl::kQuality, QRect(p - 48, 457, 50, 19), tesl::kQualityMaximum);
    tesl::MakeLabel(this, "panel_profile_label", QRect(2, 477, 200, 20), tr("Luxury Boxes"));
    tesl::MakeSpinBox(this, tesl::kLuxuryBoxes, QRect(202, 477, p - 200, 19), tesl::kSmallNumberMaximum);
}

// --- Refresh ---

void TeamEditScreen::updateScreen()
{
    // The club is looked up again on each refresh. Once it is found, the pending colours and arena
    // are reset from it, so a refresh drops choices that were not saved.
    m_pTeam = m_iTeamId >= 0 ? DATABASE::GetTeam(m_iTeamId) : nullptr;
    if (!m_pTeam)
    {
        RememberLoadedValues();
        return;
    }
    CTeam& team = *m_pTeam;
    // The order must match the slot numbers used by PickColour, PaintSwatch and saveSlot: primary,
    // secondary, text.
    m_aPendingColours = {team.GetPrimaryColor(), team.GetSecondaryColor(), team.GetTextColor()};
    m_pLeague = team.GetLeagueId() >= 0 ? DATABASE::GetLeague(team.GetLeagueId()) : nullptr;
    m_pFirstDraft = m_pLeague && m_pLeague->GetDraftOneId() >= 0
                        ? DATABASE::GetDraft(m_pLeague->GetDraftOneId())
                        : nullptr;
    m_pSecondDraft = m_pLeague && m_pLeague->GetDraftTwoId() >= 0
                         ? DATABASE::GetDraft(m_pLeague->GetDraftTwoId())
                         : nullptr;
    m_iPendingArena = team.GetArenaId();
    emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);

    for (QLabel* bar : {m_pSubBar, m_pBottomBar})
    {
        if (!(g_pSettings && g_pSettings->m_bTeamColors))
        {
            // Removes a tint set by an earlier refresh, so that switching team colours off takes
            // effect without building the page anew.
            bar->setGraphicsEffect(nullptr);
            continue;
        }
        // An effect can belong to one widget only, so each bar gets its own. Setting it deletes
        // the effect the bar had before.
        auto* effect = new QGraphicsColorizeEffect(this);
        effect->setColor(team.GetSecondaryColor());
        bar->setGraphicsEffect(effect);
    }

    findChild<QLineEdit*>(QLatin1String(tesl::kTeamName))->setText(team.GetDisplayName(true));
    findChild<QLineEdit*>(QLatin1String(tesl::kNickName))->setText(team.GetNickname());
    findChild<QLineEdit*>(QLatin1String(tesl::kAbbreviation))->setText(team.GetAbbreviation());
    if (team.m_iCityId >= 0)
        if (const CCity* city = DATABASE::GetCity(team.m_iCityId))
            findChild<QLineEdit*>(QLatin1String(tesl::kCity))->setText(city->GetFullPlaceName());
    auto* market = findChild<QComboBox*>(QLatin1String(tesl::kMarketSize));
    // A stored value beyond the list selects nothing: with six entries, 0 to 5 are shown and 6
    // leaves the box blank.
    market->setCurrentIndex(team.m_iMarketSize < market->count() ? team.m_iMarketSize : -1);
    auto* loyalty = findChild<QComboBox*>(QLatin1String(tesl::kFanLoyalty));
    loyalty->setCurrentIndex(team.m_iFanLoyalty < loyalty->count() ? team.m_iFanLoyalty : -1);
    auto* arena = findChild<QComboBox*>(QLatin1String(tesl::kArena));
    // The row is searched by the stored arena id, because the sorted list gives no direct way from
    // id to row. An id of -1 finds the "None" entry.
    arena->setCurrentIndex(arena->findData(team.GetArenaId(), Qt::UserRole, Qt::MatchExactly));
    findChild<QSpinBox*>(QLatin1String(tesl::kAttendance))->setValue(team.m_iBasisAttendance);
    findChild<QCheckBox*>(QLatin1String(tesl::kNickFirst))->setChecked(team.m_bNicknameFirst);
    findChild<QCheckBox*>(QLatin1String(tesl::kAlwaysNick))->setChecked(team.m_bAlwaysNickname);
    for (int slot = 0; slot < 3; ++slot)
        PaintSwatch(slot, m_aPendingColours[slot]);

    FillDraftTable(m_pFirstDraftTable, m_pFirstDraft, false);
    FillDraftTable(m_pSecondDraftTable, m_pSecondDraft, true);
    updateArena();
    // Has to come after the last box is filled, including the draft lists and the arena fields. A
    // box filled later would differ from the snapshot and count as a user edit.
    RememberLoadedValues();
}

// Rebuilds one draft's list with a row per season and round, each holding a box of possible
// owners. It reads m_pTeam and m_pLeague, so updateScreen sets both first. Without a draft the
// table is emptied and hidden.
void TeamEditScreen::FillDraftTable(Table* table, const CDraft* draft, bool second)
{
    // The old rows' lists go only once the event loop runs: nameless, they
    // are never taken for the new rows' lists.
    for (QComboBox* old : table->findChildren<QComboBox*>())
        old->setObjectName(QString());
    table->clear();
    if (!draft)
    {
        table->hide();
        return;
    }
    table->setColumnCount(2);
    // A narrow first column leaves the club lists room for the longest name.
    table->SetColumns({96, 0}, {tr("DRAFT:"), draft->GetName().toUpper()});
    table->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    table->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    const int first = FirstPickSeason(*draft);
    // Numbers the rows across both loops. With two rounds and 2025 as first season, 0 and 1 are
    // the 2025 rounds and 2 is round one of 2026. SaveDraftOwners counts the same way, so a change
    // to these loops must be made there too.
    int n = 0;
    for (int season = first; season < first + kPickSeasons; ++season)
        for (int round = 1; round <= draft->GetRounds(); ++round)
        {
            auto* row = new TableItem(table);
            auto* label = new QLabel(tr("%1 Round: %2").arg(season).arg(round));
            label->setObjectName(QStringLiteral("panel_profile_label"));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            table->setItemWidget(row, 0, label);
            auto* owner = new QComboBox;
            owner->setObjectName(tesl::PickName(second, n++));
            for (int k = 0; k < g_Teams.size(); ++k)
            {
                const CTeam* club = g_Teams.at(k);
                // Only active clubs of the edited club's league are offered. The item data is the
                // index k in g_Teams, since skipped clubs make the row number differ from it.
                if (club && club->IsActive() && m_pLeague && club->GetLeagueId() == m_pLeague->GetId())
                    owner->addItem(QIcon(QPixmap::fromImage(club->GetLogo())), club->GetFullName(-1), k);
            }
            const int current = second ? TeamDraftPicks::GetDraftTwoPickOwner(*m_pTeam, season, round)
                                       : TeamDraftPicks::GetPickOwner(*m_pTeam, season, round);
            // An owner who is not in the list gives -1 and a blank box. The stored owner stays as
            // it is unless the user picks a club, because SaveDraftOwners skips unchanged rows.
            owner->setCurrentIndex(owner->findData(current));
            table->setItemWidget(row, 1, owner);
        }
    table->show();
}

void TeamEditScreen::RememberLoadedValues()
{
    m_Loaded.Remember(*this);
}

QVariant TeamEditScreen::Current(const QString& name) const
{
    return PlayerEditFields::LoadedValues::Current(*this, name);
}

// Compares the named box with the snapshot of the last RememberLoadedValues, not with the club
// record itself.
bool TeamEditScreen::Changed(const QString& name) const
{
    return m_Loaded.Changed(*this, name);
}

// --- Arena and colours ---

void TeamEditScreen::setArena(int val)
{
    const auto* arena = findChild<QComboBox*>(QLatin1String(tesl::kArena));
    // The choice is kept as pending only; the club's own arena id changes in saveSlot.
    m_iPendingArena = arena->itemData(val, Qt::UserRole).toInt();
    updateArena();
}

void TeamEditScreen::updateArena()
{
    const CArena* arena = m_iPendingArena >= 0 ? DATABASE::GetArena(m_iPendingArena) : nullptr;
    // With "None" chosen the arena fields keep what they show. saveSlot writes them to no arena in
    // that case, as it then finds no record.
    if (!arena)
        return;
    findChild<QLineEdit*>(QLatin1String(tesl::kArenaName))->setText(arena->GetName());
    findChild<QSpinBox*>(QLatin1String(tesl::kCapacity))->setValue(arena->GetCapacity());
    findChild<QSpinBox*>(QLatin1String(tesl::kQuality))->setValue(arena->GetQuality());
    findChild<QSpinBox*>(QLatin1String(tesl::kLuxuryBoxes))->setValue(arena->GetLuxuryBoxes());
}

// The picker answers through colorSelected with a colour alone, so the slot it is meant for is
// remembered here before the dialog is requested. The dialog is given the club's saved colour, not
// a pending one.
void TeamEditScreen::PickColour(uint16_t slot)
{
    if (!m_pTeam)
        return;
    m_iPendingColourSlot = slot;
    const QColor stored[] = {m_pTeam->GetPrimaryColor(), m_pTeam->GetSecondaryColor(),
                             m_pTeam->GetTextColor()};
    emit openColorPickerDialog(stored[slot]);
}

void TeamEditScreen::setPrimaryColor()
{
    PickColour(ColourPrimary);
}

void TeamEditScreen::setSecondaryColor()
{
    PickColour(ColourSecondary);
}

void TeamEditScreen::setThirdColor()
{
    PickColour(ColourText);
}

void TeamEditScreen::colorSelected(QColor color)
{
    // An invalid colour, which is how Qt's colour dialog reports a cancel, leaves the pending
    // colour alone. The second test keeps the slot inside the three-element arrays.
    if (!color.isValid() || m_iPendingColourSlot > ColourText)
        return;
    m_aPendingColours[m_iPendingColourSlot] = color;
    PaintSwatch(m_iPendingColourSlot, color);
}

void TeamEditScreen::PaintSwatch(int slot, const QColor& colour)
{
    QLabel* swatch = m_apSwatches.at(slot);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    // colour.name() in the style below yields the #rrggbb form, so pure red becomes
    // "background-color: #ff0000;" and any transparency is dropped.
    swatch->setPalette(palette);
    swatch->setAutoFillBackground(true);
    // The skin's style sheet paints the swatch's ground and would hide the
    // palette until the screen is polished again: the colour is the
    // swatch's own style.
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

// --- Save ---

void TeamEditScreen::saveSlot()
{
    // The stored pointer is used only if the id still leads to the same object; if the database
    // now holds another one under that id, nothing is written.
    if (!m_pTeam || DATABASE::GetTeam(m_iTeamId) != m_pTeam)
        return;
    CTeam& team = *m_pTeam;
    // A name the user emptied keeps the old one: a club always has a name and
    // an abbreviation.
    auto text = [this](const char* name, QString& field, bool mayBeEmpty)
    {
        // The text is trimmed before the test for emptiness, so a name made of spaces counts as
        // emptied. The unchanged case matters too: the name box shows GetDisplayName(true), which
        // must not reach m_sName unless the user edited it.
        const QString now = Current(QLatin1String(name)).toString().trimmed();
        if (Changed(QLatin1String(name)) && (mayBeEmpty || !now.isEmpty()))
            field = now;
    };
    // Read before the names are written below, so that KeepTeamLogo gets the file name that
    // belonged to the club before the edit.
    const QString oldLogo = team.GetLogoFileName(false);
    text(tesl::kTeamName, team.m_sName, false);
    text(tesl::kNickName, team.m_sNickname, true);
    text(tesl::kAbbreviation, team.m_sAbbreviation, false);
    // The crest goes with the club under its new name.
    if (g_pDatabase)
        g_pDatabase->KeepTeamLogo(oldLogo, team);
    if (Changed(QLatin1String(tesl::kCity)))
    {
        const QString place = Current(QLatin1String(tesl::kCity)).toString();
        // The text must equal a full place name exactly. The first match wins if two cities share
        // one, and without a match the city id stays unchanged.
        for (int i = 0; i < g_Cities.size(); ++i)
            if (const CCity* city = g_Cities.at(i); city && city->GetFullPlaceName() == place)
            {
                team.m_iCityId = i;
                break;
            }
    }
    // This box has no item data, so the list position itself is what the club stores.
    if (Changed(QLatin1String(tesl::kMarketSize)))
        team.m_iMarketSize =
            static_cast<uint16_t>(findChild<QComboBox*>(QLatin1String(tesl::kMarketSize))->currentIndex());
    if (Changed(QLatin1String(tesl::kFanLoyalty)))
        team.m_iFanLoyalty =
            static_cast<uint16_t>(findChild<QComboBox*>(QLatin1String(tesl::kFanLoyalty))->currentIndex());
    if (Changed(QLatin1String(tesl::kArena)))
        team.m_iArenaId = Current(QLatin1String(tesl::kArena)).toInt();
    if (Changed(QLatin1String(tesl::kAttendance)))
        team.m_iBasisAttendance = Current(QLatin1String(tesl::kAttendance)).toInt();
    if (Changed(QLatin1String(tesl::kNickFirst)))
        team.m_bNicknameFirst = Current(QLatin1String(tesl::kNickFirst)).toBool();
    if (Changed(QLatin1String(tesl::kAlwaysNick)))
        team.m_bAlwaysNickname = Current(QLatin1String(tesl::kAlwaysNick)).toBool();

    // Runs after the arena id is stored, so the values go to the newly chosen arena. They are
    // written to the arena record itself, which another club with the same arena id would share.
    if (CArena* arena = team.m_iArenaId >= 0 ? DATABASE::GetArena(team.m_iArenaId) : nullptr)
    {
        // Another arena chosen shows its own values: they count as edits.
        const bool other = team.m_iArenaId != m_Loaded.Loaded(QLatin1String(tesl::kArena)).toInt();
        const QString name = Current(QLatin1String(tesl::kArenaName)).toString().trimmed();
        if ((other || Changed(QLatin1String(tesl::kArenaName))) && !name.isEmpty())
            arena->SetName(name);
        if (other || Changed(QLatin1String(tesl::kCapacity)))
            arena->SetCapacity(Current(QLatin1String(tesl::kCapacity)).toInt());
        if (other || Changed(QLatin1String(tesl::kQuality)))
            arena->SetQuality(static_cast<uint16_t>(Current(QLatin1String(tesl::kQuality)).toInt()));
        if (other || Changed(QLatin1String(tesl::kLuxuryBoxes)))
            arena->SetLuxuryBoxes(static_cast<uint16_t>(Current(QLatin1String(tesl::kLuxuryBoxes)).toInt()));
    }
    // The owners are read from the boxes in the tables, so this must happen before updateScreen
    // rebuilds those rows.
    SaveDraftOwners(m_pFirstDraft, false);
    SaveDraftOwners(m_pSecondDraft, true);
    // Written without a change test: updateScreen loaded the pending colours from the club, so
    // slots the user did not touch write back the same colour.
    team.m_cPrimary = m_aPendingColours[ColourPrimary];
    team.m_cSecondary = m_aPendingColours[ColourSecondary];
    team.m_cText = m_aPendingColours[ColourText];
    // Shows what was really stored, such as the old name where the user had emptied the box, and
    // renews the snapshot, so the next save compares with the values just written.
    updateScreen();
    emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);
}

void TeamEditScreen::SaveDraftOwners(const CDraft* draft, bool second)
{
    if (!draft)
        return;
    const int first = FirstPickSeason(*draft);
    int n = 0;
    for (int season = first; season < first + kPickSeasons; ++season)
        for (int round = 1; round <= draft->GetRounds(); ++round)
        {
            // The counter moves on before the change test, so that skipped rows still count and
            // later names stay in step with those FillDraftTable gave.
            const QString name = tesl::PickName(second, n++);
            if (!Changed(name))
                continue;
            // The value is the owner's index in g_Teams, taken from the item data, and not the row
            // in the box.
            const int owner = Current(name).toInt();
            if (second)
                TeamDraftPicks::SetDraftTwoPickOwner(*m_pTeam, season, round, owner);
            else
                TeamDraftPicks::SetPickOwner(*m_pTeam, season, round, owner);
        }
}
