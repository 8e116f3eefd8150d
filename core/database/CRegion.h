#pragma once


class CRegion
{
public:
    int m_iId = -1;
};
