#include "core/people/CPlayer.h"
#include "core/sim/NewGameFinish.h"
#include "core/transactions/TradeMoves.h"

void Show(CPlayer* player)
{
    // The age read, the move made by the action: neither is the page's write.
    const int age = player->GetAge();
    TradeMoves::Send(*player);
    TradeRules::Worth(*player);
    player->m_iAge = age + 1;
    player->SetAge(30);
    TradeRules::Shuffle(*player);
    NewGame::SetStartTeam(*player, 1);
}
