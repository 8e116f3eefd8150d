#pragma once


class CPlayerTemplate
{
public:
    int m_iId = -1;
};
