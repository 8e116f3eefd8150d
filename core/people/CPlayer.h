#pragma once


class CPlayer
{
public:
    int m_iId = -1;
};
