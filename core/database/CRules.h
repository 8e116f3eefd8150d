#pragma once


class CRules
{
public:
    int m_iId = -1;
};
