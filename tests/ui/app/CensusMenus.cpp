/*
 * Finds out how a menu looks by comparing pictures of it: an entry is grabbed with its text and
 * again with the text blanked, and the pixels that differ are the ink. SurveyMenu and MenuCatcher
 * both hand a menu to a MenuReader, which reads the menu's own entries first and then pops up each
 * usable submenu under a further reader, whose findings join its own. The actions are changed
 * while they are read and restored before their shots are judged. The catcher filters the whole
 * application's events and puts off each reading to the event loop, with a flag against catching
 * the submenus a reading opens.
 */
#include "ui/app/CensusMenus.h"

#include "ui/app/CensusChecks.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace menu_census
{
// The accessibility guidelines' least ratio for ordinary text.
constexpr double kLeastContrast = 4.5;
// A channel that changes this much when a text is taken away was ink.
constexpr int kInkStep = 16;
// A pixel this far from the ground is part of a drawn mark (an arrow).
constexpr double kMarkContrast = 1.5;
// How deep submenus are opened (a club chooser: nation, league, club).
constexpr int kDeepestSubmenu = 3;

QString MenuName(const QMenu* menu)
{
    if (!menu->title().isEmpty())
        return QString(menu->title()).remove(QLatin1Char('&'));
    return menu->objectName().isEmpty() ? QString::fromLatin1(menu->metaObject()->className())
                                        : menu->objectName();
}

// Each channel is judged alone and the step is strict: #101010 against black (16 in each) counts
// as the same, #110000 as ink.
bool Differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > kInkStep || std::abs(qGreen(a) - qGreen(b)) > kInkStep ||
           std::abs(qBlue(a) - qBlue(b)) > kInkStep;
}

// The columns [first, last] where two shots of one entry differ; first > last
// where they do not.
std::pair<int, int> InkColumns(const QImage& a, const QImage& b)
{
    // These starting values are the answer for "no ink": with no differing pixel the result is
    // {width, -1}, so first > last.
    int first = a.width();
    int last = -1;
    // The common size keeps pixel() inside both images, and a null image simply yields no columns.
    const int h = std::min(a.height(), b.height());
    const int w = std::min(a.width(), b.width());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Differs(a.pixel(x, y), b.pixel(x, y)))
            {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The pixel of `shot` that stands out most from `ground` where `shot` and
// `blank` differ: the text's colour as drawn.
QColor InkColour(const QImage& shot, const QImage& blank, const QColor& ground)
{
    // Smoothed letter edges are blends of text and ground, so the strongest contrast picks the
    // core of a stroke. The loops run over the size of `shot`, so `blank` must be no smaller;
    // ReadEntry grabs both from one rectangle.
    QColor best = ground;
    double bestRatio = 0.0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (Differs(shot.pixel(x, y), blank.pixel(x, y)))
            {
                const QColor px = QColor::fromRgb(shot.pixel(x, y));
                const double ratio = census::Contrast(px, ground);
                if (ratio > bestRatio)
                {
                    bestRatio = ratio;
                    best = px;
                }
            }
    return best;
}

// The rightmost run of columns right of `from` where `blank` draws a mark
// on its ground (a submenu's arrow), as [first, last]; first > last if none.
std::pair<int, int> RightmostMark(const QImage& blank, const QColor& ground, int from)
{
    auto marked = [&](int x)
    {
        for (int y = 0; y < blank.height(); ++y)
            if (census::Contrast(QColor::fromRgb(blank.pixel(x, y)), ground) > kMarkContrast)
                return true;
        return false;
    };
    // Column `from` itself is never tested. With `from` 60 and marks on columns 90 to 94, `last`
    // stops at 94 and `first` walks back to 90; one unmarked column ends the run.
    int last = blank.width() - 1;
    while (last > from && !marked(last))
        --last;
    if (last <= from)
        return {1, 0};
    int first = last;
    while (first - 1 > from && marked(first - 1))
        --first;
    return {first, last};
}

// Reads one menu and is used for a single Run. It owns neither the menu nor the entry list, and
// nested readers append to the same list.
class MenuReader
{
public:
    MenuReader(QMenu* menu, const QString& screen, QStringList* entries)
        : m_pMenu(menu), m_sWhere(screen + QStringLiteral(" (menu ") + MenuName(menu) + QLatin1Char(')')),
          m_sScreen(screen), m_pEntries(entries)
    {
    }

    // Depth starts at 1 for the menu itself. With a limit of 3, menus at depths 1 and 2 open their
    // submenus; one at depth 3 is read but goes no deeper.
    QStringList Run(int depth)
    {
        QMenu* menu = m_pMenu;
        const QRect screen = menu->screen() ? menu->screen()->availableGeometry() : QRect();
        if (screen.isValid() && menu->width() > screen.width())
            m_Findings << QStringLiteral("%1: the menu is %2 px wide, the screen %3")
                              .arg(m_sWhere)
                              .arg(menu->width())
                              .arg(screen.width());
        // The entries keep their room while their texts are taken away.
        const QSize oldMinimum = menu->minimumSize();
        menu->setMinimumSize(menu->size());
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions)
            ReadEntry(action);
        // The highlight is dropped and the minimum size restored before the first submenu is
        // opened.
        menu->setActiveAction(nullptr);
        menu->setMinimumSize(oldMinimum);
        if (depth < kDeepestSubmenu)
            for (QAction* action : actions)
                if (QMenu* sub = action->menu();
                    sub && !sub->isEmpty() && action->isVisible() && action->isEnabled())
                    ReadSubmenu(action, sub, depth);
        return m_Findings;
    }

private:
    QImage Shot(const QRect& item) const
    {
        // Changes of text or highlight reach the menu's layout through events, so those are run
        // before the grab. RGB32 leaves no transparency to disturb the comparison.
        QCoreApplication::processEvents();
        return m_pMenu->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void Report(const QString& text, const QString& problem)
    {
        m_Findings << QStringLiteral("%1: \"%2\": %3").arg(m_sWhere, text, problem);
    }

    void ReadEntry(QAction* action)
    {
        if (!action->isVisible() || action->isSeparator())
            return;
        const QString text = action->text();
        // A tab separates the label from a shortcut written into the text: "&Save\tCtrl+S" gives
        // the label "&Save" and the shown text "Save".
        const QString label = text.section(QLatin1Char('\t'), 0, 0);
        const QString shown = QString(label).remove(QLatin1Char('&'));
        if (shown.trimmed().isEmpty())
            return;
        // Listed before the geometry is looked at, so an entry scrolled out of view is still named
        // though not measured.
        if (m_pEntries)
            m_pEntries->append(shown);
        QRect item = m_pMenu->actionGeometry(action);
        // An entry scrolled out of a tall menu is read when scrolled to.
        if (item.isEmpty() || item.top() < 0 || item.bottom() >= m_pMenu->height())
            return;
        // The menu shows its entries as wide as it is itself.
        if (item.right() >= m_pMenu->width())
        {
            Report(shown, QStringLiteral("cut off: the entry is %1 px wide, the menu shows %2")
                              .arg(item.right() + 1)
                              .arg(m_pMenu->width()));
            // The rectangle is clipped to the visible part, so the later checks judge what a
            // player sees. An entry over x 0 to 319 in a menu 300 wide is reported as 320 and
            // clipped to 299.
            item.setRight(m_pMenu->width() - 1);
        }
        const QKeySequence shortcut = action->shortcut();
        const bool hasShortcut = text.contains(QLatin1Char('\t')) || !shortcut.isEmpty();
        for (const bool underMouse : {false, true})
        {
            // A disabled entry is read in its plain state only.
            if (underMouse && !action->isEnabled())
                continue;
            m_pMenu->setActiveAction(underMouse ? action : nullptr);
            const QImage full = Shot(item);
            // The menu draws the action's own shortcut beside the text, so both must go for a
            // blank shot. What stays is the ground, an icon and the submenu arrow.
            action->setShortcut(QKeySequence());
            action->setText(QStringLiteral(" "));
            const QImage blank = Shot(item);
            QImage labelOnly;
            if (hasShortcut)
            {
                // The shortcut is still cleared here, so this shot differs from `full` only by the
                // shortcut. Without a shortcut the image stays null, which ReadShots takes as its
                // sign.
                action->setText(label);
                labelOnly = Shot(item);
            }
            action->setText(text);
            action->setShortcut(shortcut);
            // Highlighting an entry can pop its submenu up; submenus are to be read from
            // ReadSubmenu alone.
            if (action->menu())
                action->menu()->hide();
            ReadShots(action, shown, full, blank, labelOnly, underMouse);
        }
    }

    void ReadShots(const QAction* action, const QString& shown, const QImage& full, const QImage& blank,
                   const QImage& labelOnly, bool underMouse)
    {
        const QString state = underMouse ? QStringLiteral(" under the mouse") : QString();
        const QColor ground = census::Ground(full, full.rect());
        const auto [inkFirst, inkLast] = InkColumns(full, blank);
        // Comes before the enabled test, so a disabled entry without visible ink is reported too,
        // while the contrast limit below spares disabled entries.
        if (inkFirst > inkLast)
        {
            Report(shown, QStringLiteral("no text drawn%1 (contrast 1:1 on %2)")
                              .arg(state, ground.name(QColor::HexRgb)));
            return;
        }
        if (action->isEnabled())
        {
            const QColor pen = InkColour(full, blank, ground);
            const double ratio = census::Contrast(pen, ground);
            if (ratio < kLeastContrast)
                Report(shown, QStringLiteral("contrast %1:1%2, text %3 on %4")
                                  .arg(ratio, 0, 'f', 2)
                                  .arg(state, pen.name(QColor::HexRgb), ground.name(QColor::HexRgb)));
        }
        if (underMouse)
            return; // the room is the same under the mouse
        // Whatever the action's font leaves unset is filled in from the menu's font, so the
        // letters are measured in the combined font.
        const QFontMetrics fm(action->font().resolve(m_pMenu->font()));
        int labelLast = inkLast;
        if (!labelOnly.isNull())
        {
            const auto [labelFirst, lastOfLabel] = InkColumns(labelOnly, blank);
            const auto [keyFirst, keyLast] = InkColumns(full, labelOnly);
            labelLast = lastOfLabel;
            // The shortcut needs more than three columns: after a label ending at x 80 one
            // starting at 83 is reported, one at 84 passes.
            if (keyFirst <= keyLast && labelFirst <= labelLast && keyFirst <= labelLast + 3)
                Report(shown,
                       QStringLiteral("its shortcut runs into the text (text to x %1, shortcut from %2)")
                           .arg(labelLast)
                           .arg(keyFirst));
            if (labelFirst <= labelLast)
                CheckWhole(shown, fm, labelFirst, labelLast, full.width());
        }
        else
            CheckWhole(shown, fm, inkFirst, inkLast, full.width());
        if (action->menu())
        {
            // The arrow is looked for in the blank shot, where no letter can pass for it, and only
            // right of the label. With the label ending at 80, an arrow from 82 is too close and
            // one from 83 is fine.
            const auto [arrowFirst, arrowLast] = RightmostMark(blank, ground, labelLast);
            if (arrowFirst > arrowLast)
                Report(shown, QStringLiteral("a submenu with no arrow beside its text"));
            else if (arrowFirst <= labelLast + 2)
                Report(shown,
                       QStringLiteral("the submenu's arrow runs into the text (text to x %1, arrow from %2)")
                           .arg(labelLast)
                           .arg(arrowFirst));
        }
    }

    // The drawn text is as wide as its letters: nothing of it is cut.
    void CheckWhole(const QString& shown, const QFontMetrics& fm, int first, int last, int room)
    {
        const int letters = fm.tightBoundingRect(shown).width();
        const int drawn = last - first + 1;
        // Three pixels of slack: for 100 px of letters, 97 drawn pass and 96 do not. Ink on the
        // entry's last column counts as cut whatever its width.
        if (drawn + 3 < letters || last >= room - 1)
            Report(shown, QStringLiteral("cut off: shows %1 px of %2").arg(drawn).arg(letters));
    }

    void ReadSubmenu(QAction* action, QMenu* sub, int depth)
    {
        const QRect item = m_pMenu->actionGeometry(action);
        m_pMenu->setActiveAction(action);
        sub->popup(m_pMenu->mapToGlobal(item.topRight()));
        QCoreApplication::processEvents();
        // A submenu that did not come up is passed over without a finding.
        if (sub->isVisible())
        {
            const QString title = QString(action->text()).remove(QLatin1Char('&'));
            m_Findings
                << MenuReader(sub, m_sScreen + QStringLiteral(" > ") + title, m_pEntries).Run(depth + 1);
        }
        sub->hide();
        m_pMenu->setActiveAction(nullptr);
        QCoreApplication::processEvents();
    }

    QMenu* m_pMenu;
    QString m_sWhere;
    QString m_sScreen;
    // Null when the caller wants no list of entries, as in SurveyMenu.
    QStringList* m_pEntries;
    QStringList m_Findings;
};
} // namespace menu_census

using menu_census::MenuReader;

QStringList census::SurveyMenu(QMenu* menu, const QString& screen)
{
    // The menu is neither opened nor closed here; that stays with the caller.
    return MenuReader(menu, screen, nullptr).Run(1);
}

census::MenuCatcher::MenuCatcher(const QString& screen) : m_sScreen(screen)
{
    qApp->installEventFilter(this);
}

census::MenuCatcher::~MenuCatcher()
{
    qApp->removeEventFilter(this);
}

bool census::MenuCatcher::eventFilter(QObject* watched, QEvent* event)
{
    // While a reading runs, the submenus it pops up are shown as windows too; the flag keeps them
    // from being counted and read twice.
    if (event->type() == QEvent::Show && !m_bReading)
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->isWindow())
        {
            // Counted as it shows, so a menu gone before the timer fires is counted but leaves no
            // findings.
            ++m_iCaught;
            QPointer<QMenu> shown(menu);
            // The filter runs before the menu has handled its own show event, so the reading waits
            // for the event loop, which is the menu's own under exec(). The QPointer turns null if
            // the menu is deleted meanwhile, and `this` as context drops the call once the catcher
            // is gone.
            QTimer::singleShot(0, this,
                               [this, shown]
                               {
                                   if (shown && shown->isVisible())
                                       Read(shown);
                               });
        }
    return QObject::eventFilter(watched, event);
}

void census::MenuCatcher::Read(QMenu* menu)
{
    m_bReading = true;
    m_Findings << MenuReader(menu, m_sScreen, &m_Entries).Run(1);
    // Closed with the flag still set; closing ends the loop of a menu run with exec().
    menu->close();
    m_bReading = false;
}
