/*
 * Lists the game's shots and goals in a scrolling column, with check boxes that filter them. The
 * engine holds the list of picked-up event indexes and the settings hold the filter flags, so the
 * labels here can be thrown away and rebuilt from those two at any time. addHighlights() picks up
 * the newest event and appends its row; updateHighlights() rebuilds all rows, as it must after a
 * filter change. Both pass through AddEntry(), which stacks rows by a running height, and end in
 * Finish(), which sizes the content and scrolls down.
 */
#include "ui/game/live/HighlightsBox.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"

#include <QCheckBox>
#include <algorithm>
#include <QCommonStyle>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

namespace HighlightsBoxLocal
{
// The filters in the order of the settings record, with their corners.
struct FilterBox
{
    const char* text;
    int x;
    int y;
};
// A row's index is also its index in the settings' flags and in m_apChecks, so reordering the rows
// would tie the boxes to the wrong flags.
const FilterBox kFilterBoxes[] = {
    {QT_TRANSLATE_NOOP("HighlightsBox", "1ST PERIOD"), 10, 56},
    {QT_TRANSLATE_NOOP("HighlightsBox", "2ND PERIOD"), 10, 77},
    {QT_TRANSLATE_NOOP("HighlightsBox", "3RD PERIOD"), 10, 98},
    {QT_TRANSLATE_NOOP("HighlightsBox", "OVERTIME"), 10, 119},
    {QT_TRANSLATE_NOOP("HighlightsBox", "PENALTY SHOTS"), 10, 140},
    {QT_TRANSLATE_NOOP("HighlightsBox", "EVEN STRENGTH"), 116, 56},
    {QT_TRANSLATE_NOOP("HighlightsBox", "POWER PLAY"), 116, 77},
    {QT_TRANSLATE_NOOP("HighlightsBox", "SHORT HANDED"), 116, 98},
};
// The order the boxes are made in, so that the tab order runs row by row.
constexpr int kCreationOrder[] = {0, 5, 1, 6, 2, 7, 3, 4};
constexpr int kPenaltyShots = 4;
// Least heights of a row; AddEntry() makes it taller when the wrapped text needs more.
constexpr int kShotHeight = 40;
constexpr int kGoalHeight = 55;

// The rows are rich text, so names are escaped to keep characters such as < or & from being read
// as markup.
QString ShortName(const CPlayer* player)
{
    return player->GetGameNameText(false, false).toHtmlEscaped();
}

QString PeriodText(int period)
{
    switch (period)
    {
    case 1:
        return QCoreApplication::translate("HighlightsBox", "1st");
    case 2:
        return QCoreApplication::translate("HighlightsBox", "2nd");
    case 3:
        return QCoreApplication::translate("HighlightsBox", "3rd");
    case 4:
        return QCoreApplication::translate("HighlightsBox", "OT");
    // Every value outside 1 to 4 is labelled as the shootout, not just 5.
    default:
        return QCoreApplication::translate("HighlightsBox", "PS");
    }
}
} // namespace HighlightsBoxLocal

using namespace HighlightsBoxLocal;

HighlightsBox::HighlightsBox(QWidget* parent) : Module(parent)
{
    createBox();
}

void HighlightsBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    m_iContentHeight = 0;
    auto* header = new QLabel(tr("HIGHLIGHTS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, kWidth, 23);
    auto* caption = new QLabel(tr("FILTER"), this);
    caption->setObjectName(QStringLiteral("white"));
    caption->setGeometry(5, 35, 101, 21);
    const bool* flags = LiveViewStyle::Settings().m_abHighlightFilter;
    for (int filter : kCreationOrder)
    {
        const FilterBox& place = kFilterBoxes[filter];
        auto* check = new QCheckBox(tr(place.text), this);
        check->setObjectName(QStringLiteral("game_checkbox"));
        check->setGeometry(place.x, place.y, 106, 21);
        check->setChecked(flags[filter]);
        // Stored by filter index, not by the order of making: the second box made is filter 5.
        m_apChecks[filter] = check;
        if (filter == kPenaltyShots)
        {
            // The shootout's attempts are always listed; the box is not offered.
            check->setChecked(false);
            check->hide();
            continue;
        }
        // Connected only after setChecked(), so that setting the first state doesn't run
        // setFilter(). That slot reads all the boxes and rebuilds the list, while later boxes and
        // the content label don't exist yet.
        connect(check, &QCheckBox::stateChanged, this, &HighlightsBox::setFilter);
    }
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("scheduleArea"));
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(false);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setGeometry(5, 175, 227, 285);
    m_pScrollArea->setStyle(new QCommonStyle);
    // setStyle() doesn't take ownership, so the scroll area is made the parent and deletes the
    // style with itself.
    m_pScrollArea->style()->setParent(m_pScrollArea);
    // A child of this box only at first; Finish() hands it to the scroll area.
    m_pContent = new QLabel(this);
    m_pContent->setObjectName(QStringLiteral("transparent"));
}

// Builds the text, height and flag of a row without touching any widget. An event that gets no row
// comes back with empty text, which AddEntry() tests for.
HighlightsBox::Entry HighlightsBox::MakeEntry(const CGameEvent& event, int number)
{
    Entry entry;
    const bool goal = event.m_iKind == CGameEvent::Goal;
    if (!goal && event.m_iKind != CGameEvent::ShotOnGoal)
        return entry;
    const CPlayer* shooter = DATABASE::GetPlayer(event.m_iPlayer1);
    if (!shooter)
        return entry;
    // The number fills %1 and the three texts fill the rest together. A goal in period 2 with
    // number 7 begins "(7)  GOAL - ", followed by the time and " / 2nd".
    QString text = QStringLiteral("(%1)  %2 - %3 / %4")
                       .arg(number)
                       .arg(goal ? tr("GOAL") : tr("SHOT"),
                            HelperOrDefault().GetTimeText(event.m_iTime, false), PeriodText(event.m_iPeriod));
    text += QStringLiteral("<br>");
    // For a shot or goal, player 4 is the goalie; when no such player is found the line says the
    // net was empty.
    if (const CPlayer* goalie = DATABASE::GetPlayer(event.m_iPlayer4))
        text += tr("%1 on %2").arg(ShortName(shooter), ShortName(goalie));
    else
        text += tr("%1 on Empty Net").arg(ShortName(shooter));
    if (goal)
    {
        const CPlayer* first = DATABASE::GetPlayer(event.m_iPlayer2);
        const CPlayer* second = DATABASE::GetPlayer(event.m_iPlayer3);
        // A second assist is named only beside a first; a goal with neither gets no third line.
        if (first && second)
            text += QStringLiteral("<br>A1: %1, A2:%2").arg(ShortName(first), ShortName(second));
        else if (first)
            text += QStringLiteral("<br>A1: %1").arg(ShortName(first));
    }
    entry.text = text;
    entry.height = goal ? kGoalHeight : kShotHeight;
    const CTeam* club = DATABASE::GetTeam(shooter->GetTeamId());
    const CTeam* home = LiveGameEngine::Current().State().homeTeam;
    // The test for a null club keeps two missing clubs from comparing equal. A shooter whose team
    // isn't found therefore gets the away side's flag.
    const bool homeShot = club && club == home;
    const char* flag = goal ? (homeShot ? "flag_red_goal.png" : "flag_blue_goal.png")
                            : (homeShot ? "flag_yellow.png" : "flag_green.png");
    entry.flag = HelperOrDefault().GetSkinPath() + QStringLiteral("game/") + QLatin1String(flag);
    return entry;
}

void HighlightsBox::AddEntry(const CGameEvent& event, int number, int textWidth)
{
    // The number comes from the caller and isn't adjusted for hidden events. If the second of
    // three events is filtered out, the list shows (1) and (3).
    if (!GameFieldBox::PassesFilter(&event))
        return;
    const Entry entry = MakeEntry(event, number);
    if (entry.text.isEmpty())
        return;
    auto* text = new QLabel(m_pContent);
    text->setObjectName(QStringLiteral("GameHighlight"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setText(entry.text);
    connect(text, &QLabel::linkActivated, this, &HighlightsBox::openLabelLink);
    // Long names (and the longer words of German and French) wrap to a third
    // line: the row grows until the whole text stands in it.
    const int height = std::max(entry.height, text->heightForWidth(textWidth) + 2);
    text->setGeometry(40, m_iContentHeight, textWidth, height);
    // Labels added to a parent that is already visible stay hidden until shown, so both parts of
    // the row need this call.
    text->show();
    m_Lines.append(text);
    auto* picture = new QLabel(m_pContent);
    picture->setObjectName(QStringLiteral("GameHighlight"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    picture->setPixmap(QPixmap(entry.flag));
    picture->setGeometry(0, m_iContentHeight, 40, height);
    picture->show();
    m_Lines.append(picture);
    // The running height is the top of the next row: after a shot of 40 and a goal of 55 the next
    // row starts at 95.
    m_iContentHeight += height;
}

void HighlightsBox::addHighlights()
{
    LiveGameEngine& engine = LiveGameEngine::Current();
    const CGame* game = engine.State().game;
    if (game && !game->m_vEvents.isEmpty())
    {
        QList<int>& shown = engine.ShownEvents();
        // Only the last event is looked at, so this has to be called after each new event for the
        // list to take in all of them.
        const int newest = game->m_vEvents.size() - 1;
        // An event is numbered once, however often the screen asks.
        if (!shown.contains(newest))
        {
            // Appended before the row is made, because the new size is the event's number: with
            // two events already picked up, this one is 3. An event that gets no row still uses up
            // its number.
            shown.append(newest);
            AddEntry(game->m_vEvents.at(newest), shown.size(), kAddedTextWidth);
        }
    }
    Finish();
}

void HighlightsBox::updateHighlights()
{
    // The labels are deleted here by hand, so the list must be cleared with them or it would keep
    // dangling pointers. The height goes back to 0 so that the rows stack from the top again.
    qDeleteAll(m_Lines);
    m_Lines.clear();
    m_pContent->clear();
    m_iContentHeight = 0;
    LiveGameEngine& engine = LiveGameEngine::Current();
    if (const CGame* game = engine.State().game)
    {
        const QList<int>& shown = engine.ShownEvents();
        for (int i = 0; i < shown.size(); ++i)
        {
            const int index = shown.at(i);
            // The index list lives in the engine, apart from the game's events, so an index that
            // doesn't fit the present game is passed over. Using i + 1 gives each event the same
            // number it got when it was picked up.
            if (index >= 0 && index < game->m_vEvents.size())
                AddEntry(game->m_vEvents.at(index), i + 1, kRebuiltTextWidth);
        }
    }
    Finish();
}

void HighlightsBox::setFilter()
{
    // Points into the settings themselves, so the loop changes them directly.
    bool* flags = LiveViewStyle::Settings().m_abHighlightFilter;
    // The hidden penalty-shot box never changes its setting.
    for (int filter = 0; filter < kFilters; ++filter)
        if (filter != kPenaltyShots)
            flags[filter] = m_apChecks[filter]->isChecked();
    // Sent after the flags are stored, so that a receiver reading them finds the new choice.
    emit showRinkFlags();
    updateHighlights();
}

void HighlightsBox::Finish()
{
    m_pContent->setGeometry(0, 0, kWidth, m_iContentHeight);
    m_pContent->show();
    // The content is handed over on the first call only; from then on the scroll area owns it.
    if (m_pScrollArea->widget() != m_pContent)
        m_pScrollArea->setWidget(m_pContent);
    // The scroll bar cuts the value down to its maximum, so the full content height always means
    // the bottom, where the newest row is.
    m_pScrollArea->verticalScrollBar()->setValue(m_iContentHeight);
}
