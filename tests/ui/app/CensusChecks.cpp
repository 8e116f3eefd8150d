#include "ui/app/CensusChecks.h"

#include "ui/widgets/ReadableColour.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace
{
// The accessibility guidelines' least ratio for ordinary text.
constexpr double kLeastContrast = 4.5;
// A rendered pixel this close to the pen (in every channel) counts as the pen.
constexpr int kPenTolerance = 40;
// A rectangle with no pixel standing out from its ground this much shows no
// text at all (a list's sorting value under the cell's own picture); a text
// drawn in the ground's own colour still counts, as its pen is found there.
constexpr double kNothingDrawn = 1.05;
// A palette colour this close to the ground it would be drawn on is no
// colour the skin draws text in.
constexpr double kPaletteLike = 1.25;
// The least share of a text's rectangle that a colour other than the text's
// must cover to be the ground the letters stand on.
constexpr double kLettersStandOn = 0.25;
// How many rows of a list (or of an open drop-down list) are looked at.
constexpr int kSampleRows = 8;
// The room an item view's delegate keeps free on either side of a cell's text.
constexpr int kCellTextMargin = 3;

bool NearPen(const QColor& px, const QColor& pen)
{
    return std::abs(px.red() - pen.red()) <= kPenTolerance &&
           std::abs(px.green() - pen.green()) <= kPenTolerance &&
           std::abs(px.blue() - pen.blue()) <= kPenTolerance;
}

// The colour that covers most of the rectangle, counted in steps of 16 per
// channel (a gradient counts as one colour), leaving out the pixels `skip`
// names, and the share of the rectangle it covers; invalid when none.
template <class Skip>
std::pair<QColor, double> MostCovering(const QImage& image, const QRect& rect, Skip skip)
{
    std::map<QRgb, int> buckets;
    std::map<QRgb, std::array<long, 3>> sums;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
        {
            const QRgb px = image.pixel(x, y);
            if (skip(px))
                continue;
            const QRgb key = qRgb(qRed(px) & 0xf0, qGreen(px) & 0xf0, qBlue(px) & 0xf0);
            ++buckets[key];
            auto& sum = sums[key];
            sum[0] += qRed(px);
            sum[1] += qGreen(px);
            sum[2] += qBlue(px);
        }
    if (buckets.empty())
        return {QColor(), 0.0};
    const auto most = std::max_element(buckets.begin(), buckets.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto& sum = sums[most->first];
    return {QColor(int(sum[0] / most->second), int(sum[1] / most->second), int(sum[2] / most->second)),
            double(most->second) / double(r.width() * r.height())};
}

QString Describe(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

QString NameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Short(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// True for a widget that lives inside a scrolled area: it may run past its
// area's edges on purpose, and the scroll bars bring it into view.
bool InScrolledArea(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            return true;
    return false;
}

QString PlainText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

class Surveyor
{
public:
    Surveyor(QWidget* window, const QString& screen) : m_pWindow(window), m_sScreen(screen)
    {
        m_Shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QStringList Run()
    {
        // The screen below a dialog's layer is dimmed on purpose and is not read.
        for (QWidget* w : census::ReadLayer(m_pWindow)->findChildren<QWidget*>())
        {
            if (!w->isVisible() || w->window() != m_pWindow || w->size().isEmpty())
                continue;
            CheckPlace(w);
            // A list's heading row sits in its list's margin, where Qt gives
            // it no visible region of its own; it is read all the same.
            if (w->visibleRegion().isEmpty() && !qobject_cast<QHeaderView*>(w))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                CheckLabel(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                CheckButton(button);
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                CheckCombo(combo);
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                CheckLineEdit(edit);
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                CheckTabs(tabs);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                CheckHeader(header);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w))
                CheckRows(view, m_Shot, m_pWindow);
            else if (auto* text = qobject_cast<QTextEdit*>(w))
                CheckTextEdit(text);
        }
        return m_Findings;
    }

private:
    void Report(const QWidget* w, const QString& text, const QString& problem)
    {
        m_Findings << QStringLiteral("%1: %2 \"%3\": %4").arg(m_sScreen, NameOf(w), Short(text), problem);
    }

    // What the window's later layers (a pop-up that does not dim the whole
    // screen) lay over the widget, in window coordinates: the text below is
    // hidden there, not badly drawn.
    QRegion CoveredOver(const QWidget* w) const
    {
        const QWidget* layer = w;
        while (layer->parentWidget() && layer->parentWidget() != m_pWindow)
            layer = layer->parentWidget();
        QRegion covered;
        const QObjectList& children = m_pWindow->children();
        bool above = false;
        for (const QObject* child : children)
        {
            if (child == layer)
            {
                above = true;
                continue;
            }
            if (auto* over = qobject_cast<const QWidget*>(child);
                above && over && over->isVisible() && !over->isWindow())
                covered += over->geometry();
        }
        return covered;
    }

    // The largest part of `inShot` (window coordinates) left open by the
    // layers over `w`.
    QRect Uncovered(const QWidget* w, const QRect& inShot) const
    {
        const QRegion open = QRegion(inShot) - CoveredOver(w);
        QRect best;
        for (const QRect& part : open)
            if (part.width() * part.height() > best.width() * best.height())
                best = part;
        return best;
    }

    // The part of the widget a player sees, in its own coordinates.
    QRect Seen(const QWidget* w) const
    {
        if (InScrolledArea(w, m_pWindow))
            return w->rect();
        // A heading row has no visible region of its own (see Run); it shows
        // as far as its list does.
        if (qobject_cast<const QHeaderView*>(w) && w->parentWidget())
            return w->rect().intersected(QRect(w->mapFromParent(QPoint(0, 0)), w->parentWidget()->size()));
        return w->visibleRegion().boundingRect();
    }

    void CheckPlace(QWidget* w)
    {
        if (InScrolledArea(w, m_pWindow))
            return;
        const QRect placed(w->mapTo(m_pWindow, QPoint(0, 0)), w->size());
        if (!m_pWindow->rect().contains(placed))
        {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = PlainText(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            Report(w, text,
                   QStringLiteral("lies outside the window (%1,%2 %3x%4 in %5x%6)")
                       .arg(placed.x())
                       .arg(placed.y())
                       .arg(placed.width())
                       .arg(placed.height())
                       .arg(m_pWindow->width())
                       .arg(m_pWindow->height()));
        }
    }

    // Contrast of the text drawn in `rect` (widget coordinates of `w`, taken
    // from `shot`, which shows `host`) against the ground around it.
    void CheckContrast(const QWidget* w, const QString& text, QRect rect, const QColor& pen,
                       const QImage& shot, const QWidget* host)
    {
        if (!w->isEnabled() || text.trimmed().isEmpty())
            return; // the guidelines leave switched-off controls out
        rect = rect.intersected(Seen(w));
        if (rect.width() < 2 || rect.height() < 2)
            return;
        QRect inShot = QRect(w->mapTo(host, rect.topLeft()), rect.size()).intersected(shot.rect());
        if (host == m_pWindow)
            inShot = Uncovered(w, inShot);
        Measure(w, text, inShot, inShot.adjusted(-2, -2, 2, 2).intersected(shot.rect()), pen, shot);
    }

    // The contrast of the text drawn in `inShot` against the ground of `around`.
    void Measure(const QWidget* w, const QString& text, const QRect& inShot, const QRect& around,
                 const QColor& pen, const QImage& shot)
    {
        if (inShot.width() < 2 || inShot.height() < 2)
            return;
        QColor ground = census::Ground(shot, around);
        const QColor drawn = census::DrawnPen(shot, inShot, pen, ground);
        // A ground of the text's own colour is either no ground at all or a
        // ring of that colour framing a small marker, with the ice beyond it
        // in the square's corners: the letters then stand on what covers
        // their own rectangle.
        if (drawn == pen && NearPen(ground, pen))
            if (const QColor under = census::GroundUnderLetters(shot, inShot, pen); under.isValid())
                ground = under;
        const double ratio = census::Contrast(drawn, ground);
        if (ratio < kLeastContrast && (drawn == pen || ratio > kNothingDrawn))
            Report(w, text,
                   QStringLiteral("contrast %1:1, text %2 on %3")
                       .arg(ratio, 0, 'f', 2)
                       .arg(Describe(drawn), Describe(ground)));
    }

    void CheckFit(const QWidget* w, const QString& text, int need, const QRect& room,
                  bool cutOnPurpose = false)
    {
        if (cutOnPurpose)
            return;
        const int width = std::min(room.width(), Seen(w).intersected(room).width());
        if (need > width + 1)
            Report(w, text, QStringLiteral("cut off: needs %1 px, has %2").arg(need).arg(width));
    }

    // A line of text set in a room lower than its letters: the widget cuts
    // the tops or the tails of the letters off. The line is placed as Qt
    // places it (centred, or at the top or bottom of the room) and its ink is
    // measured against the widget, which clips what it paints.
    void CheckHeight(const QWidget* w, const QString& text, const QFont& font, const QRect& room,
                     Qt::Alignment align)
    {
        const QFontMetrics fm(font);
        int top = room.top() + (room.height() - fm.height()) / 2;
        if (align & Qt::AlignTop)
            top = room.top();
        else if (align & Qt::AlignBottom)
            top = room.bottom() + 1 - fm.height();
        const int baseline = top + fm.ascent();
        const QRect ink = fm.tightBoundingRect(text);
        const int inkTop = baseline + ink.top();
        const int inkBottom = baseline + ink.bottom();
        const QRect clip = w->rect();
        if (inkTop < clip.top() - 1 || inkBottom > clip.bottom() + 1)
            Report(w, text,
                   QStringLiteral("cut off: its letters run from y %1 to %2, the widget shows 0 to %3")
                       .arg(inkTop)
                       .arg(inkBottom)
                       .arg(clip.bottom()));
    }

    QColor Pen(const QWidget* w, QPalette::ColorRole role) const
    {
        return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
    }

    // The colours a rich label's text names (a style's or a font's colour)
    // and, for a link that names none, the palette's link colour.
    static QList<QColor> NamedColours(const QLabel* label)
    {
        static const QRegularExpression kColour(QStringLiteral("color\\s*[:=]\\s*\"?(#[0-9a-fA-F]{6})"));
        QList<QColor> colours;
        const QString html = label->text();
        for (auto it = kColour.globalMatch(html); it.hasNext();)
            if (const QColor c(it.next().captured(1)); !colours.contains(c))
                colours << c;
        if (html.contains(QLatin1String("<a ")) && !html.contains(QLatin1String("style")))
            colours << label->palette().color(QPalette::Link);
        return colours;
    }

    // The contrast of the label's text in one of its named colours, where
    // the label shows that colour at all.
    void CheckNamedColour(const QWidget* w, const QString& text, QRect rect, const QColor& pen)
    {
        if (!w->isEnabled())
            return;
        rect = rect.intersected(Seen(w));
        QRect inShot = Uncovered(w, QRect(w->mapTo(m_pWindow, rect.topLeft()), rect.size()).intersected(m_Shot.rect()));
        if (inShot.width() < 2 || inShot.height() < 2)
            return;
        const QRect around = inShot.adjusted(-2, -2, 2, 2).intersected(m_Shot.rect());
        if (census::DrawnPen(m_Shot, inShot, pen, census::Ground(m_Shot, around)) != pen)
            return;
        Measure(w, text, inShot, around, pen, m_Shot);
    }

    // An ellipsis in the shown text with the whole text in the tool tip.
    static bool ElidedWithTip(const QWidget* w, const QString& shown)
    {
        const bool cut = shown.contains(QChar(0x2026)) || shown.contains(QStringLiteral("..."));
        return cut && w->toolTip().size() > shown.size() - 1;
    }

    void CheckLabel(QLabel* label)
    {
        if ((label->pixmap().isNull() == false) || label->movie())
            return;
        const QString text = PlainText(label);
        if (text.trimmed().isEmpty())
            return;
        const bool rich = text != label->text();
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        // A framed label that names no indent of its own sets its letters in
        // by half an 'x' on the side it aligns them to, as QLabel does.
        if (const int indent = census::LetterIndent(*label); indent > 0)
        {
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                        align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
        }
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(label->font());
        if (rich)
            doc.setHtml(label->text());
        else
            doc.setPlainText(text);
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        const QSize need(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                need.boundedTo(room.size()), room);
        CheckContrast(label, text, drawn, Pen(label, label->foregroundRole()), m_Shot, m_pWindow);
        // A rich text draws its links and its coloured words in colours of
        // their own: each is read where it is drawn, besides the label's pen.
        if (rich)
            for (const QColor& named : NamedColours(label))
                CheckNamedColour(label, text, drawn, named);
        const bool purpose = ElidedWithTip(label, text);
        int width = need.width();
        // A centred line padded with blanks on both sides (a score) loses only
        // blanks where it overflows: its letters and any lopsided blanks count.
        if (!rich && !label->wordWrap() && (label->alignment() & Qt::AlignHCenter) && text != text.trimmed())
        {
            const QFontMetrics fm(label->font());
            const QString core = text.trimmed();
            const int lead = fm.horizontalAdvance(text.left(text.indexOf(core)));
            const int trail = fm.horizontalAdvance(text.mid(text.indexOf(core) + core.size()));
            width = fm.horizontalAdvance(core) + std::abs(lead - trail);
        }
        CheckFit(label, text, width, room, purpose);
        if (!label->wordWrap() && !rich && !text.contains(QLatin1Char('\n')))
            CheckHeight(label, text, label->font(), room, label->alignment());
        if (label->wordWrap() && !purpose && need.height() > room.height() + 2)
            Report(label, text,
                   QStringLiteral("cut off: needs %1 px of height, has %2")
                       .arg(need.height())
                       .arg(room.height()));
    }

    void CheckButton(QAbstractButton* button)
    {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return;
        const QFontMetrics fm(button->font());
        const int textWidth = fm.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
        QRect room = button->rect();
        Qt::Alignment align = Qt::AlignCenter;
        int need = textWidth;
        if (auto* push = qobject_cast<QPushButton*>(button))
        {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = text;
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            if (!push->icon().isNull())
                need += push->iconSize().width() + 4;
        }
        else if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
            room = button->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
            align = Qt::AlignLeft | Qt::AlignVCenter;
        }
        const QRect drawn = QStyle::alignedRect(button->layoutDirection(), align,
                                                QSize(textWidth, fm.height()).boundedTo(room.size()), room);
        CheckContrast(button, text, drawn, Pen(button, button->foregroundRole()), m_Shot, m_pWindow);
        CheckFit(button, text, need, room, ElidedWithTip(button, text));
        if (!text.contains(QLatin1Char('\n')))
            CheckHeight(button, QString(text).remove(QLatin1Char('&')), button->font(), room, align);
    }

    QRect ComboField(QComboBox* combo) const
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.currentText = combo->currentText();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                              combo);
    }

    void CheckCombo(QComboBox* combo)
    {
        const QString text = combo->currentText();
        if (!text.trimmed().isEmpty())
        {
            const QRect room = ComboField(combo);
            const QFontMetrics fm(combo->font());
            const QRect drawn = QStyle::alignedRect(
                combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                QSize(fm.horizontalAdvance(text), fm.height()).boundedTo(room.size()), room);
            CheckContrast(combo, text, drawn,
                          Pen(combo, combo->isEditable() ? QPalette::Text : combo->foregroundRole()), m_Shot,
                          m_pWindow);
            // The chosen entry stands whole in the field beside the arrow.
            int need = fm.horizontalAdvance(text);
            if (!combo->itemIcon(combo->currentIndex()).isNull())
                need += combo->iconSize().width() + 4;
            CheckFit(combo, text, need, room, ElidedWithTip(combo, text));
        }
        if (combo->isEnabled() && combo->count() > 0)
            CheckPopup(combo);
    }

    // The drop-down list as it opens, its current entry highlighted.
    void CheckPopup(QComboBox* combo)
    {
        combo->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* view = combo->view();
        QWidget* popup = view->window();
        if (view->isVisible())
        {
            const QImage shot = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QString before = m_sScreen;
            m_sScreen = before + QStringLiteral(" (list of ") + NameOf(combo) + QLatin1Char(')');
            CheckRows(view, shot, popup);
            m_sScreen = before;
        }
        combo->hidePopup();
        QCoreApplication::processEvents();
    }

    void CheckLineEdit(QLineEdit* edit)
    {
        const QString text = edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
        if (text.trimmed().isEmpty())
            return;
        const QFontMetrics fm(edit->font());
        const QRect room = edit->contentsRect();
        const QRect drawn =
            QStyle::alignedRect(edit->layoutDirection(), edit->alignment(),
                                QSize(fm.horizontalAdvance(text), fm.height()).boundedTo(room.size()), room);
        CheckContrast(edit, text, drawn, Pen(edit, QPalette::Text), m_Shot, m_pWindow);
    }

    void CheckTabs(QTabBar* tabs)
    {
        const QFontMetrics fm(tabs->font());
        for (int i = 0; i < tabs->count(); ++i)
        {
            const QString text = tabs->tabText(i);
            const QRect rect = tabs->tabRect(i);
            const int need = fm.horizontalAdvance(text);
            const QRect drawn = QStyle::alignedRect(tabs->layoutDirection(), Qt::AlignCenter,
                                                    QSize(need, fm.height()).boundedTo(rect.size()), rect);
            const QColor colour =
                tabs->tabTextColor(i).isValid() ? tabs->tabTextColor(i) : Pen(tabs, tabs->foregroundRole());
            CheckContrast(tabs, text, drawn, colour, m_Shot, m_pWindow);
            CheckFit(tabs, text, need + 8, rect);
        }
    }

    // The skin colours a heading through its section rule, which the header's
    // palette does not hear of: where the palette's text colour is the
    // section's own ground, the heading is judged by the ink it shows.
    QColor HeaderPen(const QHeaderView* header, const QRect& drawn) const
    {
        const QColor pen = Pen(header, QPalette::ButtonText);
        const QRect inShot =
            QRect(header->mapTo(m_pWindow, drawn.topLeft()), drawn.size()).intersected(m_Shot.rect());
        if (inShot.width() < 2 || inShot.height() < 2)
            return pen;
        const QColor ground =
            census::Ground(m_Shot, inShot.adjusted(-2, -2, 2, 2).intersected(m_Shot.rect()));
        if (census::Contrast(pen, ground) >= kPaletteLike)
            return pen;
        return census::DrawnPen(m_Shot, inShot, QColor(0, 0, 0, 0), ground);
    }

    // The width a heading takes as the style sets it: the skin's section font
    // (often bolder than the header widget's own) and the section's padding,
    // less the one margin the style keeps on either side of the text.
    static int SectionNeed(const QHeaderView* header, int logical, const QString& text)
    {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = logical;
        option.orientation = header->orientation();
        option.text = text;
        const QStyle* style = header->style();
        const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
        return style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width() - margin;
    }

    void CheckHeader(QHeaderView* header)
    {
        const QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const QFontMetrics fm(header->font());
        const int count = header->count();
        for (int logical = 0; logical < count; ++logical)
        {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text =
                model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            QRect rect = header->orientation() == Qt::Horizontal
                             ? QRect(header->sectionViewportPosition(logical), 0,
                                     header->sectionSize(logical), header->viewport()->height())
                             : QRect(0, header->sectionViewportPosition(logical), header->viewport()->width(),
                                     header->sectionSize(logical));
            if (!header->viewport()->rect().intersects(rect))
                continue;
            rect.translate(header->viewport()->pos());
            const int need = fm.horizontalAdvance(text);
            // The heading stands where its alignment puts it (left, centred).
            const QVariant aligned = model->headerData(logical, header->orientation(), Qt::TextAlignmentRole);
            const Qt::Alignment align =
                aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header->defaultAlignment();
            const QRect drawn = QStyle::alignedRect(header->layoutDirection(), align,
                                                    QSize(need, fm.height()).boundedTo(rect.size()), rect);
            CheckContrast(header, text, drawn, HeaderPen(header, drawn), m_Shot, m_pWindow);
            if (header->orientation() == Qt::Horizontal)
                CheckFit(header, text, std::max(need + 2, SectionNeed(header, logical, text)), rect);
        }
    }

    // A sample of a list's rows, as `shot` (of `host`) shows them.
    void CheckRows(QAbstractItemView* view, const QImage& shot, const QWidget* host)
    {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        QWidget* viewport = view->viewport();
        const QRect seen = viewport->rect();
        int sampled = 0;
        for (int y = 1; y < seen.height() && sampled < kSampleRows;)
        {
            const QModelIndex first = view->indexAt(QPoint(1, y));
            if (!first.isValid())
                break;
            const QRect rowRect = view->visualRect(first);
            for (int column = 0; column < model->columnCount(first.parent()); ++column)
            {
                const QModelIndex index = model->index(first.row(), column, first.parent());
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty() || view->indexWidget(index))
                    continue;
                const QRect cell = view->visualRect(index).intersected(seen);
                if (cell.isEmpty())
                    continue;
                const bool selected = view->selectionModel() && view->selectionModel()->isSelected(index);
                const QVariant brush = index.data(Qt::ForegroundRole);
                QColor pen = Pen(view, selected ? QPalette::HighlightedText : QPalette::Text);
                if (!selected && brush.isValid())
                    pen = brush.canConvert<QBrush>() ? brush.value<QBrush>().color() : brush.value<QColor>();
                const QFontMetrics fm(index.data(Qt::FontRole).isValid()
                                          ? index.data(Qt::FontRole).value<QFont>()
                                          : view->font());
                // The text lies where the cell aligns it: a number column's
                // figures at the right.
                const int textWidth = std::min(cell.width(), fm.horizontalAdvance(text) + 6);
                const QVariant align = index.data(Qt::TextAlignmentRole);
                const int flags = align.isValid() ? align.toInt() : int(Qt::AlignLeft);
                const int x = (flags & Qt::AlignRight)     ? cell.right() + 1 - textWidth
                              : (flags & Qt::AlignHCenter) ? cell.x() + (cell.width() - textWidth) / 2
                                                           : cell.x();
                const QRect textRect = QRect(x, cell.y(), textWidth, cell.height());
                CheckContrastIn(view, viewport, text, textRect, pen, shot, host);
                CheckCellFit(view, index, text, fm, view->visualRect(index));
            }
            ++sampled;
            y = std::max(y + 1, rowRect.bottom() + 2);
        }
    }

    // A cell's text stands whole in its cell, or, where the list shortens it
    // on purpose, the cell's tip holds the whole text. The list's delegate
    // keeps a margin on either side of the text and room for the cell's icon.
    void CheckCellFit(const QAbstractItemView* view, const QModelIndex& index, const QString& text,
                      const QFontMetrics& fm, const QRect& cell)
    {
        if (text.contains(QLatin1Char('\n')))
            return;
        // A name may end in an ellipsis with the whole of it in the tip; a
        // figure cut short reads as another figure and is never cut on purpose.
        bool figure = false;
        QString(text).remove(QLatin1Char('%')).remove(QLatin1Char(',')).trimmed().toDouble(&figure);
        if (!figure && index.data(Qt::ToolTipRole).toString().contains(text.trimmed()))
            return;
        int need = fm.horizontalAdvance(text) + 2 * kCellTextMargin;
        if (const QVariant icon = index.data(Qt::DecorationRole); icon.isValid() && !icon.isNull())
            need += view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
        if (need > cell.width() + 1)
            Report(view, text, QStringLiteral("cut off in its cell: needs %1 px, has %2").arg(need).arg(cell.width()));
    }

    // As CheckContrast, for a rectangle of a list's viewport.
    void CheckContrastIn(const QWidget* view, const QWidget* viewport, const QString& text, QRect rect,
                         const QColor& pen, const QImage& shot, const QWidget* host)
    {
        if (!view->isEnabled())
            return;
        QRect inShot = QRect(viewport->mapTo(host, rect.topLeft()), rect.size()).intersected(shot.rect());
        if (host == m_pWindow)
            inShot = Uncovered(view, inShot);
        Measure(view, text, inShot, inShot, pen, shot);
    }

    void CheckTextEdit(QTextEdit* edit)
    {
        const QString text = edit->toPlainText();
        if (text.trimmed().isEmpty())
            return;
        QWidget* viewport = edit->viewport();
        const QRect docRect(QPoint(0, 0), edit->document()->size().toSize());
        CheckContrastIn(edit, viewport, text, docRect.intersected(viewport->rect()),
                        Pen(edit, QPalette::Text), m_Shot, m_pWindow);
    }

    QWidget* m_pWindow;
    QString m_sScreen;
    QImage m_Shot;
    QStringList m_Findings;
};
} // namespace

int census::LetterIndent(const QLabel& label)
{
    if (label.indent() >= 0)
        return label.indent();
    return label.frameWidth() > 0
               ? QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2 - label.margin()
               : 0;
}

double census::Contrast(const QColor& a, const QColor& b)
{
    return ReadableColour::Contrast(a, b);
}

QColor census::Ground(const QImage& image, const QRect& rect)
{
    return MostCovering(image, rect, [](QRgb) { return false; }).first;
}

QColor census::GroundUnderLetters(const QImage& image, const QRect& rect, const QColor& pen)
{
    const auto [under, share] =
        MostCovering(image, rect, [&pen](QRgb px) { return NearPen(QColor::fromRgb(px), pen); });
    // A stray line or a corner of another colour is no ground the letters stand on.
    return share >= kLettersStandOn ? under : QColor();
}

QColor census::DrawnPen(const QImage& image, const QRect& rect, const QColor& pen, const QColor& ground)
{
    const QRect r = rect.intersected(image.rect());
    QColor best = ground;
    double bestRatio = 1.0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
        {
            const QColor px = QColor::fromRgb(image.pixel(x, y));
            if (NearPen(px, pen))
                return pen;
            const double ratio = Contrast(px, ground);
            if (ratio > bestRatio)
            {
                bestRatio = ratio;
                best = px;
            }
        }
    return best;
}

QWidget* census::ReadLayer(QWidget* window)
{
    const QObjectList& children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* layer = qobject_cast<QWidget*>(*it); layer && layer->isVisible() && !layer->isWindow())
            return layer->geometry().contains(window->rect()) ? layer : window;
    return window;
}

QStringList census::Survey(QWidget* window, const QString& screen)
{
    return Surveyor(window, screen).Run();
}
