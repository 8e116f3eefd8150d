#pragma once

#include "support/NavigationSupport.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <QStringList>

namespace screen_manager_test
{
// What the stand-in screens did, in order: "build 7", "restore 7", "push 7",
// "update 7".
inline QStringList g_Events;

// (No meta-object of its own: the manager reaches it as a ScreenBase.)
// A stand-in for a screen of any type: it keeps one value of state (a tab,
// say) that it records when left and reads back when restored.
class TestScreen : public ScreenBase
{
public:
    TestScreen(QWidget* parent, int type, int state) : ScreenBase(parent, type), m_iState(state)
    {
        g_Events << QStringLiteral("build %1").arg(type);
    }
    TestScreen(const HistoryEntry& entry, QWidget* parent)
        : ScreenBase(parent, entry.m_iScreenType), m_iState(entry.GetValue(0).toInt())
    {
        setProperty("retired", entry.GetValue(1).toBool());
        g_Events << QStringLiteral("restore %1").arg(m_iScreenType);
    }
    ~TestScreen() override { SaveHistoryEntry(); }

    void SaveHistoryEntry() override
    {
        g_Events << QStringLiteral("push %1").arg(m_iScreenType);
        PushHistoryEntry(m_iScreenType, {m_iState, property("retired")});
    }

    int m_iState;
    // As a staff page (type 31), a player page (11 to 18) or the contract talks
    // (34), the state is the staff member or the player it shows.
    int ShownRecord() const override
    {
        const bool record =
            m_iScreenType == 31 || m_iScreenType == 34 || (m_iScreenType >= 11 && m_iScreenType <= 18);
        return record ? m_iState : -1;
    }
    // A player page (but the editor, opened by number) names its player as a
    // page of the program does.
    QVariant ShownRef() const override
    {
        const bool page = m_iScreenType >= 11 && m_iScreenType <= 18 && m_iScreenType != 17;
        return page ? QVariant::fromValue(PlayerRef{m_iState, property("retired").toBool()}) : QVariant();
    }

    void updateScreen() override { g_Events << QStringLiteral("update %1").arg(m_iScreenType); }
};

} // namespace screen_manager_test
