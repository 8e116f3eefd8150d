#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMenu;

// The pop-up menus a player opens (a list row's menu, a page's ACTION
// button, a chooser's drop-down), read as the screens are: every entry's text
// against the menu's ground, plain and under the mouse, and whole: no menu
// wider than the screen, no entry cut, and no shortcut or submenu arrow
// running into its entry's text. Submenus are opened and read in turn.
namespace census
{
QStringList SurveyMenu(QMenu* menu, const QString& screen);

// While it lives, every menu that opens is read as it shows and closed
// again, as if the player had pressed Escape: a menu the game runs with
// exec() returns at once and the test goes on.
class MenuCatcher : public QObject
{
public:
    explicit MenuCatcher(const QString& screen);
    ~MenuCatcher() override;

    // How many menus opened, and the findings on them.
    int Caught() const { return m_iCaught; }
    const QStringList& Findings() const { return m_Findings; }
    // The entries of the menus that opened, in order (submenus included).
    const QStringList& Entries() const { return m_Entries; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Read(QMenu* menu);

    QString m_sScreen;
    int m_iCaught = 0;
    bool m_bReading = false;
    QStringList m_Findings;
    QStringList m_Entries;
};
} // namespace census
