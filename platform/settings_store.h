#pragma once
// The per-user settings store: texts by application, section and key, kept in
// an INI file in the user's configuration folder (organisation and application
// "Quorlin"). Tests point it at a temporary folder with setStoreFolder.
#include <QList>
#include <QString>
#include <utility>

namespace platform {

QString ReadStoreText(const QString& section, const QString& key, const QString& defaultText);

// Keys and their texts, in the order they are written.
using StoreTexts = QList<std::pair<QString, QString>>;
// The text of each key, or the text beside it when the key is not stored:
// the texts of several keys of a section read in one opening of the store.
QList<QString> ReadStoreTexts(const QString& section, const StoreTexts& keysAndDefaults);
// True when the store's file holds the text afterwards. False when the file
// could not be written (the file or its folder read-only, either of them in
// the way as a folder or a file, a full disk); the file is then as it was.
bool WriteStoreText(const QString& section, const QString& key, const QString& text);

// Writes several keys of a section to the file in one go. True when the
// file holds every text afterwards; false as for WriteStoreText.
bool WriteStoreTexts(const QString& section, const StoreTexts& texts);

// Points the store at an INI file in this folder (empty: the user's own folder).
void setStoreFolder(const QString& folder);
// The INI file in use.
QString storeFile();

}  // namespace platform
