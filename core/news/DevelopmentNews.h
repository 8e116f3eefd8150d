#pragma once

#include <QStringList>

class CTeam;

// The month's "Development Report" to the club's manager: what training did
// for the players he follows (first list), then what age took (second list),
// one line per player.
void PostDevelopmentReportNews(CTeam* team, const QStringList& first, const QStringList& second);
