#pragma once

#include <QFont>
#include <QLineEdit>

class QMenu;

// A line edit that holds one number and never shows it as a different one. A
// text wider than the field is drawn in a smaller font, down to a readable
// minimum; beyond that it is cut at its end and marked with an ellipsis. The
// text itself stays whole, so selection, copy and what a screen reader hears
// always give all of it; a shrunk or cut number also shows whole as a tooltip.
// Its context menu ends with the commands of its window (the actions added to
// the top-level widget), so that they can be found from any field.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr double kMinimumPointSize = 7.0;

    explicit NumberField(QWidget* parent = nullptr);

    // The font the field is designed with; the shown font is this one or a smaller size of it.
    void setDesignFont(const QFont& font);
    const QFont& designFont() const { return m_designFont; }
    // Draws the text where a label would: no frame, none of the line edit's
    // inner margins, aligned as given.
    void setLabelLook(Qt::Alignment alignment);

    // Whether the shown text is cut: the text does not fit even at the minimum
    // size, and the field is not being edited. A cut text can only be selected whole.
    bool isCut() const;
    // What the field shows: the whole text, or its start followed by an ellipsis.
    QString shownText() const;
    // Whether the text is drawn smaller than designed, to fit whole.
    bool isShrunk() const;
    // The tooltip: the whole text where the field shows it smaller or cut, else none.
    QString tip() const;
    // Where the text is laid out, inside the frame and the line edit's own margins.
    QRect textArea() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addWindowCommands(QMenu* menu) const;
    void fit();
    bool fits(const QFont& font) const;
    bool isDrawnHere() const;
    bool isWholeSelection() const;

    QFont m_designFont;
    bool m_labelLook = false;
};
