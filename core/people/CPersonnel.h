#pragma once


class CPersonnel
{
public:
    int m_iId = -1;
    int m_iTeamId = -1;
    bool m_bHumanManager = false;
};
