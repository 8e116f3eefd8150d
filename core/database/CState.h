#pragma once


class CState
{
public:
    int m_iId = -1;
};
