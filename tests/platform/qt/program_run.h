#pragma once

#include "modes/modes.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program_end.h"
#include "platform/qt/qt_settings_store.h"
#include "window/form1.h"

#include <QPoint>
#include <QSettings>
#include <QString>

#include <memory>

// One run of the program as its entry builds it, against a settings folder of
// its own, with the stored position written and read back as the settings file holds it.
struct ProgramRun {
    explicit ProgramRun(const QString& configFolder)
        : settings(configFolder), end(settings), form(settings, end, '.'), modes(form)
    {
        form.start();
        view = std::make_unique<FormView>(form);
        view->show();
        view->activateWindow();
    }

    // Left and Top as stored, in twips.
    static void storePosition(const QString& configFolder, const QString& left, const QString& top)
    {
        QSettings file(QtSettingsStore(configFolder).filePath(Form1::kApplication), QSettings::IniFormat);
        file.setValue("Settings/Left", left);
        file.setValue("Settings/Top", top);
    }
    static QPoint storedPosition(const QString& configFolder)
    {
        QSettings file(QtSettingsStore(configFolder).filePath(Form1::kApplication), QSettings::IniFormat);
        return {file.value("Settings/Left").toString().toInt(), file.value("Settings/Top").toString().toInt()};
    }

    QtSettingsStore settings;
    QtProgramEnd end;
    Form1 form;
    Modes modes;
    std::unique_ptr<FormView> view;
};
