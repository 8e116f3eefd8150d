#pragma once


class CInjuryType
{
public:
    int m_iId = -1;
};
