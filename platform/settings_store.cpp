#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>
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

}  // namespace

QString ReadStoreText(const QString& section, const QString& key, const QString& defaultText) {
    auto store = openStore();
    const QVariant value = store->value(keyPath(section, key));
    if (!value.isValid()) return defaultText;
    // A value edited by hand into a list ("a, b") comes back as a QStringList.
    if (value.userType() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void WriteStoreText(const QString& section, const QString& key, const QString& text) {
    auto store = openStore();
    store->setValue(keyPath(section, key), text);
    store->sync();
    if (store->status() != QSettings::NoError)
        qWarning("Quorlin: the settings could not be stored in %s", qPrintable(store->fileName()));
}

void setStoreFolder(const QString& folder) { folderOverride() = folder; }

QString storeFile() { return openStore()->fileName(); }

}  // namespace platform
