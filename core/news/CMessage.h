#pragma once

#include <QString>

// A news or inbox message of the open game.
class CMessage
{
public:
    int m_iId = -1;
    QString m_sTitle;
};
