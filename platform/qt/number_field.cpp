#include "platform/qt/number_field.h"

#include "platform/qt/accessible_number.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kStep = 0.25; // point sizes tried between the design size and the minimum
// The margins QLineEdit keeps inside its contents rectangle.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
} // namespace

NumberField::NumberField(QWidget* parent) : QLineEdit(parent)
{
    InstallNumberAccessible();
    connect(this, &QLineEdit::textChanged, this, &NumberField::fit);
}

void NumberField::setDesignFont(const QFont& font)
{
    m_designFont = font;
    setFont(font);
    fit();
}

void NumberField::setLabelLook(Qt::Alignment alignment)
{
    m_labelLook = true;
    setFrame(false);
    setAlignment(alignment);
    fit();
}

QRect NumberField::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

bool NumberField::fits(const QFont& font) const
{
    // As QLineEdit measures before it scrolls: the text, the caret and the
    // font's overhangs.
    const QFontMetricsF metrics(font, this);
    const int room = textArea().width();
    // Most numbers are short: no glyph is wider than maxWidth(), so they fit
    // without laying the text out.
    if (text().size() * metrics.maxWidth() + 1 <= room)
        return true;
    const qreal needed = metrics.horizontalAdvance(text()) + 1 + std::max<qreal>(0, -metrics.minLeftBearing()) +
                         std::max<qreal>(0, -metrics.minRightBearing());
    return std::ceil(needed) <= room;
}

void NumberField::fit()
{
    QFont shown = m_designFont;
    if (!fits(shown)) {
        const double design = m_designFont.pointSizeF();
        const int steps = std::max(0, static_cast<int>(std::floor((design - kMinimumPointSize) / kStep)));
        bool whole = false;
        for (int i = 1; i <= steps && !whole; ++i) {
            shown.setPointSizeF(design - i * kStep);
            whole = fits(shown);
        }
        if (!whole)
            shown.setPointSizeF(std::min(design, kMinimumPointSize));
    }
    if (font() != shown)
        setFont(shown);
    if (m_labelLook) {
        // A smaller size keeps the design size's baseline, in line with the caption beside it.
        const int drop = QFontMetrics(m_designFont, this).ascent() - QFontMetrics(shown, this).ascent();
        setTextMargins(-kHorizontalMargin, drop - kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
    }
}

bool NumberField::isShrunk() const { return font().pointSizeF() < m_designFont.pointSizeF(); }

QString NumberField::tip() const { return isShrunk() || isCut() ? text() : QString(); }

bool NumberField::event(QEvent* event)
{
    // The tip is shown here rather than kept as the tooltip property: Qt
    // publishes that property as the description, and a screen reader would
    // speak the number a second time.
    if (event->type() == QEvent::ToolTip) {
        const QString shown = tip();
        if (shown.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, this);
        }
        return true;
    }
    return QLineEdit::event(event);
}

bool NumberField::isDrawnHere() const
{
    // Not being edited, and too wide for the line edit to show without scrolling.
    return !text().isEmpty() && (isReadOnly() || !hasFocus()) && !fits(font());
}

bool NumberField::isCut() const { return shownText() != text(); }

QString NumberField::shownText() const
{
    if (!isDrawnHere())
        return text();
    // Without the caret's room the text may still fit whole; else its start and an ellipsis.
    return QFontMetrics(font(), this).elidedText(text(), Qt::ElideRight, textArea().width());
}

bool NumberField::isWholeSelection() const { return hasSelectedText() && selectedText() == text(); }

void NumberField::paintEvent(QPaintEvent* event)
{
    if (!isDrawnHere()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The line edit would scroll to its caret and show some digits as if they
    // were the number; draw the start and the ellipsis instead.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect area = textArea();
    const QString shown = shownText();
    const QFontMetrics metrics(font(), this);
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const QRect box = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | vertical,
                                          QSize(metrics.horizontalAdvance(shown), metrics.height()), area);
    painter.setClipRect(area);
    QColor pen = palette().color(QPalette::Text);
    if (isWholeSelection()) {
        painter.fillRect(box, palette().brush(QPalette::Highlight));
        pen = palette().color(QPalette::HighlightedText);
    }
    painter.setPen(pen);
    painter.drawText(box, Qt::AlignLeft | vertical, shown);
}

void NumberField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void NumberField::focusInEvent(QFocusEvent* event)
{
    // The line edit would select all on a focus by Tab before a screen reader
    // is told of the focus; the window selects once it has been told.
    const bool keyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QFocusEvent other(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(keyboard ? &other : event);
    update(); // edited text is shown as the line edit shows it, not cut
}

void NumberField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update(); // left alone, a field that does not fit shows its start, marked cut
}

void NumberField::mousePressEvent(QMouseEvent* event)
{
    // A number drawn here cannot be selected in part: the line edit's own
    // layout of it is not what is on screen, and a cut one's hidden digits have
    // no place there. A click takes all of it.
    if (isReadOnly() && isDrawnHere() && event->button() == Qt::LeftButton) {
        selectAll();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void NumberField::mouseMoveEvent(QMouseEvent* event)
{
    if (isReadOnly() && isDrawnHere())
        return;
    QLineEdit::mouseMoveEvent(event);
}

void NumberField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A shown result is one number: sign, digits, separator and decimals together.
    if (isReadOnly() && event->button() == Qt::LeftButton) {
        selectAll();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void NumberField::addWindowCommands(QMenu* menu) const
{
    // The window's own commands, each with its shortcut, after the field's.
    const QList<QAction*> commands = window()->actions();
    if (commands.isEmpty())
        return;
    menu->addSeparator();
    menu->addActions(commands);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event)
{
    if (!isReadOnly()) {
        QMenu* menu = createStandardContextMenu(); // as the line edit's own menu, then the window's commands
        menu->setAttribute(Qt::WA_DeleteOnClose);
        addWindowCommands(menu);
        menu->popup(event->globalPos());
        return;
    }
    // A result's menu, as a read-only line edit's, but its Copy is never
    // greyed out: it copies the highlighted text, or the whole number when
    // nothing is highlighted.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto shortcut = [](QKeySequence::StandardKey key) {
        return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    QAction* copy = menu->addAction(tr("&Copy") + shortcut(QKeySequence::Copy), this, [this] {
        if (hasSelectedText())
            QLineEdit::copy();
        else
            QGuiApplication::clipboard()->setText(text());
    });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(!text().isEmpty());
    menu->addSeparator();
    QAction* all = menu->addAction(tr("Select All") + shortcut(QKeySequence::SelectAll), this, &QLineEdit::selectAll);
    all->setObjectName(QStringLiteral("select-all"));
    all->setEnabled(!text().isEmpty());
    addWindowCommands(menu);
    menu->popup(event->globalPos());
}
