#pragma once
// The per-user settings store: texts by application, section and key, kept in
// an INI file in the user's configuration folder (organisation and application
// "Quorlin"). Tests point it at a temporary folder with setStoreFolder.
#include <QString>

namespace platform {

QString ReadStoreText(const QString& section, const QString& key, const QString& defaultText);
// True when the store's file holds the text afterwards. False when the file
// could not be written (the file or its folder read-only, either of them in
// the way as a folder or a file, a full disk); the file is then as it was.
bool WriteStoreText(const QString& section, const QString& key, const QString& text);

// Points the store at an INI file in this folder (empty: the user's own folder).
void setStoreFolder(const QString& folder);
// The INI file in use.
QString storeFile();

}  // namespace platform
