#pragma once


class CCity
{
public:
    int m_iId = -1;
};
