#pragma once

#include "window/settings_store.h"

#include <QString>

#include <map>
#include <memory>

class QSettings;

// The settings store on QSettings, one INI file per application:
// <config folder>/<application>/<application>.conf. Writes are atomic (QSettings
// replaces the file as a whole), so a failed write leaves the old file intact.
class QtSettingsStore : public SettingsStore {
public:
    // The user's config folder (~/.config on Linux) unless another is given.
    explicit QtSettingsStore(QString configFolder = defaultConfigFolder());
    ~QtSettingsStore() override;

    static QString defaultConfigFolder();
    QString filePath(std::string_view application) const;

    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view fallback) override;
    void write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override;
    // Writes pending values to disk; failures are silent: the program still ends.
    void sync();

private:
    QSettings& settingsFor(std::string_view application);

    QString m_folder;
    std::map<std::string, std::unique_ptr<QSettings>, std::less<>> m_files;
};
