/*
 * Keeps an age, initially 20, that callers can also write directly.
 */
#pragma once

class CPlayer
{
public:
    int GetAge() const { return m_iAge; }
    void SetAge(int age);
    int m_iAge = 20;
};
