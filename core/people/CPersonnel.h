#pragma once

#include "core/people/CPerson.h"

class CPersonnel : public CPerson
{
public:
    bool m_bHumanManager = false;
};
