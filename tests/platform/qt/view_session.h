#pragma once

// One run of the program against a settings folder of its own, for tests
// through the real widgets.
#include "modes/modes.h"
#include "platform/qt/window_view.h"
#include "platform/qt/program_end.h"
#include "platform/qt/settings_store.h"
#include "window/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

struct Session {
    explicit Session(const QString& configFolder, char separator = '.')
        : settings(configFolder), end(settings), form(settings, end, separator), modes(form)
    {
        form.start();
        view = std::make_unique<WindowView>(form);
        view->show();
        view->activateWindow();
    }

    template <typename W = QWidget>
    W* widget(const char* name) const
    {
        auto* w = view->findChild<W*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    // A mode's widgets are built when it first shows: show it by its button.
    void showMode(const char* button) const { widget<QPushButton>(button)->click(); }
    QString text(const char* name) const
    {
        if (auto* edit = view->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        if (auto* combo = view->findChild<QComboBox*>(QString::fromLatin1(name)))
            return combo->currentText();
        return widget<QLabel>(name)->text();
    }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    QtSettingsStore settings;
    QtProgramEnd end;
    Form1 form;
    Modes modes;
    std::unique_ptr<WindowView> view;
};

