#pragma once

#include "app/BaseScreen.h"
#include "app/ScreenRoutes.h"
#include "core/database/GlobalState.h"
#include "support/NavigationSupport.h"
#include "support/TestFolders.h"
#include "ui/screens/ShellState.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

// One screen manager, shown at 1280 x 768 in a fresh set of folders, for the
// whole of a suite: the shell's own tests and the screens and dialogs it hosts.
template <class Base = ::testing::Test> class ScreenShell : public Base
{
protected:
    static void SetUpTestSuite()
    {
        s_pFolders = new TestFolders(true);
        g_usWindowWidth = 1280;
        g_usWindowHeight = 768;
        s_pScreens = new BaseScreen(nullptr);
        s_pScreens->show();
    }
    static void TearDownTestSuite()
    {
        delete s_pScreens;
        s_pScreens = nullptr;
        delete s_pFolders;
        s_pFolders = nullptr;
    }
    static BaseScreen* Screens() { return s_pScreens; }
    // Lets the closed screens and dialogs go (and record themselves).
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Back on the start screen, its predecessor gone; with freshHistory the
    // navigation history starts anew too.
    static void BackToStart(bool freshHistory)
    {
        s_pScreens->openStartScreen();
        Settle();
        if (freshHistory)
            Nav().Reset();
    }
    // Puts the screen class into the shell's table under its type, its signals
    // routed as the program's rows route them (another suite of the program
    // may have put a stand-in there).
    template <class Screen> static void SetRow()
    {
        BaseScreen::SetScreenFactory(
            Screen::kScreenType,
            {[](BaseScreen* parent, const QVariant& argument) -> QWidget*
             {
                 // A screen of a record is built for the one asked for; a
                 // list page of a record for the record and its list.
                 if constexpr (requires { typename Screen::Ref; })
                 {
                     using Ref = typename Screen::Ref;
                     const bool listed = argument.typeId() == QMetaType::QVariantList;
                     const Ref ref = (listed ? argument.toList().value(0) : argument).template value<Ref>();
                     if constexpr (requires(Ref r) { new Screen(parent, r, 0); })
                         return Connected(parent,
                                          new Screen(parent, ref, listed ? argument.toList().value(1).toInt() : -1));
                     else
                         return Connected(parent, new Screen(parent, ref));
                 }
                 else if constexpr (std::is_constructible_v<Screen, BaseScreen*, PlayerRef>)
                     return Connected(parent, new Screen(parent, argument.value<PlayerRef>()));
                 else if constexpr (std::is_constructible_v<Screen, BaseScreen*, GameRef>)
                     return Connected(parent, new Screen(parent, argument.value<GameRef>()));
                 else if constexpr (std::is_constructible_v<Screen, BaseScreen*, int>)
                     return Connected(parent, new Screen(parent, argument.toInt()));
                 else
                     return Connected(parent, new Screen(parent));
             },
             [](const HistoryEntry& entry, BaseScreen* parent) -> QWidget*
             { return Connected(parent, new Screen(entry, parent)); }});
    }

    // The screen shown now when it is of that class, else null.
    template <class Screen> static Screen* Shown()
    {
        return qobject_cast<Screen*>(s_pScreens->CurrentScreen());
    }
    // A back (or next) step of the navigation history, as the top bar takes it.
    static void Step(bool back)
    {
        ASSERT_TRUE(back ? Nav().BeginBack() : Nav().BeginNext());
        s_pScreens->OpenHistoryScreen();
        Settle();
    }

    static inline TestFolders* s_pFolders = nullptr;
    static inline BaseScreen* s_pScreens = nullptr;
};
