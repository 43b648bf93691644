/*
 * Keeps settings as one INI file per application through QSettings. Each file is opened on first
 * use and kept in a map, so later reads and writes reuse it. Keys are "section/key" paths, text
 * goes in and out as UTF-8, and sync flushes each file opened so far.
 */
#include "platform/qt/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Takes the pointer and the length, so the view need not end in a null character.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString keyPath(std::string_view section, std::string_view key) { return fromUtf8(section) + u'/' + fromUtf8(key); }
} // namespace

QtSettingsStore::QtSettingsStore(QString configFolder) : m_folder(std::move(configFolder)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::defaultConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::filePath(std::string_view application) const
{
    const QString app = fromUtf8(application);
    // With folder F and application "calc", this gives F/calc/calc.conf.
    return QDir(m_folder).filePath(app + u'/' + app + QStringLiteral(".conf"));
}

QSettings& QtSettingsStore::settingsFor(std::string_view application)
{
    // The std::less<> comparator finds a string_view without building a std::string; a string is
    // made only when a new file is added.
    auto it = m_files.find(application);
    if (it == m_files.end())
        it = m_files.emplace(std::string(application), std::make_unique<QSettings>(filePath(application), QSettings::IniFormat))
                 .first;
    return *it->second;
}

std::string QtSettingsStore::read(std::string_view application, std::string_view section, std::string_view key,
                                  std::string_view fallback)
{
    // A value that is no plain text (a list, a variant) reads as absent.
    const QVariant value = settingsFor(application).value(keyPath(section, key));
    // A missing key gives an invalid QVariant, so it returns the fallback just as a non-text value
    // does.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::string(fallback);
    return value.toString().toStdString();
}

void QtSettingsStore::write(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view value)
{
    settingsFor(application).setValue(keyPath(section, key), fromUtf8(value));
}

void QtSettingsStore::sync()
{
    // Only files that a read or a write opened during this run are synced.
    for (auto& [application, settings] : m_files)
        settings->sync();
}
