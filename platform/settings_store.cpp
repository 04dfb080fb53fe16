#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace platform {
namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

std::unique_ptr<QSettings> openStore() {
    if (!folderOverride().isEmpty())
        return std::make_unique<QSettings>(folderOverride() + QStringLiteral("/Quorlin/Quorlin.ini"),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorlin"),
                                       QStringLiteral("Quorlin"));
}

// QSettings reads "/" in a key or group as a level of nesting, and its INI
// writer keeps a lone "\" as a separator too; the store's names are flat.
QString flatName(QString name) {
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

QString keyPath(const QString& section, const QString& key) {
    return flatName(section.isEmpty() ? QStringLiteral("General") : section) + QLatin1Char('/') + flatName(key);
}

QString textOf(const QVariant& value) {
    // A value edited by hand into a list ("a, b") comes back as a QStringList.
    if (value.userType() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Whether the file holds each text under its key, read from a copy of it:
// what this process keeps of the file itself would show the texts written
// even when the write failed.
bool fileHolds(const QString& file, const QString& section, const StoreTexts& texts) {
    QTemporaryDir check;
    const QString copy = check.filePath(QStringLiteral("check.ini"));
    if (!check.isValid() || !QFile::copy(file, copy)) return false;
    const QSettings stored(copy, QSettings::IniFormat);
    for (const auto& [key, text] : texts) {
        const QVariant value = stored.value(keyPath(section, key));
        if (!value.isValid() || textOf(value) != text) return false;
    }
    return true;
}

}  // namespace

QString ReadStoreText(const QString& section, const QString& key, const QString& defaultText) {
    auto store = openStore();
    const QVariant value = store->value(keyPath(section, key));
    if (!value.isValid()) return defaultText;
    return textOf(value);
}

QList<QString> ReadStoreTexts(const QString& section, const StoreTexts& keysAndDefaults) {
    auto store = openStore();
    QList<QString> texts;
    texts.reserve(keysAndDefaults.size());
    for (const auto& [key, defaultText] : keysAndDefaults) {
        const QVariant value = store->value(keyPath(section, key));
        texts.append(value.isValid() ? textOf(value) : defaultText);
    }
    return texts;
}

bool WriteStoreText(const QString& section, const QString& key, const QString& text) {
    return WriteStoreTexts(section, {{key, text}});
}

bool WriteStoreTexts(const QString& section, const StoreTexts& texts) {
    QString file;
    {
        auto store = openStore();
        for (const auto& [key, text] : texts) store->setValue(keyPath(section, key), text);
        store->sync();
        file = store->fileName();
        switch (store->status()) {
        case QSettings::NoError: return true;
        case QSettings::AccessError: return false;
        default: break;
        }
    }
    // A line of the file that could not be parsed is reported in place of
    // the write's own result (the write itself goes on and drops that line),
    // so the file is asked.
    return fileHolds(file, section, texts);
}

void setStoreFolder(const QString& folder) { folderOverride() = folder; }

QString storeFile() { return openStore()->fileName(); }

}  // namespace platform
