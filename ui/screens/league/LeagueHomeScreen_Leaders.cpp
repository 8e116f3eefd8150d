// The refresh of the league home screen and its fourteen leader boards.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/screens/league/LeagueHomeBoards.h"
#include "ui/screens/league/LeagueHomeScreen.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QPixmap>
#include <algorithm>

namespace LeagueHomeLeadersLocal
{
// This code is tested by FillLeaderBoards as well as by PlayerValue: it marks the one board whose
// players are sorted again after the leader list is read.
constexpr int kSavesCode = 606;

// The total a player board shows: the season sums the leader list left in him.
int PlayerValue(const CPlayer& player, int code)
{
    // The codes are the same ones the board hands to GetLeaders as its source, so ranking and
    // figure go together. A player board with a source that has no case here would show 0 for each
    // of its leaders.
    switch (code)
    {
    case 518:
        return player.SkaterTotals().m_iGoals;
    case 519:
        return player.SkaterTotals().m_iAssists;
    case 521:
        return player.SkaterTotals().m_iPoints;
    case 601:
        return player.GoalieTotals().m_iWins;
    case 606:
        return player.GoalieTotals().m_iSaves;
    case 607:
        return player.GoalieTotals().m_iShutouts;
    default:
        return 0;
    }
}
} // namespace LeagueHomeLeadersLocal

// The league is looked up first because the three fill steps read it from m_pLeague. When the
// lookup fails, m_pLeague stays null, and ShowNewsTable and ShowInfoTable then return at once if a
// later click calls them.
void LeagueHomeScreen::updateScreen()
{
    // Both are reset before the news is read: with the selection at -1, ShowNewsTable picks the
    // first message of the list it has just fetched instead of keeping a number from the last
    // refresh.
    m_iNewsFilter = kAllNews;
    m_iSelectedMessage = -1;
    m_pLeague = DATABASE::GetLeague(m_iLeague);
    if (!m_pLeague)
    {
        // Nothing to read: the page stays as it was.
        LogLine(QStringLiteral("League Home Screen - League -> NULL "));
        return;
    }
    FillLeaderBoards();
    ShowNewsTable();
    ShowInfoTable();
}

// Each board is worked out in two steps: up to three links and figures are collected, then written
// into labels found by object name. A name is the board's prefix plus a rank, and the figure's
// label adds "Number" to that. A label that is not on the page is skipped.
void LeagueHomeScreen::FillLeaderBoards()
{
    using namespace LeagueHomeBoards;
    using namespace LeagueHomeLeadersLocal;
    const auto label = [this](const QString& name) { return findChild<QLabel*>(name); };
    const auto setPicture = [](QLabel* picture, const QImage& image)
    {
        if (!picture)
            return;
        // A board without a leader shows no picture rather than another league's.
        if (image.isNull())
            picture->clear();
        else
            picture->setPixmap(QPixmap::fromImage(image));
    };

    for (const Board& board : kBoards)
    {
        QStringList names, values;
        QImage picture;
        if (board.team)
        {
            QList<CTeam*> teams;
            // The ranking's figure is read from the team's own m_dStatValue, so names and values
            // are taken here, before the next team board ranks the same teams by another stat.
            m_pLeague->RankTeamsByStat(teams, static_cast<uint16_t>(board.source));
            for (int k = 0; k < 3 && k < teams.size(); ++k)
            {
                names << teams[k]->GetLink(true, false);
                values << (g_pHelper ? g_pHelper->GetDecimalText(teams[k]->m_dStatValue, 0)
                                     : QString::number(teams[k]->m_dStatValue, 'f', 0));
            }
            if (!teams.isEmpty())
                picture = teams.first()->GetLogo();
        }
        else
        {
            QList<CPlayer*> players;
            m_pLeague->GetLeaders(players, board.source, false, 0, 0, 1);
            // The leaders' saves board lists the most saves, the figure it
            // shows: the leader lists elsewhere order that code by save
            // percentage, which a column of save counts cannot show.
            if (board.source == kSavesCode)
                std::stable_sort(players.begin(), players.end(), ComparePlayerSavesDesc);
            // Fewer than three players is normal, for example before games are played. With two
            // players the lists hold two entries, and the third rank gets "-" below.
            for (int k = 0; k < 3 && k < players.size(); ++k)
            {
                names << players[k]->GetLink(true, false);
                values << QString::number(PlayerValue(*players[k], board.source));
            }
            if (!players.isEmpty())
                picture = players.first()->GetPicture();
        }
        // All three ranks are written on every refresh, so a rank that has lost its leader turns
        // to "-" and does not keep the old name.
        for (int k = 0; k < 3; ++k)
        {
            const QString name = QLatin1String(board.prefix) + QLatin1String(kRanks[k]);
            if (QLabel* leader = label(name))
                ElidedName::ShowLink(*leader, k < names.size() ? names[k] : QStringLiteral("-"));
            if (QLabel* value = label(name + QStringLiteral("Number")))
                value->setText(k < values.size() ? values[k] : QStringLiteral("-"));
        }
        setPicture(label(QLatin1String(board.picture)), names.isEmpty() ? QImage() : picture);
    }

    // On low screens the name and figure labels of the boards in kLowScreenBoards are hidden. Its
    // entries are positions in kBoards, so reordering kBoards changes which boards disappear.
    if (LeagueScreenFrame::ScreenHeight() <= kLowScreenHeight)
    {
        for (int board : kLowScreenBoards)
        {
            for (const char* rank : kRanks)
            {
                const QString name = QLatin1String(kBoards[board].prefix) + QLatin1String(rank);
                if (QLabel* leader = label(name))
                    leader->hide();
                if (QLabel* value = label(name + QStringLiteral("Number")))
                    value->hide();
            }
        }
    }
}
