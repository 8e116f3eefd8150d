/*
 * Lays out the text view of the live game and keeps its player cards up to date. One constant
 * table drives both halves: createBox() makes a panel with named child labels for each of its
 * rows, and updatePlayerLabel() later finds those widgets again by the same names and fills them
 * from the engine's current state. Play-by-play lines take a separate path, straight into the text
 * area through updateText(). The club colours are set only while building; a refresh changes
 * pictures, names and numbers.
 */
#include "ui/game/live/GameTextBox.h"

#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/widgets/PlayerInfoLabel.h"
#include "ui/widgets/PlayerInfoTextLabel.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

namespace GameTextBoxLocal
{
// Lies outside the slots 0 to 5 used in the table, so it can't be mistaken for a skater's place.
constexpr int kGoalie = -1; // the card shows the side's goalie in net
struct Card
{
    const char* name;
    int x;
    int y;
    const char* tag;
    int side; // CGameInPlay::Away or Home
    int slot; // on-ice slot, or kGoalie
};
// The row order is what CardName() counts by. Cards in a row stand 113 pixels apart, a width of
// 101 plus a gap of 12: 10, 123, 236 and so on for the visitors, 660, 547, 434 going back for the
// home club. The top row ends at 19 + 151 = 170 and the bottom row starts at 443, which leaves the
// text area its place from 175 to 438.
const Card kCards[GameTextBox::kCards] = {
    {"GoalieAway", 10, 175, "G", CGameInPlay::Away, kGoalie},
    {"CenterAway", 10, 19, "C", CGameInPlay::Away, 1},
    {"LeftWingAway", 123, 19, "LW", CGameInPlay::Away, 0},
    {"RightWingAway", 236, 19, "RW", CGameInPlay::Away, 2},
    {"LeftDefenderAway", 349, 19, "LD", CGameInPlay::Away, 3},
    {"RightDefenderAway", 462, 19, "RD", CGameInPlay::Away, 4},
    {"ExtraAttackerAway", 575, 19, "EA", CGameInPlay::Away, 5},
    {"GoalieHome", 660, 287, "G", CGameInPlay::Home, kGoalie},
    {"ExtraAttackerHome", 660, 443, "EA", CGameInPlay::Home, 5},
    {"RightDefenderHome", 547, 443, "RD", CGameInPlay::Home, 4},
    {"LeftDefenderHome", 434, 443, "LD", CGameInPlay::Home, 3},
    {"RightWingHome", 321, 443, "RW", CGameInPlay::Home, 2},
    {"LeftWingHome", 208, 443, "LW", CGameInPlay::Home, 0},
    {"CenterHome", 95, 443, "C", CGameInPlay::Home, 1},
};
constexpr int kCardWidth = 101;
constexpr int kCardHeight = 151;

// Gives a child label its object name, such as CenterAwayPic. Building and refreshing both use it,
// so a suffix changed in one place only would leave the card unfilled.
QString Part(const Card& card, const char* suffix)
{
    return QLatin1String(card.name) + QLatin1String(suffix);
}
} // namespace GameTextBoxLocal

using namespace GameTextBoxLocal;

GameTextBox::GameTextBox(QWidget* parent) : Module(parent)
{
    createBox();
}

const char* GameTextBox::CardName(int card)
{
    // An index outside 0 to 13 gives an empty name rather than reading past the table.
    return card >= 0 && card < kCards ? GameTextBoxLocal::kCards[card].name : "";
}

void GameTextBox::createBox()
{
    setObjectName(QStringLiteral("GameBoxTransparent"));
    auto* header = new QLabel(tr("PLAY BY PLAY"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, kWidth, 23);
    header->hide();
    m_pText = new QTextEdit(this);
    m_pText->setObjectName(QStringLiteral("PbpText"));
    m_pText->setGeometry(125, 175, 530, 263);
    m_pText->setReadOnly(true);
    const CGameInPlay& g = LiveGameEngine::Current().State();
    for (const Card& card : GameTextBoxLocal::kCards)
    {
        auto* panel = new PlayerInfoLabel(this);
        panel->setObjectName(QLatin1String(card.name));
        panel->setGeometry(card.x, card.y, kCardWidth, kCardHeight);
        const CTeam* club = card.side == CGameInPlay::Home ? g.homeTeam : g.awayTeam;
        auto* colour = new QLabel(panel);
        colour->setGeometry(3, 23, 94, 104);
        colour->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }")
                                  .arg(LiveViewStyle::ColourName(club ? club->GetPrimaryColor() : QColor())));
        // Made after the colour label, so it lies on top of it. The colour begins at 23 and the
        // picture at 42; both end at 127.
        auto* picture = new QLabel(panel);
        picture->setObjectName(Part(card, "Pic"));
        picture->setGeometry(3, 42, 94, 85);
        picture->setScaledContents(true);
        // Makes one text label on the current panel and returns it, so that the caller can set a
        // fixed text at once. Plain text keeps any markup characters in a name as they are.
        const auto text = [&](const char* suffix, const QRect& place)
        {
            auto* label = new PlayerInfoTextLabel(panel);
            label->setObjectName(Part(card, suffix));
            label->setGeometry(place);
            label->setAlignment(Qt::AlignCenter);
            label->setTextFormat(Qt::PlainText);
            return label;
        };
        text("Name", {5, 129, 91, 20});
        // The one-letter tags, G and C (slot 1), start at the panel's edge; the two-letter ones
        // start 3 pixels in.
        const bool leftTag = card.slot == kGoalie || card.slot == 1;
        text("Pos", {leftTag ? 0 : 3, 0, 20, 23})->setText(QLatin1String(card.tag));
        const bool tall = qstrcmp(card.name, "RightWingHome") == 0;
        text("Num", {80, 0, 21, tall ? 27 : 23});
    }
    // Name and number labels are still empty here; this first refresh fills them.
    updatePlayerLabel();
}

void GameTextBox::updateText(QString text)
{
    m_pText->append(text);
}

void GameTextBox::updatePlayerLabel()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    for (const Card& card : GameTextBoxLocal::kCards)
    {
        // The search covers only the box's own children, so it doesn't descend into the panels. A
        // card that isn't found is skipped and the others are still filled.
        auto* panel = findChild<PlayerInfoLabel*>(QLatin1String(card.name), Qt::FindDirectChildrenOnly);
        if (!panel)
            continue;
        // The goalie test must come first: kGoalie is -1 and would index before the start of the
        // on-ice array.
        CPlayer* player = card.slot == kGoalie ? g.GoalieInNet(card.side) : g.onIce[card.side][card.slot];
        auto* picture = panel->findChild<QLabel*>(Part(card, "Pic"));
        auto* name = panel->findChild<PlayerInfoTextLabel*>(Part(card, "Name"));
        auto* number = panel->findChild<PlayerInfoTextLabel*>(Part(card, "Num"));
        if (!picture || !name || !number)
            continue;
        // A place with nobody in it loses its old picture and shows dashes, so the player who left
        // it doesn't stay on the card.
        if (!player)
        {
            picture->clear();
            name->setText(QStringLiteral("-"));
            number->setText(QStringLiteral("-"));
            continue;
        }
        picture->setPixmap(QPixmap::fromImage(player->GetPicture()));
        name->setText(player->GetLastName());
        number->setText(QString::number(player->GetJerseyNumber()));
    }
}
