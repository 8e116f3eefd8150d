/*
 * Declares functions on a player; only Worth takes it as const.
 */
#pragma once

class CPlayer;

namespace TradeMoves
{
bool Send(CPlayer& player);
}

namespace TradeRules
{
void Shuffle(CPlayer& player);
int Worth(const CPlayer& player);
}
