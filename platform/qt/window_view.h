#pragma once

#include "platform/qt/twips.h"
#include "window/control.h"

#include <QPointer>
#include <QWidget>

#include <unordered_map>

class Frame;
class NumberField;
class Window;

// The real window: Qt widgets built from any window model and kept in step
// with it. Each control is rendered by what it is (its kind, its role, the
// caption that labels it, its spoken name), never by its name in the design.
// The model is the only source of truth: user actions go in as model calls,
// and the widgets only ever show what the model holds.
class WindowView : public QWidget, private WindowObserver {
    Q_OBJECT

public:
    explicit WindowView(Window& window, QWidget* parent = nullptr);
    ~WindowView() override;

    // The widget that shows a control, or null: a frame's widgets are built
    // the first time the model shows it.
    QWidget* widgetFor(const Control& control) const;

signals:
    // The model closed a window that is not the program: the view has hidden,
    // and whoever holds it may take it down once control returns to the event loop.
    void closed();

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void controlChanged(const Control& control) override;
    void focusChanged(const Control* focused) override;
    void copyRequested(const std::string& text) override;
    void windowClosed(const Window& window) override;

    void addCommands(); // each a QAction: in every field's menu (number_field.cpp) and on its key
    QWidget* createWidget(Control& control, QWidget* parent);
    void buildFrame(Frame& frame);
    void linkCaptions();
    void watchSelection(NumberField* field);
    void dropCopySource();
    void showText(NumberField* field, const QString& text);

    Window& m_window;
    const TwipsScale m_twips;
    std::unordered_map<const Control*, QWidget*> m_widgets;
    std::unordered_map<const QObject*, Control*> m_controls;
    bool m_settingFocus = false; // the model's own SetFocus must not come back as a user move
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason; // why the model is moving the focus now
    // The result the person selected in after their last keystroke, click or
    // focus move in the focused control; Ctrl+C copies from it.
    QPointer<NumberField> m_copySource;
};
