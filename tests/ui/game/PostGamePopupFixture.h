#pragma once

#include "BoxscoreFixture.h"
#include "ui/game/GameFinalScreen.h"
#include "ui/game/GameReportGamestatsScreen.h"
#include "ui/game/GameReportPbPScreen.h"
#include "ui/game/GameReportPlayerstatsScreen.h"

#include <QPushButton>
#include <memory>

// The box score's played league game, for the post-game popups.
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
    // The popup of that kind for the game (by default the played one).
    static PostGamePopup* Make(Kind kind, GameRef game)
    {
        switch (kind)
        {
        case Final:
            return new GameFinalScreen(nullptr, game);
        case Playerstats:
            return new GameReportPlayerstatsScreen(nullptr, game);
        case Gamestats:
            return new GameReportGamestatsScreen(nullptr, game);
        case PlayByPlay:
            break;
        }
        return new GameReportPbPScreen(nullptr, game);
    }
    PostGamePopup* Make(Kind kind) const { return Make(kind, Played()); }
    // The goal of a side: away or home, scored by the player at the period's second.
    void AddGoal(const CTeam* club, const CPlayer* scorer, int period, int second,
                 const CPlayer* first = nullptr, const CPlayer* second_ = nullptr)
    {
        AddEvent(CGameEvent::Goal, period, club, scorer, second);
        Game().m_vEvents.last().m_iPlayer2 = first ? first->m_iId : -1;
        Game().m_vEvents.last().m_iPlayer3 = second_ ? second_->m_iId : -1;
    }
};
