#pragma once


class CContinent
{
public:
    int m_iId = -1;
};
