// Every entry of every menu the top bar opens, in a game started from the
// shipped opening-day set: each one opens a screen or a dialog, or does its
// work, and none ends in a stand-in. The walk runs for a manager alone and
// for a commissioner of a game with several human managers.
#include "app/BaseScreen.h"
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/SystemBrowser.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/QuickstartGame.h"
#include "core/team/CTeam.h"
#include "support/FakeMicroblog.h"
#include "support/FakeMicroblogService.h"
#include "support/LogCapture.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/EnterTextDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/game/ComplexMenuDialog.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueRosterScreen.h"
#include "ui/screens/player/PlayerFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <memory>

namespace
{
const char* const kMenuNames[] = {"league", "team", "game", "manager", "play"};

bool CopyFolder(const QString& from, const QString& to)
{
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        ok = QFile::copy(file, target) && ok;
    }
    return ok;
}

// How many receivers a signal has (a question QObject keeps to itself).
struct SignalPeek : QObject
{
    using QObject::receivers;
};
int Receivers(const QObject* sender, const char* signal)
{
    return static_cast<const SignalPeek*>(sender)->receivers(signal);
}

enum class Mode
{
    Alone,
    Commissioner,
};

class MenuWalk : public ScreenShell<>
{
protected:
    // Opens the inbox and presses its microblog button; false when it has none.
    static bool ClickInboxMicroblogButton()
    {
        Screens()->openManagerNewsScreen(false, -1);
        Settle();
        for (QPushButton* button : Screens()->CurrentScreen()->findChildren<QPushButton*>())
            if (button->property("role").toString() == QLatin1String("microblog"))
            {
                button->click();
                return true;
            }
        return false;
    }

    static void SetUpTestSuite()
    {
        ScreenShell<>::SetUpTestSuite();
        s_pLog = std::make_unique<LogCapture>();
        s_pSim = std::make_unique<CSim>();
        s_pOldSim = g_pSim;
        g_pSim = s_pSim.get();
        const QString set = QuickstartGame::SetFolder(QStringLiteral("OpeningDay.quick"));
        ASSERT_TRUE(CopyFolder(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/quickstart_games/"
                                                                  "OpeningDay.quick"),
                               set))
            << "the build writes the shipped sets into default_data";
        const QuickstartGame::Outcome started = QuickstartGame::Start(set, QStringLiteral("Walk"), {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(started.ok) << started.text.toStdString();
        // The manager the new-game dialogs set up: at the first club of the
        // first playable league.
        CPersonnel* manager = NewGame::AppendHumanManager();
        for (const CTeam* team : g_Teams)
        {
            const CLeague* league = team ? DATABASE::GetLeague(team->m_iLeagueId) : nullptr;
            if (league && league->IsActive() && league->IsFullyManaged())
            {
                NewGame::SetStartTeam(*manager, team->m_iId);
                break;
            }
        }
        NewGame::FinishNewGame(manager->m_iId, {});
        TakeActingManagerFromWorld();
        ASSERT_TRUE(DATABASE::GetTeam(manager->m_iTeamId)) << "the manager starts at a club";
        s_iManager = manager->m_iId;
        Screens()->createGame();
        Settle();
    }
    static void TearDownTestSuite()
    {
        Screens()->openStartScreen();
        Settle();
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        g_pSim = s_pOldSim;
        s_pSim.reset();
        s_pLog.reset();
        ScreenShell<>::TearDownTestSuite();
    }
    void SetUp() override
    {
        // Another suite of the program may have put stand-ins in the table.
        BaseScreen::ResetScreenTable();
        CloseDialogs();
    }

    static void EnterMode(Mode mode)
    {
        CPersonnel* manager = DATABASE::GetPersonnel(s_iManager);
        ASSERT_TRUE(manager);
        SetActingManager(static_cast<uint16_t>(s_iManager));
        manager->m_bCommissionerMode = mode == Mode::Commissioner;
        g_pSim->World().m_bSeveralHumanManagers = mode == Mode::Commissioner;
        ViewClub(manager->m_iTeamId);
        if (const CTeam* club = DATABASE::GetTeam(manager->m_iTeamId))
            ViewLeague(static_cast<uint16_t>(club->m_iLeagueId));
    }

    static void CloseDialogs()
    {
        for (int i = 0; i < 10 && Screens()->CurrentDialog(); ++i)
        {
            Screens()->closeDialog();
            Settle();
        }
        Screens()->closeProgressDialog();
        Settle();
    }

    // A screen no menu opens, so that every entry that opens a screen shows
    // a change.
    static void Baseline()
    {
        CloseDialogs();
        Screens()->openCreditsScreen();
        Settle();
    }

    static ComplexMenuDialog* OpenMenu(int menu)
    {
        Screens()->openComplexMenuDialog(menu);
        Settle();
        return qobject_cast<ComplexMenuDialog*>(Screens()->CurrentDialog());
    }

    // The entries a player can press now: shown, enabled, with a text and
    // not a chooser that drops a menu down.
    static QList<QPushButton*> Entries(ComplexMenuDialog* host)
    {
        QList<QPushButton*> entries;
        for (QPushButton* button : host->findChildren<QPushButton*>())
            if (button->isVisibleTo(host) && button->isEnabled() && !button->text().isEmpty() &&
                !button->menu() && button->objectName() == QLatin1String("complex_menu_button"))
                entries.append(button);
        return entries;
    }

    struct Outcome
    {
        bool screen = false;
        bool dialog = false;
        bool playRequest = false;
        QStringList standIns;
        QString shown;
    };

    static QStringList StandInLines(const QStringList& lines, int from)
    {
        QStringList found;
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).contains(QLatin1String("in this version")) ||
                lines.at(i).contains(QLatin1String("no such")))
                found.append(lines.at(i));
        return found;
    }

    // Presses the entry of that place in a freshly opened menu.
    static Outcome Press(int menu, int place, QString& label)
    {
        Baseline();
        const QPointer<QWidget> before = Screens()->CurrentScreen();
        ComplexMenuDialog* host = OpenMenu(menu);
        Outcome outcome;
        if (!host)
            return outcome;
        QList<QPushButton*> entries = Entries(host);
        if (place >= entries.size())
            return outcome;
        label = entries.at(place)->text();
        // The play menu's runs of days are the simulation's to test: here it
        // counts that the request leaves the menu for the run.
        const bool routed = Receivers(host, SIGNAL(progressWorld(int))) > 0;
        if (menu == ComplexMenuDialog::PlayMenu)
            QObject::disconnect(host, SIGNAL(progressWorld(int)), nullptr, nullptr);
        QSignalSpy play(host, SIGNAL(progressWorld(int)));
        const int logFrom = s_pLog->Lines().size();
        entries.at(place)->click();
        Settle();
        outcome.playRequest = routed && play.count() > 0;
        outcome.screen = Screens()->CurrentScreen() && Screens()->CurrentScreen() != before.data();
        QWidget* dialog = Screens()->CurrentDialog();
        outcome.dialog = dialog && !qobject_cast<ComplexMenuDialog*>(dialog);
        outcome.shown =
            Screens()->CurrentScreen() ? Screens()->CurrentScreen()->metaObject()->className() : QString();
        if (outcome.dialog)
            outcome.shown += QStringLiteral(" + ") + dialog->metaObject()->className();
        outcome.standIns = StandInLines(s_pLog->Lines(), logFrom);
        return outcome;
    }

    // Walks one menu; returns the labels of the entries pressed.
    static QStringList WalkMenu(int menu)
    {
        QStringList pressed;
        Baseline();
        ComplexMenuDialog* host = OpenMenu(menu);
        EXPECT_TRUE(host) << kMenuNames[menu];
        if (!host)
            return pressed;
        const int count = Entries(host).size();
        EXPECT_GT(count, 0) << kMenuNames[menu];
        for (int place = 0; place < count; ++place)
        {
            QString label;
            const Outcome outcome = Press(menu, place, label);
            pressed.append(label);
            EXPECT_TRUE(outcome.screen || outcome.dialog || outcome.playRequest)
                << kMenuNames[menu] << " menu, \"" << label.toStdString() << "\": nothing opened";
            EXPECT_TRUE(outcome.standIns.isEmpty())
                << kMenuNames[menu] << " menu, \"" << label.toStdString()
                << "\": " << outcome.standIns.join(QLatin1Char('\n')).toStdString();
            // "Start Screen" leaves the game's screens: the game comes back.
            if (!g_pDatabase)
                ADD_FAILURE() << "\"" << label.toStdString() << "\" closed the game";
        }
        return pressed;
    }

    static inline std::unique_ptr<CSim> s_pSim;
    static inline CSim* s_pOldSim = nullptr;
    static inline int s_iManager = -1;
    // The log of the suite's own entries, made with the suite.
    static inline std::unique_ptr<LogCapture> s_pLog;
};

struct WalkCase
{
    const char* name;
    Mode mode;
    // Entries this mode must offer (a part of the full list).
    QStringList mustOffer;
};
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}
class MenuWalkModes : public MenuWalk, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(MenuWalkModes, EveryEntryOfEveryMenuOpensSomething)
{
    EnterMode(GetParam().mode);
    QStringList all;
    for (int menu : {ComplexMenuDialog::LeagueMenu, ComplexMenuDialog::TeamMenu, ComplexMenuDialog::GameMenu,
                     ComplexMenuDialog::ManagerMenu, ComplexMenuDialog::PlayMenu})
    {
        EnterMode(GetParam().mode);
        all += WalkMenu(menu);
    }
    for (const QString& entry : GetParam().mustOffer)
        EXPECT_TRUE(all.contains(entry)) << "no entry \"" << entry.toStdString() << "\" in "
                                         << all.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(MenuWalk, MenuWalkModes,
                         ::testing::Values(WalkCase{"ManagerAlone",
                                                    Mode::Alone,
                                                    {"Save Current Game", "Save as Quickstart",
                                                     "Hockey News Network", "Team History", "League History",
                                                     "Finish Today"}},
                                           WalkCase{"CommissionerOfSeveral",
                                                    Mode::Commissioner,
                                                    {"Manage Online Leagues", "Manage Human GMs",
                                                     "League Settings", "Edit Team"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ACTION menu of a player page, for a player of the manager's club and
// for one of another club: every entry opens something or changes what the
// menu offers next (a shortlist, a roster move done).
TEST_F(MenuWalk, EveryEntryOfThePlayerMenuDoesSomething)
{
    EnterMode(Mode::Alone);
    const CPersonnel* manager = DATABASE::GetPersonnel(s_iManager);
    ASSERT_TRUE(manager);
    QList<int> players;
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_iTeamId < 0)
            continue;
        const bool own = player->m_iTeamId == manager->m_iTeamId;
        if ((own && players.isEmpty()) || (!own && players.size() == 1))
            players.append(player->m_iId);
        if (players.size() == 2)
            break;
    }
    ASSERT_EQ(players.size(), 2);
    int walked = 0;
    for (int id : players)
    {
        const auto menuTexts = [&]
        {
            QStringList texts;
            if (auto* frame = qobject_cast<PlayerFrame*>(Screens()->CurrentScreen()))
                for (QAction* action : frame->GetActionMenu()->actions())
                    if (!action->isSeparator() && !action->menu())
                        texts.append(action->text());
            return texts;
        };
        const auto openPage = [&]
        {
            CloseDialogs();
            Screens()->openHomeScreen();
            Settle();
            Screens()->openPlayerInfoScreen({id});
            Settle();
        };
        openPage();
        const int count = menuTexts().size();
        EXPECT_GT(count, 0) << "player " << id;
        for (int place = 0; place < count; ++place)
        {
            EnterMode(Mode::Alone);
            openPage();
            auto* frame = qobject_cast<PlayerFrame*>(Screens()->CurrentScreen());
            ASSERT_TRUE(frame);
            const QStringList texts = menuTexts();
            if (place >= texts.size())
                break;
            QList<QAction*> actions;
            for (QAction* action : frame->GetActionMenu()->actions())
                if (!action->isSeparator() && !action->menu())
                    actions.append(action);
            const QPointer<QWidget> before = Screens()->CurrentScreen();
            const int logFrom = s_pLog->Lines().size();
            actions.at(place)->trigger();
            Settle();
            ++walked;
            const bool screen = Screens()->CurrentScreen() != before.data();
            const bool dialog = Screens()->CurrentDialog() != nullptr;
            const bool changed = !screen && menuTexts() != texts;
            EXPECT_TRUE(screen || dialog || changed)
                << "player menu, \"" << texts.at(place).toStdString() << "\": nothing happened";
            EXPECT_TRUE(StandInLines(s_pLog->Lines(), logFrom).isEmpty()) << texts.at(place).toStdString();
        }
    }
    EXPECT_GT(walked, 1);
}

// The inbox's microblog button: the linked account is asked for its status in
// the status dialog, and OK posts it to the service (a stand-in here).
TEST_F(MenuWalk, TheInboxPostsTheStatusTheDialogAsksFor)
{
    EnterMode(Mode::Alone);
    FakeService service(200);
    ConfigureFakeMicroblog(service.Port());
    Baseline();
    ASSERT_TRUE(ClickInboxMicroblogButton());
    Settle();
    auto* dialog = qobject_cast<EnterTextDialog*>(Screens()->CurrentDialog());
    ASSERT_TRUE(dialog) << "the status dialog opens";
    EXPECT_TRUE(dialog->Field()->text().startsWith(QLatin1String("has been appointed as manager of the")))
        << dialog->Field()->text().toStdString();
    dialog->Field()->setText(QStringLiteral("Opening night!"));
    QSignalSpy posted(g_pDatabase, &DATABASE::microblogPosted);
    dialog->OkButton()->click();
    ASSERT_TRUE(posted.wait(10000));
    EXPECT_TRUE(posted.at(0).at(0).toBool()) << posted.at(0).at(1).toString().toStdString();
    ASSERT_EQ(service.m_Requests.size(), 1);
    const QByteArray request = service.m_Requests.first();
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QUrlQuery(QString::fromLatin1(body)).queryItemValue("status", QUrl::FullyDecoded),
              QStringLiteral("Opening night! #rimeholt2014"));
    // The outcome is told.
    Settle();
    EXPECT_TRUE(qobject_cast<MessageDialog*>(Screens()->CurrentDialog()));
    CloseDialogs();
}

// The inbox's microblog button with no account linked yet: the browser opens
// on the stand-in's page, where the player allows the game; the callback
// completes the link, the status dialog asks for the text and OK posts it,
// every request signed as the service checks.
TEST_F(MenuWalk, TheInboxLinksTheAccountInTheBrowserAndPostsTheStatus)
{
    EnterMode(Mode::Alone);
    const QString key = QStringLiteral("RimeholtKey0000000019");
    const QString secret = QStringLiteral("RimeholtConsumerSecret00000000000000039");
    FakeMicroblogService service(key, secret);
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru",
                           "Rimeholt 2014");
        settings.remove("Microblog");
        settings.setValue("Microblog/Host", service.Base());
        settings.setValue("Microblog/ConsumerKey", key);
        settings.setValue("Microblog/ConsumerSecret", secret);
    }
    Baseline();
    QNetworkAccessManager browser;
    QList<QUrl> opened;
    SystemBrowser::SetOpener(
        [&](const QUrl& url)
        {
            opened << url;
            QNetworkRequest page(url);
            page.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* reply = browser.get(page);
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
            return true;
        });
    ASSERT_TRUE(ClickInboxMicroblogButton());
    EnterTextDialog* dialog = nullptr;
    for (int i = 0; i < 200 && !dialog; ++i)
    {
        QTest::qWait(50);
        dialog = qobject_cast<EnterTextDialog*>(Screens()->CurrentDialog());
    }
    ASSERT_TRUE(dialog) << "the status dialog opens once the account is linked";
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().path(), QStringLiteral("/oauth/authorize"));
    dialog->Field()->setText(QStringLiteral("Opening night!"));
    QSignalSpy posted(g_pDatabase, &DATABASE::microblogPosted);
    dialog->OkButton()->click();
    ASSERT_TRUE(posted.wait(10000));
    EXPECT_TRUE(posted.at(0).at(0).toBool()) << posted.at(0).at(1).toString().toStdString();
    EXPECT_EQ(service.m_lStatuses, QStringList{QStringLiteral("Opening night! #rimeholt2014")});
    EXPECT_EQ(service.m_iRefused, 0);
    Settle();
    EXPECT_TRUE(qobject_cast<MessageDialog*>(Screens()->CurrentDialog()));
    CloseDialogs();
    SystemBrowser::SetOpener({});
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru", "Rimeholt 2014")
        .remove("Microblog");
}

// The league menu's lists while the league's player lists are shown: each
// entry brings up its own sub-tab, not the one that was open.
TEST_F(MenuWalk, TheLeagueMenuSwitchesTheShownPlayerList)
{
    EnterMode(Mode::Alone);
    Baseline();
    Screens()->openLeagueRosterScreen(false, LeagueRosterScreen::ListFreeAgents);
    Settle();
    for (const int kind : {LeagueRosterScreen::ListTradeBlock, LeagueRosterScreen::ListWaivers,
                           LeagueRosterScreen::ListRestrictedFreeAgents, LeagueRosterScreen::ListFreeAgents})
    {
        Screens()->openLeagueRosterScreen(false, kind);
        Settle();
        auto* lists = qobject_cast<LeagueRosterScreen*>(Screens()->CurrentScreen());
        ASSERT_TRUE(lists);
        EXPECT_EQ(lists->GetListCode(), kind);
    }
}

} // namespace
