#pragma once


class CDraft
{
public:
    int m_iId = -1;
};
