#pragma once

// The goalies of a newly made world's clubs, checked against a month of
// training: the same check for every start that makes grown goalies from
// their rating levels.
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <gtest/gtest.h>

#include <array>

namespace GoalieBlockingChecks
{
// Every goalie who plays for a club has his Blocker, Glove and Low Shots where
// his month-end training keeps them: the training's step toward his other
// goalie skills leaves them as they are. Returns the goalies checked.
inline int ExpectClubGoaliesSettled()
{
    int goalies = 0;
    for (CPlayer* player : g_Players)
    {
        const CTeam* club = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        if (!club || player->IsSkater())
            continue;
        ++goalies;
        const auto blocking = [player]
        {
            return std::array<int, 3>{player->GetAttribute(CPlayer::AttrBlocker),
                                      player->GetAttribute(CPlayer::AttrGlove),
                                      player->GetAttribute(CPlayer::AttrLowShots)};
        };
        const std::array<int, 3> made = blocking();
        player->AdjustGoalieBlocking(false);
        EXPECT_EQ(blocking(), made) << player->GetFullName().toStdString() << " of "
                                    << club->GetFullName().toStdString();
    }
    return goalies;
}
} // namespace GoalieBlockingChecks
