#pragma once

#include <QString>

// One name of the name pool; persons refer to their names by pool index.
class CNamePoolEntry
{
public:
    QString m_sName;
};
