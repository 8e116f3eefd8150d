#pragma once


class CArena
{
public:
    int m_iId = -1;
};
