#pragma once


class CTeam
{
public:
    int m_iId = -1;
};
