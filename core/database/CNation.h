#pragma once


class CNation
{
public:
    int m_iId = -1;
};
