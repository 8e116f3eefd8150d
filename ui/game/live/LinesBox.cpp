/*
 * Builds two blocks of six name labels, away above home, and refills them from the live engine's
 * state. The labels are created once and given object names from a table indexed by side and slot;
 * a refresh finds them again through those same names, so no label pointers are kept. The
 * constructor both builds and fills the box, and later refreshes change nothing but the label
 * texts.
 */
#include "ui/game/live/LinesBox.h"

#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/widgets/GameLineupLabel.h"

#include <QLabel>

namespace LinesBoxLocal
{
// By side (away, home) and slot.
const char* const kSlotNames[2][6] = {
    {"LineupAwayLeftWing", "LineupAwayCenter", "LineupAwayRightWing", "LineupAwayLeftDefender",
     "LineupAwayRightDefender", "LineupAwayGoalie"},
    {"LineupHomeLeftWing", "LineupHomeCenter", "LineupHomeRightWing", "LineupHomeLeftDefender",
     "LineupHomeRightDefender", "LineupHomeGoalie"},
};
// Where a side's rows start: the forwards, the defence, the goalie.
constexpr int kRowY[2][3] = {{25, 50, 70}, {130, 155, 175}};
constexpr int kNominalHeight = 207;

QString ClubTitle(const CTeam* team)
{
    // Without a club the title is an empty string, so the header label is still made but stays
    // blank.
    return team ? team->GetFullName(-1).toUpper() : QString();
}
} // namespace LinesBoxLocal

using namespace LinesBoxLocal;

LinesBox::LinesBox(QWidget* parent) : Module(parent)
{
    createBox();
}

GameLineupLabel* LinesBox::SlotLabel(int side, int slot) const
{
    // The range check comes first because side and slot index the name table directly.
    if (side < 0 || side > 1 || slot < 0 || slot > 5)
        return nullptr;
    return findChild<GameLineupLabel*>(QLatin1String(kSlotNames[side][slot]), Qt::FindDirectChildrenOnly);
}

void LinesBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const auto header = [this](const CTeam* team, int y, int h)
    {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("GameHeader"));
        label->setGeometry(1, y, kWidth - 2, h);
        label->setTextFormat(Qt::PlainText);
        label->setText(ClubTitle(team));
    };
    const auto slotRow = [this](int side)
    {
        // The rows split the 780 pixels evenly: three forwards at 260, two defenders at 390, the
        // goalie across the full width.
        const QRect places[6] = {
            {0, kRowY[side][0], 260, 25}, {260, kRowY[side][0], 260, 25}, {520, kRowY[side][0], 260, 25},
            {0, kRowY[side][1], 390, 25}, {390, kRowY[side][1], 390, 25}, {0, kRowY[side][2], kWidth, 25},
        };
        for (int slot = 0; slot < 6; ++slot)
        {
            auto* label = new GameLineupLabel(this);
            label->setObjectName(QLatin1String(kSlotNames[side][slot]));
            label->setGeometry(places[slot]);
            label->setAlignment(Qt::AlignCenter);
            label->setTextFormat(Qt::PlainText);
            // Signal to signal: a link clicked in a slot leaves through the box's own
            // openLabelLink.
            connect(label, &QLabel::linkActivated, this, &LinesBox::openLabelLink);
        }
    };
    header(g.awayTeam, 1, 21);
    slotRow(CGameInPlay::Away);
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("Lineup_line"));
    // Integer division: 207 / 2 - 4 gives y = 99, between the away goalie row (70 to 95) and the
    // home header at 106.
    line->setGeometry(1, kNominalHeight / 2 - 4, kWidth - 4, 1);
    line->setAlignment(Qt::AlignCenter);
    header(g.homeTeam, 106, 23);
    slotRow(CGameInPlay::Home);
    // Must follow both slotRow calls, since updateLines uses the labels without a null test.
    updateLines();
}

void LinesBox::updateLines()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const QString none = QStringLiteral("-");
    for (int side : {CGameInPlay::Away, CGameInPlay::Home})
    {
        for (int slot = 0; slot < 5; ++slot)
        {
            const CPlayer* p = g.onIce[side][slot];
            SlotLabel(side, slot)->setText(p ? p->GetGameNameText(true, true) : none);
        }
        // The goalie is asked for separately, as the loop above covers slots 0 to 4 of onIce.
        const CPlayer* goalie = g.GoalieInNet(side);
        SlotLabel(side, 5)->setText(goalie ? goalie->GetGameNameText(true, false) : none);
    }
}
