#pragma once

#include "BoxscoreFixture.h"
#include "ui/game/GameFinalScreen.h"
#include "ui/game/GameReportGamestatsScreen.h"
#include "ui/game/GameReportPbPScreen.h"
#include "ui/game/GameReportPlayerstatsScreen.h"

#include <QPushButton>
#include <memory>

// The box score's played league game, selected, for the post-game popups.
class PostGamePopupFixture : public BoxscoreFixture
{
public:
    enum Kind
    {
        Final,
        Playerstats,
        Gamestats,
        PlayByPlay
    };
    static PostGamePopup* Make(Kind kind)
    {
        switch (kind)
        {
        case Final:
            return new GameFinalScreen(nullptr);
        case Playerstats:
            return new GameReportPlayerstatsScreen(nullptr);
        case Gamestats:
            return new GameReportGamestatsScreen(nullptr);
        case PlayByPlay:
            break;
        }
        return new GameReportPbPScreen(nullptr);
    }
    // The goal of a side: away or home, scored by the player at the period's second.
    void AddGoal(const CTeam* club, const CPlayer* scorer, int period, int second,
                 const CPlayer* first = nullptr, const CPlayer* second_ = nullptr)
    {
        AddEvent(CGameEvent::Goal, period, club, scorer, second);
        Game().m_vEvents.last().m_iPlayer2 = first ? first->m_iId : -1;
        Game().m_vEvents.last().m_iPlayer3 = second_ ? second_->m_iId : -1;
    }
};
