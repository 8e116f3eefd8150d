/*
 * Shows one player as a card of named labels and lets two arrows walk through the dressed players.
 * createBox makes the labels, and updateBox finds them by object name and writes their texts, so
 * the names in both must agree. Step and ShowPlayer work on the same sorted list, rebuilt for each
 * call, and share m_iPlayerIndex as the position in it. When no player is given, updateBox chooses
 * a goalie in net, or empties the card if there is none.
 */
#include "ui/game/live/PlayerInfoBox.h"

#include "core/database/CCity.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/widgets/GameInfoLabel.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace PlayerInfoBoxLocal
{
constexpr int kRowHeight = 22;
constexpr int kFirstRow = 147;

// The dressed players of both clubs, goalies first, then by position and last name.
QList<CPlayer*> SortedDressed()
{
    QList<CPlayer*> players;
    if (const CGame* game = LiveGameEngine::Current().State().game)
        for (CPlayer* player : game->m_lDressedPlayers)
            if (player)
                players.append(player);
    // The stable sort keeps players that compare equal in their dressed order, so an index means
    // the same player from call to call while the list and its sort keys stay the same.
    std::stable_sort(players.begin(), players.end(), ComparePlayerPositionAsc);
    return players;
}
} // namespace PlayerInfoBoxLocal

using namespace PlayerInfoBoxLocal;

PlayerInfoBox::PlayerInfoBox(QWidget* parent) : Module(parent)
{
    createBox();
}

QString PlayerInfoBox::Value(const char* name) const
{
    const auto* label = findChild<GameInfoLabel*>(QLatin1String(name));
    // An unknown name gives an empty string, the same result as a label without text.
    return label ? label->text() : QString();
}

void PlayerInfoBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* title = new QLabel(tr("PLAYER INFO"), this);
    title->setObjectName(QStringLiteral("GameHeader"));
    title->setGeometry(0, 0, kWidth, 23);
    m_pPrevButton = new QPushButton(tr("<"), this);
    m_pPrevButton->setObjectName(QStringLiteral("GameControlButton"));
    m_pPrevButton->setGeometry(5, 35, 30, 22);
    connect(m_pPrevButton, &QPushButton::clicked, this, &PlayerInfoBox::prevPlayerSlot);
    m_pNextButton = new QPushButton(tr(">"), this);
    m_pNextButton->setObjectName(QStringLiteral("GameControlButton"));
    m_pNextButton->setGeometry(202, 35, 30, 22);
    connect(m_pNextButton, &QPushButton::clicked, this, &PlayerInfoBox::nextPlayerSlot);
    auto* name = new GameInfoLabel(this);
    name->setObjectName(QStringLiteral("_Name"));
    name->setGeometry(40, 35, 162, 22);
    name->setAlignment(Qt::AlignCenter);
    name->setTextFormat(Qt::PlainText);
    connect(name, &QLabel::linkActivated, this, &PlayerInfoBox::openLabelLink);
    auto* picture = new GameInfoLabel(this);
    picture->setObjectName(QStringLiteral("_Pic"));
    picture->setGeometry(69, 57, 94, 85);
    // Stretches the picture to the label's 94 by 85 pixels, whatever its own size.
    picture->setScaledContents(true);
    // (caption object name or none, caption text or none, value object name)
    const struct
    {
        // A caption is named when its wording depends on the player, such as "Shots" or "Catches",
        // and updateBox writes it. Fixed captions need no name: QT_TR_NOOP marks their text for
        // translation and tr() below translates it.
        const char* captionName;
        const char* caption;
        const char* value;
    } rows[] = {
        {nullptr, QT_TR_NOOP("Team"), "_Team"},
        {nullptr, QT_TR_NOOP("Position"), "_Pos"},
        {"_Shots", nullptr, "_ShotsVal"},
        {nullptr, QT_TR_NOOP("Jersey Number"), "_Number"},
        {nullptr, QT_TR_NOOP("Height"), "_Height"},
        {nullptr, QT_TR_NOOP("Weight"), "_Weight"},
        {nullptr, QT_TR_NOOP("Birthplace"), "_Birthplace"},
        {"_Stat1", nullptr, "_Stat1Val"},
        {"_Stat2", nullptr, "_Stat2Val"},
        {"_Stat3", nullptr, "_Stat3Val"},
        {"_Stat4", nullptr, "_Stat4Val"},
    };
    // Eleven rows of 22 pixels from 147 end at 389, inside the card's height of 395.
    int y = kFirstRow;
    for (const auto& row : rows)
    {
        auto* caption = new GameInfoLabel(this);
        if (row.captionName)
            caption->setObjectName(QLatin1String(row.captionName));
        caption->setGeometry(5, y, 90, kRowHeight);
        caption->setTextFormat(Qt::PlainText);
        if (row.caption)
            caption->setText(tr(row.caption));
        auto* value = new GameInfoLabel(this);
        value->setObjectName(QLatin1String(row.value));
        value->setGeometry(95, y, 142, kRowHeight);
        value->setTextFormat(Qt::PlainText);
        y += kRowHeight;
    }
    m_iPlayerIndex = 0;
    // Needs the labels made above. It chooses the first player by who is in net, not by
    // m_iPlayerIndex, which stays 0.
    updateBox(nullptr);
}

void PlayerInfoBox::updateBox()
{
    // Goes back to the goalie in net, whichever player the card showed before.
    updateBox(nullptr);
}

void PlayerInfoBox::updateBox(CPlayer* p)
{
    const auto set = [this](const char* name, const QString& text)
    {
        if (auto* label = findChild<GameInfoLabel*>(QLatin1String(name)))
            label->setText(text);
    };
    if (!p)
    {
        // The away goalie comes first; the home goalie is tried when the away net is empty.
        const CGameInPlay& g = LiveGameEngine::Current().State();
        p = g.GoalieInNet(CGameInPlay::Away);
        if (!p)
            p = g.GoalieInNet(CGameInPlay::Home);
    }
    // Looked up before the branch because both the empty and the filled card change the picture.
    auto* picture = findChild<GameInfoLabel*>(QStringLiteral("_Pic"));
    if (!p)
    {
        // No one to show: an empty card.
        for (const char* name :
             {"_Name", "_Team", "_Pos", "_Shots", "_ShotsVal", "_Number", "_Height", "_Weight", "_Birthplace",
              "_Stat1", "_Stat1Val", "_Stat2", "_Stat2Val", "_Stat3", "_Stat3Val", "_Stat4", "_Stat4Val"})
            set(name, QString());
        if (picture)
            picture->clear();
        return;
    }
    const CTeam* team = DATABASE::GetTeam(p->GetTeamId());
    const CCity* city = DATABASE::GetCity(p->GetBirthCityId());
    set("_Name", p->GetGameNameText(true, false));
    set("_Team", team ? team->GetFullName(-1) : QStringLiteral("-"));
    if (picture)
        picture->setPixmap(QPixmap::fromImage(p->GetPicture()));
    set("_Pos", p->GetPlayablePositionsText());
    set("_Shots", p->IsSkater() ? tr("Shots") : tr("Catches"));
    set("_ShotsVal", p->GetShootsText());
    set("_Number", QString::number(p->GetJerseyNumber()));
    set("_Height", p->GetHeightText());
    set("_Weight", p->GetWeightText());
    set("_Birthplace", city ? city->GetPlaceName() : QStringLiteral("-"));
    // The season sums below are asked for with the league of the player's club, or -1 when he has
    // no club.
    const int league = team ? team->GetLeagueId() : -1;
    QString values[4];
    if (p->IsSkater())
    {
        // The sum is made before the totals are read, so the card shows figures taken at this
        // refresh.
        p->SumSkaterGameStats(league, -1, -1, 1);
        const auto& t = p->SkaterTotals();
        set("_Stat1", tr("Games Played"));
        set("_Stat2", tr("Goals"));
        set("_Stat3", tr("Assists"));
        set("_Stat4", tr("Points"));
        values[0] = QString::number(t.m_iGamesPlayed);
        values[1] = QString::number(t.m_iGoals);
        values[2] = QString::number(t.m_iAssists);
        values[3] = QString::number(t.m_iGoals + t.m_iAssists);
    }
    else
    {
        p->SumGoalieGameStats(league, -1, -1, 1);
        const auto& t = p->GoalieTotals();
        set("_Stat1", tr("Games Played"));
        set("_Stat2", tr("Wins"));
        set("_Stat3", tr("Losses"));
        set("_Stat4", tr("Save %"));
        values[0] = QString::number(t.m_iGamesPlayed);
        values[1] = QString::number(t.m_iWins);
        values[2] = QString::number(t.m_iLosses);
        // With 30 shots and 3 goals against, 27 / 30 gives 0.9. The cast keeps this from being an
        // integer division, which would give 0, and the test avoids dividing by zero.
        values[3] = t.m_iShotsAgainst > 0
                        ? HelperOrDefault().GetSavePercentageText(
                              static_cast<double>(t.m_iShotsAgainst - t.m_iGoalsAgainst) / t.m_iShotsAgainst)
                        : QStringLiteral(".000");
    }
    set("_Stat1Val", values[0]);
    set("_Stat2Val", values[1]);
    set("_Stat3Val", values[2]);
    set("_Stat4Val", values[3]);
}

// Uses the sign of the argument, not its size, and wraps at both ends: with 40 players, next from
// 39 gives 0 and previous from 0 gives 39.
void PlayerInfoBox::Step(int by)
{
    const QList<CPlayer*> players = SortedDressed();
    // Without dressed players the arrows have nothing to step through.
    if (players.isEmpty())
    {
        m_iPlayerIndex = 0;
        updateBox(nullptr);
        return;
    }
    const int last = players.size() - 1;
    // The stored index may lie past the end if fewer players are dressed now, so it is cut to the
    // last one before stepping.
    int index = std::min<int>(m_iPlayerIndex, last);
    if (by > 0)
        index = index < last ? index + 1 : 0;
    else
        index = index > 0 ? index - 1 : last;
    m_iPlayerIndex = static_cast<uint16_t>(index);
    updateBox(players.at(index));
}

void PlayerInfoBox::ShowPlayer(int playerId)
{
    // Searches the same order that Step uses; the position found is therefore a valid starting
    // point for the arrows.
    const QList<CPlayer*> players = SortedDressed();
    for (int i = 0; i < players.size(); ++i)
        if (players.at(i)->m_iId == playerId)
        {
            m_iPlayerIndex = static_cast<uint16_t>(i);
            updateBox(players.at(i));
            return;
        }
}

void PlayerInfoBox::nextPlayerSlot()
{
    Step(1);
}

void PlayerInfoBox::prevPlayerSlot()
{
    Step(-1);
}
