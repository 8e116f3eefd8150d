#pragma once


class CTacticTemplate
{
public:
    int m_iId = -1;
};
