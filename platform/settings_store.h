#pragma once
// The per-user settings store: texts by application, section and key, kept in
// an INI file in the user's configuration folder (organisation and application
// "Quorlin"). Tests point it at a temporary folder with setStoreFolder.
#include <QString>

namespace platform {

QString ReadStoreText(const QString& section, const QString& key, const QString& defaultText);
// True when the text is in the store's file afterwards; false when the file
// could not be written (it or its folder unwritable or no file or folder,
// a full disk), which leaves the file as it was.
bool WriteStoreText(const QString& section, const QString& key, const QString& text);

// Points the store at an INI file in this folder (empty: the user's own folder).
void setStoreFolder(const QString& folder);
// The INI file in use.
QString storeFile();

}  // namespace platform
