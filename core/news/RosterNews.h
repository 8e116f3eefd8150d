#pragma once

#include <QStringList>

class CTeam;

// Roster news to a club's manager.

// To the club's manager: this month's development lines (what training did
// for the players he follows) and ageing lines (what age took), rich text, one
// line each.
void PostDevelopmentReportNews(const CTeam* club, const QStringList& development, const QStringList& ageing);
